/*
 * Works out what a source is doing from the audio clock and the time at which its clip began, so
 * no signal is needed when a clip ends. Starting, pausing and resuming all pass through Stop,
 * which leaves at most one playback or one paused position.
 */
#include "Engine/Audio/AudioSource.h"

#include <cmath>

namespace Zarnel2::inline Engine {

void AudioSource::SetVolume(float volume) {
    if (std::exchange(_volume, volume) != volume && _playback) Audio::Device().SetVolume(_playback->voice, volume);
}

void AudioSource::PlayScheduled(double time, double offset) {
    Stop();
    if (!clip) return;
    const VoiceId voice = Audio::Device().Start({clip, time, offset, _volume, loop});
    // A late start counts from now, as the device plays it at once. Taking off the offset gives
    // the time of the first sample: a start at 10 with offset 3 begins at 7.
    _playback = {voice, std::max(time, Audio::Now()) - offset, clip->Length(), loop};
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) const {
    Audio::Device().Start({.clip = &oneShot, .volume = _volume});
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    // Must be read before Stop, which clears what it is computed from.
    const std::optional<double> position = Position();
    Stop();
    _pausedAt = position;
}

void AudioSource::Resume() {
    // A negative position is waiting time still to run: paused at -2, the clip starts 2 seconds
    // from now at offset 0.
    if (_pausedAt) PlayScheduled(Audio::Now() + std::max(0.0, -*_pausedAt), std::max(0.0, *_pausedAt));
}

void AudioSource::Stop() {
    _pausedAt.reset();
    if (const auto playback = std::exchange(_playback, {})) Audio::Device().Stop(playback->voice);
}

bool AudioSource::IsPlaying() const {
    return _playback && IsPlayingAt(Audio::Now());
}

bool AudioSource::IsPlayingAt(double now) const {
    return _playback && PositionAt(now);
}

std::optional<double> AudioSource::Position() const {
    return _playback ? PositionAt(Audio::Now()) : _pausedAt;
}

std::optional<double> AudioSource::PositionAt(double now) const {
    if (!_playback) return _pausedAt;
    const double elapsed = now - _playback->beginning;
    // Also true of a negative elapsed time, which is why a scheduled clip counts as playing.
    if (elapsed < _playback->length) return elapsed;
    // A loop of 3 seconds that began 7 seconds ago stands at 1. An empty clip is kept out of the
    // division.
    if (_playback->loops && _playback->length > 0) return std::fmod(elapsed, _playback->length);
    return std::nullopt;
}

}  // namespace Zarnel2::inline Engine
