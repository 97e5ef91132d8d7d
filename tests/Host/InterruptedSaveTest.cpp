// Real processes are killed while they save. What they leave must be the old or the new preferences, whole.
#include <algorithm>
#include <array>
#include <csignal>
#include <map>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Host/Desktop/Storage/DiskWriter.h"
#include "Host/Desktop/Storage/PreferenceFile.h"
#include "Host/ScratchFolder.h"

namespace Zarnel2::Testing {
namespace {

template <class Work>
pid_t InAnotherProcess(Work work) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child > 0) return child;
    [&]() noexcept { work(); }();  // an exception must not carry the child back into the tests
    _exit(0);
}

int NextStatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

bool WasKilled(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// False when the process had ended by itself.
bool Kill(pid_t child) {
    kill(child, SIGKILL);
    return WasKilled(NextStatusOf(child));
}

/// A traced process ends only once the tracer has heard the end of each of its threads.
bool KillTraced(pid_t child) {
    kill(child, SIGKILL);
    for (int status = 0;;) {
        const pid_t thread = waitpid(-1, &status, __WALL);
        if (thread < 0) return false;
        if (thread == child && !WIFSTOPPED(status)) return WasKilled(status);
    }
}

/// The heap takes memory from the system when it runs short, which a child forked at another moment may not, and the
/// threads wait for each other as often as the scheduler has them meet. Such a call would shift the count of steps,
/// and let a step of the save go untried.
bool IsAboutMemoryOrWaiting(std::uint64_t call) {
    constexpr std::array Calls{SYS_mmap, SYS_munmap, SYS_mremap, SYS_mprotect, SYS_madvise, SYS_brk, SYS_futex};
    return std::ranges::find(Calls, static_cast<long>(call)) != Calls.end();
}

/// How a copy of the game saves: straight into the file, or by handing the save to the thread that writes the files.
enum class Writer { Direct, Threaded };

void PrintTo(Writer writer, std::ostream* out) {
    *out << (writer == Writer::Direct ? "Direct" : "Threaded");
}

class InterruptedSave : public testing::TestWithParam<Writer> {
protected:
    InterruptedSave() { storage.Store(oldValues); }

    /// As a process that is about to end, which waits for each save to be on the disk.
    void SaveInTurn(std::initializer_list<const PreferenceValues*> saves, bool forEver = false) {
        std::optional<Desktop::DiskWriter> writer;
        if (GetParam() == Writer::Threaded) writer.emplace(folder.path);
        do {
            for (const PreferenceValues* values : saves) {
                if (!writer) {
                    storage.Store(*values);
                    continue;
                }
                writer->Store(*values);
                writer->Finish();
            }
        } while (forEver);
    }

    /// Counts both the way into a system call and the way out, of every call but those for memory and waiting, on
    /// every thread. False when the save has fewer steps.
    bool KillSaveAtStep(int step) {
        const pid_t child = InAnotherProcess([&] {
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) raise(SIGSTOP);
            SaveInTurn({&newValues});
        });
        int status = NextStatusOf(child);
        if (!WIFSTOPPED(status)) return false;
        if (step-- == 0) return KillTraced(child);
        // Only then does a stop say which system call it is in.
        ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACECLONE);
        std::map<pid_t, std::uint64_t> calls;  // that each thread is in
        for (pid_t thread = child;; thread = waitpid(-1, &status, __WALL)) {
            if (thread < 0 || (thread == child && !WIFSTOPPED(status))) return false;
            if (!WIFSTOPPED(status)) continue;  // a thread that has ended
            int signal = 0;
            if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
                __ptrace_syscall_info stop{};
                ptrace(PTRACE_GET_SYSCALL_INFO, thread, sizeof stop, &stop);
                if (stop.op == PTRACE_SYSCALL_INFO_ENTRY) calls[thread] = stop.entry.nr;
                if (!IsAboutMemoryOrWaiting(calls[thread]) && step-- == 0) return KillTraced(child);
            } else if (WSTOPSIG(status) != SIGTRAP && WSTOPSIG(status) != SIGSTOP) {
                signal = WSTOPSIG(status);  // not the tracer's own
            }
            ptrace(PTRACE_SYSCALL, thread, nullptr, signal);
        }
    }

    pid_t StartSavingForEver() {
        return InAnotherProcess([&] { SaveInTurn({&newValues, &oldValues}, /*forEver=*/true); });
    }

    /// Notes which of the two the next start would find.
    void ExpectOldOrNew() {
        const PreferenceValues found = Desktop::PreferenceFile(folder.path).Load();
        ASSERT_TRUE(found == oldValues || found == newValues);
        (found == oldValues ? sawOld : sawNew) = true;
    }

    const PreferenceValues oldValues{{"level", 1}, {"record", std::string(9000, 'o')}};
    const PreferenceValues newValues{{"level", 2}, {"record", std::string(5000, 'n')}};
    ScratchFolder folder;
    Desktop::PreferenceFile storage{folder.path};
    bool sawOld = false, sawNew = false;
};

TEST_P(InterruptedSave, BeforeAndAfterEachOfItsSystemCalls) {
    if (!KillSaveAtStep(0)) GTEST_SKIP() << "this system lets no process be traced";
    for (int step = 1; KillSaveAtStep(step); ++step) {
        ASSERT_NO_FATAL_FAILURE(ExpectOldOrNew()) << "at step " << step;
        storage.Store(oldValues);
    }
    EXPECT_TRUE(sawOld && sawNew);
}

TEST_P(InterruptedSave, InTheMiddleOfAWrite) {
    const pid_t child = InAnotherProcess([&] {
        const rlimit fileSize{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        SaveInTurn({&newValues});
    });
    ASSERT_TRUE(WIFSIGNALED(NextStatusOf(child)));
    EXPECT_TRUE(storage.Load() == oldValues);
}

TEST_P(InterruptedSave, TwoHundredTimesWhileTwoCopiesOfTheGameSave) {
    for (int round = 0; round < 200; ++round) {
        const pid_t one = StartSavingForEver(), other = StartSavingForEver();
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 50 * round));
        EXPECT_TRUE(Kill(one));
        EXPECT_TRUE(Kill(other));
        ASSERT_NO_FATAL_FAILURE(ExpectOldOrNew()) << "in round " << round;
    }
    EXPECT_TRUE(sawNew);
}

INSTANTIATE_TEST_SUITE_P(ByEitherWriter, InterruptedSave, testing::Values(Writer::Direct, Writer::Threaded),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace Zarnel2::Testing
