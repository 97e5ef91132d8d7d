// Real processes are killed while they save. What they leave must be the old or the new preferences, whole.
#include <algorithm>
#include <array>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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

/// False when the process had ended by itself.
bool Kill(pid_t child) {
    kill(child, SIGKILL);
    const int status = NextStatusOf(child);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

/// The heap takes memory from the system when it runs short, which a child forked at another moment may not. Such a
/// call would shift the count of steps, and let a step of the save go untried.
bool IsAboutMemory(std::uint64_t call) {
    constexpr std::array Calls{SYS_mmap, SYS_munmap, SYS_mremap, SYS_mprotect, SYS_madvise, SYS_brk};
    return std::ranges::find(Calls, static_cast<long>(call)) != Calls.end();
}

class InterruptedSave : public testing::Test {
protected:
    InterruptedSave() { storage.Store(oldValues); }

    /// Counts both the way into a system call and the way out, of every call but those for memory. False when the save
    /// has fewer steps.
    bool KillSaveAtStep(int step) {
        const pid_t child = InAnotherProcess([&] {
            if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0) raise(SIGSTOP);
            storage.Store(newValues);
        });
        int status = NextStatusOf(child);
        // Only then does a stop say which system call it is in.
        if (WIFSTOPPED(status)) ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACESYSGOOD);
        for (std::uint64_t call = 0; WIFSTOPPED(status); status = NextStatusOf(child)) {
            __ptrace_syscall_info stop{};
            ptrace(PTRACE_GET_SYSCALL_INFO, child, sizeof stop, &stop);
            if (stop.op == PTRACE_SYSCALL_INFO_ENTRY) call = stop.entry.nr;
            if (!IsAboutMemory(call) && step-- == 0) return Kill(child);
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
        }
        return false;
    }

    pid_t StartSavingForEver() {
        return InAnotherProcess([&] {
            for (;;) {
                storage.Store(newValues);
                storage.Store(oldValues);
            }
        });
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

TEST_F(InterruptedSave, BeforeAndAfterEachOfItsSystemCalls) {
    if (!KillSaveAtStep(0)) GTEST_SKIP() << "this system lets no process be traced";
    for (int step = 1; KillSaveAtStep(step); ++step) {
        ASSERT_NO_FATAL_FAILURE(ExpectOldOrNew()) << "at step " << step;
        storage.Store(oldValues);
    }
    EXPECT_TRUE(sawOld && sawNew);
}

TEST_F(InterruptedSave, InTheMiddleOfAWrite) {
    const pid_t child = InAnotherProcess([&] {
        const rlimit fileSize{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &fileSize);
        signal(SIGXFSZ, [](int) { raise(SIGKILL); });
        storage.Store(newValues);
    });
    ASSERT_TRUE(WIFSIGNALED(NextStatusOf(child)));
    EXPECT_TRUE(storage.Load() == oldValues);
}

TEST_F(InterruptedSave, TwoHundredTimesWhileTwoCopiesOfTheGameSave) {
    for (int round = 0; round < 200; ++round) {
        const pid_t one = StartSavingForEver(), other = StartSavingForEver();
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 50 * round));
        EXPECT_TRUE(Kill(one));
        EXPECT_TRUE(Kill(other));
        ASSERT_NO_FATAL_FAILURE(ExpectOldOrNew()) << "in round " << round;
    }
    EXPECT_TRUE(sawNew);
}

}  // namespace
}  // namespace Zarnel2::Testing
