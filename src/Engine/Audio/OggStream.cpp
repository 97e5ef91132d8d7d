/*
 * Wraps an stb_vorbis decoder that reads from memory owned by the caller. A null decoder stands
 * for a stream that cannot be read, and the methods then give an empty result or do nothing.
 */
#include "Engine/Audio/OggStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Zarnel2::inline Engine {

OggStream::OggStream(std::string_view file)
    : _decoder(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(file.data()),
                                      static_cast<int>(file.size()), nullptr, nullptr),
               stb_vorbis_close) {}

AudioClip OggStream::Measure() const {
    if (!_decoder) return {};
    return {.samples = stb_vorbis_stream_length_in_samples(_decoder.get()),
            .frequency = static_cast<int>(stb_vorbis_get_info(_decoder.get()).sample_rate)};
}

void OggStream::Seek(std::int64_t sample) {
    // A failed seek gives the decoder up, so later reads return 0 and a voice on this stream comes
    // to its end.
    if (_decoder && !stb_vorbis_seek(_decoder.get(), static_cast<unsigned>(sample))) _decoder.reset();
}

bool OggStream::Rewind() {
    return _decoder && stb_vorbis_seek_start(_decoder.get());
}

std::size_t OggStream::Read(std::span<StereoSample> into) {
    if (!_decoder) return 0;
    // The size is in floats, two per sample, but the result counts samples: room for 256 is passed
    // as 512.
    const std::size_t count = stb_vorbis_get_samples_float_interleaved(
        _decoder.get(), 2, reinterpret_cast<float*>(into.data()), static_cast<int>(into.size() * 2));
    // The decoder fills the missing second channel with zeros, so mono would otherwise sound on
    // the left alone.
    if (stb_vorbis_get_info(_decoder.get()).channels == 1) {
        for (StereoSample& sample : into.first(count)) sample.right = sample.left;
    }
    return count;
}

}  // namespace Zarnel2::inline Engine
