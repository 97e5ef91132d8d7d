// The shop's name on its sign, which the player edits in place.
#pragma once

#include "Engine/Canvas/TextField.h"
#include "Runtime/Flow/OrderFlowController.h"
#include "Runtime/Shell/GameSaveBridge.h"

namespace Zarnel2::UI {

class ShopSignNameView : public Component {
public:
    Ref<TextField> signNameInput;
    Ref<Runtime::GameSaveBridge> saveBridge;
    /// When unset, the first one in the scene.
    Ref<Runtime::OrderFlowController> flow;

    /// At 0 the field keeps its own limit.
    int maxCharacterCount = 0;
    Color nameColorDefault = Color::White();
    Color nameColorNonDefaultSkin{0.3764706f, 0.1764706f, 0, 0.8f};

private:
    void OnCreate() override;
    void OnEnable() override;

    void ApplyRecord() const;
    void Show(std::string_view name, Color color, bool editable) const;
    void SaveName(std::string_view name) const;
};

}  // namespace Zarnel2::UI
