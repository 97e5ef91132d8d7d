/*
 * Checks the services around the game: config files, saved preferences, analytics and localized
 * texts. Most tests run on a host without a screen, whose assets and storage they fill or make
 * fail before starting it. They then call the static service functions and look at the values, the
 * errors or the number of writes that result.
 */
#include <gmock/gmock.h>

#include "Engine/Services/Config.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

struct Row {
    int level = 7;
    const Sprite* icon = nullptr;

    // Ties each JSON key to a member. A key that is absent leaves the member's default, and one
    // that is not named here is reported as a fault.
    void Describe(ConfigFields& field) {
        field("level", level);
        field("icon", icon);
    }
};

TEST(Config, AnAbsentFieldKeepsItsDefaultAndEveryFaultNamesFileAndField) {
    HeadlessHost host;
    // Has no width, so the last fault below arises in the picture, and the message has to name
    // that file and not the row that refers to it.
    host.assets.overrides["art/flat.svg"] = R"(<svg stroke-width="5" height="9"/>)";
    host.Start();
    const auto load = [&](std::optional<std::string> text) {
        host.assets.overrides["rows.json"] = text;
        return LoadConfig<std::vector<Row>>("rows.json");
    };
    EXPECT_EQ(load("[{}]").at(0).level, 7);

    // Rows are counted from 0, so the second is "[1]". 2147483648 is one more than a 32-bit int
    // can hold and must be refused, not wrapped round.
    const std::pair<std::optional<std::string>, std::string> faults[] = {
        {std::nullopt, "rows.json: the file is missing"},
        {"[{", "rows.json: "},
        {R"([{}, {"level": 1.5}])", R"(rows.json: "[1].level": expected)"},
        {R"([{"level": 2147483648}])", R"(rows.json: "[0].level": expected)"},
        {R"([{"levle": 1}])", R"(rows.json: "[0].levle": there is no such field)"},
        {R"([{"icon": "nowhere"}])", R"(rows.json: "[0].icon": art/nowhere.svg)"},
        {R"([{"icon": "flat"}])", R"(art/flat.svg: "width")"}};
    for (const auto& fault : faults) {
        EXPECT_THAT([&] { load(fault.first); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(fault.second)));
    }
}

TEST(Preferences, OnlyAChangeIsWrittenAndAFailedWriteIsMadeGoodByTheNextSave) {
    HeadlessHost host;
    host.storage.stored = {{"level", 3}};
    host.Start();
    Preferences::SetInt("level", 3);
    Preferences::Save();
    EXPECT_EQ(host.storage.writes, 0);

    host.storage.failing = true;
    Preferences::SetInt("level", 4);
    Preferences::Save();
    EXPECT_TRUE(host.Logged("the disk is full"));

    host.storage.failing = false;
    // Nothing was set since the failed write, so this save succeeds only if the change was still
    // held as unsaved. The restart then reads the value back from storage.
    Preferences::Save();
    host.Start();
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    // A value of another type counts as absent, so the number 4 gives the fallback and not "4".
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
}

TEST(Preferences, AChangeMadeGoodBeforeTheSaveIsNoneAndADeletionIsOne) {
    HeadlessHost host;
    host.storage.stored = {{"level", 3}, {"name", "Ya"}};
    host.Start();
    Preferences::SetInt("level", 5);
    // Back to the stored 3, so there is nothing to write. What counts is the difference from the
    // stored values, not whether a setter was called.
    Preferences::SetInt("level", 3);
    Preferences::SetString("new", "x");
    Preferences::DeleteKey("new");
    Preferences::Save();
    EXPECT_EQ(host.storage.writes, 0);

    Preferences::DeleteKey("name");
    Preferences::Save();
    EXPECT_EQ(host.storage.writes, 1);
    EXPECT_EQ(host.storage.stored, (PreferenceValues{{"level", 3}}));
    Preferences::SetString("name", "Ya");
    Preferences::DeleteKey("name");
    Preferences::Save();
    EXPECT_EQ(host.storage.writes, 1);

    Preferences::DeleteAll();
    // After the deletion this restores exactly what is stored, so the save writes nothing. The
    // next DeleteAll leaves a real difference, and that is the second write.
    Preferences::SetInt("level", 3);
    Preferences::Save();
    EXPECT_EQ(host.storage.writes, 1);
    Preferences::DeleteAll();
    Preferences::Save();
    EXPECT_EQ(host.storage.writes, 2);
    EXPECT_TRUE(host.storage.stored.empty());
}

// The lines are read elsewhere, so their text must not drift, whatever the texts and numbers in them.
TEST(Analytics, EachEventAndPropertyIsOneLineOfCompactJson) {
    AnalyticsRecording sink;
    Analytics analytics(sink);
    // Dropped, not kept for later: the lines expected below begin with the first event after
    // collection was enabled.
    Analytics::LogEvent("before_collection");
    Analytics::SetCollectionEnabled(true);
    Analytics::LogEvent("level_start", {{"level_name", "100"}, {"level_number", std::int64_t{-7}}});
    Analytics::LogEvent("app_open");
    // A repeated key keeps its first place but takes its last value, so count comes first and is
    // 3. In the broken text, \xc3 opens a two-byte character that b cannot complete, so only the
    // opening byte is replaced. That b is written \x62 because a plain one would be read as a
    // further hex digit of the escape.
    Analytics::LogEvent("odd_texts", {{"count", std::int64_t{1}},
                                      {"said", "say \"hi\" \\ back\n\t\x01\x7f"},
                                      {"shop", "拉麺屋 🍜"},
                                      {"broken", "a\xff\xc3\x62"},  // "a", two broken bytes and "b"
                                      {"ratio", 0.1},
                                      {"whole", 2.0},
                                      {"count", std::int64_t{3}}});
    Analytics::SetUserProperty("player_level", "12");
    Analytics::SetUserProperty("na\"me", "");
    const std::string del = "\x7f", replaced = "\xef\xbf\xbd";  // the one stands as it is, the other for a broken byte
    EXPECT_THAT(sink.lines,
                testing::ElementsAre(
                    R"({"event":"level_start","params":{"level_name":"100","level_number":-7}})",
                    R"({"event":"app_open","params":{}})",
                    R"({"event":"odd_texts","params":{"count":3,"said":"say \"hi\" \\ back\n\t\u0001)" + del +
                        R"(","shop":"拉麺屋 🍜","broken":"a)" + replaced + replaced + R"(b","ratio":0.1,"whole":2.0}})",
                    R"({"property":"player_level","value":"12"})", R"({"property":"na\"me","value":""})"));
}

TEST(Localization, AMissingTextFallsBackToEnglishAndThenToItsKey) {
    HeadlessHost host;
    host.assets.overrides["strings/en.json"] = R"({"a": "A", "b": "B"})";
    host.assets.overrides["strings/ja.json"] = R"({"a": "あ"})";
    host.Start();
    Localization::Select(*Localization::FindLocale("ja"));
    EXPECT_EQ(Localization::Get("a"), "あ");
    // Only the English file has this key, and the last one is in neither file, so the key itself
    // is shown.
    EXPECT_EQ(Localization::Get("b"), "B");
    EXPECT_EQ(Localization::Get("c"), "c");
}

}  // namespace
}  // namespace Zarnel2::Testing
