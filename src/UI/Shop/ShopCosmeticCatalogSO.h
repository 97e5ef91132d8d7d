// The signs and floors that the player can choose from. A stored choice may be out of range, so every lookup clamps.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Services/Config.h"

namespace Zarnel2::UI {

struct ShopCosmeticCatalogSO {
    std::vector<const Sprite*> signStyleSprites;
    std::vector<const Sprite*> floorTileSprites;

    int SignStyleCount() const { return static_cast<int>(signStyleSprites.size()); }
    int FloorTileCount() const { return static_cast<int>(floorTileSprites.size()); }
    const Sprite* GetSignStyle(int index) const { return Nearest(signStyleSprites, index); }
    const Sprite* GetFloorTile(int index) const { return Nearest(floorTileSprites, index); }

    void Describe(ConfigFields& field) {
        field("signStyleSprites", signStyleSprites);
        field("floorTileSprites", floorTileSprites);
    }

private:
    static const Sprite* Nearest(const std::vector<const Sprite*>& sprites, int index) {
        if (sprites.empty()) return nullptr;
        return sprites[std::min(static_cast<std::size_t>(std::max(index, 0)), sprites.size() - 1)];
    }
};

}  // namespace Zarnel2::UI
