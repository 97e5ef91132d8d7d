// The levelled log. A line below the chosen level is not even formatted.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

#include "Engine/Core/Ambient.h"

namespace Zarnel2::inline Engine {

enum class LogLevel { Info, Warning, Error };

class Log : public Ambient<Log> {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    Log(LogLevel level, Sink sink) : _level(level), _sink(std::move(sink)) {}

    static bool Shows(LogLevel level) { return Exists() && level >= Current()._level; }

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, format, fmt::make_format_args(args...));
    }

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
        if (Shows(level)) Current()._sink(level, fmt::vformat(format, args));
    }

    LogLevel _level;
    Sink _sink;
};

}  // namespace Zarnel2::inline Engine
