/*
 * Runs the desktop's storage against a real folder and checks what is left on the disk after
 * damaged files, refused writes and odd things standing at a file's name. Most tests save through
 * Preferences or a PreferenceFile, then read the folder back with a new reader. Guards make the
 * folder read-only or limit file sizes for the length of a block, so the braces in a test decide
 * when the disk recovers. Work that might hang, or that changes the environment, runs in a child
 * process, from which only the exit code, the output and the files come back.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Core/Guards.h"
#include "Host/Desktop/Storage/AnalyticsFile.h"
#include "Host/Desktop/Storage/DataFolder.h"
#include "Host/Desktop/Storage/PlayerFile.h"
#include "Host/Desktop/Storage/PreferenceFile.h"
#include "Host/Desktop/Storage/PreferenceJson.h"
#include "Host/Desktop/Storage/WholeFile.h"
#include "Host/ScratchFolder.h"
#include "Runtime/Save/GameSaveService.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

using namespace Desktop;
using std::filesystem::perms;
using testing::ElementsAre;

class Storage : public testing::Test {
protected:
    Storage() { host.preferenceStorage = &storage; }

    static void SaveLevel(int level) {
        Preferences::SetInt("level", level);
        Preferences::Save();
    }
    // Reads with a new PreferenceFile, so that nothing held in memory by storage can stand in for
    // the file.
    PreferenceValues OnDisk() const { return PreferenceFile(folder.path).Load(); }

    /// Root may write anywhere, so it acts as a user without rights meanwhile.
    auto MakeFolderReadOnly() const {
        constexpr uid_t Nobody = 65534;
        const uid_t user = geteuid();
        // Comes before the change of user, since only the owner or root may change the mode. The
        // guard goes the other way round for the same reason: first the user, then the rights.
        permissions(folder.path, perms{0555});
        EXPECT_EQ(seteuid(user == 0 ? Nobody : user), 0);
        return Finally([this, user] {
            EXPECT_EQ(seteuid(user), 0);
            permissions(folder.path, perms::owner_all);
        });
    }

    /// A disk with room for no more than `bytes` in any one file, which refuses a write past them with EFBIG.
    static auto LimitFileSizes(rlim_t bytes) {
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Lowers only the soft limit. The hard one stays as it was, so a process without special
        // rights can raise the soft one again.
        const rlimit limited{bytes, before.rlim_max};
        // By default this signal would end the test process before the write could report its
        // error.
        signal(SIGXFSZ, SIG_IGN);
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        return Finally([before] {
            setrlimit(RLIMIT_FSIZE, &before);
            signal(SIGXFSZ, SIG_DFL);
        });
    }

    /// In a process of its own, which a read that waits or never ends would keep from exiting in time.
    template <class Work>
    static void WithinSeconds(Work work) {
        // A failed EXPECT in the child is unknown to the parent, so it is turned into exit code 1;
        // the alarm ends a child that hangs, which is no exit with 0 either. What the work changes
        // in memory, the host's log included, is lost with the child, so it must be checked inside
        // the work.
        ASSERT_EXIT(
            {
                alarm(10);
                work();
                _exit(testing::Test::HasFailure() ? 1 : 0);
            },
            testing::ExitedWithCode(0), "");
    }

    // Comes first because file and storage are built from its path, and so it is removed last,
    // after the host and the storage are gone.
    ScratchFolder folder;
    const std::filesystem::path file = folder.path / "preferences.json";
    PreferenceFile storage{folder.path};
    HeadlessHost host;
};

TEST_F(Storage, TheFirstSaveMakesTheFolderAndEveryValueComesBack) {
    // Neither share nor zarnel exists yet, so the save has to make both levels.
    PreferenceFile fresh(folder.path / "share/zarnel");
    host.Start();
    EXPECT_TRUE(fresh.Load().empty());
    // The two ends of int, a string of digits that must not come back as a number, and characters
    // that JSON has to escape.
    const PreferenceValues values{{"low", INT_MIN}, {"high", INT_MAX}, {"digits", "7"}, {"name", "拉麵 \"\\\n"}};
    fresh.Store(values);
    EXPECT_EQ(fresh.Load(), values);
    EXPECT_THAT(host.log, testing::IsEmpty());
}

TEST_F(Storage, AnUnreadableFileIsSetAsideBesideTheEarlierOnesAndWhatCanBeReadIsKept) {
    // In turn: empty, cut short, not an object, not UTF-8, nested very deeply, and readable in
    // part. In the last, 4294967299 is 2^32 + 3 and would turn into 3 if cut to 32 bits, and
    // 18446744073709551615 would turn into -1, so both must be dropped rather than converted.
    const std::pair<std::string, PreferenceValues> cases[] = {
        {"", {}},
        {R"({"level": 3)", {}},
        {"[1]", {}},
        {"{\"name\": \"\xFF\"}", {}},
        {std::string(100'000, '['), {}},
        {R"({"level": 3, "a": 1.5, "b": 4294967299, "c": 18446744073709551615, "d": {}})", {{"level", 3}}}};
    for (const auto& [text, readable] : cases) {
        ReplaceWholeFile(file, text);
        host.log.clear();
        host.Start();
        EXPECT_TRUE(host.Logged("could not be read"));
        EXPECT_EQ(OnDisk(), readable);
        SaveLevel(9);
    }
    // The first case must be in unreadable-1 and the sixth in unreadable-6, which shows that no
    // later one replaced an earlier one.
    for (int number = 1; const auto& [text, readable] : cases) {
        EXPECT_EQ(ReadWholeFile(fmt::format("{}.unreadable-{}", file.string(), number++)), text);
    }
}

TEST_F(Storage, AnUnreadableFileThatCouldNotBeMovedAtFirstIsStillNotOverwritten) {
    ReplaceWholeFile(file, "precious");
    {
        const auto readOnly = MakeFolderReadOnly();
        storage.Load();
    }
    // Has to be the same object that failed to move the file: its next save must set the old text
    // aside before putting the new file in place.
    storage.Store({{"level", 2}});
    EXPECT_EQ(ReadWholeFile(file.string() + ".unreadable-1"), "precious");
}

TEST_F(Storage, ASaveThatTheDiskRefusesWarnsLeavesTheOldFileAndIsMadeGoodLater) {
    host.Start();
    SaveLevel(1);
    // On the second call level is 2 already, so the save must be tried again although no value has
    // changed since the last refusal. The list of names shows that no draft stays behind.
    const auto expectRefusal = [&](std::errc reason) {
        SaveLevel(2);
        EXPECT_TRUE(host.Logged(make_error_code(reason).message()));
        EXPECT_EQ(OnDisk(), (PreferenceValues{{"level", 1}}));
        EXPECT_THAT(folder.Names(), ElementsAre("preferences.json"));
    };
    {
        const auto readOnly = MakeFolderReadOnly();
        expectRefusal(std::errc::permission_denied);
    }
    {
        const auto full = LimitFileSizes(1);
        expectRefusal(std::errc::file_too_large);
    }

    // No value is set here: the level of 2 that was refused twice must still be waiting to be
    // written.
    Preferences::Save();
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"level", 2}}));
}

TEST_F(Storage, WhateverStandsAtTheDraftsNameIsNeitherWrittenThroughNorInTheWay) {
    const std::filesystem::path linked = folder.path / "linked";
    ReplaceWholeFile(linked, "mine");
    // A save that opened this name for writing would follow the link and replace "mine".
    std::filesystem::create_symlink(linked, file.string() + ".tmp");
    std::filesystem::create_symlink(folder.path / "nowhere", file.string() + ".tmp-Ab12Cd");
    ReplaceWholeFile(file.string() + ".tmp-Xy34Zw", "left by a copy of the game that was stopped");
    host.Start();
    SaveLevel(4);
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"level", 4}}));
    EXPECT_EQ(ReadWholeFile(linked), "mine");
    // The two links and the leftover draft are gone, while the file that one of them pointed to is
    // untouched.
    EXPECT_THAT(folder.Names(), ElementsAre("linked", "preferences.json"));
}

TEST_F(Storage, WhatIsNoFileOfTheGamesIsSetAsideUnreadAndPlayGoesOn) {
    // Opening a pipe to read waits for a writer, and the device has no end, so a careless read
    // would hang. The large file is well-formed JSON whose padding alone is MaxBytes long, so
    // nothing but its size can rule it out.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { mkfifo(file.c_str(), 0600); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"a file far larger than the game writes", [&] {
             ReplaceWholeFile(file, "{\"level\": 3, \"pad\": \"" + std::string(PlayerFile::MaxBytes, ' ') + "\"}");
         }}};
    for (int number = 1; const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        make();
        // The log is checked in the child, where it is written; the parent then looks at the
        // files.
        ASSERT_NO_FATAL_FAILURE(WithinSeconds([&] {
            host.Start();
            EXPECT_TRUE(host.Logged("cannot be read") && host.Logged("kept as"));
            SaveLevel(2);
        }));
        EXPECT_EQ(OnDisk(), (PreferenceValues{{"level", 2}}));
        // Asks about the name itself, without following a link or opening a pipe.
        EXPECT_TRUE(std::filesystem::exists(
            std::filesystem::symlink_status(fmt::format("{}.unreadable-{}", file.string(), number++))));
        // Frees the name, which the next case needs in order to make its own thing there.
        std::filesystem::remove(file);
    }
}

TEST_F(Storage, ADamagedRecordInAFileThatReadsWellIsKeptBesideItBeforeASaveReplacesIt) {
    const std::string damaged = R"({"version":3,"currentLevel":57,)";
    ReplaceWholeFile(file, FormatPreferences({{"zarn_save", damaged}, {"lang_code", "ja"}}));
    // Takes the first number, so the damaged record has to go to damaged-2.
    ReplaceWholeFile(file.string() + ".zarn_save.damaged-1", "an earlier one");
    host.Start([](Node& root) { root.AddChild("Save").Add<Runtime::GameSaveService>(); });
    Runtime::GameSaveService::Instance()->Save();

    const std::string aside = file.string() + ".zarn_save.damaged-2";
    EXPECT_TRUE(host.Logged("[GameSave] Load failed: ") && host.Logged("kept as " + aside));
    EXPECT_EQ(ReadWholeFile(aside), damaged);
    EXPECT_EQ(ReadWholeFile(file.string() + ".zarn_save.damaged-1"), "an earlier one");
    EXPECT_EQ(std::get<std::string>(OnDisk().at("lang_code")), "ja");
    EXPECT_THAT(std::get<std::string>(OnDisk().at("zarn_save")), testing::HasSubstr(R"("currentLevel":1,)"));

    // Started again and again before a heart replaces it, the game keeps the one copy.
    ReplaceWholeFile(file, FormatPreferences({{"zarn_save", damaged}}));
    for (int run = 0; run < 2; ++run) {
        host.log.clear();
        host.Start([](Node& root) { root.AddChild("Save").Add<Runtime::GameSaveService>(); });
        EXPECT_TRUE(host.Logged("kept as " + aside));
    }
    EXPECT_THAT(folder.Names(), ElementsAre("preferences.json", "preferences.json.zarn_save.damaged-1",
                                            "preferences.json.zarn_save.damaged-2"));
}

TEST_F(Storage, TheAnalyticsFileGrowsAcrossRunsAndIsRotatedBetweenLines) {
    const std::string line(AnalyticsFile::MaxBytes / 2 - 2, 'x');
    for (const char* mark : {"1", "2", "3", "4", "5"}) {
        AnalyticsFile analytics(folder.path);
        ASSERT_TRUE(analytics.Open());
        analytics.Write(mark + line);
    }
    EXPECT_THAT(folder.Names(), ElementsAre("analytics.1.jsonl", "analytics.jsonl"));
    EXPECT_TRUE(ReadWholeFile(folder.path / "analytics.1.jsonl") == "3" + line + "\n4" + line + "\n");
    EXPECT_TRUE(ReadWholeFile(folder.path / "analytics.jsonl") == "5" + line + "\n");
}

TEST_F(Storage, AnalyticsAreNotReadyInAReadOnlyFolderOrAtAPipeAndWarnOnceOnAFullDisk) {
    host.Start();
    AnalyticsFile analytics(folder.path);
    {
        const auto readOnly = MakeFolderReadOnly();
        EXPECT_FALSE(analytics.Open());
    }
    EXPECT_THAT(host.log, testing::IsEmpty());
    mkfifo((folder.path / "analytics.jsonl").c_str(), 0600);
    // With no reader at the other end, an ordinary open for writing would wait here.
    ASSERT_NO_FATAL_FAILURE(WithinSeconds([&] { EXPECT_FALSE(analytics.Open()); }));
    std::filesystem::remove(folder.path / "analytics.jsonl");

    ASSERT_TRUE(analytics.Open());
    analytics.Write("{}");
    {
        // The first line, two braces and a newline, already fills these 3 bytes, so both writes
        // below are refused, yet one warning is expected.
        const auto full = LimitFileSizes(3);
        analytics.Write("{}");
        analytics.Write("{}");
    }
    EXPECT_THAT(host.log, ElementsAre(testing::HasSubstr("cannot be written")));
}

TEST_F(Storage, AnAnalyticsLineIsWholeOrAbsentWhenTheDiskFillsOrTheGameIsStopped) {
    const std::filesystem::path log = folder.path / "analytics.jsonl";
    const auto appendTwo = [&] {
        AnalyticsFile analytics(folder.path);
        ASSERT_TRUE(analytics.Open());
        analytics.Write(R"({"event":"one"})");
        analytics.Write(R"({"event":"two"})");
    };
    // The next run must cut the unfinished line off, or its own first line would be joined to it.
    ReplaceWholeFile(log, "{\"event\":\"whole\"}\n{\"event\":\"to");  // stopped in the middle of a line
    appendTwo();
    EXPECT_EQ(ReadWholeFile(log), "{\"event\":\"whole\"}\n{\"event\":\"one\"}\n{\"event\":\"two\"}\n");

    ReplaceWholeFile(log, "");
    {
        // Each line is 16 bytes with its newline, so the first fits in 24 and the second has room
        // for only 8. Those 8 must not remain.
        const auto full = LimitFileSizes(24);
        appendTwo();
    }
    EXPECT_EQ(ReadWholeFile(log), "{\"event\":\"one\"}\n");
    appendTwo();
    EXPECT_EQ(ReadWholeFile(log), "{\"event\":\"one\"}\n{\"event\":\"one\"}\n{\"event\":\"two\"}\n");
}

TEST(DataFolder, IsUnderAnAbsoluteXdgDataHomeOrElseUnderHome) {
    const auto folderWith = [](const char* dataHome) {
        setenv("HOME", "/home/mei", 1);
        setenv("XDG_DATA_HOME", dataHome, 1);
        // EXPECT_EXIT matches its pattern against what the child prints to stderr, so the folder
        // is handed over that way.
        std::fputs(DefaultDataFolder().c_str(), stderr);
        _exit(0);
    };
    // In a process of its own, so that the other tests keep their environment.
    EXPECT_EXIT(folderWith("/data"), testing::ExitedWithCode(0), "^/data/zarnel$");
    EXPECT_EXIT(folderWith("data"), testing::ExitedWithCode(0), "^/home/mei/.local/share/zarnel$");
}

}  // namespace
}  // namespace Zarnel2::Testing
