/*
 * Keeps an editable text field and the saved shop name in step. The record flows into the field
 * through ApplyRecord, on enabling and on each signal from the bridge or the flow. A finished edit
 * flows back through SaveName, which hands it to the bridge.
 */
#include "UI/Shop/ShopSignNameView.h"

#include "Engine/Core/Utf8.h"
#include "Engine/Scene/Scene.h"
#include "Runtime/Save/GameSaveService.h"

namespace Zarnel2::UI {
namespace {

/// Older records hold this where the player never chose a name.
constexpr std::string_view LegacyDefaultName = "Noodlewick";

}  // namespace

void ShopSignNameView::OnCreate() {
    Scene::FindIfUnset(flow);
    if (!signNameInput) return;
    if (maxCharacterCount > 0) signNameInput->characterLimit = maxCharacterCount;
    WhileAlive(signNameInput->OnEndEdit, [this](const std::string& name) { SaveName(name); });
}

void ShopSignNameView::OnEnable() {
    if (saveBridge) WhileEnabled(saveBridge->ShopDisplayDataChanged, [this] { ApplyRecord(); });
    if (flow) WhileEnabled(flow->OnChanged, [this] { ApplyRecord(); });
    ApplyRecord();
}

void ShopSignNameView::ApplyRecord() const {
    if (!signNameInput) return;
    const Ref<Runtime::GameSaveService> saves = Runtime::GameSaveService::Instance();
    if (!saves) return Show("", nameColorDefault, false);

    const std::string_view name = Utf8::Trimmed(saves->Data().shopName);
    // Without a bridge SaveName would do nothing and the field would stay unfilled, so the old
    // name is shown then.
    if (name == LegacyDefaultName && saveBridge) return SaveName("");  // which brings us back here
    Show(name, saves->Data().signStyleIndex > 0 ? nameColorNonDefaultSkin : nameColorDefault, true);
}

void ShopSignNameView::Show(std::string_view name, Color color, bool editable) const {
    TextField& field = *signNameInput;
    field.interactable = editable;
    field.readOnly = !editable;
    // A record change in the middle of an edit must not wipe what is being typed.
    if (!field.IsEditing()) field.SetText(name);
    field.SetTextColor(color);
}

void ShopSignNameView::SaveName(std::string_view name) const {
    const Ref<Runtime::GameSaveService> saves = Runtime::GameSaveService::Instance();
    if (!saveBridge || !saves) return;
    // The bridge takes all three values together, so the saved indices go along unchanged.
    saveBridge->NotifyShopCosmeticChanged(name, saves->Data().signStyleIndex, saves->Data().floorTileIndex);
}

}  // namespace Zarnel2::UI
