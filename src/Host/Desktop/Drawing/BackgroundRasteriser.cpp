#include "Host/Desktop/Drawing/BackgroundRasteriser.h"

#include <pthread.h>

namespace Zarnel2::Desktop {
namespace {

/// Otherwise a worker that is woken may take the processor from the very thread that gave it the job.
void YieldToOtherThreads() {
#ifdef SCHED_BATCH
    const sched_param priority{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &priority);
#endif
}

}  // namespace

BackgroundRasteriser::BackgroundRasteriser(Rasteriser& direct) : _direct(direct) {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1U, 4U);
    while (_workers.size() < count) {
        _workers.emplace_back([this](const std::stop_token& stop) {
            YieldToOtherThreads();
            while (std::optional<Job> job = NextJob(stop)) (*job)();
        });
    }
}

bool BackgroundRasteriser::Paint(const Sprite& sprite, const Imprint& imprint, Bitmap& into) {
    const auto [result, isNew] = _results.try_emplace({&sprite, into.size.x, into.size.y});
    if (isNew) result->second = Start(sprite, imprint, into.size);
    if (isNew || result->second.wait_for(Milliseconds::zero()) != std::future_status::ready) return false;
    into = _results.extract(result).mapped().get();
    return true;
}

void BackgroundRasteriser::Await(Milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (const auto& [request, result] : _results) result.wait_until(deadline);
}

// The job has its own copy of the sprite, since the App may end while it is at work.
std::future<Bitmap> BackgroundRasteriser::Start(const Sprite& sprite, const Imprint& imprint, Int2 size) {
    const std::scoped_lock lock(_mutex);
    Job& job = _jobs.emplace_back([this, sprite, imprint, size] {
        Bitmap bitmap;
        bitmap.Resize(size);
        _direct.Paint(sprite, imprint, bitmap);
        return bitmap;
    });
    _jobAdded.notify_one();
    return job.get_future();
}

std::optional<BackgroundRasteriser::Job> BackgroundRasteriser::NextJob(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    _jobAdded.wait(lock, stop, [this] { return !_jobs.empty(); });
    if (stop.stop_requested()) return std::nullopt;
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
}

}  // namespace Zarnel2::Desktop
