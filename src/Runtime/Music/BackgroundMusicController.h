// Fades between the menu's tune and the tune of play, according to what is on the screen.
#pragma once

#include "Runtime/Music/MusicTrack.h"
#include "Runtime/Shell/GameBootstrap.h"
#include "UI/Screens/PauseController.h"
#include "UI/Screens/SettingsScreenController.h"

namespace Zarnel2::Runtime {

class BackgroundMusicController : public Component {
public:
    /// A source that is not set is added to this node.
    Ref<AudioSource> musicSource;
    const AudioClip* defaultClip = nullptr;
    Ref<AudioSource> menuSoundSource;
    /// Without one, the tune of play goes on through a pause.
    const AudioClip* menuClip = nullptr;

    // Found in the scene when they are not set. There is no music without a bootstrap.
    Ref<GameBootstrap> bootstrap;
    Ref<UI::PauseController> pause;
    Ref<UI::SettingsScreenController> settings;

    /// In real seconds, from silence to full volume.
    float fadeDuration = 0.5f;
    bool seamlessGameplayLoop = true;
    float gameplayLoopEndTrimSeconds = 0;
    bool seamlessMenuLoop = true;
    float menuLoopEndTrimSeconds = 0;

    /// Makes this the tune of play.
    void Play(const AudioClip* clip);
    void SwitchTo(const AudioClip* clip) { Play(clip); }
    /// Does nothing: a pause changes the tune instead of dimming it.
    void SetPauseDimmed(bool /*dimmed*/) {}

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    bool IsInterrupted() const;
    bool WantsMenuTune() const;
    MusicTrack::Goal GameplayGoal(bool menuTuneWanted) const;
    MusicTrack::Setup GameplaySetup() const;
    MusicTrack::Setup MenuSetup() const;

    MusicTrack _gameplay{*this, "GameplayBGM_SeamlessB"};
    MusicTrack _menu{*this, "MenuBGM_SeamlessB"};
};

}  // namespace Zarnel2::Runtime
