/*
 * Waits until a level in the range has an order in the queue and a notice not yet shown, then
 * fades the notice in, holds it and fades it out. One endless routine, started on enabling, plays
 * the notices one after another. A stored flag for each level keeps its notice from coming back.
 * While a notice is up, a change of language fills it anew, and completing its level cuts it
 * short.
 */
#include "UI/Hints/EmotionRolloutHintView.h"

#include "Engine/Core/ShortText.h"
#include "Engine/Scene/Motion.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Services/Localization.h"
#include "Engine/Services/Preferences.h"
#include "Runtime/Generation/BubbleWording.h"

namespace Zarnel2::UI {
namespace {

ShortText PreferenceKey(int level) {
    return ShortText("zarn_emotion_rollout_hint_{}", level);
}

/// Sized to its text, so that a row can stand it beside the rest.
void ShowWord(Label& label, std::string_view key) {
    label.SetText(Localization::Get(key));
    label.GetNode().size.x = label.PreferredWidth();
}

}  // namespace

bool EmotionRolloutHintView::HasShownHint(int level) {
    return Preferences::GetInt(PreferenceKey(level)) == 1;
}

void EmotionRolloutHintView::SetShownHint(int level) {
    Preferences::SetInt(PreferenceKey(level), 1);
    Preferences::Save();
}

std::string EmotionRolloutHintView::HintKey(int level) {
    return fmt::format("emotion_rollout_hint_{}", level);
}

void EmotionRolloutHintView::OnCreate() {
    if (!root) root = GetNode();
    if (!hintText) hintText = GetNode().GetInChildren<Label>();
    if (hintText) hintText->style.markup = true;
    root->alpha = 0;
    root->SetTouchable(false);
}

void EmotionRolloutHintView::OnEnable() {
    Scene::FindIfUnset(flow);
    Scene::FindIfUnset(queue);
    StartRoutine(WatchHintRoutine());
}

bool EmotionRolloutHintView::IsHintDue() const {
    if (!flow || !queue || !root) return false;
    const int level = flow->CurrentLevel();
    // The queue must hold an order, so that the notice has something on screen to explain.
    return level >= FirstLevel && level <= LastLevel && !HasShownHint(level) && queue->GetSlotCountWithOrder() > 0;
}

void EmotionRolloutHintView::ShowTextOf(int level) const {
    // A text left empty in a translation would show an empty banner, with nothing to tell of the gap.
    const std::string key = HintKey(level);
    const std::string_view text = Localization::Get(key);
    if (hintText) hintText->SetText(text.empty() ? key : text);
}

void EmotionRolloutHintView::ShowFeelingsOf(int level) const {
    using Runtime::BubbleWording;
    std::vector<std::string_view> taught;
    for (const SeasoningMaterialEntry& pill : seasoningPills) {
        if (BubbleWording::IsEmotionAllowedForLevel(pill.seasoningId, level)) taught.push_back(pill.seasoningId);
    }
    // Rows fill from the top in the order of the pills. With two feelings taught and four rows,
    // rows 0 and 1 show and rows 2 and 3 are hidden; feelings beyond the last row are left out.
    for (std::size_t i = 0; i < feelingRows.size(); ++i) {
        const FeelingRow& row = feelingRows[i];
        const bool shown = i < taught.size() && row.root && row.pill && row.feeling && row.flavour;
        if (row.root) row.root->SetActive(shown);
        if (!shown) continue;
        row.pill->sprite = FindSeasoningMaterial(seasoningPills, taught[i]);
        ShowWord(*row.feeling, BubbleWording::RollEmotionKeyword(taught[i]));
        // Has to follow ShowWord, which has just sized the label: a word 100 wide gets a pill of
        // 126 with the default padding.
        row.pill->GetNode().size.x = row.feeling->GetNode().size.x + pillPadding;
        ShowWord(*row.flavour, BubbleWording::RollFlavorName(taught[i]));
    }
}

Routine EmotionRolloutHintView::WatchHintRoutine() {
    // When play is entered, the saved level is applied only after this has been enabled.
    co_await NextFrame();
    for (;;) {
        co_await WaitUntil([this] { return IsHintDue(); });
        // Returns only once the level is marked as shown. Without that mark the wait above would
        // end at once and the same notice would play again.
        co_await PlayHintForLevel(flow->CurrentLevel());
    }
}

Routine EmotionRolloutHintView::PlayHintForLevel(int level) {
    root->SetActive(true);
    const auto translate = [this, level] {
        ShowTextOf(level);
        ShowFeelingsOf(level);
    };
    translate();
    const Subscription language = Localization::OnLocaleChanged().Subscribe(translate);
    const AtRest invisible(*root, root->alpha);
    bool levelCompleted = false;
    // Completing any other level leaves the notice up.
    const Subscription completion =
        flow->OnLevelCompleted.Subscribe([&](int completed) { levelCompleted |= completed == level; });

    const double start = Time::Now(Clock::Real);
    // With the defaults the loop lasts 60.2 s. Alpha is 0.25 after 0.05 s, reaches 1 at 0.2 s and
    // is clamped there. The floor of 0.01 keeps a fade of zero seconds from dividing by zero.
    for (float shown = 0; shown < fadeSeconds + holdSeconds && !levelCompleted;) {
        if (root) root->alpha = Clamp01(shown / std::max(0.01f, fadeSeconds));
        co_await NextFrame();
        shown = static_cast<float>(Time::Now(Clock::Real) - start);
    }
    co_await FadeTo(root, 0, Clock::Real, fadeSeconds);
    // Marked only after the fade out, so a notice whose routine stops earlier is still due.
    SetShownHint(level);
}

}  // namespace Zarnel2::UI
