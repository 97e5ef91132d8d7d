// A stream of particles that rise through the node's rectangle, swelling and fading, on game time.
#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Node.h"

namespace Zarnel2::inline Engine {

class EffectPlayer : public Graphic {
public:
    const Sprite* particle = nullptr;
    float particlesPerSecond = 8;
    float lifetime = 0.9f;
    float startScale = 0.5f;
    float endScale = 1;

    void Play() { _age = 0; }
    /// The particles in the air go with it.
    void Stop() { _age.reset(); }
    bool IsPlaying() const { return _age.has_value(); }

    void Draw(const DrawItem& placed, DrawList& list) const override;

private:
    void OnUpdate() override;

    std::optional<float> _age;
};

}  // namespace Zarnel2::inline Engine
