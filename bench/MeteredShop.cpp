#include "MeteredShop.h"

#include <array>

#include <GLES2/gl2.h>

#include "Engine/Canvas/Image.h"
#include "Player/Waiter.h"

namespace Zarnel2::Bench {
namespace {

using Testing::Shop;

constexpr int FramesPerSecond = 60;

/// Gives `add` the active nodes and their sprites, seen or not: a new customer arrives while still transparent.
void ListActive(const Node& node, const auto& add) {
    if (!node.IsActiveInHierarchy()) return;
    add(reinterpret_cast<std::uintptr_t>(&node));
    if (const Ref<Image> image = node.Get<Image>()) add(reinterpret_cast<std::uintptr_t>(image->sprite));
    for (const auto& child : node.Children()) ListActive(*child, add);
}

int CustomersInSight() {
    return Shop::TryFind("GameScreen") ? static_cast<int>(Autoplay::Waiter::Customers().size()) : 0;
}

}  // namespace

MeteredShop::MeteredShop(const Shop::Setup& setup)
    : _shop(Shop::AtTitle([&](Shop& shop) {
          setup(shop);
          Connect(shop);
      })) {}

void MeteredShop::Connect(Shop& shop) {
    _files.Store(shop.storage.stored);
    shop.preferenceStorage = &_files;
    shop.analyticsSink = &_files;
    shop.audioDevice = &_mixer;
    shop.textRuler = &_rasteriser;
    shop.options.viewport = _window.GetViewport();
    _beforeFrame = shop.BeforeFrame.Subscribe([this] { BeginFrame(); });
    _afterFrame = shop.AfterFrame.Subscribe([this, &shop] { EndFrame(shop.Drawn()); });
}

// In real time, as a player has it: the workers get as long to paint between frames, and the caches to go cold.
void MeteredShop::BeginFrame() {
    _clock.AwaitNextFrame(FramesPerSecond);
    _clock.BeginFrame();
    _beforeUpdate = Reading::Now();
    _files.PassOnLog();
}

void MeteredShop::EndFrame(const DrawList& drawn) {
    Frame frame{.update = Reading::Now() - _beforeUpdate};
    NoteChanges(drawn, frame);
    frame.customers = CustomersInSight();
    Render(drawn, frame);  // last, so that our own look at the scene leaves no cache warm for the next frame
    _frames.push_back(frame);

    std::array<StereoSample, Mixer::Frequency / FramesPerSecond> sound;
    _mixer.Render(sound);
}

void MeteredShop::NoteChanges(const DrawList& drawn, Frame& frame) {
    std::uint64_t contents = _mixer.lastStarted;
    const auto add = [&](std::uint64_t number) { contents = contents * 1'000'003 + number; };
    ListActive(Scene::Root(), add);
    add(ComponentRunner::Current().RoutineCount());
    for (const DrawItem& item : drawn.items) add(Subject(item.content).Id());
    frame.hasChange = std::exchange(_lastContents, contents) != contents || Input::PrimaryPress();

    // The frame that lifts a finger still has input, so it is known only by the one after it.
    const bool isTouched = Input::HadAnyInput();
    if (std::exchange(_wasTouched, isTouched) && !isTouched && !_frames.empty()) _frames.back().hasChange = true;
}

void MeteredShop::Render(const DrawList& drawn, Frame& frame) {
    const Reading before = Reading::Now();
    frame.painting = _renderer.Draw(drawn);
    const Reading whole = Reading::Now() - before;
    frame.render = whole - _gpu.lastDraw;
    frame.drawCalls = whole.drawCalls;
    _window.Present();
    glFinish();  // or the next upload would be charged with waiting for this frame to be drawn
}

void MeteredShop::MeteredGpu::Draw(Vec2 screenSize, std::span<const Vertex> triangles) {
    const Reading before = Reading::Now();
    GlesGpu::Draw(screenSize, triangles);
    lastDraw = Reading::Now() - before;
}

}  // namespace Zarnel2::Bench
