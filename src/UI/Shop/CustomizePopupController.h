// The popup in which the player picks the shop's floor and sign.
#pragma once

#include "Runtime/Shell/GameSaveBridge.h"
#include "UI/Effects/GroupPopup.h"
#include "UI/Shop/ShopCosmeticCatalogSO.h"

namespace Zarnel2::UI {

struct CosmeticSlotRef {
    Ref<Button> button;
    /// Shown while this slot is the chosen one.
    Ref<Node> highlight;
};

class CustomizePopupController : public GroupPopup {
public:
    Ref<Button> backButton;
    /// Slot i stands for the catalogue's entry i.
    std::vector<CosmeticSlotRef> floorSlots, signSlots;
    std::shared_ptr<const ShopCosmeticCatalogSO> catalog;
    /// When unset, the first one in the scene.
    Ref<Runtime::GameSaveBridge> saveBridge;
    Ref<UIButtonClickSound> slotClickSound;

    void Show();
    void Hide(bool playClickSound) const;

private:
    void OnCreate() override;
    void OnEnable() override;

    void BindRow(const std::vector<CosmeticSlotRef>& row, int& selected);
    void RefreshFromRecord();
    void ShowSelection() const;
    void SaveSelection();

    int _floorSelected = 0;
    int _signSelected = 0;
};

}  // namespace Zarnel2::UI
