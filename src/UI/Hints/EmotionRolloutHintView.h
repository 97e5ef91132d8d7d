// The notice that explains orders worded by feeling: one text on each of four levels, each shown once for good, over
// the feelings that the level brings, each on the pill of its seasoning as in an order. It runs on real time and never
// takes a touch.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Engine/Canvas/Label.h"
#include "Orders/OrderBubbleView.h"
#include "Runtime/Customers/QueueCustomersController.h"
#include "Runtime/Flow/OrderFlowController.h"

namespace Zarnel2::UI {

class EmotionRolloutHintView : public Component {
public:
    static constexpr int FirstLevel = 21, LastLevel = 24;

    // When unset, the first in the scene.
    Ref<Runtime::OrderFlowController> flow;
    Ref<Runtime::QueueCustomersController> queue;
    /// This component's node when unset.
    Ref<Node> root;
    /// The first label below this component when unset.
    Ref<Label> hintText;
    /// One for each feeling that a level brings: the feeling's word on its pill, and the seasoning's name.
    struct FeelingRow {
        Ref<Node> root;
        Ref<Image> pill;
        Ref<Label> feeling, flavour;
    };
    std::vector<FeelingRow> feelingRows;
    /// The order bubbles' pills, whose order is that of the rows.
    std::vector<SeasoningMaterialEntry> seasoningPills;
    /// How much wider a pill is than its word.
    float pillPadding = 26;
    float fadeSeconds = 0.2f;
    float holdSeconds = 60;

    static bool HasShownHint(int level);
    static void SetShownHint(int level);
    static std::string HintKey(int level);

private:
    void OnCreate() override;
    void OnEnable() override;

    bool IsHintDue() const;
    void ShowTextOf(int level) const;
    void ShowFeelingsOf(int level) const;
    Routine WatchHintRoutine();
    Routine PlayHintForLevel(int level);
};

}  // namespace Zarnel2::UI
