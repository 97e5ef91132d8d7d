/*
 * Has the page's speaker measure and start clips, and keeps each clip by name so that references
 * to it last.
 */
#include "Host/Web/PageAudio.h"

#include <fmt/core.h>

#include "Engine/Services/Assets.h"

namespace Zarnel2::Web {

const AudioClip& PageAudio::Load(std::string_view name) {
    const Js samples = _speaker.call<Js>("lengthOf", ToJs(name));
    if (!samples.isNumber()) throw AssetError(fmt::format("audio/{}.ogg", name), "the file is missing");
    const AudioClip clip{std::string(name), samples.as<int>(), _speaker["frequency"].as<int>()};
    // A name loaded again keeps its first entry, and a map's entries never move, so earlier
    // references still hold.
    return _clips.try_emplace(clip.name, clip).first->second;
}

VoiceId PageAudio::Start(const VoiceStart& start) {
    Js playing = Js::object();
    playing.set("time", start.time);
    playing.set("offset", start.offset);
    playing.set("volume", start.volume);
    playing.set("loop", start.loop);
    return static_cast<VoiceId>(_speaker.call<double>("start", start.clip->name, playing));
}

}  // namespace Zarnel2::Web
