// What the fuzzers share. A fuzzer defines `Try`, and reports a fault by throwing.
#pragma once

#include "Support/Shop.h"

namespace Zarnel2::Testing {

void Try(std::string_view input);

inline void Require(bool holds, const char* what) {
    if (!holds) throw std::logic_error(what);
}

/// Whatever was stored, the game must start, enter play at a level that exists, and store a record that it can read.
inline void PlayFrom(const PreferenceValues& stored) {
    Shop shop = Shop::AtTitle([&](Shop& it) { it.storage.stored = stored; });
    shop.Tap("StartButton");
    for (int frame = 0; frame < 10; ++frame) shop.Step(Time::LongestFrame);
    Require(Shop::IsShown("GameScreen"), "play was not entered");
    Require(Shop::Level() >= 1 && Shop::Level() <= Shop::Flow().EffectiveMaxLevel(), "there is no such level");
    Require(Shop::Hearts() >= 0, "the hearts are negative");

    const int level = Shop::Level();
    shop.Quit();
    Require(shop.StoredRecord().currentLevel == level, "the level was not stored");
}

}  // namespace Zarnel2::Testing
