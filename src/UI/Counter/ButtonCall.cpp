/*
 * Carries a click, or a direct Call(), to one method of the order flow. Call() logs the action and
 * stops if the flow it needs is unset, and Dispatch() then picks the method by the action. Text
 * values go through as they are, except that levels are parsed to integers first.
 */
#include "UI/Counter/ButtonCall.h"

#include <charconv>

#include "Engine/Canvas/Controls.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Save/TutorialStepStore.h"

namespace Zarnel2::UI {
namespace {

// Must keep the order of ActionType, whose number is the index here.
constexpr std::array ActionNames{"SelectLeft",     "SelectRight",       "SetNoodle",          "SetSeasoning",
                                 "ToggleTopping",  "SetWrapper",        "CommitEatIn",        "CommitSealGo",
                                 "NewOrder",       "ClearCup",          "DebugCompleteLevel", "DebugSetLevel",
                                 "RestartToLevel", "DebugResetTutorial"};

std::string_view NameOf(ButtonCall::ActionType action) {
    const auto index = static_cast<std::size_t>(action);
    // A number past the table gives "?", so logging cannot read beyond its end.
    return index < ActionNames.size() ? ActionNames[index] : "?";
}

/// Allows blanks around the number and a sign before it.
std::optional<int> ParseInteger(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // For a text of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an
    // empty text.
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // from_chars takes a minus but no plus, so one plus is dropped: " +7 " gives 7. The plus of
    // "+-7" stays, which makes the parse fail instead of giving -7.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    int number = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "7a" stops before the end and gives nothing, as do an empty
    // text and a number too large for int.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

void ResetTutorial() {
    Scene::Reload();  // first, so that nothing of the old scene is left to write into the wiped store
    // The next TutorialController to start takes this flag, clears it and resets the steps.
    Runtime::TutorialStepStore::DebugResetTutorialOnNextLoad() = true;
    Preferences::DeleteAll();
    Preferences::Save();
}

}  // namespace

void ButtonCall::OnCreate() {
    if (const Ref<Button> button = GetNode().Get<Button>()) WhileAlive(button->OnClick, [this] { Call(); });
}

void ButtonCall::Call() const {
    Log::Info("[ButtonCall] action={} value={} flow={}", NameOf(action), value, flow ? flow->GetNode().name : "NULL");
    // The tutorial reset does not touch the flow, so it works without one.
    if (!flow && action != ActionType::DebugResetTutorial) {
        return Log::Error("[ButtonCall] Flow is NULL - assign OrderFlowController to ButtonCall.flow");
    }
    Dispatch();
}

void ButtonCall::Dispatch() const {
    switch (action) {
        case ActionType::SelectLeft: return flow->SelectLeft();
        case ActionType::SelectRight: return flow->SelectRight();
        case ActionType::SetNoodle: return flow->SetNoodle(value);
        case ActionType::SetSeasoning: return flow->SetSeasoning(value);
        case ActionType::ToggleTopping: return flow->ToggleTopping(value);
        case ActionType::SetWrapper: return flow->SetWrapper(value);
        case ActionType::CommitEatIn: return flow->CommitEatIn();
        case ActionType::CommitSealGo: return flow->CommitSealGo();
        case ActionType::NewOrder: return flow->StartNewOrder();
        case ActionType::ClearCup: return flow->ClearCup();
        case ActionType::DebugCompleteLevel: return flow->DebugCompleteLevel();
        case ActionType::DebugResetTutorial: return ResetTutorial();
        case ActionType::DebugSetLevel:
            // Text that is not an integer leaves the level alone, without a message.
            if (const auto level = ParseInteger(value)) flow->DebugSetLevel(*level);
            return;
        case ActionType::RestartToLevel:
            if (const auto level = ParseInteger(value)) flow->RestartToLevel(*level, "ui_button");
            return;
    }
}

}  // namespace Zarnel2::UI
