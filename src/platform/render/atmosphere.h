#pragma once

#include "platform/core/math.h"

namespace Veldra {

class Model;

/// The light and the air of the world at one moment. A `Sky` keeps it up to date; without one it is a clear day.
struct Atmosphere {
    Color zenith{0.27f, 0.55f, 0.87f};
    /// Also the colour of the fog.
    Color horizon{0.75f, 0.87f, 0.94f};
    /// What the horizon turns to around the sun.
    Color sunGlow{0.9f, 0.94f, 0.95f};
    /// The light that falls on faces turned up, and on those turned down.
    Color ambientSky{0.62f, 0.66f, 0.74f}, ambientGround{0.5f, 0.46f, 0.42f};
    /// The sun's light by day, the moon's by night.
    Color light{0.56f, 0.5f, 0.38f};
    Vec3 towardsLight = Normalized(Vec3(-0.45f, 0.75f, -0.5f));
    Vec3 towardsSun = towardsLight;
    /// About half of what lies 1 / fogDensity metres away shows.
    float fogDensity = 0.0018f;

    /// These run from 0 to 1.
    float sunVisibility = 0, moonVisibility = 0, starVisibility = 0, cloudCover = 0, rain = 0;
    /// Multiplies the sway of plants.
    float wind = 1;
    Color cloudLight, cloudShade;
    const Model* cloud = nullptr;

    bool operator==(const Atmosphere&) const = default;
};

}  // namespace Veldra
