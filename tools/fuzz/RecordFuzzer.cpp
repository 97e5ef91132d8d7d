// The input is the stored progress record.
#include <set>

#include "Fuzzing.h"
#include "Runtime/Save/GameSaveService.h"
#include "Runtime/Save/SaveJson.h"

using namespace Zarnel2::Runtime;

namespace {

/// The record as it would be stored again; empty when the game would start a new one.
std::string Rewritten(std::string_view text) {
    try {
        return SaveJson::Write(SaveJson::Read(std::string(text)));
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void Zarnel2::Testing::Try(std::string_view input) {
    const std::string record = Rewritten(input);
    Require(Rewritten(record) == record, "what was read does not survive a save");

    static std::set<std::string> played;  // a game costs as much as a thousand readings
    if (played.insert(record).second) PlayFrom({{std::string(GameSaveService::PrefKey), std::string(input)}});
}
