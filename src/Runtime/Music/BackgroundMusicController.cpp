/*
 * Once a frame, turns the state of the screens into a goal for each of two tracks, which then move
 * their own volumes towards it. Setups are rebuilt from the fields at each use, so a changed clip
 * or source is picked up by the next step.
 */
#include "Runtime/Music/BackgroundMusicController.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Scene.h"

namespace Zarnel2::Runtime {

using Goal = MusicTrack::Goal;

void BackgroundMusicController::Play(const AudioClip* clip) {
    if (!clip || !musicSource) return;
    // Set before the test, because GameplaySetup reads it. A tune that is already playing is not
    // restarted.
    defaultClip = clip;
    if (!_gameplay.IsPlaying(GameplaySetup())) _gameplay.Start(GameplaySetup());
}

void BackgroundMusicController::OnCreate() {
    if (!musicSource) musicSource = GetNode().Get<AudioSource>();
    if (!musicSource) musicSource = GetNode().Add<AudioSource>();
    if (!menuSoundSource && menuClip) menuSoundSource = GetNode().Add<AudioSource>();

    Scene::FindIfUnset(bootstrap, Search::IncludeInactive);
    Scene::FindIfUnset(pause, Search::IncludeInactive);
    Scene::FindIfUnset(settings, Search::IncludeInactive);
}

void BackgroundMusicController::OnLateUpdate() {
    if (!bootstrap) return;
    // A frame of 0.02 seconds and a fade of 0.5 give a step of 0.04, so 25 frames for a full fade.
    const float step = Time::Delta(Clock::Real) / std::max(0.001f, fadeDuration);
    const bool menuTuneWanted = WantsMenuTune();
    _menu.Step(MenuSetup(), menuTuneWanted ? Goal::Playing : Goal::Stopped, step);
    _gameplay.Step(GameplaySetup(), GameplayGoal(menuTuneWanted), step);
}

bool BackgroundMusicController::IsInterrupted() const {
    return (pause && pause->IsPaused()) || (settings && settings->IsOpen());
}

bool BackgroundMusicController::WantsMenuTune() const {
    return menuClip && (IsInterrupted() || !bootstrap->IsGameStarted() || bootstrap->IsLoadingVisible());
}

Goal BackgroundMusicController::GameplayGoal(bool menuTuneWanted) const {
    if (!bootstrap->IsGameScreenVisible()) return Goal::Stopped;
    if (!menuTuneWanted) return Goal::Playing;
    // A pause or open settings keep the place in the tune; loading drops it, and the tune then
    // starts from the beginning.
    return IsInterrupted() ? Goal::Paused : Goal::Stopped;
}

MusicTrack::Setup BackgroundMusicController::GameplaySetup() const {
    return {musicSource, defaultClip, seamlessGameplayLoop, gameplayLoopEndTrimSeconds};
}

MusicTrack::Setup BackgroundMusicController::MenuSetup() const {
    return {menuSoundSource, menuClip, seamlessMenuLoop, menuLoopEndTrimSeconds};
}

}  // namespace Zarnel2::Runtime
