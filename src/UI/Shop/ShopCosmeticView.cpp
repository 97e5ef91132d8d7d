/*
 * Copies the sprites for the saved sign and floor indices onto two images, when enabled, at start
 * and after each change the save bridge reports. Without a save service, index 0 is used for both.
 */
#include "UI/Shop/ShopCosmeticView.h"

#include "Runtime/Save/GameSaveService.h"

namespace Zarnel2::UI {
namespace {

// A missing sprite leaves the picture that is already there.
void ShowIfAny(const Ref<Image>& image, const Sprite* sprite) {
    if (image && sprite) image->sprite = sprite;
}

}  // namespace

void ShopCosmeticView::OnEnable() {
    if (saveBridge) WhileEnabled(saveBridge->ShopDisplayDataChanged, [this] { Apply(); });
    Apply();
}

void ShopCosmeticView::Apply() const {
    if (!catalog) return;
    const Ref<Runtime::GameSaveService> saves = Runtime::GameSaveService::Instance();
    ShowIfAny(signStyleImage, catalog->GetSignStyle(saves ? saves->Data().signStyleIndex : 0));
    ShowIfAny(floorTileImage, catalog->GetFloorTile(saves ? saves->Data().floorTileIndex : 0));
}

}  // namespace Zarnel2::UI
