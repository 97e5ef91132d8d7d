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
    /// Under a key of the game's own beside it, "zarn_save.damaged-1" say, unless one of them holds the same text
    /// already.
    std::string KeepAside(std::string_view key, std::string_view text) override;

private:
    Js ChangesTo(const PreferenceValues& values) const;

    Js _storage;
    PreferenceValues _stored;
    PreferenceValues _keptAside;  // in this run, and so not among `_stored`
};

}  // namespace Zarnel2::Web
