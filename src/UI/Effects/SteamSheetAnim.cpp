/*
 * Steps an image through its frames at a fixed rate, beginning again at the first frame on every
 * enabling.
 */
#include "UI/Effects/SteamSheetAnim.h"

#include "Engine/Core/Time.h"

namespace Zarnel2::UI {

void SteamSheetAnim::OnCreate() {
    if (!targetImage) targetImage = GetNode().Get<Image>();
}

void SteamSheetAnim::OnEnable() {
    _index = 0;
    _accum = 0;
    if (HasFrames()) targetImage->sprite = frames.front();
}

void SteamSheetAnim::OnUpdate() {
    if (!HasFrames() || fps <= 0) return;
    // One long update can take several steps: at 16 fps, 0.2 s advances three frames and carries
    // 0.0125 s over to the next update.
    for (_accum += Time::Delta(Clock::Game); _accum >= 1 / fps; _accum -= 1 / fps) {
        _index = (_index + 1) % frames.size();
        targetImage->sprite = frames[_index];
    }
}

}  // namespace Zarnel2::UI
