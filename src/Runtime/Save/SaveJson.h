// The stored form of the progress record: one compact JSON object.
#pragma once

#include <string>
#include <vector>

#include "Domain/GameSaveData.h"

namespace Zarnel2::Runtime::SaveJson {

std::string Write(const Domain::GameSaveData& data);

/// A record as read, and the fields that were there but could not be read.
struct Reading {
    Domain::GameSaveData data;
    std::vector<std::string> unreadFields;
};

/// Throws unless the text is a JSON object. A field that is absent, of the wrong type or too large keeps its default,
/// so that one bad value does not cost the player the others.
Reading ReadFields(std::string text);

/// As `ReadFields`, for the record alone.
Domain::GameSaveData Read(std::string text);

}  // namespace Zarnel2::Runtime::SaveJson
