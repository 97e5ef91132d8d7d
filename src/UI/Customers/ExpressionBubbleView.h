// The short line that a customer says when an order has ended. It hides itself after a moment of game time.
#pragma once

#include <array>

#include "Engine/Canvas/Label.h"

namespace Zarnel2::UI {

class ExpressionBubbleView : public Component {
public:
    static constexpr std::array PositiveKeys{"reaction_good", "reaction_right", "reaction_love_it", "reaction_nice",
                                             "reaction_perfect"};
    static constexpr std::array NegativeKeys{"reaction_slow", "reaction_not_quite", "reaction_oh_no",
                                             "reaction_next_time", "reaction_hmm"};
    static constexpr Color SuccessTextColor = Color::Rgb(0x2E7D32);
    static constexpr Color FailureTextColor = Color::Rgb(0x546E7A);

    Ref<Label> reactionText;
    /// One for each place a customer can be in.
    std::vector<Ref<Node>> arrowPointers;
    float displayDuration = 1;

    void Show(bool success, int arrowIndex);
    void Hide();
    bool IsShowing() const { return _showing; }

private:
    void OnUpdate() override;

    static std::string_view PickLocalizedReaction(bool success);

    float _timer = 0;
    bool _showing = false;
};

}  // namespace Zarnel2::UI
