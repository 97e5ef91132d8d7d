// Paints art on other threads, because one rich picture can take longer than a frame. Text is quick, and stays here.
#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <thread>

#include "Engine/Render/Rasteriser.h"

namespace Zarnel2::Desktop {

class BackgroundRasteriser : public Rasteriser {
public:
    /// `direct` must paint sprites at once, and bear doing so on several threads.
    explicit BackgroundRasteriser(Rasteriser& direct);

    bool Paint(const Sprite& sprite, const Imprint& imprint, Bitmap& into) override;
    bool Paint(const MeasuredText& text, const Imprint& imprint, Bitmap& into) override {
        return _direct.Paint(text, imprint, into);
    }
    void Await(Milliseconds limit) override;

private:
    using Job = std::packaged_task<Bitmap()>;

    std::future<Bitmap> Start(const Sprite& sprite, const Imprint& imprint, Int2 size);
    std::optional<Job> NextJob(const std::stop_token& stop);

    Rasteriser& _direct;
    std::map<std::tuple<const Sprite*, int, int>, std::future<Bitmap>> _results;  // by sprite and size

    std::mutex _mutex;
    std::condition_variable_any _jobAdded;
    std::deque<Job> _jobs;
    std::vector<std::jthread> _workers;  // last, so that they end before what they use
};

}  // namespace Zarnel2::Desktop
