#include "Host/Desktop/Storage/DiskWriter.h"

#include <condition_variable>
#include <csignal>
#include <functional>
#include <future>
#include <mutex>

#include <pthread.h>

#include "Engine/Core/Guards.h"
#include "Engine/Core/Log.h"
#include "Host/Desktop/Storage/AnalyticsFile.h"
#include "Host/Desktop/Storage/PreferenceFile.h"

namespace Zarnel2::Desktop {
namespace {

/// What has been handed over and not yet taken by the thread.
struct Work {
    bool IsEmpty() const { return !preferences && lines.empty() && calls.empty(); }

    std::optional<PreferenceValues> preferences;
    std::vector<std::string> lines;
    std::vector<std::function<void()>> calls;  // that someone waits for
};

}  // namespace

struct DiskWriter::Shared {
    explicit Shared(const std::filesystem::path& dataFolder) : preferences(dataFolder), analytics(dataFolder) {}

    bool IsIdle() const { return !writing && waiting.IsEmpty(); }

    // The thread's alone.
    PreferenceFile preferences;
    AnalyticsFile analytics;

    // What the mutex guards.
    std::mutex mutex;
    std::condition_variable changed;
    Work waiting;
    bool writing = false;
    bool stopping = false;
    std::optional<std::string> failure;
    std::vector<Log::Line> log;
};

namespace {

/// Where the disk is waited for, so without the lock. Gives the reason that the preferences could not be stored. A call
/// goes last, since it came after the rest.
std::optional<std::string> Carry(Work& work, PreferenceFile& preferences, AnalyticsFile& analytics) {
    std::optional<std::string> failure;
    try {
        if (work.preferences) preferences.Store(*work.preferences);
    } catch (const StorageError& error) {
        failure = error.what();
    }
    for (const std::string& line : work.lines) analytics.Write(line);
    for (const auto& call : work.calls) call();
    return failure;
}

/// Starts `run` on a thread that never takes the signals that end the game. They are the frames' thread's to hear: its
/// wait for events wakes only for a signal of its own, and a handler run here would cut a wait for the folder's lock
/// short, so that the save would be made while another copy of the game makes one.
template <class Run>
std::thread WithoutQuitSignals(Run run) {
    sigset_t quit{}, before{};
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit, &before);  // which a new thread inherits
    const Finally restore([&] { pthread_sigmask(SIG_SETMASK, &before, nullptr); });
    return std::thread(std::move(run));
}

}  // namespace

DiskWriter::DiskWriter(const std::filesystem::path& dataFolder)
    : _shared(std::make_unique<Shared>(dataFolder)),
      _thread(WithoutQuitSignals([&shared = *_shared] { Run(shared); })) {}

DiskWriter::~DiskWriter() {
    const bool finished = Finish(_answered ? QuitBound : std::chrono::milliseconds(0));
    {
        const std::scoped_lock lock(_shared->mutex);
        _shared->stopping = true;
    }
    _shared->changed.notify_all();
    if (finished) {
        _thread.join();
    } else {
        _thread.detach();
        static_cast<void>(_shared.release());  // the thread keeps it
    }
}

void DiskWriter::Run(Shared& shared) {
    pthread_setname_np(pthread_self(), "zarnel-disk");  // for the tools that list threads
    std::unique_lock lock(shared.mutex);
    for (;;) {
        shared.changed.wait(lock, [&] { return shared.stopping || !shared.waiting.IsEmpty(); });
        if (shared.waiting.IsEmpty()) return;
        Work work = std::exchange(shared.waiting, {});
        shared.writing = true;
        lock.unlock();

        std::vector<Log::Line> log;
        std::optional<std::string> failure;
        {
            const Log::Gather gather(log);
            failure = Carry(work, shared.preferences, shared.analytics);
        }

        lock.lock();
        shared.writing = false;
        if (failure) shared.failure = std::move(failure);
        shared.log.insert(shared.log.end(), log.begin(), log.end());
        shared.changed.notify_all();
    }
}

template <class Change>
void DiskWriter::Hand(Change change) {
    {
        const std::scoped_lock lock(_shared->mutex);
        change(_shared->waiting);
    }
    _shared->changed.notify_all();
}

template <class Call>
auto DiskWriter::Await(Call call) {
    std::packaged_task<decltype(call())()> task(std::move(call));
    auto result = task.get_future();
    Hand([&](Work& work) { work.calls.emplace_back([&] { task(); }); });
    return result.get();
}

PreferenceValues DiskWriter::Load() {
    return Await([this] { return _shared->preferences.Load(); });
}

bool DiskWriter::Open() {
    return Await([this] { return _shared->analytics.Open(); });
}

void DiskWriter::Store(const PreferenceValues& values) {
    PreferenceValues copy = values;  // before the lock, which the thread wants too
    Hand([&](Work& work) { work.preferences = std::move(copy); });
}

std::optional<std::string> DiskWriter::TakeFailure() {
    const std::scoped_lock lock(_shared->mutex);
    return std::exchange(_shared->failure, std::nullopt);
}

std::string DiskWriter::KeepAside(std::string_view key, std::string_view text) {
    return Await([&] { return _shared->preferences.KeepAside(key, text); });
}

void DiskWriter::Write(std::string_view jsonLine) {
    std::string line(jsonLine);
    Hand([&](Work& work) { work.lines.push_back(std::move(line)); });
}

void DiskWriter::PassOnLog() {
    std::vector<Log::Line> lines;
    {
        const std::scoped_lock lock(_shared->mutex);
        lines.swap(_shared->log);
    }
    for (const Log::Line& line : lines) Log::Write(line);
}

bool DiskWriter::Finish(std::chrono::milliseconds bound) {
    bool finished = false;
    {
        std::unique_lock lock(_shared->mutex);
        finished = _shared->changed.wait_for(lock, bound, [&] { return _shared->IsIdle(); });
    }
    _answered = finished;
    if (!finished) {
        Log::Warning("[DiskWriter] The disk has not answered for {} s, so the last changes may not be kept",
                     std::chrono::duration<double>(bound).count());
    }
    return finished;
}

}  // namespace Zarnel2::Desktop
