/*
 * Checks how a customer's view draws its portrait, order bubble, patience bar and reactions, and
 * how the sprite catalogue supplies the looks and picks characters. The view tests put a customer
 * on the stage, change the view directly and step time to a chosen moment. The same view serves
 * one customer after another, so several tests look for state left over from an earlier look or
 * animation.
 */
#include <gtest/gtest.h>

#include "Support/CustomerStage.h"

namespace Zarnel2::Testing {
namespace {

using Domain::CharacterEmotion;
using Domain::CharacterVariant;

class CustomerViews : public testing::Test, public CustomerStage {
protected:
    UI::CharacterLook Cat(CharacterEmotion mood) const {
        return UI::CharacterLook::Of(templates.characters.get(), "cat", CharacterVariant::Receipt, mood);
    }
    const std::string& Portrait() const { return view->customerImage->sprite->name; }
};

TEST_F(CustomerViews, ACandyCustomerHasNoBubble) {
    Show({}, Domain::TokenState::NoToken);
    EXPECT_FALSE(IsShown("OrderBubble"));
    // The same view must bring back the bubble that the customer without a token had hidden.
    Show({}, Domain::TokenState::Coin);
    EXPECT_TRUE(IsShown("OrderBubble"));
}

TEST_F(CustomerViews, APortraitThatChangesInMidBlinkOpensToItsNewSprite) {
    Show();
    view->SetLook(Cat(CharacterEmotion::Happy));
    WaitUntil([&] { return Portrait() == "customers/cat_receipt_happy_blink"; }, 5.1s);
    // Replaces the portrait while the eyes are shut. When the blink ends it must open to the sad
    // sprite and not return to the happy one it started from.
    view->SetCharacterSprite(Cat(CharacterEmotion::Sad).portrait);
    Wait(0.3s);
    EXPECT_EQ(Portrait(), "customers/cat_receipt_sad");
}

TEST_F(CustomerViews, AMoodAskedForAgainIsShownAgainWhenAnotherLookHasBeenSetSince) {
    Show();
    const auto askForCat = [&](CharacterEmotion mood) {
        view->SetLookOf(templates.characters.get(), "cat", CharacterVariant::Receipt, mood);
    };
    askForCat(CharacterEmotion::Sad);
    EXPECT_EQ(Portrait(), "customers/cat_receipt_sad");
    // Changes the portrait without going through SetLookOf, so a repeated request for the sad cat
    // must not be skipped as already shown. SetLook below is the second way round it.
    view->SetCharacterSprite(Cat(CharacterEmotion::Happy).portrait);
    askForCat(CharacterEmotion::Sad);
    EXPECT_EQ(Portrait(), "customers/cat_receipt_sad");
    view->SetLook(Cat(CharacterEmotion::Happy));
    askForCat(CharacterEmotion::Sad);
    EXPECT_EQ(Portrait(), "customers/cat_receipt_sad");
}

TEST_F(CustomerViews, ThePatienceBarShrinksThroughItsThreeColours) {
    Show();
    constexpr auto Colors = UI::PatienceBarColors::Default();
    // The values sit on both sides of each threshold: the high colour needs more than 60 percent,
    // the middle one covers 16 to 60, and 15 is already low.
    for (const auto& [pp, color] : {std::pair{61, Colors.high}, {60, Colors.mid}, {16, Colors.mid}, {15, Colors.low}}) {
        view->UpdatePatience(pp, 100);
        EXPECT_EQ(view->patienceFill->color, color) << pp;
        // The width is measured against the groove, so a patience of 61 out of 100 must fill 0.61
        // of it.
        EXPECT_NEAR(Find("Fill").WorldRect().Size().x / Find("Groove").WorldRect().Size().x, pp / 100.0, 0.001);
    }
}

TEST_F(CustomerViews, AReactionTakesTheOrdersPlaceForASecondOfGameTime) {
    Show();
    Time::SetScale(0);
    view->ShowReaction(false, 2);
    // Three seconds of frames pass without game time, so the reaction must not run out.
    Wait(3s);
    EXPECT_FALSE(IsShown("OrderBubble"));
    EXPECT_TRUE(IsShown("ReactionBubble/Arrow"));
    Time::SetScale(1);
    // The checks at 0.9 s and 1.1 s of game time enclose the one second that a reaction lasts.
    Wait(0.9s);
    EXPECT_TRUE(view->IsReacting());
    Wait(0.2s);
    EXPECT_FALSE(IsShown("ReactionBubble"));
}

TEST_F(CustomerViews, AViewRecycledInMidShakeOrBounceStartsItsNextCustomerAtRest) {
    Show();
    Node& figure = *view->CharacterRect();
    view->PlayIncorrectOrderTintFadeIn();
    // Waits until the shake has tilted the figure by more than one degree to either side, so that
    // it is interrupted away from rest.
    WaitUntil([&] { return std::abs(figure.rotation) > 1; });
    // Sets by hand the scale and offset that a bounce in progress could have left behind.
    figure.scale = 1.08f;
    figure.position = {3, -2};
    view->Clear();
    Show();
    EXPECT_EQ(figure.rotation, 0);
    EXPECT_EQ(figure.scale, 1);
    EXPECT_EQ(figure.position, Vec2{0});
    EXPECT_FALSE(IsShown("Tint"));
}

TEST_F(CustomerViews, TheCatalogueGivesEverySpriteOfItsPoseAndMood) {
    // Both lists must follow the order of their enums, since the index is cast straight to a pose
    // or mood.
    const std::array poses{"coin", "receipt", "idle", "sitting"};
    const std::array moods{"happy", "sad", "disappointment"};
    const auto nameOf = [](const Sprite* sprite) { return sprite ? sprite->name : ""; };
    for (std::size_t pose = 0; pose < poses.size(); ++pose) {
        for (std::size_t mood = 0; mood < moods.size(); ++mood) {
            const auto look = UI::CharacterLook::Of(templates.characters.get(), "fox", CharacterVariant(pose),
                                                    CharacterEmotion(mood));
            const std::string stem = std::string("customers/fox_") + poses[pose] + '_';
            // The idle pose is drawn in the first mood alone. Its other moods have no portrait or
            // blink, but the highlight exists for every combination.
            const bool drawn = CharacterVariant(pose) != CharacterVariant::Idle || mood == 0;
            EXPECT_EQ(nameOf(look.portrait), drawn ? stem + moods[mood] : "");
            EXPECT_EQ(nameOf(look.blink), drawn ? stem + moods[mood] + "_blink" : "");
            EXPECT_EQ(nameOf(look.highlight), stem + "highlight");
        }
    }
}

TEST_F(CustomerViews, APickAvoidsCharactersInUseUntilAllAre) {
    // The repeated A and the empty id are there to be ignored, which leaves three characters.
    const UI::CharacterSpriteCatalogSO cast{{{"A"}, {""}, {"B"}, {"A"}, {"C"}}};
    const auto picks = [&](const UI::CharacterIds& inUse) {
        UI::CharacterIds picked;
        // A hundred picks make it all but certain that each character allowed turns up at least
        // once.
        for (int i = 0; i < 100; ++i) picked.insert(cast.GetRandomIdExcluding(inUse));
        return picked;
    };
    const UI::CharacterIds everyone{"A", "B", "C"};
    EXPECT_EQ(picks({"A", "B"}), UI::CharacterIds{"C"});
    // With everyone in use the exclusion is dropped, so a customer still gets a character.
    EXPECT_EQ(picks(everyone), everyone);
    EXPECT_EQ(cast.CollectUniqueCharacterIds({}).size(), everyone.size());
    // An empty catalogue answers with an empty id.
    EXPECT_EQ(UI::CharacterSpriteCatalogSO().GetRandomId(), "");
}

}  // namespace
}  // namespace Zarnel2::Testing
