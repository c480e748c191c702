#pragma once

#include <cstdint>
#include <initializer_list>

#include "platform/content/codecs.h"

namespace Veldra {

/// What sort of thing an object is, for rays, overlaps and collisions to pick from.
enum class Layer {
    Default,
    IgnoreRaycast,
    Terrain,
    Water,
    Player,
    Enemy,
    Pet,
    Building,
    Pickup,
    Projectile,
    Debris,
    Zone
};

/// A set of layers. In content, a list of their names.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(Layer layer) : bits(1u << static_cast<int>(layer)) {}
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers) bits |= LayerMask(layer).bits;
    }

    static constexpr LayerMask All() { return FromBits(~0u); }
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.bits = bits;
        return mask;
    }

    constexpr bool Contains(Layer layer) const { return (bits & LayerMask(layer).bits) != 0; }
    constexpr LayerMask With(LayerMask other) const { return FromBits(bits | other.bits); }
    constexpr LayerMask Without(LayerMask other) const { return FromBits(bits & ~other.bits); }
    bool operator==(const LayerMask&) const = default;

private:
    uint32_t bits = 0;
};

template <>
struct Codec<LayerMask> {
    static void Read(Reader& reader, const Json& json, LayerMask& mask) {
        std::vector<Layer> layers;
        reader.Read(json, layers);
        mask = {};
        for (const Layer layer : layers) mask = mask.With(layer);
    }
};

}  // namespace Veldra
