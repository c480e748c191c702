#pragma once

#include "platform/core/engine.h"
#include "platform/render/atmosphere.h"

namespace Veldra {

/// How the world is drawn. Change a field at any time; the next picture follows it.
struct RenderSettings : System {
    /// The world is drawn this many pixels wide and high, never larger than the window. A height of 0 is the window's
    /// own size, and a window that no longer has these proportions keeps its own, at this height. The interface
    /// always has the window's resolution.
    Int2 resolution{0, 0};
    /// Above 1, detail and small things last farther.
    float lodBias = 1;
    /// How many of their finest levels the world's textures lose: the ground's grain and the shadow map.
    int textureMipLimit = 1;
    bool shadows = true;
    bool fog = true;
    int targetFrameRate = 60;
    /// The device's memory, as the host found it.
    int systemMemoryMb = 4096;

    /// What the sky gives.
    Atmosphere atmosphere;
    /// Used in its place while a scene lights itself.
    std::optional<Atmosphere> sceneAtmosphere;
};

}  // namespace Veldra
