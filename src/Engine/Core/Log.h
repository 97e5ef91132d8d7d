// The levelled log. A line below the chosen level is not even formatted.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "Engine/Core/Ambient.h"

namespace Zarnel2::inline Engine {

enum class LogLevel { Info, Warning, Error };

class Log : public Ambient<Log> {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    using Line = std::pair<LogLevel, std::string>;

    /// While it lives, what its thread logs is kept in `lines` rather than written, so that a thread besides the
    /// game's can hand its lines to the game's, which alone may log.
    class [[nodiscard]] Gather {
    public:
        explicit Gather(std::vector<Line>& lines) : _outer(std::exchange(_gathered, &lines)) {}
        Gather(const Gather&) = delete;
        Gather& operator=(const Gather&) = delete;
        ~Gather() { _gathered = _outer; }

    private:
        std::vector<Line>* _outer;
    };

    Log(LogLevel level, Sink sink) : _level(level), _sink(std::move(sink)) {}

    static void Write(const Line& line) {
        if (Shows(line.first)) Current()._sink(line.first, line.second);
    }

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
        if (_gathered) {
            _gathered->emplace_back(level, fmt::vformat(format, args));
        } else if (Shows(level)) {
            Current()._sink(level, fmt::vformat(format, args));
        }
    }

    static inline thread_local std::vector<Line>* _gathered = nullptr;

    LogLevel _level;
    Sink _sink;
};

}  // namespace Zarnel2::inline Engine
