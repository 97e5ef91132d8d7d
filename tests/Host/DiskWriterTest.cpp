// The thread that writes the desktop's files: what a quit, a burst of saves and a slow or failing disk leave there.
#include <csignal>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <unistd.h>

#include "Engine/Core/Guards.h"
#include "Host/Desktop/Storage/DiskWriter.h"
#include "Host/Desktop/Storage/PreferenceFile.h"
#include "Host/Desktop/Storage/WholeFile.h"
#include "Host/ScratchFolder.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

using namespace std::chrono_literals;
using Desktop::DiskWriter;
using testing::ElementsAre;
using testing::HasSubstr;

/// Holds the data folder as another copy of the game does while it saves, so that the writer waits for it.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder) : _descriptor(open(folder.c_str(), O_RDONLY)) {
        flock(_descriptor, LOCK_EX);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { Release(); }

    void Release() {
        if (_descriptor >= 0) close(std::exchange(_descriptor, -1));
    }

private:
    int _descriptor;
};

/// Counts the times that a file is put in place in a folder.
class Arrivals {
public:
    Arrivals(const std::filesystem::path& folder, std::string name)
        : _watch(inotify_init1(IN_NONBLOCK)), _name(std::move(name)) {
        inotify_add_watch(_watch, folder.c_str(), IN_MOVED_TO);
    }
    Arrivals(const Arrivals&) = delete;
    Arrivals& operator=(const Arrivals&) = delete;
    ~Arrivals() { close(_watch); }

    int Count() const {
        int count = 0;
        alignas(inotify_event) std::array<char, 4096> events{};
        for (ssize_t size = 0; (size = read(_watch, events.data(), events.size())) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events.data() + at);
                count += event->len > 0 && event->name == _name;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int _watch;
    std::string _name;
};

/// A full disk, as far as this process can tell: writing past `bytes` fails with EFBIG.
auto FilesNoLongerThan(rlim_t bytes) {
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limit{bytes, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
    return Finally([before] {
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, SIG_DFL);
    });
}

/// Has SIGTERM reach only the threads that do not block it, as SDL's handler does: without SA_RESTART, so that a wait
/// in a system call that it cuts short fails with EINTR. Takes it off again at the end, if no thread took it.
class TermOnlyForOtherThreads {
public:
    TermOnlyForOtherThreads() {
        sigemptyset(&_term);
        sigaddset(&_term, SIGTERM);
        pthread_sigmask(SIG_BLOCK, &_term, &_maskBefore);
        struct sigaction heard {};
        heard.sa_handler = [](int) {};
        sigaction(SIGTERM, &heard, &_actionBefore);
    }
    TermOnlyForOtherThreads(const TermOnlyForOtherThreads&) = delete;
    TermOnlyForOtherThreads& operator=(const TermOnlyForOtherThreads&) = delete;
    ~TermOnlyForOtherThreads() {
        const timespec now{};
        sigtimedwait(&_term, nullptr, &now);
        sigaction(SIGTERM, &_actionBefore, nullptr);
        pthread_sigmask(SIG_SETMASK, &_maskBefore, nullptr);
    }

private:
    sigset_t _term{}, _maskBefore{};
    struct sigaction _actionBefore {};
};

class Writer : public testing::Test {
protected:
    Writer() {
        host.preferenceStorage = &writer;
        host.analyticsSink = &writer;
        host.Start();
    }

    static void SaveLevel(int level, std::string_view reporter = "Preferences") {
        Preferences::SetInt("level", level);
        Preferences::Save(reporter);
    }
    PreferenceValues OnDisk() const { return Desktop::PreferenceFile(folder.path).Load(); }

    ScratchFolder folder;
    const std::filesystem::path file = folder.path / "preferences.json";
    DiskWriter writer{folder.path};
    HeadlessHost host;
};

TEST_F(Writer, AQuitWaitsForTheSavesPendingAndABurstOfThemIsOneWrite) {
    const Arrivals arrivals(folder.path, "preferences.json");
    FolderLock lock(folder.path);
    std::jthread otherCopy;
    {
        DiskWriter quitting(folder.path);
        for (int level = 1; level <= 5; ++level) quitting.Store({{"level", level}});
        otherCopy = std::jthread([&] {
            std::this_thread::sleep_for(200ms);
            lock.Release();
        });
    }
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"level", 5}}));
    EXPECT_LE(arrivals.Count(), 2);  // the first, which the writer may have begun, and the last
}

TEST_F(Writer, ADiskThatDoesNotAnswerHoldsTheQuitForABoundedTimeWithAWarning) {
    FolderLock lock(folder.path);
    SaveLevel(3);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(writer.Finish(100ms));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1s);
    EXPECT_THAT(host.log, ElementsAre(HasSubstr("The disk has not answered for 0.1 s")));

    lock.Release();
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"level", 3}}));
}

TEST_F(Writer, AQuitSignalLeavesItWaitingForAnotherCopysSave) {
    FolderLock lock(folder.path);
    {
        const TermOnlyForOtherThreads term;
        SaveLevel(3);
        std::this_thread::sleep_for(100ms);  // for the writer to wait for the lock
        kill(getpid(), SIGTERM);
        EXPECT_FALSE(writer.Finish(200ms));
    }
    lock.Release();
    EXPECT_TRUE(writer.Finish());
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"level", 3}}));
}

TEST_F(Writer, AFailedWriteWarnsOnceInTheNextFrameLeavesTheOldFileAndIsMadeGoodByTheNextSave) {
    SaveLevel(1);
    ASSERT_TRUE(writer.Finish());
    {
        const auto fullDisk = FilesNoLongerThan(4);
        SaveLevel(2, "GameSave");
        ASSERT_TRUE(writer.Finish());
        EXPECT_THAT(host.log, testing::IsEmpty());  // since the game does not wait to hear
        host.Step();
        host.Step();
        EXPECT_THAT(host.log, ElementsAre(fmt::format("[GameSave] Save failed: {}: {}", file.string(),
                                                      make_error_code(std::errc::file_too_large).message())));
        EXPECT_EQ(OnDisk(), (PreferenceValues{{"level", 1}}));
    }
    Preferences::Save();  // with no change since
    ASSERT_TRUE(writer.Finish());
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"level", 2}}));
    EXPECT_EQ(host.log.size(), 1);
}

TEST_F(Writer, AnalyticsLinesKeepTheirOrderAndTheirWarningsComeToTheGame) {
    ASSERT_TRUE(writer.Open());
    for (int number = 0; number < 200; ++number) writer.Write(std::to_string(number));
    ASSERT_TRUE(writer.Finish());
    std::string expected;
    for (int number = 0; number < 200; ++number) expected += std::to_string(number) + '\n';
    EXPECT_TRUE(Desktop::ReadWholeFile(folder.path / "analytics.jsonl") == expected);

    {
        const auto fullDisk = FilesNoLongerThan(expected.size());
        writer.Write("{}");
        ASSERT_TRUE(writer.Finish());
    }
    EXPECT_THAT(host.log, testing::IsEmpty());
    writer.PassOnLog();
    EXPECT_THAT(host.log, ElementsAre(HasSubstr("analytics.jsonl cannot be written")));
}

}  // namespace
}  // namespace Zarnel2::Testing
