#include "Engine/Canvas/EffectPlayer.h"

#include "Engine/Core/Ease.h"
#include "Engine/Core/Time.h"

namespace Zarnel2::inline Engine {

void EffectPlayer::OnUpdate() {
    if (_age) *_age += Time::Delta(Clock::Game);
}

// A particle is a function of its number and the effect's age, so there is nothing to store.
void EffectPlayer::Draw(const DrawItem& placed, DrawList& list) const {
    if (!_age || !particle || particlesPerSecond <= 0) return;
    const Rect area = placed.rect;
    const float alpha = placed.color.a;
    DrawItem item = placed;
    item.content = SpriteDraw{particle};
    for (int number = static_cast<int>(*_age * particlesPerSecond); number >= 0; --number) {
        const float life = (*_age - static_cast<float>(number) / particlesPerSecond) / lifetime;
        if (life >= 1) break;
        // Steps of the golden ratio spread out evenly without ever looking regular.
        const float across = std::fmod(0.5f + static_cast<float>(number) * std::numbers::phi_v<float>, 1.0f);
        item.rect =
            Rect::Around(area.PointAt({across, Ease::Out(life)}), particle->size * Lerp(startScale, endScale, life));
        item.color.a = alpha * std::sin(life * Pi);
        list.items.push_back(item);
    }
}

}  // namespace Zarnel2::inline Engine
