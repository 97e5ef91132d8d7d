/*
 * Reduces lists of recorded frames to single figures and enters them on the scorecard. A function
 * here first picks the frames that its target is for, takes a percentile or the slowest of them,
 * and passes that to Judge with a limit from the top of the file. The Note after it tells which
 * frames counted, so it has to follow its own Judge. A cut gets a note and no verdict. Nothing is
 * kept between calls.
 */
#include "FrameTargets.h"

#include <fmt/core.h>

#include "Percentile.h"

namespace Zarnel2::Bench {
namespace {

// A figure equal to its limit still meets it: 10 draw calls pass and 11 miss.
constexpr double MedianUpdateMs = 0.1, SlowUpdateMs = 1, RasterisingMs = 8, MostDrawCalls = 10;
constexpr double SlowestOnASlowDiskMs = 16;  // a frame at 60 Hz, so that none is missed for the disk's sake
// Matched exactly, and written out again as 3 + 2 in the title below, so the two have to change
// together.
constexpr int FullHouse = 5;

// Works on its own copy, so the caller's list stays whole and can be split again. The plain
// function pointer takes lambdas without captures.
Frames Those(Frames frames, bool (*qualifies)(const Frame&)) {
    std::erase_if(frames, std::not_fn(qualifies));
    return frames;
}

// Time and processor time are ranked separately, so the two numbers may come from different
// frames. At 99 percent of 250 frames, the rank is 247.5 rounded up, the 248th smallest.
void JudgeUpdate(Scorecard& card, std::string_view figure, const Frames& frames, double percent, double limit) {
    const double time = Percentile(percent, frames, [](const Frame& it) { return it.update.time.count(); });
    const double used = Percentile(percent, frames, [](const Frame& it) { return it.update.processorTime.count(); });
    card.Judge(fmt::format("update + layout + draw list, {}", figure), time, limit, "ms");
    card.Note(fmt::format("of {} frames; {:.3f} ms by the processor's time alone", frames.size(), used));
}

// Needs at least one frame. The result refers into the caller's list, and lasts no longer than
// that.
const Reading& Slowest(const Frames& frames) {
    return std::ranges::max_element(frames, {}, [](const Frame& it) { return it.update.time; })->update;
}

}  // namespace

void JudgeUpdates(Scorecard& card, const Frames& frames) {
    // If the shop was never full, this list is empty, its median is not a number, and the target
    // counts as missed.
    const Frames busiest = Those(frames, [](const Frame& it) { return it.customers == FullHouse; });
    JudgeUpdate(card, "median with 3 + 2 customers", busiest, Median, MedianUpdateMs);
    JudgeUpdate(card, "99th percentile", frames, 99, SlowUpdateMs);
    // Both numbers of the note come from this one frame, so a gap between them is time that the
    // frame spent waiting.
    const Reading& worst = Slowest(frames);
    card.Note(fmt::format("the slowest took {:.1f} ms, {:.1f} on the processor", worst.time.count(),
                          worst.processorTime.count()));
    card.Note(fmt::format("turning the draw list into triangles takes a median of {:.3f} ms more",
                          Percentile(Median, frames, [](const Frame& it) { return it.render.time.count(); })));
}

void JudgeSlowestOnASlowDisk(Scorecard& card, const Frames& slowed, const Frames& normal) {
    // The limit applies to the slowed play alone; the normal one is there for comparison. The 200
    // ms is mere text, and the caller has to have slowed the disk by that much.
    card.Judge("update + layout + draw list, slowest frame of play while each sync of the disk takes 200 ms",
               Slowest(slowed).time.count(), SlowestOnASlowDiskMs, "ms");
    card.Note(fmt::format("beside {:.1f} ms in the same play with the disk as it is; of {} and {} frames",
                          Slowest(normal).time.count(), slowed.size(), normal.size()));
}

void JudgeDrawCalls(Scorecard& card, const Frames& frames) {
    card.Judge("draw calls, worst frame", Percentile(Worst, frames, &Frame::drawCalls), MostDrawCalls);
}

// A picture that is on its way, for a new size or ahead of need, is the renderer's own kind of something starting.
void JudgeAllocations(Scorecard& card, std::string_view when, const Frames& frames) {
    const Frames quiet = Those(frames, [](const Frame& it) { return !it.hasChange; });
    // Taken from the quiet frames and not from all, so that the two sizes can be compared below.
    const Frames painting = Those(quiet, [](const Frame& it) { return !it.painting.IsIdle(); });
    // The update always counts, the renderer only when no picture was in the making. With 0
    // allocations in the update and 12 in the renderer, a painting frame gives 0 and an idle one
    // 12.
    const auto allocations = [](const Frame& it) {
        return it.update.allocations + (it.painting.IsIdle() ? it.render.allocations : 0);
    };
    // At least one quiet frame must have left the renderer idle, or its allocations were never
    // looked at. Without one, even when there are no quiet frames at all, the figure is not a
    // number and so a miss.
    card.Judge(fmt::format("heap allocations in a frame without a change, {}", when),
               painting.size() < quiet.size() ? Percentile(Worst, quiet, allocations) : NAN, 0);
    card.Note(
        fmt::format("worst of {} frames; not counted: {} with a change, and the renderer in {} that made a picture",
                    quiet.size(), frames.size() - quiet.size(), painting.size()));
}

void JudgeRasterising(Scorecard& card, std::string_view when, const Frames& frames) {
    card.Judge(fmt::format("rasterising, worst frame, {}", when),
               Percentile(Worst, frames, [](const Frame& it) { return it.painting.time.count(); }), RasterisingMs,
               "ms");
    card.Note(fmt::format("all {} frames, {} of them cuts; the renderer was never over {:.1f} ms on the processor",
                          frames.size(), Those(frames, [](const Frame& it) { return it.painting.isCut; }).size(),
                          Percentile(Worst, frames, [](const Frame& it) { return it.render.processorTime.count(); })));
}

void NoteCut(Scorecard& card, std::string_view what, const Frame& frame) {
    card.Note(fmt::format("not counted: the cut {}, {:.1f} ms of update and {:.1f} ms for {} pictures", what,
                          frame.update.time.count(), frame.painting.time.count(), frame.painting.painted));
}

}  // namespace Zarnel2::Bench
