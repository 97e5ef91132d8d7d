// The small services that are no more than a call to the page.
#pragma once

#include "Engine/Canvas/Input.h"
#include "Engine/Services/Analytics.h"
#include "Engine/Services/Assets.h"
#include "Host/Web/Js.h"

namespace Zarnel2::Web {

class PageAssets : public AssetFiles {
public:
    /// `files` maps each path to its text.
    explicit PageAssets(Js files) : _files(std::move(files)) {}

    // A path that the page lacks reads as undefined, which is no string and so gives nullopt. An
    // empty file is still a string and gives an empty text.
    std::optional<std::string> Read(std::string_view path) override {
        const Js text = _files[ToJs(path)];
        return text.isString() ? std::optional(text.as<std::string>()) : std::nullopt;
    }

private:
    Js _files;
};

class PageAnalytics : public AnalyticsSink {
public:
    explicit PageAnalytics(Js dispatch) : _dispatch(std::move(dispatch)) {}

    bool Open() override { return true; }
    // The page's function is called directly, once for each line.
    void Write(std::string_view jsonLine) override { _dispatch(ToJs(jsonLine)); }

private:
    Js _dispatch;
};

class PageKeyboard : public TextEntry {
public:
    explicit PageKeyboard(Js keyboard) : _keyboard(std::move(keyboard)) {}

    void Begin(std::string_view text, int characterLimit, const Rect& screenRect) override {
        // The rectangle crosses as two {x, y} objects, its corner and its size, in the order that
        // the page's `begin` takes them.
        _keyboard.call<void>("begin", ToJs(text), characterLimit, ToJs(screenRect.min), ToJs(screenRect.Size()));
    }
    void End() override { _keyboard.call<void>("end"); }

private:
    Js _keyboard;
};

}  // namespace Zarnel2::Web
