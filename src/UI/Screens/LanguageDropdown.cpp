/*
 * Selects the starting locale, lists all locales by name and stores the player's pick. The options
 * keep the order of Locales(), so an option's value is its locale's index.
 */
#include "UI/Screens/LanguageDropdown.h"

#include "UI/Screens/LanguageChoice.h"

namespace Zarnel2::UI {

void LanguageDropdown::OnStart() {
    if (!dropdown) dropdown = GetNode().Get<Dropdown>();
    if (!dropdown) return;
    // Comes before the listing, which presets the selected locale.
    LanguageChoice::SelectAtStart();
    ListLocales();
    WhileAlive(dropdown->OnValueChanged, [](int value) {
        const auto index = static_cast<std::size_t>(value);
        // A negative value turns into a huge index and fails this test.
        if (index < Localization::Locales().size()) LanguageChoice::SelectAndRemember(Localization::Locales()[index]);
    });
}

void LanguageDropdown::ListLocales() const {
    std::vector<std::string> names;
    for (const Locale& locale : Localization::Locales()) names.push_back(locale.name);
    dropdown->SetOptions(std::move(names));
    // The distance between the two addresses is the index, which holds only while Selected()
    // refers into Locales().
    dropdown->SetValueWithoutNotify(static_cast<int>(&Localization::Selected() - Localization::Locales().data()));
}

}  // namespace Zarnel2::UI
