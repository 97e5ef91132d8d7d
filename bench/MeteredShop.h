// The game with the desktop's own fonts, mixer, files and renderer, in a 540 x 960 window. It keeps a record of each
// frame; whatever a driver or a player does between frames is in none of them.
#pragma once

#include "Engine/Audio/Mixer.h"
#include "Engine/Render/Gles/GlesGpu.h"
#include "Engine/Render/Renderer.h"
#include "Frame.h"
#include "Host/Desktop/Drawing/BackgroundRasteriser.h"
#include "Host/Desktop/Drawing/CairoRasteriser.h"
#include "Host/Desktop/FrameClock.h"
#include "Host/Desktop/Storage/DiskWriter.h"
#include "Host/Desktop/Window.h"
#include "Host/ScratchFolder.h"
#include "Support/Shop.h"

namespace Zarnel2::Bench {

class MeteredShop {
public:
    /// On the title screen. `setup` says what is stored, and in which language the device is.
    explicit MeteredShop(const Testing::Shop::Setup& setup);

    Testing::Shop& operator*() { return _shop; }
    Testing::Shop* operator->() { return &_shop; }

    /// The frames since the last call.
    Frames TakeFrames() { return std::exchange(_frames, {}); }

private:
    /// Tells the driver's work from the renderer's.
    struct MeteredGpu : GlesGpu {
        void Draw(Vec2 screenSize, std::span<const Vertex> triangles) override;
        Reading lastDraw;
    };
    struct MeteredMixer : Mixer {
        VoiceId Start(const VoiceStart& start) override { return lastStarted = Mixer::Start(start); }
        VoiceId lastStarted = 0;
    };
    struct OpenWindow : Desktop::Window {
        OpenWindow() : Window(Int2{540, 960}) { Open(); }
    };

    void Connect(Testing::Shop& shop);
    void BeginFrame();
    void EndFrame(const DrawList& drawn);
    void NoteChanges(const DrawList& drawn, Frame& frame);
    void Render(const DrawList& drawn, Frame& frame);

    Testing::ScratchFolder _folder;
    Desktop::DiskWriter _files{_folder.path};
    MeteredMixer _mixer;
    OpenWindow _window;
    MeteredGpu _gpu;
    Desktop::CairoRasteriser _rasteriser;
    Desktop::BackgroundRasteriser _background{_rasteriser};
    Renderer _renderer{_background, _gpu};
    Desktop::FrameClock _clock;

    Reading _beforeUpdate;
    std::uint64_t _lastContents = 0;
    bool _wasTouched = false;
    Frames _frames;
    Subscription _beforeFrame, _afterFrame;

    Testing::Shop _shop;  // last, because it runs on all of the above
};

}  // namespace Zarnel2::Bench
