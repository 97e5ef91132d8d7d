// Takes pictures of a headless game with the real renderer.
#pragma once

#include <filesystem>

#include "Host/Desktop/Drawing/CairoRasteriser.h"
#include "Host/Desktop/Window.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Screenshots {

class Studio {
public:
    explicit Studio(std::filesystem::path folder);

    /// Before it starts, so that it lays its text out in the real fonts.
    void Admit(Testing::HeadlessHost& game);
    /// Writes the game's last frame to `name`.png. Throws a std::runtime_error when it cannot.
    void Photograph(const Testing::HeadlessHost& game, const std::string& name);

private:
    static constexpr Int2 Size{540, 960};

    std::filesystem::path _folder;
    Desktop::Window _window{Size};
    Desktop::CairoRasteriser _rasteriser;
};

}  // namespace Zarnel2::Screenshots
