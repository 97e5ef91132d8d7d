// Puts the saved sign and floor on the shop.
#pragma once

#include "Engine/Canvas/Image.h"
#include "Runtime/Shell/GameSaveBridge.h"
#include "UI/Shop/ShopCosmeticCatalogSO.h"

namespace Zarnel2::UI {

class ShopCosmeticView : public Component {
public:
    Ref<Image> signStyleImage;
    Ref<Image> floorTileImage;
    std::shared_ptr<const ShopCosmeticCatalogSO> catalog;
    Ref<Runtime::GameSaveBridge> saveBridge;

    void Apply() const;

private:
    void OnEnable() override;
    void OnStart() override { Apply(); }
};

}  // namespace Zarnel2::UI
