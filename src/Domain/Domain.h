// The small enumerations that the whole game speaks in, and the verdict on a served cup.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Zarnel2::Domain {

enum class Side { Left, Right };
enum class ServiceType { EatIn, SealGo };
enum class WrongReason { None, WrongNoodle, WrongSeasoning, WrongTopping, WrapperNotSelected };
/// Whose order is being served.
enum class CustomerSource { None, Queue, Vending };
/// What a queue customer holds. One who holds nothing has come for candy.
enum class TokenState { NoToken, Coin, Receipt };
enum class CharacterVariant { Coin, Receipt, Idle, Sitting };
enum class CharacterEmotion { Happy, Sad, Disappointment };

constexpr Side Opposite(Side side) {
    return side == Side::Left ? Side::Right : Side::Left;
}

struct EvalResult {
    bool IsPerfect = false;
    bool IsWrong = false;
    /// For logs and analytics; the player never sees it.
    std::string Message;
    WrongReason Reason = WrongReason::None;
    // After a topping mistake, the topping that each slot should have held.
    std::string ToppingFeedbackSlot1;
    std::string ToppingFeedbackSlot2;

    static EvalResult Perfect(std::string message) { return {.IsPerfect = true, .Message = std::move(message)}; }
    static EvalResult Wrong(std::string message, WrongReason reason = WrongReason::None, std::string slot1 = {},
                            std::string slot2 = {}) {
        return {false, true, std::move(message), reason, std::move(slot1), std::move(slot2)};
    }
};

}  // namespace Zarnel2::Domain
