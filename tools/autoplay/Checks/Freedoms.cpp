/*
 * Looks up which freedoms a node has by matching its path against a table of shell patterns. The
 * freedoms are bits that add up over the matching rules, so the order of the table does not
 * matter.
 */
#include "Checks/Freedoms.h"

#include <fnmatch.h>

namespace Zarnel2::Autoplay::Free {
namespace {

struct Rule {
    const char* pattern;
    unsigned freedoms;
};

constexpr Rule Rules[] = {
    // A lesson waits for the player, and points at things meanwhile.
    {"*/TutorialOverlay", Everything},
    {"*/EmotionHint", Everything},
    {"*/Counter/Cup", Order},

    // The screens
    {"*/FinishedPopup", Alpha | Touch},
    {"*/SoundToggle/Track/Knob", Position},
    {"*/CustomizeScreen/*/Highlight", Presence},

    // The room
    {"*/ShopSign/Name/Caret", Everything},
    {"*/ShopSign/*", Presence | Tint | Alpha},
    {"*/MemoryWall/Bulbs", Presence},
    {"*/DeskLamp", Presence},
    {"*/MachineGlow", Presence},

    // The customers.
    {"*/QueueSlot?", Presence | Position},
    {"*/BenchSeat?", Presence},
    {"*/QueueSlot?/Body/Figure", Sway},
    {"*/QueueSlot?/OrderBubble", Presence | Sway},
    {"*/Figure/Outline", Presence},
    {"*/Figure/Tint", Position},
    {"*/OrderBubble/Content", Position | Scale | Order},
    {"*/OrderBubble/Content/*", Presence},
    {"*/OrderBubble/Content/*/TopRow/*", Position},
    {"*/Patience/Groove/Fill", Tint},

    // The counter
    {"*Tray/*_*", Alpha | Touch},
    {"*/ServeButtons/*Button", Alpha},
    {"*/Cup/*Part/Noodle", Alpha},
    {"*/Cup/*Part/Seasoning", Alpha},
    {"*/Cup/*Part/Topping?", Alpha},
    {"*/Cup/Bowl/Body/*tHighlight", Presence},
};

}  // namespace

// A path that fits no rule gets 0, no freedom at all.
unsigned Of(const std::string& path) {
    unsigned freedoms = 0;
    for (const Rule& rule : Rules) {
        // Without flags, a star matches slashes too, so a rule ending in one covers the whole
        // subtree. A path such as x/OrderBubble/Content/a/TopRow/b therefore fits two rules and
        // gets both Presence and Position.
        if (fnmatch(rule.pattern, path.c_str(), 0) == 0) freedoms |= rule.freedoms;
    }
    return freedoms;
}

}  // namespace Zarnel2::Autoplay::Free
