// The stored form of the progress record: one compact JSON object.
#pragma once

#include <string>

#include "Domain/GameSaveData.h"

namespace Zarnel2::Runtime::SaveJson {

std::string Write(const Domain::GameSaveData& data);

/// Throws unless the text is a JSON object. A field that is absent, of the wrong type or too large keeps its default,
/// so that one bad value does not cost the player the others.
Domain::GameSaveData Read(std::string text);

}  // namespace Zarnel2::Runtime::SaveJson
