/*
 * Adds a point light to the frame unless daylight drowns it, it is too far away or its sphere
 * misses the view, fading and flickering it on the way.
 */
#include "platform/render/light.h"

namespace Veldra {

VELDRA_TYPE(Light);

void Light::Describe(Schema<Light>& schema) {
    schema.Field(VELDRA_MEMBER(Light, color));
    schema.Field(VELDRA_MEMBER(Light, intensity));
    schema.Field(VELDRA_MEMBER(Light, range));
    schema.Field(VELDRA_MEMBER(Light, flicker));
}

void Light::Contribute(Frame& frame, const Frustum& frustum) {
    constexpr float FadeStart = 50, FadeEnd = 70;
    // Lamps cost every pixel some time, and would not show under a high sun anyway.
    constexpr float BrightDaylight = 1.05f;
    const Atmosphere& air = frame.atmosphere;
    if (air.ambientSky.g + air.light.g > BrightDaylight && air.towardsSun.y > 0.3f) return;

    const Vec3 position = Owner().Position();
    // Fades out with distance: at 60 metres half the light is left, and from 70 the light is
    // skipped.
    const float nearness = 1 - InverseLerp(FadeStart, FadeEnd, Distance(position, frame.view.position));
    if (nearness <= 0 || range <= 0 || !frustum.Touches(position, range)) return;
    // The handle's index shifts the time, so that lamps side by side do not flicker in step.
    const float phase = frame.time + static_cast<float>(GetHandle().index % 64);
    // Stays within 0.3 either way, so full flicker keeps the light between 0.7 and 1.3 times its
    // strength.
    const float waver = 0.2f * std::sin(phase * 11) * std::sin(phase * 4.3f) + 0.1f * std::sin(phase * 23);
    frame.lights.push_back({position, range, color * (intensity * nearness * (1 + flicker * waver))});
}

}  // namespace Veldra
