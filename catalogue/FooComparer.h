#pragma once
#include "catalogue/Skin.h"

#include <cstddef>
#include <cstdint>

// Equality of catalogue skins by `id` alone: two records with the same id are the same skin even
// when their titles or images differ. Also usable as the hash and equality of std containers.
// Despite its name, it compares skins by id.
struct FooComparer {
    bool Equals(const Skin& x, const Skin& y) const { return x.id == y.id; }
    int32_t GetHashCode(const Skin& obj) const {
        auto bits = static_cast<uint64_t>(obj.id);
        return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
    }

    bool operator()(const Skin& x, const Skin& y) const { return Equals(x, y); }
    std::size_t operator()(const Skin& obj) const { return static_cast<uint32_t>(GetHashCode(obj)); }
};
