// The music as it would be heard: rendered by the real mixer, and compared with the tunes sample by sample.
#include <gmock/gmock.h>

#include "Engine/Audio/Mixer.h"
#include "Game/ShippedScene.h"
#include "Runtime/Music/BackgroundMusicController.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Testing {
namespace {

using Runtime::BackgroundMusicController;
using Wave = std::vector<float>;

constexpr std::size_t Second = Mixer::Frequency;

/// Lets only one clip be heard.
class SoloMixer : public Mixer {
public:
    VoiceId Start(const VoiceStart& start) override {
        const VoiceId voice = Mixer::Start(start);
        if (start.clip->name != solo) Stop(voice);
        return voice;
    }

    std::string solo;
};

class Music : public testing::Test {
protected:
    void StartListeningTo(const std::string& clip) {
        mixer.solo = clip;
        game.audioDevice = &mixer;
        game.Start(Game::ShippedScene({}));
        const std::string file = Assets::Read("audio/" + clip + ".ogg");
        std::vector<StereoSample> samples(Audio::Clip(clip).samples);
        ASSERT_EQ(OggStream(file).Read(samples), samples.size());
        for (const StereoSample& sample : samples) tune.push_back(sample.left);
    }

    static BackgroundMusicController& Controller() { return *Scene::Find<BackgroundMusicController>(); }

    Wave Listen(Seconds time) {
        Wave heard;
        std::array<StereoSample, Second / 20> frame;
        while (heard.size() < static_cast<std::size_t>(time.count() * Second)) {
            game.Step(1.0f / 20);
            mixer.Render(frame);
            for (const StereoSample& sample : frame) heard.push_back(sample.left);
        }
        return heard;
    }

    static bool IsSilent(const Wave& wave) { return wave == Wave(wave.size()); }
    static std::size_t FirstSound(const Wave& wave) {
        return std::find_if(wave.begin(), wave.end(), [](float sample) { return sample != 0; }) - wave.begin();
    }

    /// Where in the tune the first sound of `heard` belongs, judging by how it goes on a second later.
    std::size_t PlaceOfFirstSound(const Wave& heard) const {
        const auto later = heard.begin() + std::min(FirstSound(heard) + Second, heard.size() - 64);
        const auto found = std::search(tune.begin(), tune.end(), later, later + 64);
        return (found - tune.begin() + tune.size() - Second) % tune.size();
    }

    /// From its first sound on, `heard` must be the looped tune from `place`, once, at a loudness that starts low and
    /// never jumps. A gap, an overlap, a second copy and a click all break that.
    void ExpectOneSmoothTune(const Wave& heard, std::size_t place) const {
        constexpr float SteepestRamp = 0.003f;
        // Only the tune's own beginning may come in on a fade that is under way.
        float gain = 0, mayChangeBy = place == 0 ? 0.5f : SteepestRamp;
        for (std::size_t at = FirstSound(heard); at < heard.size(); ++at, mayChangeBy += SteepestRamp) {
            const float expected = tune[place++ % tune.size()];
            if (std::abs(expected) < 0.001f) continue;
            const float gainBefore = std::exchange(gain, heard[at] / expected);
            ASSERT_NEAR(gain, gainBefore, mayChangeBy) << "at " << at;
            ASSERT_TRUE(gain >= 0 && gain <= 1) << "at " << at;
            mayChangeBy = 0;
        }
    }

    /// Plays on and pauses. Returns the place in the tune at which it was paused.
    std::size_t ExpectTuneUntilAPause(std::size_t place, Seconds playing, Seconds paused) {
        Wave heard = Listen(playing);
        EXPECT_NEAR(PlaceOfFirstSound(heard), place, 1);
        const std::size_t start = PlaceOfFirstSound(heard), played = heard.size() - FirstSound(heard);
        EXPECT_EQ(heard.back(), tune[(start + played - 1) % tune.size()]);

        game.PressEscape();
        const Wave pause = Listen(paused);
        EXPECT_TRUE(IsSilent({pause.begin() + Second / 100, pause.end()}));
        heard.insert(heard.end(), pause.begin(), pause.end());
        ExpectOneSmoothTune(heard, start);
        return (start + played) % tune.size();
    }

    void EnterPlay() {
        game.Tap("StartButton");
        game.WaitUntil([] { return Scene::Find<Runtime::GameBootstrap>()->IsGameScreenVisible(); });
    }

    SoloMixer mixer;
    TouchDriver game;
    Wave tune;
};

class EitherLoop : public Music, public testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(SeamlessOrNot, EitherLoop, testing::Bool());

TEST_P(EitherLoop, TheTuneOfPlayGoesOnWhereItWasPausedBeforeAndAfterItsJoin) {
    StartListeningTo("play_tune");
    Controller().seamlessGameplayLoop = GetParam();
    EXPECT_TRUE(IsSilent(Listen(1s)));
    EnterPlay();

    // The first pause falls when the next section has been scheduled, and the second when that one is sounding.
    const Seconds almostAll(Audio::Clip("play_tune").Length() - 5);
    std::size_t place = ExpectTuneUntilAPause(0, almostAll, 12s);
    game.Tap("ResumeButton");
    place = ExpectTuneUntilAPause(place, 8s, 0.1s);
    game.Tap("ResumeButton");
    ExpectTuneUntilAPause(place, 2s, 1s);

    game.Tap("MenuButton");
    EXPECT_TRUE(IsSilent(Listen(1s)));
    EnterPlay();
    ExpectTuneUntilAPause(0, 2s, 0.1s);
}

TEST_F(Music, TheMenuTuneLoopsWithoutAGapGivesWayToPlayAndReturnsForThePause) {
    StartListeningTo("menu_tune");
    Wave heard = Listen(70s);
    game.Tap("StartButton");
    const Wave loading = Listen(1s), fading = Listen(1.3s);
    for (const Wave* wave : {&loading, &fading}) heard.insert(heard.end(), wave->begin(), wave->end());
    ExpectOneSmoothTune(heard, 0);
    EXPECT_NE(loading.back(), 0);
    EXPECT_TRUE(IsSilent(Listen(1s)));

    game.PressEscape();
    EXPECT_EQ(PlaceOfFirstSound(Listen(2s)), 0u);
}

TEST_F(Music, AClipShorterThanTheLookaheadLoopsTooAndStartsOverAfterTheGameHasSlept) {
    StartListeningTo("payment_ding");
    EnterPlay();
    Controller().Play(&Audio::Clip("payment_ding"));
    Wave heard = Listen(2s);
    Controller().Play(&Audio::Clip("payment_ding"));
    const Wave more = Listen(3s);
    heard.insert(heard.end(), more.begin(), more.end());
    ExpectOneSmoothTune(heard, 0);
    EXPECT_FALSE(IsSilent({more.end() - Second, more.end()}));

    std::vector<StereoSample> asleep(30 * Second);
    mixer.Render(asleep);
    EXPECT_NEAR(FirstSound(Listen(1s)), Runtime::SeamlessMusicLoop::InitialScheduleLeadSeconds * Second, 1);
}

TEST_F(Music, WithoutAMenuTuneTheTuneOfPlayGoesOnThroughThePause) {
    StartListeningTo("play_tune");
    Controller().menuClip = nullptr;
    EnterPlay();
    game.PressEscape();
    EXPECT_NE(Listen(2s).back(), 0);
}

TEST(SeamlessMusicLoop, ATrimShortensTheSectionUnlessItWouldLeaveNothing) {
    const AudioClip clip{.samples = 2000, .frequency = 1000};
    for (const auto& [trim, section] : {std::pair{0.5, 1.5}, {-1, 2}, {1.995, 2}, {3, 2}}) {
        EXPECT_EQ(Runtime::SeamlessMusicLoop::GetLoopDurationSeconds(&clip, trim), section);
    }
}

}  // namespace
}  // namespace Zarnel2::Testing
