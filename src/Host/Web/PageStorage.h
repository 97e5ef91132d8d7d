// Preferences in the browser's local storage, each under its own key. The page reads and deletes only the keys that
// are the game's, since the rest of the site keeps its own keys in the same place.
#pragma once

#include "Engine/Services/Preferences.h"
#include "Host/Web/Js.h"

namespace Zarnel2::Web {

class PageStorage : public PreferenceStorage {
public:
    explicit PageStorage(Js storage) : _storage(std::move(storage)) {}

    PreferenceValues Load() override;
    /// Writes only what has changed.
    void Store(const PreferenceValues& values) override;

private:
    Js ChangesTo(const PreferenceValues& values) const;

    Js _storage;
    PreferenceValues _stored;
};

}  // namespace Zarnel2::Web
