// Offers every locale in a drop-down list, as an alternative to the language screen.
#pragma once

#include "Engine/Canvas/Dropdown.h"

namespace Zarnel2::UI {

class LanguageDropdown : public Component {
public:
    /// When unset, the one on the same node.
    Ref<Dropdown> dropdown;

private:
    void OnStart() override;

    void ListLocales() const;
};

}  // namespace Zarnel2::UI
