/*
 * Plays the serve animation by itself on the rig, with both callbacks writing to one string, so
 * that tests can check which came, in what order, and how long the rest took on the game clock.
 */
#include "Runtime/Flow/FlowRig.h"

namespace Zarnel2::Testing {
namespace {

using Domain::ServiceType;

struct ServeAnimation : FlowRig {
    void Play(ServiceType type) {
        anim->Play(
            type, [this] { calls += "reveal "; }, [this] { calls += "done "; });
    }

    double SecondsToEnd() {
        const double start = Time::Now(Clock::Game);
        WaitUntil([&] { return !anim->IsPlaying(); });
        return Time::Now(Clock::Game) - start;
    }

    std::string calls;
};

TEST_F(ServeAnimation, EatingInLeansToTheHotWaterSteamsAndStandsStillInAPause) {
    Play(ServiceType::EatIn);
    WaitUntil([&] { return !calls.empty(); });
    // Paused after the reveal: for three seconds nothing more is called, and the bowl stays 50 to
    // the right, towards the machine.
    Time::SetScale(0);
    Wait(3s);
    EXPECT_EQ(calls, "reveal ");
    EXPECT_EQ(anim->bowlRoot->position, BowlRest + Vec2(50, 0));

    Time::SetScale(1);
    EXPECT_NEAR(SecondsToEnd(), 0.68, 0.08);
    EXPECT_EQ(calls, "reveal done ");
    EXPECT_TRUE(IsShown("Steam"));
    EXPECT_FALSE(IsShown("Lid"));
}

TEST_F(ServeAnimation, ASecondPlayGoesOnFromWhereTheFirstWasAndEndsAtRest) {
    Play(ServiceType::EatIn);
    Wait(0.2s);
    Play(ServiceType::SealGo);
    // The bowl is still small from the first play and has not jumped back to full size.
    EXPECT_LT(anim->bowlRoot->scale, 0.7f);
    EXPECT_NEAR(SecondsToEnd(), 1.12, 0.1);
    // The first play's callbacks were dropped with it, and sealing has no reveal.
    EXPECT_EQ(calls, "done ");
    EXPECT_EQ(anim->bowlRoot->scale, 1);
    EXPECT_TRUE(IsShown("Lid"));
    EXPECT_EQ(anim->lidImage->color.a, 1);
}

TEST_F(ServeAnimation, WithoutABowlItCallsBackAtOnce) {
    anim->bowlRoot = nullptr;
    Play(ServiceType::EatIn);
    EXPECT_EQ(calls, "reveal done ");
}

}  // namespace

}  // namespace Zarnel2::Testing
