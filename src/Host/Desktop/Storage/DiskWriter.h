// Writes the preferences and the analytics lines on a thread of its own, so that no frame waits for the disk: the game
// hands over what is to be written and goes on. Only that thread touches the files.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>

#include "Engine/Services/Analytics.h"
#include "Engine/Services/Preferences.h"

namespace Zarnel2::Desktop {

class DiskWriter final : public PreferenceStorage, public AnalyticsSink {
public:
    /// How long the end of the process waits for the disk.
    static constexpr std::chrono::milliseconds QuitBound{3000};

    explicit DiskWriter(const std::filesystem::path& dataFolder);
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;
    /// Waits for what is pending, as `Finish` does, unless the disk did not answer the last time.
    ~DiskWriter() override;

    /// These two wait for the writer, and are for the start.
    PreferenceValues Load() override;
    bool Open() override;

    /// A newer text replaces one that is still waiting, so that a burst of saves costs one write.
    void Store(const PreferenceValues& values) override;
    std::optional<std::string> TakeFailure() override;
    /// Waits for the writer too. It happens only for a damaged record: once, unless the copy fails and the next save
    /// tries again.
    std::string KeepAside(std::string_view key, std::string_view text) override;
    /// In the order they come.
    void Write(std::string_view jsonLine) override;

    /// Logs what was logged on the writer's thread, such as a warning about the analytics file. Once a frame.
    void PassOnLog();
    /// Waits until everything handed over has been written. False, with a warning, when the disk did not answer in
    /// time; the writing goes on meanwhile.
    bool Finish(std::chrono::milliseconds bound = QuitBound);

private:
    struct Shared;

    static void Run(Shared& shared);
    /// Makes a change to the work waiting, and wakes the thread for it.
    template <class Change>
    void Hand(Change change);
    /// Has the thread make a call, and gives its result.
    template <class Call>
    auto Await(Call call);

    /// Kept by the thread when a writer gives up waiting for it at the end, since the thread may yet come back to it.
    std::unique_ptr<Shared> _shared;
    std::thread _thread;
    bool _answered = true;  // the last time that it was waited for
};

}  // namespace Zarnel2::Desktop
