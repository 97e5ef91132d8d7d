/*
 * Converts the progress record to JSON text and back. Both directions walk the same list of keys
 * and fields, and the C++ type of a field selects the overload that checks or writes it. Reading
 * judges the fields one by one, so it can return a usable record together with the names of those
 * it had to refuse.
 */
#include "Runtime/Save/SaveJson.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "Engine/Services/JsonLine.h"

namespace Zarnel2::Runtime::SaveJson {
namespace {

// Not the ordered kind, which copies its members as it grows: a deeply nested one would overflow the stack.
using Json = nlohmann::json;

// Record is const when writing and mutable when reading. A new field needs a line here, and a new
// field type needs its own Fits and Put. Changing a key makes the values stored under the old one
// count as absent.
template <class Record, class Visit>
void ForEachField(Record& data, Visit visit) {
    visit("version", data.version);
    visit("currentLevel", data.currentLevel);
    visit("heartsInCurrentLevel", data.heartsInCurrentLevel);
    visit("comboStreak", data.comboStreak);
    visit("shopName", data.shopName);
    visit("signStyleIndex", data.signStyleIndex);
    visit("floorTileIndex", data.floorTileIndex);
    visit("reviewPromptSeen", data.reviewPromptSeen);
}

bool Fits(const Json& value, const int&) {
    using Limits = std::numeric_limits<int>;
    // The range is checked as a double, which holds each int exactly, before any narrowing to int.
    // So 3000000000 is refused, being above 2147483647, and so is 5.0, which is not an integer in
    // JSON.
    return value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
}

bool Fits(const Json& value, const bool&) {
    return value.is_boolean();
}

bool Fits(const Json& value, const std::string&) {
    return value.is_string();
}

/// The parser gives up at a number that even a double cannot hold, and quotes it. Such a number is made null.
Json Parse(std::string text) {
    // Parses again after each replacement, as there may be several such numbers. A field of 1e999
    // becomes null, which Fits then refuses, so that field alone is lost. A syntax error is
    // another exception type and goes on to the caller.
    for (;;) {
        try {
            return Json::parse(text);
        } catch (const Json::out_of_range& error) {
            const std::string_view message = error.what();
            const std::size_t start = message.find('\'') + 1;
            const std::string_view number = message.substr(start, message.rfind('\'') - start);
            text.replace(text.find(number), number.size(), "null");
        }
    }
}

void Put(JsonLine& line, int value) {
    line.Integer(value);
}

void Put(JsonLine& line, bool value) {
    line.Boolean(value);
}

void Put(JsonLine& line, const std::string& value) {
    line.String(value);
}

}  // namespace

std::string Write(const Domain::GameSaveData& data) {
    JsonLine line;
    line.Open();
    ForEachField(data, [&](const char* key, const auto& field) { Put(line.Key(key), field); });
    return line.Close().Take();
}

Reading ReadFields(std::string text) {
    const Json object = Parse(std::move(text));
    if (!object.is_object()) throw std::runtime_error("the record is not a JSON object");
    Reading reading;
    ForEachField(reading.data, [&](const char* key, auto& field) {
        const auto value = object.find(key);
        // An absent key is not reported, so a record that merely lacks a field is not treated as
        // damaged.
        if (value == object.end()) return;
        if (Fits(*value, field)) {
            value->get_to(field);
        } else {
            reading.unreadFields.emplace_back(key);
        }
    });
    return reading;
}

Domain::GameSaveData Read(std::string text) {
    return ReadFields(std::move(text)).data;
}

}  // namespace Zarnel2::Runtime::SaveJson
