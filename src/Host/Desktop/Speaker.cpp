#include "Host/Desktop/Speaker.h"

#include <array>

#include <SDL.h>

namespace Zarnel2::Desktop {
namespace {

constexpr Uint16 BufferSamples = 512;  // 12 ms

void Fill(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Render({reinterpret_cast<StereoSample*>(buffer), bytes / sizeof(StereoSample)});
}

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA would fill the terminal with its search for one.
void HushAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaMessage));
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    void* const setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
    if (setHandler) reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaMessage);
}

SDL_AudioDeviceID Open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    const SDL_AudioSpec format{.freq = Mixer::Frequency,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BufferSamples,
                               .callback = Fill,
                               .userdata = &mixer};
    return SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, 0);
}

}  // namespace

Speaker::Speaker(Mixer& mixer) {
    HushAlsa();
    _device = Open(mixer);
    if (!_device) _silence = std::jthread([this, &mixer](const std::stop_token& stop) { PlayToNobody(mixer, stop); });
    SetPaused(false);
}

Speaker::~Speaker() {
    SDL_CloseAudioDevice(_device);
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetPaused(bool paused) {
    _paused = paused;
    SDL_PauseAudioDevice(_device, paused);
}

// SDL has a driver for this, but changing over to it would hold the game's start up for a tenth of a second.
void Speaker::PlayToNobody(Mixer& mixer, const std::stop_token& stop) const {
    std::array<StereoSample, BufferSamples> unheard;
    while (!stop.stop_requested()) {
        if (!_paused) mixer.Render(unheard);
        std::this_thread::sleep_for(std::chrono::duration<double>(double{BufferSamples} / Mixer::Frequency));
    }
}

}  // namespace Zarnel2::Desktop
