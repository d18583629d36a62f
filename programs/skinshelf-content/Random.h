#pragma once
// A small seeded generator (splitmix64) whose output depends on the seed alone: the standard
// library's distributions may differ between library versions, so the catalogue draws through
// this class only and the same seed always paints the same bytes.
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace content {

class Random {
public:
    explicit Random(uint64_t seed) : _state(seed) {}

    uint64_t Next() {
        uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [lo, hi], both included.
    int Range(int lo, int hi) { return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    // In [0, 1).
    float Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
    bool Chance(float probability) { return Unit() < probability; }

    template <class T> const T& Pick(std::span<const T> items) { return items[Next() % items.size()]; }
    template <class T> const T& Pick(const std::vector<T>& items) { return items[Next() % items.size()]; }
    template <class T> T Pick(std::initializer_list<T> items) { return items.begin()[Next() % items.size()]; }

    // A generator of its own for one named thing, so that adding or changing one skin leaves the
    // others as they were.
    static Random For(uint64_t seed, std::string_view name) {
        uint64_t h = 1469598103934665603ull ^ seed;
        for (unsigned char c : name) {
            h ^= c;
            h *= 1099511628211ull;
        }
        Random r(h);
        r.Next();
        return r;
    }

private:
    uint64_t _state;
};

} // namespace content
