// What a customer in the queue and one on the bench have in common: the portrait, the two bubbles, the patience bar
// and the tap. A view holds no game state, and skips whatever its template lacks.
#pragma once

#include <optional>
#include <utility>

#include "Engine/Canvas/Controls.h"
#include "Orders/OrderBubbleView.h"
#include "Orders/OrderBubbleZoom.h"
#include "UI/Customers/CharacterSpriteCatalogSO.h"
#include "UI/Customers/ExpressionBubbleView.h"

namespace Zarnel2::UI {

class CustomerView : public Component {
public:
    Ref<Image> customerImage;
    /// Holds the portrait with its outline and tint, so that they move as one. It rests upright, at the origin and at
    /// scale 1. Without one, the portrait moves alone.
    Ref<Node> figure;
    Ref<Button> selectButton;

    Ref<Node> tintSpriteRoot;
    /// Also the time it takes to fade out.
    float incorrectOrderTintFadeInDuration = 0.25f;
    float incorrectOrderTintAlpha = 0.35f;
    float incorrectOrderHeadShakeDegrees = 2;
    float incorrectOrderHeadShakeDuration = 0.3f;

    float blinkIntervalMinSeconds = 3, blinkIntervalMaxSeconds = 5;
    float blinkDurationMinSeconds = 0.12f, blinkDurationMaxSeconds = 0.18f;

    /// Carries the OrderBubbleZoom.
    Ref<Node> orderBubbleRoot;
    Ref<OrderBubbleView> orderBubbleView;
    Ref<ExpressionBubbleView> expressionBubbleView;
    Ref<Slider> patienceSlider;
    Ref<Image> patienceFill;
    /// The outlines of a selected customer. The first carries an image.
    Ref<Node> customerHighlight, bubbleHighlight;

    Ref<OrderBubbleView> BubbleView() const { return orderBubbleView; }
    Ref<ExpressionBubbleView> ExpressionBubble() const { return expressionBubbleView; }
    Ref<Node> BubbleRoot() const { return orderBubbleRoot; }
    /// What breathes, sways and bounces.
    Ref<Node> CharacterRect() const;

    /// Portrait, blink, outline and tint position together. It allocates nothing, and does nothing for the look that
    /// is shown already, so that it may be called in every frame without putting the next blink off.
    void SetLook(const CharacterLook& look);
    /// The same for the look that `catalog` gives this character in this pose and mood. It looks that up only when one
    /// of them differs from the last call's, or when the look has been set otherwise since.
    void SetLookOf(const CharacterSpriteCatalogSO* catalog, std::string_view characterId,
                   Domain::CharacterVariant variant, Domain::CharacterEmotion emotion);
    /// Null leaves the portrait as it is.
    void SetCharacterSprite(const Sprite* sprite);
    virtual void SetHighlightSprite(const Sprite* sprite);
    void SetCharacterSpriteAndBlink(const Sprite* look, const Sprite* blink);
    /// Every call starts the wait for the next blink anew.
    void ConfigureCustomerBlink(const Sprite* blink);
    void StopCustomerBlink();

    void SetTintSpritePosition(Vec2 position);
    void SetTintAlpha(float alpha) const;
    /// Ends in a shake of the head.
    void PlayIncorrectOrderTintFadeIn();
    void PlayTintFadeOut();

    void HideOrderBubble() const { SetActive(orderBubbleRoot, false); }
    /// In place of the order bubble.
    void ShowReaction(bool success, int arrowIndex) const;
    /// The same, with the tint and the shake of the head for a failure.
    void React(bool success, int arrowIndex);
    /// Hides both bubbles and the patience bar.
    void FallSilent();
    bool IsReacting() const { return expressionBubbleView && expressionBubbleView->IsShowing(); }

    /// Shows the bar, which is drawn again only for a patience that it does not show already.
    void UpdatePatience(int pp, int max);
    virtual void SetPatienceVisible(bool visible);
    void HidePatience() { SetPatienceVisible(false); }

    virtual void SetSelected(bool selected);
    void EnlargeBubble() const;
    void ResetBubbleZoom() const;

    /// For a tap on the customer or on the bubble. With no action bound, a tap on the bubble zooms it.
    void BindClick(std::function<void()> action);
    /// Deactivates the view, and leaves it at rest for its next customer.
    virtual void Clear();

protected:
    static float PatienceRatio(int pp, int max) {
        return static_cast<float>(pp) / static_cast<float>(std::max(1, max));
    }

    /// Nothing but this draws the bar.
    virtual void DrawPatience(int pp, int max);
    /// Activates the view with a fresh face: no tint and no reaction.
    void Appear(const Sprite* look, const Sprite* highlight, Vec2 bubbleOffset);
    void ShowOrderBubble(const Domain::OrderBubbleData& bubble, int arrowIndex) const;
    Ref<OrderBubbleZoom> BubbleZoom() const {
        return orderBubbleRoot ? orderBubbleRoot->Get<OrderBubbleZoom>() : nullptr;
    }
    Ref<Image> HighlightImage() const { return customerHighlight ? customerHighlight->Get<Image>() : nullptr; }

private:
    void OnEnable() override { _look.reset(); }  // whatever was set while it slept started no blink
    void OnDisable() override { StopCustomerBlink(); }

    void ShowLook(const CharacterLook& look);
    void HideReaction() const;
    Routine FadeTintTo(float alpha) const;
    Routine TintThenShakeHead();
    Routine ShakeHead() const;
    void ReturnToRest() const;

    Vec2 _bubbleOffset{0};
    /// The look of the last `SetLook`, until any part of it is set otherwise.
    std::optional<CharacterLook> _look;
    /// What the last `SetLookOf` asked for, as long as `_look` is the look that it found.
    struct LookAsked {
        const CharacterSpriteCatalogSO* catalog;
        std::string characterId;
        Domain::CharacterVariant variant;
        Domain::CharacterEmotion emotion;
    };
    std::optional<LookAsked> _lookAsked;
    std::optional<std::pair<int, int>> _patienceDrawn;  // points and maximum
    const Sprite* _baseSpriteForBlink = nullptr;
    RoutineHandle _blinkRoutine, _tintRoutine;
    Subscription _tap;
};

}  // namespace Zarnel2::UI
