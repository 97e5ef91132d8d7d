/*
 * Removes the stored marks of several features and saves the preferences once at the end.
 */
#include "Runtime/Shell/EraseProgressHelper.h"

#include "Domain/MemoryWallState.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Tutorial/TutorialController.h"

namespace Zarnel2::Runtime::EraseProgressHelper {

void ClearAuxiliaryPreferences() {
    TutorialController::DebugResetAllTutorialSteps();
    // The static reset above needs no controller. One that is in the scene also has runtime state
    // to drop.
    if (const auto tutorial = Scene::Find<TutorialController>()) tutorial->ResetRuntimeStateAfterErase();
    Domain::MemoryWallState().Reset();
    Preferences::DeleteKey(QueueCustomersController::PrefFirstCustomerEverSelected);
    Preferences::Save();
}

}  // namespace Zarnel2::Runtime::EraseProgressHelper
