// Lends the engine's Ogg Vorbis decoder to the page: some phones have none, and a browser's own decodes only whole
// files, which for one tune is over 20 MB.
#pragma once

#include <vector>

#include "Engine/Audio/OggStream.h"
#include "Host/Web/Js.h"

namespace Zarnel2::Web {

class Decoder {
public:
    explicit Decoder(std::string file) : _file(std::move(file)), _stream(_file) {}
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// In samples; 0 for a file that cannot be decoded.
    int Length() const { return static_cast<int>(_stream.Measure().samples); }

    /// All of the left side, then all of the right, as the page's buffers take them.
    Js Read(int from, int count) {
        if (from != _position) _stream.Seek(from);
        const auto length = static_cast<std::size_t>(count);
        _samples.assign(length, {});
        _position = from + static_cast<int>(_stream.Read(_samples));
        _sides.resize(2 * length);
        for (std::size_t i = 0; i < length; ++i) {
            _sides[i] = _samples[i].left;
            _sides[length + i] = _samples[i].right;
        }
        return ViewOf(_sides.data(), _sides.size());
    }

private:
    std::string _file;
    OggStream _stream;
    int _position = 0;
    std::vector<StereoSample> _samples;
    std::vector<float> _sides;
};

}  // namespace Zarnel2::Web
