// All that the page can call.

#include <emscripten/bind.h>

#include "Game/ShippedScene.h"
#include "Host/Web/Decoder.h"
#include "Host/Web/WebHost.h"

namespace Zarnel2::Web {
namespace {

using Phase = PointerInput::Phase;

/// A C++ exception would reach the page without its message.
auto Explained(const auto& call) try { return call(); } catch (const std::exception& error) {
    // The page catches an Error of its own kind that carries the text of what(). Control leaves
    // through throw_, so no result is made up for calls that return one.
    Js::global("Error").new_(ToJs(error.what())).throw_();
}

// Embind hands the new host to the page, which owns it and has to call delete() on it. The scene
// is loaded in the constructor, so a failure there also arrives as an Error.
WebHost* Launch(Js page) {
    return Explained([&] { return new WebHost(page, Game::ShippedScene()); });
}

void Step(WebHost& host, float realSeconds) {
    Explained([&] { host.Step(realSeconds); });
}

bool Draw(WebHost& host, int pageChanges) {
    return Explained([&] { return host.Draw(pageChanges); });
}

// These three run the game's own handlers, as stepping does.
void Resize(WebHost& host, Js viewport) {
    Explained([&] { host.GetApp().Resize(ToViewport(viewport)); });
}

void SetPaused(WebHost& host, bool paused) {
    Explained([&] { host.GetApp().SetPaused(paused); });
}

void SetFocused(WebHost& host, bool focused) {
    Explained([&] { host.GetApp().SetFocused(focused); });
}

// The phase is a template argument, so that each of the page's four pointer methods binds a
// function of its own: pointerDown(3, {x: 10, y: 20}) queues Down for pointer 3 at (10, 20).
template <Phase phase>
void QueuePointer(WebHost& host, int id, Js position) {
    host.GetApp().Queue(PointerInput{phase, id, ToVec2(position)});
}

void QueueKey(WebHost& host, bool isEscape) {
    host.GetApp().Queue(isEscape ? KeyInput::Escape : KeyInput::Other);
}

void QueuePresence(WebHost& host) {
    host.GetApp().Queue(PresenceInput{});
}

void QueueText(WebHost& host, std::string text, std::string composition, bool finished) {
    host.GetApp().Queue(TextInput{std::move(text), std::move(composition), finished});
}

}  // namespace

// A free function whose first parameter is the host becomes a method: step(0.016) calls Step(host,
// 0.016). The quoted names are what the page calls, so renaming one here means renaming it there
// too.
EMSCRIPTEN_BINDINGS(Zarnel) {
    emscripten::class_<WebHost>("Game")
        .constructor(&Launch, emscripten::allow_raw_pointers())
        .function("step", &Step)
        .function("draw", &Draw)
        .function("loseDisplay", &WebHost::LoseDisplay)
        .function("resize", &Resize)
        .function("setPaused", &SetPaused)
        .function("setFocused", &SetFocused)
        .function("pointerDown", &QueuePointer<Phase::Down>)
        .function("pointerMove", &QueuePointer<Phase::Move>)
        .function("pointerUp", &QueuePointer<Phase::Up>)
        .function("pointerCancel", &QueuePointer<Phase::Cancel>)
        .function("key", &QueueKey)
        .function("presence", &QueuePresence)
        .function("text", &QueueText);

    // What read returns looks into the decoder's own buffer, which the next read overwrites, so
    // the page has to copy it first. A read of 100 samples gives 200 floats, with the right side
    // starting at index 100.
    emscripten::class_<Decoder>("Decoder")
        .constructor<std::string>()
        .function("length", &Decoder::Length)
        .function("read", &Decoder::Read);
}

}  // namespace Zarnel2::Web
