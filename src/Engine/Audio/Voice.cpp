#include "Engine/Audio/Voice.h"

#include <array>

#include "Engine/Core/Math.h"

namespace Zarnel2::inline Engine {
namespace {

/// From full volume to silence: too short to hear as a fade.
constexpr float RampSeconds = 0.008f;

}  // namespace

Voice::Voice(const VoiceStart& start, OggStream stream)
    : _clip(start.clip),
      _stream(std::move(stream)),
      _startsAt(std::llround(start.time * start.clip->frequency)),
      _volume(start.volume),
      _gainStep(1 / (RampSeconds * static_cast<float>(start.clip->frequency))),
      _loops(start.loop),
      _entersMidway(start.offset > 0) {
    if (_entersMidway) _stream.Seek(std::llround(start.offset * start.clip->frequency));
}

void Voice::AddTo(std::span<StereoSample> mix, std::int64_t now, float masterVolume) {
    const float goal = _stopping ? 0 : _volume * masterVolume;
    std::array<StereoSample, 256> block;
    for (std::size_t at = std::max<std::int64_t>(_startsAt - now, 0); at < mix.size() && !HasEnded();) {
        // A clip's own beginning needs no ramp, and one would dent the join with the clip before it.
        float gain = _gain.value_or(_entersMidway ? 0 : goal);
        const std::size_t count = Read({block.data(), std::min(block.size(), mix.size() - at)});
        for (std::size_t i = 0; i < count; ++i, ++at) {
            gain = MoveToward(gain, goal, _gainStep);
            mix[at].left += block[i].left * gain;
            mix[at].right += block[i].right * gain;
        }
        _gain = gain;
        _ranOut = count == 0;
    }
}

std::size_t Voice::Read(std::span<StereoSample> into) {
    if (const std::size_t count = _stream.Read(into); count > 0 || !_loops) return count;
    _stream.Seek(0);
    return _stream.Read(into);
}

}  // namespace Zarnel2::inline Engine
