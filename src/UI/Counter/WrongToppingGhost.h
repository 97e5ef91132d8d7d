// Shows, in blinking red, the toppings that a wrong cup is faulted for. It borrows the cup's own topping images, and
// gives them back their colour however it ends.
#pragma once

#include <list>

#include "Engine/Canvas/Image.h"
#include "Engine/Core/Guards.h"
#include "UI/Counter/CupLook.h"

namespace Zarnel2::UI {

class WrongToppingGhost {
public:
    explicit WrongToppingGhost(const CupLook& look) : _look(look) {}

    /// Without a sprite, the image keeps what it shows.
    void Borrow(const Ref<Image>& image, const Sprite* sprite);
    /// Fades in, blinks and fades out, on real time. Over at once when nothing was borrowed.
    Routine Play() const;

private:
    struct Loan {
        explicit Loan(Image& borrowed) : image(borrowed), color(borrowed, borrowed.color) {}

        Ref<Image> image;
        AtRest<Color> color;
    };

    void SetGhostAlpha(float alpha) const;

    const CupLook& _look;
    std::list<Loan> _loans;  // a guard cannot move
};

}  // namespace Zarnel2::UI
