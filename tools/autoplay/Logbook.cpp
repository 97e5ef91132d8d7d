/*
 * Keeps the latest actions in a ring of preformatted lines and prints them when the process dies
 * of a fatal signal. The constructor installs the handlers and makes this logbook the one they
 * print, so only the newest one is served. All formatting is done beforehand, which leaves the
 * handler with nothing but writing.
 */
#include "Logbook.h"

#include <csignal>
#include <cstring>

#include <fmt/core.h>
#include <unistd.h>

// A sanitizer exits without a signal unless it is told otherwise.
extern "C" const char* __asan_default_options() {
    return "abort_on_error=1";
}
extern "C" const char* __ubsan_default_options() {
    return "abort_on_error=1:print_stacktrace=1";
}

namespace Zarnel2::Autoplay {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr std::array FatalSignals{SIGABRT};  // it has more to say about the others, and then aborts
#else
constexpr std::array FatalSignals{SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
#endif

const Logbook* openLogbook = nullptr;

void PrintAndDie(int signal) {
    if (openLogbook) openLogbook->PrintLastActions();
    // With the default action restored, raising the signal again ends the process with its true
    // cause and does not come back here.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void PrintLine(const char* text) {
    // Slots of the ring that have not been used yet are empty and leave no blank lines.
    if (*text == '\0') return;
    for (const char* part : {text, "\n"}) {
        // Plain write may be called from a signal handler, whereas buffered output could hang on a
        // lock held by the interrupted code.
        if (write(STDERR_FILENO, part, std::strlen(part)) < 0) return;
    }
}

}  // namespace

Logbook::Logbook(std::uint32_t seed) {
    fmt::format_to_n(_heading.data(), _heading.size() - 1, "Failed with --seed {}. The last actions, by frame:", seed);
    openLogbook = this;
    for (const int signal : FatalSignals) std::signal(signal, PrintAndDie);
}

Logbook::~Logbook() {
    openLogbook = nullptr;
}

void Logbook::Note(std::string_view action) {
    // The count of actions picks the slot, so the oldest line is overwritten. In a ring of 4, the
    // sixth action has index 5 and goes to slot 1.
    Line& line = _lines[figures.actions++ % _lines.size()];
    *fmt::format_to_n(line.data(), line.size() - 1, "{:>9}  {}", figures.frames, action).out = '\0';
    // The frame number is part of the line, so the same actions at other frames give another
    // fingerprint.
    figures.fingerprint.Add(line.data());
}

void Logbook::PrintLastActions() const {
    PrintLine(_heading.data());
    // Starts at the slot due to be overwritten next, which holds the oldest line. After 6 actions
    // in a ring of 4 the order is 2, 3, 0, 1.
    for (std::size_t i = 0; i < _lines.size(); ++i) PrintLine(_lines[(figures.actions + i) % _lines.size()].data());
}

}  // namespace Zarnel2::Autoplay
