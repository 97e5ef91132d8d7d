/*
 * Keeps `_stored` as a copy of what the page holds, so that Store can send just the differences,
 * in a single write. Load fills that copy and so belongs before the first Store, which could not
 * otherwise tell which old keys have gone.
 */
#include "Host/Web/PageStorage.h"

#include <fmt/format.h>

namespace Zarnel2::Web {
namespace {

const PreferenceValues::mapped_type* Find(const PreferenceValues& values, const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

}  // namespace

PreferenceValues PageStorage::Load() {
    for (const Js& entry : emscripten::vecFromJSArray<Js>(_storage.call<Js>("read"))) {
        const Js value = entry[1];
        auto& into = _stored[entry[0].as<std::string>()];
        if (value.isString()) {
            into = value.as<std::string>();
        } else {
            into = value.as<int>();
        }
    }
    return _stored;
}

void PageStorage::Store(const PreferenceValues& values) {
    const Js problem = _storage.call<Js>("write", ChangesTo(values));
    if (problem.isString()) throw StorageError(problem.as<std::string>());
    // Reached only when the write succeeded; after a failure the same changes are sent again by
    // the next Store.
    _stored = values;
}

std::string PageStorage::KeepAside(std::string_view key, std::string_view text) {
    const PreferenceValues::mapped_type value{std::string(text)};
    for (int number = 1;; ++number) {
        const std::string aside = fmt::format("{}.damaged-{}", key, number);
        const auto* taken = Find(_keptAside, aside);
        if (!taken) taken = Find(_stored, aside);
        if (taken && *taken == value) return aside;  // kept by an earlier run, which saved nothing over it
        // Another text has this name: if damaged-1 is taken, damaged-2 is tried.
        if (taken) continue;
        Js change = Js::object();
        change.set(aside, std::string(text));
        const Js problem = _storage.call<Js>("write", change);
        if (problem.isString()) throw StorageError(problem.as<std::string>());
        // Were it put in `_stored`, the next Store would find it missing from its values and send
        // null for it.
        _keptAside.emplace(aside, value);
        return aside;
    }
}

// With {a: 1, b: 2} stored and {a: 1, c: 3} given, the result is {b: null, c: 3}: null marks a key
// that has gone, and what is unchanged is left out.
Js PageStorage::ChangesTo(const PreferenceValues& values) const {
    Js changes = Js::object();
    for (const auto& [key, value] : _stored) {
        if (!values.contains(key)) changes.set(key, Js::null());
    }
    for (const auto& [key, value] : values) {
        const auto old = _stored.find(key);
        if (old != _stored.end() && old->second == value) continue;
        changes.set(key, std::visit([](const auto& it) { return Js(it); }, value));
    }
    return changes;
}

}  // namespace Zarnel2::Web
