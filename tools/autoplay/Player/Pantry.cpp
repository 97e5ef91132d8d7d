/*
 * Matches a sprite's name or a word against the items that lie in four trays at that moment, and
 * answers only when exactly one of them fits.
 */
#include "Player/Pantry.h"

#include "Runtime/Generation/BubbleWording.h"
#include "Support/TouchDriver.h"

namespace Zarnel2::Autoplay::Pantry {
namespace {

// Goes on through the trays after a hit, because a second one must turn the answer into an empty
// string.
template <class Test>
std::string TheOnlyOne(Test test) {
    std::vector<std::string> found;
    for (const char* tray : {"NoodleTray", "SeasoningTray", "ToppingTray", "WrapperTray"}) {
        for (const auto& item : Testing::TouchDriver::Find(tray).Children()) {
            if (test(item->name)) found.push_back(item->name);
        }
    }
    return found.size() == 1 ? found.front() : "";
}

}  // namespace

// The item's name may stand anywhere in the sprite's name. When the names of two items occur in
// it, the answer is empty.
std::string PicturedBy(std::string_view spriteName) {
    return TheOnlyOne([&](const std::string& id) { return spriteName.find(id) != spriteName.npos; });
}

std::string NamedBy(std::string_view word) {
    using Runtime::BubbleWording;
    return TheOnlyOne([&](const std::string& id) {
        return word == Localization::Get(BubbleWording::RollFlavorName(id)) ||
               word == Localization::Get(BubbleWording::RollEmotionKeyword(id));
    });
}

}  // namespace Zarnel2::Autoplay::Pantry
