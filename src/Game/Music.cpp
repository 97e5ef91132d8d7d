/*
 * Hangs one music controller on a node of its own under the scene root, and hands it both clips.
 */
#include "Game/Music.h"

#include "Engine/Canvas/Build.h"
#include "Runtime/Music/BackgroundMusicController.h"

namespace Zarnel2::Game {

void BuildMusic(Node& sceneRoot) {
    auto& music = AddNode(sceneRoot, "Music").Add<Runtime::BackgroundMusicController>();
    music.defaultClip = &Audio::Clip("play_tune");
    music.menuClip = &Audio::Clip("menu_tune");
}

}  // namespace Zarnel2::Game
