// Decodes an Ogg Vorbis file a little at a time, so that a tune takes no more memory than its file does.
#pragma once

#include <memory>
#include <span>

#include "Engine/Audio/AudioDevice.h"

struct stb_vorbis;

namespace Zarnel2::inline Engine {

struct StereoSample {
    float left = 0, right = 0;
};

class OggStream {
public:
    /// `file` must outlive the stream. One that cannot be decoded is an empty stream.
    explicit OggStream(std::string_view file);

    /// Without a name.
    AudioClip Measure() const;
    void Seek(std::int64_t sample);
    /// Far quicker than opening the file again. False for a stream that cannot be read any more.
    bool Rewind();
    /// Returns how many samples it gave, which is fewer than asked only at the end. Mono goes to both sides.
    std::size_t Read(std::span<StereoSample> into);

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> _decoder;
};

}  // namespace Zarnel2::inline Engine
