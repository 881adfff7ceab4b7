#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one random generator of a run; seedable so runs can be replayed.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    // An integer in [a, b); a when the range is empty.
    int range(int a, int b) {
        if (b <= a) return a;
        return std::uniform_int_distribution<int>(a, b - 1)(gen_);
    }
    // A real in [a, b].
    float range(float a, float b) {
        if (b <= a) return a;
        float u = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
        return a + (b - a) * u;
    }

private:
    std::mt19937 gen_;
};

}  // namespace engine
