// Clears the progress that other features keep outside the saved record.
#pragma once

namespace Zarnel2::Runtime::EraseProgressHelper {

/// The tutorial, the memory wall and the first-customer flag. Settings and one-time hints are left alone.
void ClearAuxiliaryPreferences();

}  // namespace Zarnel2::Runtime::EraseProgressHelper
