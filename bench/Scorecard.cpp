/*
 * Gathers the report as text while the stories run, and prints it in one piece at the end, after
 * the benchmark library's own output. Misses are counted alongside.
 */
#include "Scorecard.h"

#include <fmt/core.h>

namespace Zarnel2::Bench {

void Scorecard::BeginSection(std::string_view title) {
    _text += fmt::format("\n{}\n", title);
}

void Scorecard::Judge(std::string_view figure, double value, double limit, std::string_view unit) {
    // Any comparison with a value that is not a number is false, so a figure without data becomes
    // a miss.
    const bool isMet = value <= limit;
    _misses += !isMet;
    _text += fmt::format("  {:<4}  {:<66} {:>7.3g} {:<2}  at most {:g} {}\n", isMet ? "ok" : "MISS", figure, value,
                         unit, limit, unit);
}

void Scorecard::Note(std::string_view text) {
    _text += fmt::format("          {}\n", text);
}

void Scorecard::Fail(std::string_view reason) {
    ++_misses;
    _text += fmt::format("  MISS  not measured: {}\n", reason);
}

void Scorecard::Print() const {
    fmt::print("{}\nTargets missed: {}\n", _text, _misses);
}

}  // namespace Zarnel2::Bench
