// Makes the README's pictures in the folder that it is given. The robot plays from a fixed seed up to each moment.
#include "Engine/Canvas/Image.h"
#include "Player/Player.h"
#include "Studio.h"
#include "Support/Shop.h"

namespace Zarnel2::Screenshots {
namespace {

using namespace std::chrono_literals;
using Autoplay::Player;
using Testing::Shop;

/// Chosen for its looks.
constexpr std::uint32_t Seed = 3;

// The layer is a path below Cup, and an Image without a sprite counts as empty.
bool CupHolds(const std::string& layer) {
    return Shop::Find("Cup/" + layer).Get<Image>()->sprite != nullptr;
}

// Gives the shop a stored past, a language and the fixed seed, all inside the callback that
// AtTitle takes.
Shop ShopWithHistory(Studio& studio, const Domain::GameSaveData& record, const char* language) {
    return Shop::AtTitle([&](Shop& shop) {
        studio.Admit(shop);
        shop.options.deviceLanguage = language;
        shop.options.seed = Seed;
        shop.StoreHistory(record);
    });
}

// No history is stored here, unlike in ShopWithHistory, so that the tutorial still has its lessons
// to give.
void TitleAndTutorial(Studio& studio) {
    Shop shop = Shop::AtTitle([&](Shop& fresh) { studio.Admit(fresh); });
    shop.Wait(1s);
    studio.Photograph(shop, "title");

    shop.EnterPlay();
    // Stops once both halves of the cup hold a noodle.
    Player(shop).PlayUntil([] { return CupHolds("LeftPart/Noodle") && CupHolds("RightPart/Noodle"); }, 1min);
    shop.Wait(1s);
    studio.Photograph(shop, "tutorial");
}

// The record begins at 4 hearts, so three more are needed before the picture can be taken.
void LateLevel(Studio& studio) {
    Shop shop =
        ShopWithHistory(studio, {.currentLevel = 100, .heartsInCurrentLevel = 4, .shopName = "Slurp Stop"}, "en");
    shop.EnterPlay();
    // Both conditions must hold at the same look between two moves: hearts enough, and a cup that
    // already has its first topping.
    Player(shop).PlayUntil([] { return Shop::Hearts() >= 7 && CupHolds("Topping1"); }, 5min);
    studio.Photograph(shop, "late-level");
}

// The language reaches the game as that of the device, while the shop's name, sign and floor come
// from the record.
void InJapanese(Studio& studio) {
    Shop shop = ShopWithHistory(
        studio, {.currentLevel = 45, .shopName = "こぎつね亭", .signStyleIndex = 1, .floorTileIndex = 1}, "ja");
    shop.EnterPlay();
    Player(shop).PlayUntil([] { return Shop::Hearts() >= 3 && CupHolds("RightPart/Seasoning"); }, 5min);
    studio.Photograph(shop, "japanese");
}

}  // namespace
}  // namespace Zarnel2::Screenshots

// The try block spans the whole function, so a failure in the studio or in any picture is printed
// and turned into a failing exit code.
int main(int argc, char** argv) try {
    using namespace Zarnel2::Screenshots;
    if (argc != 2) throw std::runtime_error("expected a folder");
    // One studio serves all the pictures. It outlives each shop, which is local to the function
    // that photographs it.
    Studio studio(argv[1]);
    TitleAndTutorial(studio);
    LateLevel(studio);
    InJapanese(studio);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "zarnel_screenshots: %s\n", error.what());
    return EXIT_FAILURE;
}
