/*
 * Puts orders into a customer's bubble and checks what the player would see and touch. The layout
 * tests flatten the visible pictures and words into one string in drawing order, so a missing,
 * extra or misplaced element changes the text. The others watch the scale, position and sorting
 * order of the bubble's content while it is tapped, selected or pressed. Zooming takes time, so a
 * tap is followed by a wait before anything is measured.
 */
#include <gtest/gtest.h>

#include "Support/CustomerStage.h"

namespace Zarnel2::Testing {
namespace {

using Domain::HalfVisualMode;

// The halves share no ingredient, so a name in a reading tells which half it came from.
const Domain::OrderBubbleData FullOrder{.service = Domain::ServiceType::SealGo,
                                        .wrapperRequired = true,
                                        .wrapperId = "wrap_pink_cute",
                                        .left = {"noodle_ramen", "season_curry", "top_seaweed"},
                                        .right = {"noodle_udon", "season_soy", "top_sweet_corn"},
                                        .leftMode = HalfVisualMode::IconPlusIcon,
                                        .rightMode = HalfVisualMode::IconPlusIcon};

// Works on a copy, so FullOrder stays as it is for the other tests. The left half gets an emotion
// word for its seasoning.
Domain::OrderBubbleData Worded(HalfVisualMode mode) {
    Domain::OrderBubbleData order = FullOrder;
    order.Word(Domain::Side::Left, "emotion_comforting", mode);
    return order;
}

class OrderBubble : public testing::Test, public CustomerStage {
protected:
    /// The pictures and words that can be seen, in the order they are drawn, without the bubble's own furniture.
    static std::string Reading() {
        std::string reading;
        for (const Ref<Graphic>& graphic : Find("OrderBubble").GetAllInChildren<Graphic>(Search::ActiveOnly)) {
            // A graphic without an Image is taken to be a label and read as quoted text.
            const Ref<Image> image = graphic->GetNode().Get<Image>();
            if (!image) {
                reading += '"' + graphic->GetNode().Get<Label>()->Text() + "\" ";
            } else if (image->sprite && !image->sprite->name.starts_with("bubbles/")) {
                // Drops the folder: "ui/heart" reads as "heart". For a name without a slash, npos
                // + 1 wraps round to 0 and the whole name is kept.
                reading += image->sprite->name.substr(image->sprite->name.find('/') + 1) + ' ';
            }
        }
        return reading;
    }

    static Node& Content() { return Find("OrderBubble/Content"); }
    void TapBubble() {
        Tap("OrderBubble");
        Wait(2s);
    }
};

// One bubble shows four orders in a row. Comparing the full reading each time also catches an
// element left over from the previous layout.
TEST_F(OrderBubble, EveryLayoutShowsTheWholeOrderAndNothingOfTheOneBefore) {
    // With icons the topping is drawn before the seasoning. With text, as further down, the
    // seasoning comes first.
    const std::string right = "noodle_udon_icon top_sweet_corn_icon season_soy_icon ";
    const std::string footer = "service_seal_go wrap_pink_cute_icon ";
    Show(Worded(HalfVisualMode::IconPlusText));
    EXPECT_EQ(Reading(), "noodle_ramen_icon top_seaweed_icon season_curry_label \"Comfy\" " + right + footer);

    Show(Worded(HalfVisualMode::TextPlusText));
    EXPECT_EQ(Reading(),
              "\"Ramen\" season_curry_label \"Comfy\" top_seaweed_icon "
              "\"Udon\" season_soy_label \"Soy\" top_sweet_corn_icon " +
                  footer);

    Show(FullOrder);
    EXPECT_EQ(Reading(), "noodle_ramen_icon top_seaweed_icon season_curry_icon " + right + footer);

    // This order has no toppings and no wrapper, so those pictures must vanish again, and the
    // service shown is the default, eating in.
    Show({.left = {"noodle_udon", "season_mala"}, .right = {"noodle_udon", "season_soy"}});
    EXPECT_EQ(Reading(), "noodle_udon_icon season_mala_icon noodle_udon_icon season_soy_icon service_eat_in ");
}

TEST_F(OrderBubble, AWaitingOrderFollowsTheLanguageAndItsPillFollowsTheWord) {
    Show(Worded(HalfVisualMode::IconPlusText));
    // The language changes after the order is shown and Show is not called again, so the waiting
    // bubble has to update itself.
    Localization::Select(*Localization::FindLocale("ja"));
    const Ref<Label> word = Find("SeasoningWord").Get<Label>();
    EXPECT_EQ(word->Text(), "ほっこり");
    // The pill is as wide as the new word plus its padding; a width kept from the English word
    // would not match.
    EXPECT_EQ(Find("SeasoningLabel").size.x, word->PreferredWidth() + view->BubbleView()->seasoningLabelPadding);
}

TEST_F(OrderBubble, AWrapperIsAlsoFoundUnderItsLongName) {
    // The one row is called "wrapper_pink_cute" while the order asks for "wrap_pink_cute". The
    // other ingredients have no row here, so just the service picture and the wrapper's heart are
    // left in the reading.
    view->BubbleView()->ingredientCatalog = std::make_shared<Runtime::IngredientVisualCatalogSO>(
        Runtime::IngredientVisualCatalogSO{{{"wrapper_pink_cute", &Art::Get("ui/heart")}}});
    Show(FullOrder);
    EXPECT_EQ(Reading(), "service_seal_go heart ");
}

TEST_F(OrderBubble, ATapTogglesTheZoomUnlessItIsBoundToTheCustomer) {
    Show(FullOrder);
    TapBubble();
    EXPECT_GT(Content().scale, 1.1f);
    TapBubble();
    EXPECT_EQ(Content().scale, 1) << "back at rest, where it is left alone";
    EXPECT_FALSE(Content().sortingOrder);

    int taps = 0;
    // Once a click is bound, a tap on the bubble and one on the select button both reach it, which
    // makes two, and the bubble no longer zooms.
    view->BindClick([&] { ++taps; });
    TapBubble();
    Tap("SelectButton");
    EXPECT_EQ(taps, 2);
    EXPECT_NEAR(Content().scale, 1, 0.001f);
}

TEST_F(OrderBubble, AnEnlargedBubbleStaysOnTheScreenAndSnapsBackWhenDeselected) {
    // Moves the customer to the left, where an enlarged bubble would stick out past the edge.
    view->GetNode().position.x = -360;
    Show(FullOrder);
    const Vec2 rest = Content().WorldPosition();
    view->SetSelected(true);
    Wait(2s);
    // The stage is centred on zero, so its left edge lies at minus half its width. The enlarged
    // content is pushed right until it touches that edge.
    EXPECT_NEAR(Content().WorldRect().min.x, -StageSize.x / 2, 0.5f);
    view->SetSelected(false);
    // No wait comes before these checks: deselecting restores place and scale at once, without an
    // animation.
    EXPECT_EQ(Content().WorldPosition(), rest);
    EXPECT_EQ(Content().scale, 1);
}

TEST_F(OrderBubble, EachPressRaisesItButNeverAsFarAsTheScreens) {
    Show(FullOrder);
    const Ref<UI::OrderBubbleZoom> zoom = view->BubbleRoot()->Get<UI::OrderBubbleZoom>();
    // The loop variable is the sorting order each press should reach. The first press gives 100
    // and the last 32000, after which the next one starts again at 100.
    for (int order = 100; order <= 32000; ++order) zoom->OnPointerDown({});
    EXPECT_EQ(Content().sortingOrder, 32000);
    zoom->OnPointerDown({});
    EXPECT_EQ(Content().sortingOrder, 100);
}

}  // namespace
}  // namespace Zarnel2::Testing
