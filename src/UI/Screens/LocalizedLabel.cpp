/*
 * Fills a label with the text of its key, on enabling and on each change of language while
 * enabled.
 */
#include "UI/Screens/LocalizedLabel.h"

#include "Engine/Scene/Node.h"
#include "Engine/Services/Localization.h"

namespace Zarnel2::UI {

void ShowLocalized(const Ref<Label>& label, std::string_view key) {
    const std::string* text = Localization::Find(key);
    if (label && text) label->SetText(*text);
}

void LocalizedLabel::OnEnable() {
    if (!label) label = GetNode().Get<Label>();
    WhileEnabled(Localization::OnLocaleChanged(), [this] { ShowLocalized(label, key); });
    // The language may have changed while the component was disabled and not listening.
    ShowLocalized(label, key);
}

}  // namespace Zarnel2::UI
