/*
 * Lends headless games a text ruler and the window's viewport, and writes what they have drawn as
 * PNG files. Admit hands out a pointer to the studio's own rasteriser, so the studio must outlive
 * the games. The same rasteriser then paints the text that it measured.
 */
#include "Studio.h"

#include <stb/stb_image_write.h>

#include "Engine/Render/Gles/GlesGpu.h"
#include "Engine/Render/Renderer.h"

namespace Zarnel2::Screenshots {

Studio::Studio(std::filesystem::path folder) : _folder(std::move(folder)) {
    create_directories(_folder);
    _window.Open();
}

void Studio::Admit(Testing::HeadlessHost& game) {
    game.textRuler = &_rasteriser;
    game.options.viewport = _window.GetViewport();
}

void Studio::Photograph(const Testing::HeadlessHost& game, const std::string& name) {
    GlesGpu gpu;
    Renderer renderer(_rasteriser, gpu);
    renderer.Draw(game.Drawn());  // only from the second time on does it know that all is at rest, and snap it
    while (!renderer.Draw(game.Drawn()).IsSharp()) continue;

    const Bitmap screen = GlesGpu::ReadScreen(Size);
    const std::filesystem::path file = _folder / (name + ".png");
    // The size of a Pixel serves as the number of channels, which holds for one byte per channel.
    // A stride of 0 tells stb that the rows are tightly packed.
    if (!stbi_write_png(file.c_str(), Size.x, Size.y, sizeof(Pixel), screen.pixels.data(), 0)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace Zarnel2::Screenshots
