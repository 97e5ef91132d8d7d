/*
 * Checks what the cup accepts and what a mistake costs, by calling the flow as the ingredients and
 * buttons would and comparing the cup's state, the change count, the sounds and the patience.
 */
#include "Runtime/Flow/FlowRig.h"

namespace Zarnel2::Testing {
namespace {

using namespace Domain;
using CupRules = FlowRig;

TEST_F(CupRules, NothingGoesInWithoutAnOrderOrOnceTheCupIsServed) {
    const auto tryEverything = [&] {
        const CupAssemblyState before = flow->Cup();
        changes = 0;
        flow->SetNoodle("soba");
        flow->SetSeasoning("soy");
        flow->ToggleTopping("corn");
        flow->SetWrapper("red");
        flow->CommitEatIn();
        EXPECT_FALSE(flow->TryApplyToppingToSlot(0, "corn"));
        // A refusal leaves the cup as it was and raises no change either.
        EXPECT_EQ(flow->Cup(), before);
        EXPECT_EQ(changes, 0);
    };
    tryEverything();
    TakeOrder();
    ServeWrongCup();
    tryEverything();
    flow->ClearCup();
    EXPECT_TRUE(flow->CanCommit());
}

TEST_F(CupRules, NoodlesComeBeforeSeasoningsAndBothSeasoningsBeforeToppings) {
    TakeOrder();
    flow->SelectRight();
    flow->SetSeasoning("curry");
    EXPECT_FALSE(flow->CanPlaceSeasoning("curry", Side::Right));
    flow->SetNoodle("udon");
    // Naming a side does not move the selection, so the curry below still goes to the right.
    flow->SetNoodleToSide(Side::Left, "ramen");
    EXPECT_EQ(flow->Cup(), (CupAssemblyState{"ramen", "udon"}));

    flow->SetSeasoning("curry");
    flow->ToggleTopping("corn");
    EXPECT_FALSE(flow->TryApplyToppingToSlot(0, "corn"));
    // Curry is the right side's seasoning. The left still lacks its own, which is why the corn was
    // refused.
    EXPECT_FALSE(flow->CanPlaceSeasoning("curry", Side::Left));
    EXPECT_TRUE(flow->CanPlaceSeasoning("curry", Side::Right));
    EXPECT_EQ(flow->Cup(), (CupAssemblyState{"ramen", "udon", "", "curry"}));
    EXPECT_EQ(audio.started.size(), 3u) << "one ding for each thing that went in";
}

TEST_F(CupRules, AToppingOrWrapperDroppedAgainComesOff) {
    TakeOrder();
    FillCup();
    // Slots count from 0. The first nori aims at slot 1 but lands in the first because both are
    // empty. Tofu then replaces it, and a topping already in the cup comes off whichever valid
    // slot it is dropped on. Slot 2 does not exist and is refused.
    const struct {
        int slot;
        std::string id, slot1, slot2;
    } drops[] = {{1, "nori", "nori", ""},     {1, "corn", "nori", "corn"}, {0, "tofu", "tofu", "corn"},
                 {1, "nori", "tofu", "nori"}, {1, "tofu", "", "nori"},     {2, "corn", "", "nori"},
                 {0, "nori", "", ""}};
    for (const auto& drop : drops) {
        EXPECT_EQ(flow->TryApplyToppingToSlot(drop.slot, drop.id), drop.slot < 2);
        EXPECT_EQ(std::tie(flow->Cup().ToppingSlot1, flow->Cup().ToppingSlot2), std::tie(drop.slot1, drop.slot2));
    }
    // Another wrapper replaces the one worn, and the same one again takes it off.
    for (const auto& [dropped, worn] : {std::pair{"red", "red"}, {"green", "green"}, {"green", ""}}) {
        flow->SetWrapper(dropped);
        EXPECT_EQ(flow->Cup().WrapperSelected, worn);
    }
}

TEST_F(CupRules, EachKindOfMistakeCostsPatienceOnceForEachOrder) {
    for (int order = 0; order < 2; ++order) {
        TakeOrder();
        FillCup();
        flow->SetNoodle("udon");
        flow->SetWrapper("red");
        EXPECT_EQ(flow->Patience().PP(), 100);
        // Gravel costs 30 for the three kinds together, and sand nothing more. The next order
        // starts at 100 and can be charged again.
        for (const char* wrong : {"gravel", "sand"}) {
            flow->SetNoodle(wrong);
            flow->SetSeasoning(wrong);
            flow->ToggleTopping(wrong);
            EXPECT_EQ(flow->Patience().PP(), 70);
        }
    }
}

TEST_F(CupRules, AnUnfinishedCupOrTheOtherButtonCostsNothing) {
    TakeOrder();
    flow->SetNoodle("ramen");
    flow->CommitEatIn();
    FillCup();
    // The order is to eat in, so sealing it is ignored rather than judged as wrong.
    flow->CommitSealGo();
    EXPECT_TRUE(flow->CanUseIngredients());
    EXPECT_EQ(Heard(), "Started");
}

}  // namespace

}  // namespace Zarnel2::Testing
