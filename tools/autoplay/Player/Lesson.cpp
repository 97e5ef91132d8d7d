/*
 * Recognises the tutorial's popup by comparing its text with the localized strings, and picks the
 * tap that goes with the string that fits.
 */
#include "Player/Lesson.h"

#include "Support/TouchDriver.h"

namespace Zarnel2::Autoplay::Lesson {
namespace {

using Testing::TouchDriver;

// Only the beginning has to match, so the popup may go on after the localized words.
bool Says(std::string_view key) {
    return TouchDriver::TextOf("TutorialText").starts_with(Localization::Get(key));
}

// Aims at the centre without asking whether a touch reaches the node, as Gesture::Tap would.
std::optional<Gesture> TapTheMiddleOf(std::string_view name) {
    if (!TouchDriver::IsShown(name)) return std::nullopt;
    return Gesture{fmt::format("tap {}", name), TouchDriver::Find(name).WorldRect().Centre()};
}

}  // namespace

std::optional<Gesture> AskedTap() {
    if (!TouchDriver::IsShown("TutorialText")) return std::nullopt;
    if (Says("teaching_level_1_tap_customer") || Says("teaching_level_4_flavor")) {
        return Gesture::Tap("QueueSlot0/SelectButton");
    }
    if (Says("teaching_level_2_candy")) return Gesture::Tap("CandyTray");
    if (Says("teaching_level_1_two_sides") || Says("teaching_level_1_flex") || Says("teaching_level_5_mix")) {
        return TapTheMiddleOf("TutorialText");
    }
    return std::nullopt;
}

// The description is "tap TutorialOverlay/Ring" whenever there is a gesture, and PlayLevels
// recognises a dismissal by it.
std::optional<Gesture> Dismissal() {
    return TapTheMiddleOf("TutorialOverlay/Ring");
}

}  // namespace Zarnel2::Autoplay::Lesson
