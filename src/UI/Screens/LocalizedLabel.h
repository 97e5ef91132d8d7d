// Keeps a label in the player's language.
#pragma once

#include <string>

#include "Engine/Canvas/Label.h"

namespace Zarnel2::UI {

/// A key that no table has leaves the label as it is.
void ShowLocalized(const Ref<Label>& label, std::string_view key);

class LocalizedLabel : public Component {
public:
    std::string key;
    /// When unset, the one on the same node.
    Ref<Label> label;

private:
    void OnEnable() override;
};

}  // namespace Zarnel2::UI
