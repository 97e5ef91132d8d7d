/*
 * Runs a customer's portrait, blink, tint, bubbles, patience bar and taps. `SetLook` and
 * `SetLookOf` both end in `ShowLook`, which compares the new look with the remembered one and
 * calls the separate setters only for a change. Those setters forget the remembered look, so that
 * one changed piecemeal is not mistaken for the one last asked for. The blink, the tint and the
 * shake of the head are routines on real time.
 */
#include "UI/Customers/CustomerView.h"

#include "Engine/Scene/Motion.h"
#include "UI/Customers/CustomerBlinkRoutine.h"

namespace Zarnel2::UI {

Ref<Node> CustomerView::CharacterRect() const {
    return figure ? figure : NodeOf(customerImage);
}

void CustomerView::SetLook(const CharacterLook& look) {
    // Otherwise a later `SetLookOf` that repeats its last request would count as answered,
    // although this look has replaced it.
    _lookAsked.reset();
    ShowLook(look);
}

// Patience shows the mood in every frame, and the catalogue is searched only for a mood or a face that is new.
void CustomerView::SetLookOf(const CharacterSpriteCatalogSO* catalog, std::string_view characterId,
                             Domain::CharacterVariant variant, Domain::CharacterEmotion emotion) {
    // `_look` is tested too, because the setters and `OnEnable` reset only that and leave
    // `_lookAsked` standing.
    const bool asked = _look && _lookAsked && _lookAsked->catalog == catalog &&
                       _lookAsked->characterId == characterId && _lookAsked->variant == variant &&
                       _lookAsked->emotion == emotion;
    if (asked) return;
    ShowLook(CharacterLook::Of(catalog, characterId, variant, emotion));
    _lookAsked = LookAsked{catalog, std::string(characterId), variant, emotion};
}

void CustomerView::ShowLook(const CharacterLook& look) {
    if (_look == look) return;  // starting the blink again would put it off again
    SetCharacterSpriteAndBlink(look.portrait, look.blink);
    SetHighlightSprite(look.highlight);
    SetTintSpritePosition(look.tintPosition);
    // This has to come last: each of the three setters above resets `_look`. Stored before them it
    // would be lost, and a call in every frame would start the blink anew each time.
    _look = look;
}

// A null sprite leaves the image alone but still becomes the base. A running blink then ends the
// next time it is about to shut the eyes.
void CustomerView::SetCharacterSprite(const Sprite* sprite) {
    if (customerImage && sprite) customerImage->sprite = sprite;
    _baseSpriteForBlink = sprite;
    _look.reset();
}

void CustomerView::SetHighlightSprite(const Sprite* sprite) {
    if (const Ref<Image> image = HighlightImage()) image->sprite = sprite;
    _look.reset();
}

void CustomerView::SetCharacterSpriteAndBlink(const Sprite* look, const Sprite* blink) {
    // The sprite goes first, as the blink is configured only if there is a base sprite.
    SetCharacterSprite(look);
    ConfigureCustomerBlink(blink);
}

void CustomerView::ConfigureCustomerBlink(const Sprite* blink) {
    StopCustomerBlink();
    // A maximum of 0 turns the blinking off. A minimum of 0 does not, since the routine raises it
    // to its own shortest wait.
    if (!_baseSpriteForBlink || blinkIntervalMaxSeconds <= 0 || blinkDurationMaxSeconds <= 0) return;
    const CustomerBlinkRoutine::Timing timing{blinkIntervalMinSeconds, blinkIntervalMaxSeconds, blinkDurationMinSeconds,
                                              blinkDurationMaxSeconds};
    // Reads the member at each call instead of copying the sprite, so the routine sees a portrait
    // that was changed after it started.
    const auto openEyes = [this] { return _baseSpriteForBlink; };
    _blinkRoutine = StartRoutine(CustomerBlinkRoutine::Run(customerImage, blink, openEyes, timing));
}

void CustomerView::StopCustomerBlink() {
    _blinkRoutine.Stop();
    // The blink may have been stopped with the eyes shut, so the open portrait is put back.
    SetCharacterSprite(_baseSpriteForBlink);
}

void CustomerView::SetTintSpritePosition(Vec2 position) {
    if (tintSpriteRoot) tintSpriteRoot->position = position;
    _look.reset();
}

void CustomerView::SetTintAlpha(float alpha) const {
    if (tintSpriteRoot) tintSpriteRoot->alpha = Clamp01(alpha);
}

void CustomerView::PlayIncorrectOrderTintFadeIn() {
    if (tintSpriteRoot) RestartRoutine(_tintRoutine, TintThenShakeHead());
}

void CustomerView::PlayTintFadeOut() {
    // Shares its handle with the fade in, so whichever starts later replaces the other and the two
    // do not both write the alpha.
    RestartRoutine(_tintRoutine, FadeTintTo(0));
}

void CustomerView::ShowReaction(bool success, int arrowIndex) const {
    HideOrderBubble();
    if (!expressionBubbleView) return;
    expressionBubbleView->GetNode().position = _bubbleOffset;
    expressionBubbleView->Show(success, arrowIndex);
}

void CustomerView::React(bool success, int arrowIndex) {
    if (!success) PlayIncorrectOrderTintFadeIn();
    ShowReaction(success, arrowIndex);
}

void CustomerView::FallSilent() {
    HideOrderBubble();
    HideReaction();
    HidePatience();
}

void CustomerView::HideReaction() const {
    if (expressionBubbleView) expressionBubbleView->Hide();
}

void CustomerView::UpdatePatience(int pp, int max) {
    SetPatienceVisible(true);
    const std::pair patience{pp, max};
    // Stores the new pair and compares the old one in a single step. Nothing is stored before the
    // first call, which therefore draws; a second 5 of 10 does not, but 5 of 12 does.
    if (std::exchange(_patienceDrawn, patience) != patience) DrawPatience(pp, max);
}

void CustomerView::DrawPatience(int pp, int max) {
    // The maximum is raised to at least 1, as in `PatienceRatio`, where a 0 would be divided by.
    if (patienceSlider) patienceSlider->Set(static_cast<float>(pp), static_cast<float>(std::max(1, max)));
    if (patienceFill && orderBubbleView) {
        patienceFill->color = orderBubbleView->GetPatienceColor(PatienceRatio(pp, max));
    }
}

void CustomerView::SetPatienceVisible(bool visible) {
    SetActive(NodeOf(patienceSlider), visible);
}

void CustomerView::SetSelected(bool selected) {
    SetActive(customerHighlight, selected);
    SetActive(bubbleHighlight, selected);
    if (orderBubbleView) orderBubbleView->SetSelectionHighlight(selected);
    if (!selected) ResetBubbleZoom();
}

void CustomerView::EnlargeBubble() const {
    if (const Ref<OrderBubbleZoom> zoom = BubbleZoom()) zoom->Enlarge();
}

void CustomerView::ResetBubbleZoom() const {
    if (const Ref<OrderBubbleZoom> zoom = BubbleZoom()) zoom->ResetZoom();
}

void CustomerView::BindClick(std::function<void()> action) {
    if (!selectButton) return;
    // The button gets a copy of the action, because the original is moved into the bubble's zoom
    // below. An empty action leaves an empty subscription in place of the previous one.
    _tap = action ? selectButton->OnClick.Subscribe(action) : Subscription();
    if (const Ref<OrderBubbleZoom> zoom = BubbleZoom()) {
        // Must be read before the move on the next line, after which the content of `action` is
        // unspecified.
        zoom->SuppressToggleOnClick = static_cast<bool>(action);
        zoom->OnClicked = std::move(action);
    }
}

void CustomerView::Clear() {
    StopCustomerBlink();
    if (const Ref<OrderBubbleZoom> zoom = BubbleZoom()) zoom->OnClicked = nullptr;
    HideReaction();
    GetNode().SetActive(false);
    ReturnToRest();
}

void CustomerView::Appear(const Sprite* look, const Sprite* highlight, Vec2 bubbleOffset) {
    GetNode().SetActive(true);
    GetNode().alpha = 1;
    // Kept for `ShowReaction`, which places the expression bubble by the same offset.
    _bubbleOffset = bubbleOffset;
    if (orderBubbleRoot) orderBubbleRoot->position = bubbleOffset;
    SetCharacterSprite(look);
    SetHighlightSprite(highlight);
    HideReaction();
    SetTintAlpha(0);
}

void CustomerView::ShowOrderBubble(const Domain::OrderBubbleData& bubble, int arrowIndex) const {
    SetActive(orderBubbleRoot, true);
    if (!orderBubbleView) return;
    orderBubbleView->Render(bubble);
    orderBubbleView->SetArrow(arrowIndex);
}

Routine CustomerView::FadeTintTo(float alpha) const {
    return FadeTo(tintSpriteRoot, Clamp01(alpha), Clock::Real, std::max(0.01f, incorrectOrderTintFadeInDuration));
}

Routine CustomerView::TintThenShakeHead() {
    // Starts from nothing, so that a repeated failure shows the whole fade again.
    SetTintAlpha(0);
    co_await FadeTintTo(incorrectOrderTintAlpha);
    if (incorrectOrderHeadShakeDegrees > 0) StartRoutine(ShakeHead());
}

Routine CustomerView::ShakeHead() const {
    constexpr float Swings = 4;
    const Ref<Node> head = CharacterRect();
    if (!head) co_return;
    const AtRest upright(*head, head->rotation);
    co_await Tween(Clock::Real, incorrectOrderHeadShakeDuration, [&](float f) {
        // Four full swings that end where they began. At 2 degrees the head is at +2 when f is
        // 1/16, at -2 when it is 3/16, and back at its saved rotation when f reaches 1.
        head->rotation = *upright + incorrectOrderHeadShakeDegrees * std::sin(f * Swings * 2 * Pi);
    });
}

// A customer may be cleared in mid-breath or mid-bounce, and those are not this view's routines to stop.
void CustomerView::ReturnToRest() const {
    if (orderBubbleRoot) orderBubbleRoot->scale = 1;
    if (const Ref<Node> character = CharacterRect()) {
        character->position = Vec2{0};
        character->scale = 1;
    }
}

}  // namespace Zarnel2::UI
