#pragma once

#include <cstdint>
#include <iterator>
#include <utility>
#include <vector>

#include "platform/core/math.h"

namespace Veldra {

/// A small generator (PCG) that gives the same numbers on every machine, which the standard distributions do not.
class Rng {
public:
    explicit Rng(uint64_t seed = 0);

    uint32_t Next();
    /// In [0, 1).
    float Value();
    /// In [low, high); `low` when the range is empty.
    int Range(int low, int high);
    float Range(float low, float high);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// One of the elements; there must be at least one.
    template <class List>
    decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

    /// One of the elements, each as likely as its weight; or none, as likely as `weightOfNone`.
    template <class T>
    const T* PickWeighted(const std::vector<T>& list, float T::* weight, float weightOfNone = 0) {
        if (list.empty()) return nullptr;
        float total = 0;
        for (const T& element : list) total += element.*weight;
        const float drawn = Value() * (total + weightOfNone);
        float sum = 0;
        for (const T& element : list) {
            sum += element.*weight;
            if (drawn <= sum) return &element;
        }
        return nullptr;
    }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

private:
    uint64_t state = 0;
};

/// The running engine's generator: the game's one source of chance.
Rng& Random();

}  // namespace Veldra
