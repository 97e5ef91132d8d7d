#include <gmock/gmock.h>

#include "Engine/Services/Config.h"
#include "Support/HeadlessHost.h"

namespace Zarnel2::Testing {
namespace {

struct Row {
    int level = 7;
    const Sprite* icon = nullptr;

    void Describe(ConfigFields& field) {
        field("level", level);
        field("icon", icon);
    }
};

TEST(Config, AnAbsentFieldKeepsItsDefaultAndEveryFaultNamesFileAndField) {
    HeadlessHost host;
    host.assets.overrides["art/flat.svg"] = R"(<svg stroke-width="5" height="9"/>)";
    host.Start();
    const auto load = [&](std::optional<std::string> text) {
        host.assets.overrides["rows.json"] = text;
        return LoadConfig<std::vector<Row>>("rows.json");
    };
    EXPECT_EQ(load("[{}]").at(0).level, 7);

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
    Preferences::Save();
    host.Start();
    EXPECT_EQ(Preferences::GetInt("level"), 4);
    EXPECT_EQ(Preferences::GetString("level", "none"), "none");
}

TEST(Localization, AMissingTextFallsBackToEnglishAndThenToItsKey) {
    HeadlessHost host;
    host.assets.overrides["strings/en.json"] = R"({"a": "A", "b": "B"})";
    host.assets.overrides["strings/ja.json"] = R"({"a": "あ"})";
    host.Start();
    Localization::Select(*Localization::FindLocale("ja"));
    EXPECT_EQ(Localization::Get("a"), "あ");
    EXPECT_EQ(Localization::Get("b"), "B");
    EXPECT_EQ(Localization::Get("c"), "c");
}

}  // namespace
}  // namespace Zarnel2::Testing
