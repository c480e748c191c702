#pragma once

#include "platform/core/engine.h"
#include "platform/render/atmosphere.h"

namespace Veldra {

/// How the world is drawn. Change a field at any time; the next picture follows it.
struct RenderSettings : System {
    /// The world is drawn this many pixels high, in the window's proportions and never larger than it. 0 is the
    /// window's own height. The interface always has the window's resolution.
    int resolutionHeight = 0;
    /// Above 1, detail and small things last farther.
    float lodBias = 1;
    /// How many times the resolution of pictures is halved.
    int textureMipLimit = 0;
    bool shadows = true;
    bool fog = true;
    int targetFrameRate = 60;
    /// The device's memory, as the host found it.
    int systemMemoryMb = 4096;

    Atmosphere atmosphere;
};

}  // namespace Veldra
