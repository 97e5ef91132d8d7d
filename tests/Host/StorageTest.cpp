#include <gmock/gmock.h>
#include <unistd.h>

#include "Engine/Core/Guards.h"
#include "Host/Desktop/Storage/AnalyticsFile.h"
#include "Host/Desktop/Storage/DataFolder.h"
#include "Host/Desktop/Storage/PreferenceFile.h"
#include "Host/Desktop/Storage/WholeFile.h"
#include "Host/ScratchFolder.h"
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
    PreferenceValues OnDisk() const { return PreferenceFile(folder.path).Load(); }

    /// Root may write anywhere, so it acts as a user without rights meanwhile.
    auto MakeFolderReadOnly() const {
        constexpr uid_t Nobody = 65534;
        const uid_t user = geteuid();
        permissions(folder.path, perms{0555});
        EXPECT_EQ(seteuid(user == 0 ? Nobody : user), 0);
        return Finally([this, user] {
            EXPECT_EQ(seteuid(user), 0);
            permissions(folder.path, perms::owner_all);
        });
    }

    ScratchFolder folder;
    const std::filesystem::path file = folder.path / "preferences.json";
    PreferenceFile storage{folder.path};
    HeadlessHost host;
};

TEST_F(Storage, TheFirstSaveMakesTheFolderAndEveryValueComesBack) {
    PreferenceFile fresh(folder.path / "share/zarnel");
    host.Start();
    EXPECT_TRUE(fresh.Load().empty());
    const PreferenceValues values{{"low", INT_MIN}, {"high", INT_MAX}, {"digits", "7"}, {"name", "拉麵 \"\\\n"}};
    fresh.Store(values);
    EXPECT_EQ(fresh.Load(), values);
    EXPECT_THAT(host.log, testing::IsEmpty());
}

TEST_F(Storage, AnUnreadableFileIsSetAsideBesideTheEarlierOnesAndWhatCanBeReadIsKept) {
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
    storage.Store({{"level", 2}});
    EXPECT_EQ(ReadWholeFile(file.string() + ".unreadable-1"), "precious");
}

TEST_F(Storage, ASaveThatTheDiskRefusesWarnsLeavesTheOldFileAndIsMadeGoodLater) {
    host.Start();
    SaveLevel(1);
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
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    expectRefusal(std::errc::no_space_on_device);

    Preferences::Save();
    EXPECT_EQ(OnDisk(), (PreferenceValues{{"level", 2}}));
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

TEST_F(Storage, AnalyticsAreNotReadyInAReadOnlyFolderAndWarnOnceOnAFullDisk) {
    host.Start();
    AnalyticsFile analytics(folder.path);
    {
        const auto readOnly = MakeFolderReadOnly();
        EXPECT_FALSE(analytics.Open());
    }
    std::filesystem::create_symlink("/dev/full", folder.path / "analytics.jsonl");
    ASSERT_TRUE(analytics.Open());
    analytics.Write("{}");
    analytics.Write("{}");
    EXPECT_THAT(host.log, ElementsAre(testing::HasSubstr("cannot be written")));
}

TEST(DataFolder, IsUnderAnAbsoluteXdgDataHomeOrElseUnderHome) {
    const auto folderWith = [](const char* dataHome) {
        setenv("HOME", "/home/mei", 1);
        setenv("XDG_DATA_HOME", dataHome, 1);
        std::fputs(DefaultDataFolder().c_str(), stderr);
        _exit(0);
    };
    // In a process of its own, so that the other tests keep their environment.
    EXPECT_EXIT(folderWith("/data"), testing::ExitedWithCode(0), "^/data/zarnel$");
    EXPECT_EXIT(folderWith("data"), testing::ExitedWithCode(0), "^/home/mei/.local/share/zarnel$");
}

}  // namespace
}  // namespace Zarnel2::Testing
