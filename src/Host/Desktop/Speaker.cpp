#include "Host/Desktop/Speaker.h"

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
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, 0);
    if (!device) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

}  // namespace

Speaker::Speaker(Mixer& mixer) {
    HushAlsa();
    _device = Open(mixer);
    if (!_device) {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _device = Open(mixer);
    }
    SetPaused(false);
}

Speaker::~Speaker() {
    if (!_device) return;
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::SetPaused(bool paused) const {
    SDL_PauseAudioDevice(_device, paused);
}

}  // namespace Zarnel2::Desktop
