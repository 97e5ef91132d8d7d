/*
 * Holds one chosen index for the floors and one for the signs, both read from the save record. A
 * click on a slot changes its row's index, moves the highlight and saves at once, so closing has
 * nothing left to confirm. Enabling, showing and the bridge's change event each read the record
 * again, which keeps the popup in step with it.
 */
#include "UI/Shop/CustomizePopupController.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Save/GameSaveService.h"

namespace Zarnel2::UI {
namespace {

int ClampToRowAndCatalog(int index, const std::vector<CosmeticSlotRef>& row, int catalogCount) {
    const int rowCount = static_cast<int>(row.size());
    // With 5 slots and 3 catalogue entries, a stored 4 becomes 2. A missing or empty catalogue
    // sets no limit, and the row alone decides.
    const int count = catalogCount > 0 ? std::min(rowCount, catalogCount) : rowCount;
    // An empty row would give an upper bound of -1, below the lower one, which std::clamp does not
    // allow.
    return std::clamp(index, 0, std::max(count - 1, 0));
}

void Highlight(const std::vector<CosmeticSlotRef>& row, int selected) {
    for (int index = 0; const CosmeticSlotRef& slot : row) {
        SetActive(slot.highlight, index++ == selected);
        if (slot.button) slot.button->SetInteractable(true);
    }
}

}  // namespace

void CustomizePopupController::OnCreate() {
    Group().SetActive(true);
    SetOpen(false);
    WhenClicked(backButton, [this] { Hide(false); });
    BindRow(floorSlots, _floorSelected);
    BindRow(signSlots, _signSelected);
}

void CustomizePopupController::OnEnable() {
    if (saveBridge) WhileEnabled(saveBridge->ShopDisplayDataChanged, [this] { RefreshFromRecord(); });
    RefreshFromRecord();
}

void CustomizePopupController::Show() {
    Group().ActivateWithAncestors();
    SetOpen(true);
    if (backButton) backButton->SetInteractable(true);
    RefreshFromRecord();
}

void CustomizePopupController::Hide(bool playClickSound) const {
    if (playClickSound) PlayClick();
    SetOpen(false);
}

void CustomizePopupController::BindRow(const std::vector<CosmeticSlotRef>& row, int& selected) {
    for (std::size_t index = 0; index < row.size(); ++index) {
        if (!row[index].button) continue;
        // The reference leads to _floorSelected or _signSelected, members of this component, so it
        // outlives this call. The index is copied because the loop variable does not.
        WhileAlive(row[index].button->OnClick, [this, &selected, index] {
            if (slotClickSound) slotClickSound->Play();
            selected = static_cast<int>(index);
            ShowSelection();
            SaveSelection();
        });
    }
}

void CustomizePopupController::RefreshFromRecord() {
    const Ref<Runtime::GameSaveService> saves = Runtime::GameSaveService::Instance();
    // Without a save service, a default record supplies the indices.
    const Domain::GameSaveData record = saves ? saves->Data() : Domain::GameSaveData{};
    _floorSelected = ClampToRowAndCatalog(record.floorTileIndex, floorSlots, catalog ? catalog->FloorTileCount() : 0);
    _signSelected = ClampToRowAndCatalog(record.signStyleIndex, signSlots, catalog ? catalog->SignStyleCount() : 0);
    ShowSelection();
}

void CustomizePopupController::ShowSelection() const {
    Highlight(floorSlots, _floorSelected);
    Highlight(signSlots, _signSelected);
}

void CustomizePopupController::SaveSelection() {
    Scene::FindIfUnset(saveBridge);
    if (!saveBridge) return Log::Warning("[CustomizePopupController] No GameSaveBridge; cannot save cosmetics.");
    const Ref<Runtime::GameSaveService> saves = Runtime::GameSaveService::Instance();
    // The notification carries the name and both indices, so the stored name is passed along as it
    // was.
    const std::string name = saves ? saves->Data().shopName : "";
    saveBridge->NotifyShopCosmeticChanged(name, _signSelected, _floorSelected);
}

}  // namespace Zarnel2::UI
