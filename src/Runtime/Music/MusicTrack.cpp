/*
 * Each step takes the tune towards its goal: it starts, resumes, holds or stops the sources and
 * shifts the volume. A plain loop uses the one source, while a seamless one has its chain of
 * sections extended on two sources, so it needs a step in every frame to go on.
 */
#include "Runtime/Music/MusicTrack.h"

namespace Zarnel2::Runtime {
namespace {

constexpr float Inaudible = 0.001f;

}  // namespace

void MusicTrack::Step(const Setup& setup, Goal goal, float step) {
    if (!setup.IsComplete()) return;
    // The setup's clip can change between steps. Stop clears the old chain and any hold, and
    // FadeIn then sees that the clips differ and starts the new one.
    if (setup.source->clip != setup.clip) Stop(setup);
    if (goal == Goal::Playing) {
        FadeIn(setup, step);
    } else {
        FadeOut(setup, goal == Goal::Paused, step);
    }
}

void MusicTrack::Start(const Setup& setup) {
    Stop(setup);
    setup.source->clip = setup.clip;
    setup.source->loop = !setup.seamless;
    Sustain(setup, 0, Audio::Now());
    if (!setup.seamless) setup.source->Play();
}

bool MusicTrack::IsPlaying(const Setup& setup) const {
    return IsPlayingAt(setup, Audio::Now());
}

bool MusicTrack::IsPlayingAt(const Setup& setup, double now) const {
    return setup.source->clip == setup.clip &&
           (setup.source->IsPlayingAt(now) || (_second && _second->IsPlayingAt(now)));
}

// In every frame of play, so it reads the audio clock once.
void MusicTrack::FadeIn(const Setup& setup, float step) {
    const double now = Audio::Now();
    // Asked first, since a held tune that counted as not playing would be started over and lose
    // its place.
    if (_pausedForResume) {
        Resume(setup);
    } else if (!IsPlayingAt(setup, now)) {
        Start(setup);
    }
    Sustain(setup, MoveToward(setup.source->Volume(), 1, step), now);
}

void MusicTrack::FadeOut(const Setup& setup, bool keepPlace, float step) {
    if (keepPlace && IsPlaying(setup)) Pause(setup);
    const float volume = MoveToward(setup.source->Volume(), 0, step);
    SetVolume(setup, volume);
    // A held tune also loses its volume but is not stopped here, so Resume can take up its place
    // and fade in.
    if (volume < Inaudible && !keepPlace) Stop(setup);
}

void MusicTrack::Sustain(const Setup& setup, float volume, double now) {
    SetVolume(setup, volume);
    if (!setup.seamless) return;
    SeamlessMusicLoop::MaintainChain(*setup.clip, *setup.source, SecondSource(), _chain, volume, setup.endTrimSeconds,
                                     now);
}

void MusicTrack::Pause(const Setup& setup) {
    setup.source->Pause();
    if (_second) _second->Pause();
    _pausedForResume = true;
}

void MusicTrack::Resume(const Setup& setup) {
    _pausedForResume = false;
    if (setup.seamless) {
        SeamlessMusicLoop::ResumeChain(*setup.source, SecondSource(), _chain, setup.endTrimSeconds);
    } else {
        setup.source->Resume();
    }
}

void MusicTrack::Stop(const Setup& setup) {
    setup.source->Stop();
    SeamlessMusicLoop::StopSecondaryAndClear(_second.Get(), _chain);
    _pausedForResume = false;
}

void MusicTrack::SetVolume(const Setup& setup, float volume) const {
    setup.source->SetVolume(volume);
    if (_second) _second->SetVolume(volume);
}

// Made on first need, which only a seamless setup has, so other methods test _second before using
// it.
AudioSource& MusicTrack::SecondSource() {
    if (!_second) _second = _owner.GetNode().AddChild(_secondSourceName).Add<AudioSource>();
    return *_second;
}

}  // namespace Zarnel2::Runtime
