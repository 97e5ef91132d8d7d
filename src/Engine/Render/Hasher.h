// 64-bit FNV-1a; std::hash has only 32 bits in the browser.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace Zarnel2::inline Engine {

class Hasher {
public:
    // Successive calls run together: "ab" then "c" hashes like "abc". The cast stops bytes above
    // 127 from being sign-extended where char is signed.
    Hasher& Add(std::string_view bytes) {
        for (const char byte : bytes) _hash = (_hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
        return *this;
    }
    // Hashes the bits, so 0 and -0 differ although they compare equal.
    Hasher& Add(std::initializer_list<float> numbers) {
        return Add({reinterpret_cast<const char*>(numbers.begin()), numbers.size() * sizeof(float)});
    }
    std::uint64_t Result() const { return _hash; }

private:
    std::uint64_t _hash = 0xcbf29ce484222325;
};

}  // namespace Zarnel2::inline Engine
