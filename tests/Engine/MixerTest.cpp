/*
 * Renders the mixer into memory and compares samples, so no sound device is involved. Time is
 * counted in rendered samples: each rendering moves the mixer on, and the order of starts, stops
 * and renderings in a test decides what is heard. Clips come from the host's assets, which is why
 * the fixture starts the host first.
 */
#include <gmock/gmock.h>

#include "Engine/Audio/Mixer.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

using Wave = std::vector<float>;

class MixerTest : public testing::Test {
protected:
    MixerTest() { host.Start(); }

    static double TimeOf(std::size_t sample) { return static_cast<double>(sample) / Mixer::Frequency; }

    /// The right channel, rendered in buffers of an awkward size.
    Wave Render(std::size_t samples) {
        std::vector<StereoSample> output(samples);
        // The last buffer is cut to what remains, so exactly the asked number of samples passes on
        // the mixer's clock.
        for (std::size_t at = 0; at < samples; at += 333) {
            mixer.Render({&output[at], std::min<std::size_t>(333, samples - at)});
        }
        Wave wave;
        for (const StereoSample& sample : output) wave.push_back(sample.right);
        return wave;
    }

    HeadlessHost host;
    Mixer mixer;
};

TEST_F(MixerTest, TwoScheduledClipsAndTheRoundsOfALoopJoinWithoutAGap) {
    const AudioClip& clip = mixer.Load("payment_beep");
    const std::size_t length = clip.samples;
    mixer.Start({.clip = &clip});
    const Wave once = Render(length);
    // Without this a silent clip would pass the comparisons below.
    ASSERT_GT(*std::max_element(once.begin(), once.end()), 0.01f);

    constexpr std::size_t Silence = 1001;
    const double start = mixer.Now() + TimeOf(Silence);
    mixer.Start({.clip = &clip, .time = start});
    // The loop is due at the very sample where the first clip ends. The four rounds are thus one
    // of the single clip and three of the loop, and exact equality rules out even one missing or
    // doubled sample.
    mixer.Start({.clip = &clip, .time = start + clip.Length(), .loop = true});
    EXPECT_TRUE(Render(Silence) == Wave(Silence));
    for (int round = 0; round < 4; ++round) EXPECT_TRUE(Render(length) == once) << round;
}

TEST_F(MixerTest, LoudnessGlidesOnAResumeAChangeOfVolumeAndAStop) {
    constexpr std::size_t Offset = 50'000, Stretch = 1000;
    const AudioClip& tune = mixer.Load("play_tune");
    const VoiceId whole = mixer.Start({.clip = &tune});
    Render(Offset);
    const Wave plain = Render(4 * Stretch);
    mixer.Stop(whole);
    // Lets the stopped voice fade out, or its tail would mix with the resumed one.
    Render(Stretch);

    std::size_t at = 0;
    // Dividing by the same stretch at full loudness gives the gain at its first and last sample.
    // Each call uses up one of the four stretches, so the calls must follow the tune without other
    // renderings between them.
    const auto expectGlide = [&](float from, float to) {
        const Wave heard = Render(Stretch);
        EXPECT_NEAR(heard.front() / plain[at], from, 0.01f);
        EXPECT_NEAR(heard.back() / plain[at + Stretch - 1], to, 0.001f);
        at += Stretch;
    };
    const VoiceId resumed = mixer.Start({.clip = &tune, .offset = TimeOf(Offset)});
    expectGlide(0, 1);
    mixer.SetVolume(resumed, 0.5f);
    expectGlide(1, 0.5f);
    // Both volumes multiply: 0.5 for the voice and 0.5 for the whole give 0.25.
    mixer.SetMasterVolume(0.5f);
    expectGlide(0.5f, 0.25f);
    mixer.Stop(resumed);
    expectGlide(0.25f, 0);
}

// Neither case may leave an audible fade: the first voice never began, and the second must begin
// at zero instead of gliding down from full loudness.
TEST_F(MixerTest, NothingIsHeardOfAVoiceStoppedBeforeItsTimeNorOfOneStartedWithTheSoundOff) {
    const AudioClip& tune = mixer.Load("menu_tune");
    mixer.Stop(mixer.Start({.clip = &tune, .time = TimeOf(10)}));
    EXPECT_TRUE(Render(1000) == Wave(1000));
    mixer.SetMasterVolume(0);
    mixer.Start({.clip = &tune});
    EXPECT_TRUE(Render(1000) == Wave(1000));
}

TEST_F(MixerTest, AFileThatIsNotSoundIsAnErrorThatNamesIt) {
    host.assets.overrides["audio/noise.ogg"] = "OggS, but no more";
    EXPECT_THAT([&] { mixer.Load("noise"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("audio/noise.ogg")));
}

}  // namespace
}  // namespace Zarnel2::Testing
