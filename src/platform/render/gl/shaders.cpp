/*
 * Holds the GLSL for drawing the world, and builds a program from it the first time a shader is
 * used with a given set of options. What all programs share for a picture, such as the camera,
 * light, fog and lamps, travels in one uniform block that is uploaded whole and stays in force
 * until the next upload. It therefore has to be set again whenever the projection changes. Options
 * become preprocessor macros in front of both stages, so each combination is a program of its own
 * that pays only for what it uses.
 */
#include "platform/render/gl/shaders.h"

#include <string>

#include <fmt/format.h>

namespace Veldra {
namespace {

/// Mirrors the uniform block of the same name.
struct alignas(16) Scene {
    // The order and types must match the GLSL block exactly, as the bytes are copied over as they
    // are.
    Mat4 worldToClip, worldToShadowMap;
    // Under std140 a vec3 starts on a multiple of 16 bytes, so each is held here as a Vec4 whose
    // last component the shaders do not see.
    Vec4 eye, towardsLight, towardsSun, lightColor, ambientSky, ambientGround, zenith, horizon, sunGlow;
    Vec4 cloudLight, cloudShade;
    // The fourth component of a place is 1 / range², which spares the shader a division. The GLSL
    // arrays have a fixed length of 4, which must stay equal to MostLights.
    std::array<Vec4, Frame::MostLights> lampPlaces, lampColors;
    // These three and the lamp count fill one 16-byte slot together.
    float time, fogDensity, wind;
    /// How many of the lamps are lit: each costs every pixel of a lit mesh.
    int32_t lampCount;
};

// Goes into both stages of every program. Haze leans towards the sun's glow: facing the sun gives
// 1, at right angles 0.4 cubed, or 0.064. SkyColor blends from horizon to zenith by the fourth
// power, so the haze stays low. Fog thickens faster than distance: at 2.1 / density the exponent
// is 2.1 * 2.6 = 5.46, which hides about 98%, and the renderer stops drawing there.
constexpr std::string_view Common = R"(
layout(std140) uniform Scene {
    mat4 worldToClip, worldToShadowMap;
    vec3 eye, towardsLight, towardsSun, lightColor, ambientSky, ambientGround, zenith, horizon, sunGlow;
    vec3 cloudLight, cloudShade;
    vec4 lampPlaces[4], lampColors[4];
    float time, fogDensity, wind;
    int lampCount;
};

vec3 Haze(vec3 direction) {
    float nearSun = max(dot(direction, towardsSun) * 0.6 + 0.4, 0.0);
    return mix(horizon, sunGlow, nearSun * nearSun * nearSun);
}

vec3 SkyColor(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    return mix(zenith, Haze(direction), low * low);
}

float FogAmount(float metres) {
    float depth = metres * fogDensity;
    return 1.0 - exp2(-depth * (0.5 + depth));
}
)";

// The locations must match those set up in GpuMesh's constructor; the placement takes 4, 5 and 6.
// It holds rows, so the vector stands on its left. The gust's phase depends on where a vertex is,
// so that neighbours do not sway in step, and a sway of 0 keeps it still. The tiny addition keeps
// a zero normal from being divided by zero.
constexpr std::string_view MeshInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 colorAndGlow;
layout(location = 3) in vec2 tintedAndSway;
layout(location = 4) in mat3x4 placement;
layout(location = 7) in vec4 tint;

vec3 WorldPosition() {
    vec3 world = vec4(position, 1.0) * placement;
    float gust = sin(time * 1.7 + world.x * 0.35 + world.z * 0.23);
    return world + vec3(0.8, 0.0, 0.5) * (gust * wind * tintedAndSway.y);
}

vec3 WorldNormal() {
    return normalize(vec4(normal, 0.0) * placement + 1e-9);
}
)";

// Most of the lighting is done per vertex, and flat outputs give a triangle one value throughout,
// which makes the facets. A glow of 1 sets the ambient light to white, takes the sun away and
// halves the fog. The small offset in the distance avoids dividing by zero at the eye. Nearness
// falls to 0 at about 33 metres, where the ground's grain ends. Outputs under a macro must appear
// under the same one in the fragment stage.
constexpr std::string_view LitVertex = R"(
COLOR_MODE out vec4 albedo;
flat out vec3 ambient;
flat out float sunlit;
out vec4 fog;
#if SHADOWS
out vec3 shadowPoint;
#endif
#if POINT_LIGHTS
out vec3 point;
flat out vec3 facing;
#endif
#if GRAIN
out vec3 groundAndNearness;
#endif

void main() {
    vec3 world = WorldPosition(), n = WorldNormal();
    float glow = colorAndGlow.a;
    gl_Position = worldToClip * vec4(world, 1.0);
    albedo = vec4(colorAndGlow.rgb * mix(vec3(1.0), tint.rgb, tintedAndSway.x), tint.a);
    // A little of the light wraps around, so that faces in the shade still differ.
    float towards = dot(n, towardsLight);
    ambient = mix(ambientGround, ambientSky, n.y * 0.5 + 0.5) * (1.03 + 0.1 * towards + 0.07 * n.x + 0.05 * n.z);
    ambient = mix(ambient, vec3(1.0), glow);
    sunlit = max(towards, 0.0) * (1.0 - glow);
    vec3 sight = world - eye;
    float metres = length(sight) + 1e-4;
    fog = vec4(Haze(sight / metres), FogAmount(metres) * (1.0 - 0.5 * glow));
#if SHADOWS
    shadowPoint = (worldToShadowMap * vec4(world, 1.0)).xyz;
#endif
#if POINT_LIGHTS
    point = world;
    facing = n;
#endif
#if GRAIN
    groundAndNearness = vec3(world.xz, max(1.0 - metres * 0.03, 0.0));
#endif
}
)";

// Shadows fade out towards the rim of the map: up to a squared offset of 2/3 from its centre the
// map alone decides, and from 1 on all is lit. A lamp's light falls with the cube of 1 - (distance
// / range)², so half the range leaves 0.42. The cap holds the brightest lamp channel to 1.4 / 1.5,
// about 0.93, and lamps fade to nothing where the other light's green reaches 1.25. The result is
// multiplied by its alpha, fog included.
constexpr std::string_view LitFragment = R"(
COLOR_MODE in vec4 albedo;
flat in vec3 ambient;
flat in float sunlit;
in vec4 fog;
out vec4 pixel;
#if SHADOWS
in vec3 shadowPoint;
uniform highp sampler2DShadow shadowMap;
#endif
#if POINT_LIGHTS
in vec3 point;
flat in vec3 facing;

vec3 Lamp(vec4 place, vec4 color) {
    vec3 towards = place.xyz - point;
    float squared = dot(towards, towards) + 0.01;
    float near = max(1.0 - squared * place.w, 0.0);
    return color.rgb * (near * near * near * max(dot(towards, facing) * inversesqrt(squared) * 0.5 + 0.5, 0.0));
}
#endif
#if GRAIN
in vec3 groundAndNearness;

// A shade between -0.5 and 0.5 for each triangle of a lattice that is turned away from the ground's own.
float Grain(float perMetre) {
    vec2 lattice = mat2(0.8, 0.1, -0.9, 1.1) * groundAndNearness.xy * perMetre;
    vec2 within = fract(lattice);
    vec2 seed = fract((floor(lattice) + 0.5 * step(1.0, within.x + within.y)) * vec2(0.1031, 0.0973));
    return fract((seed.x + 3.1) * (seed.y + 7.7) * 43.7) - 0.5;
}
#endif

void main() {
    float sun = sunlit;
#if SHADOWS
    vec2 offCentre = shadowPoint.xy * 2.0 - 1.0;
    float beyondMap = clamp(dot(offCentre, offCentre) * 3.0 - 2.0, 0.0, 1.0);
    sun *= max(texture(shadowMap, shadowPoint), beyondMap);
#endif
    vec3 light = ambient + lightColor * sun;
    vec3 color = albedo.rgb * light;
#if GRAIN == 1
    color *= 1.0 + 0.07 * groundAndNearness.z * Grain(1.3);
#elif GRAIN == 2
    color *= 1.0 + 0.06 * groundAndNearness.z * (Grain(1.3) + Grain(5.2) * groundAndNearness.z);
#endif
#if POINT_LIGHTS
    vec3 lamps = vec3(0.0);
    for (int i = 0; i < lampCount; ++i) lamps += Lamp(lampPlaces[i], lampColors[i]);
    // Capped as a whole, so that several fires together stay orange rather than turning white.
    lamps *= 1.4 / max(1.5 * max(lamps.r, max(lamps.g, lamps.b)), 1.0);
    // Lamplight washes colours out a little, so that grass by a fire looks warm rather than lime.
    color += mix(albedo.rgb, vec3(0.6), 0.35) * lamps * max(1.25 - light.g, 0.0);
#endif
    pixel = vec4(mix(color, fog.rgb, fog.a), 1.0) * albedo.a;
}
)";

// Uses the same WorldPosition as the lit meshes, so that shadows sway along with what casts them.
constexpr std::string_view ShadowCasterVertex = R"(
void main() { gl_Position = worldToClip * vec4(WorldPosition(), 1.0); }
)";

// Multiplying the shift by w cancels the perspective division, so the line is equally wide at any
// distance. Moving a point towards the eye changes its depth but not its place in the picture.
constexpr std::string_view OutlineVertex = R"(
uniform vec2 shift;
out vec3 color;

void main() {
    // Drawn a little nearer than it is, so that the ground it stands on does not eat the line.
    gl_Position = worldToClip * vec4(mix(WorldPosition(), eye, 0.03), 1.0);
    gl_Position.xy += shift * gl_Position.w;
    color = colorAndGlow.rgb;
}
)";

// A w of 0 leaves out the camera's translation, so the sky never comes nearer. Taking w for z as
// well gives a depth of exactly 1, the far plane, which passes a less-or-equal test only where
// nothing nearer was drawn.
constexpr std::string_view SkyVertex = R"(
out vec3 color;

void main() {
    gl_Position = (worldToClip * vec4(position, 0.0)).xyww;
    color = SkyColor(normalize(position));
}
)";

// Clouds dissolve into the sky behind them near the horizon: up to a direction.y of 0.02 they are
// gone, and from 0.3 on only 12% is lost. Fog is reckoned as if they were 90 metres away, so at a
// density of 0.01 it takes about 58%, while their real distance does not count.
constexpr std::string_view CloudVertex = R"(
flat out vec3 lit;
out vec4 air;

void main() {
    vec3 world = vec4(position, 1.0) * placement, n = WorldNormal();
    vec3 direction = normalize(world - eye);
    gl_Position = worldToClip * vec4(world, 1.0);
    lit = mix(cloudShade, cloudLight, clamp(0.55 + 0.35 * n.y + 0.3 * dot(n, towardsLight), 0.0, 1.0));
    float lost = 1.0 - smoothstep(0.02, 0.3, direction.y) * 0.88;
    air = vec4(SkyColor(direction), max(lost, FogAmount(90.0)));
}
)";

constexpr std::string_view CloudFragment = R"(
flat in vec3 lit;
in vec4 air;
out vec4 pixel;
void main() { pixel = vec4(mix(lit, air.rgb, air.a), 1.0); }
)";

constexpr std::string_view PlainFragment = R"(
in vec3 color;
out vec4 pixel;
void main() { pixel = vec4(color, 1.0); }
)";

// Reads SpriteVertex rather than a mesh, so it declares inputs of its own at locations 0 to 2. The
// colour can be flat because all four corners of a quad share it.
constexpr std::string_view SpriteVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerFalloff;
layout(location = 2) in vec4 cornerColor;
out vec2 falloff;
flat out vec4 color;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    falloff = cornerFalloff;
    color = cornerColor;
}
)";

// Fades as (1 - r²)²: a falloff of 0.5 from the middle leaves 0.56, and 1 leaves nothing. A quad
// with a softness of 0 has no falloff at any corner and is filled evenly. Alpha fades along with
// the colour, which keeps the result premultiplied.
constexpr std::string_view SpriteFragment = R"(
in vec2 falloff;
flat in vec4 color;
out vec4 pixel;

void main() {
    float inside = max(1.0 - dot(falloff, falloff), 0.0);
    pixel = color * (inside * inside);
}
)";

constexpr std::string_view WaterVertex = R"(
out vec3 point;
flat out vec3 body;

void main() {
    point = vec4(position, 1.0) * placement;
    gl_Position = worldToClip * vec4(point, 1.0);
    body = colorAndGlow.rgb * tint.rgb;
}
)";

// A positive groundMapping.z replaces the depth measured against the terrain. Water reaches its
// full depth colour at about 4.5 metres, and its opacity runs from 0.42 to 1. Waves flatten with
// distance, to half at about 41 metres, which keeps far water from flickering. The mirrored ray is
// forced upwards, so it always meets the sky, and reflection grows with the eighth power of the
// grazing angle, from 0.04 to 0.54. Foam follows the shore, where the depth is least, and the last
// 1/60 metre of depth fades out to soften the edge.
constexpr std::string_view WaterFragment = R"(
in vec3 point;
flat in vec3 body;
out vec4 pixel;
uniform highp sampler2D groundHeight;
// Scale and offset from the world to the height texture, and the depth to assume where there is no terrain.
uniform vec3 groundMapping;

// A smooth wave between -1 and 1 with a period of 1: much cheaper than a sine.
vec4 Wave(vec4 phase) {
    vec4 t = abs(fract(phase) * 2.0 - 1.0);
    return t * t * (6.0 - 4.0 * t) - 1.0;
}

void main() {
    float depth = point.y - texture(groundHeight, point.xz * groundMapping.x + groundMapping.y).r;
    depth = groundMapping.z > 0.0 ? groundMapping.z : depth;
    vec3 sight = point - eye;
    float metres = length(sight);
    sight /= metres;
    vec3 light = ambientSky + lightColor * (0.45 + 0.5 * towardsLight.y);
    vec4 swell = Wave(point.x * vec4(0.11, -0.07, 0.031, 0.0) + point.z * vec4(0.05, 0.13, -0.043, 0.0) +
                      time * vec4(0.13, 0.17, 0.07, 0.16));
    float calm = 1.0 / (1.0 + metres * metres * 0.0006);

    float deep = clamp(depth * 0.22, 0.0, 1.0);
    deep *= 2.0 - deep;
    vec3 color = mix(body * vec3(1.0, 1.3, 1.1) + 0.08, body * vec3(0.55, 0.72, 0.88), deep) * light * 0.9;
    float opacity = 0.42 + 0.58 * deep;
    float grazing = 1.0 - abs(sight.y);
#if WAVES
    vec4 ripple = Wave(point.x * vec4(0.53, -0.37, 0.91, 0.23) + point.z * vec4(0.29, 0.61, -0.47, -1.03) +
                       time * vec4(0.31, 0.37, -0.43, 0.29) + swell.yxzx * 0.35);
    vec2 slope = (swell.xy * 0.045 + (ripple.xy + ripple.zw * 0.6) * 0.035) * calm;
    vec3 mirrored = normalize(vec3(sight.x + slope.x * 2.0, abs(dot(sight.xz, slope) * 2.0 - sight.y), sight.z + slope.y * 2.0));
    grazing = 1.0 - mirrored.y;
    vec3 sky = SkyColor(mirrored);
    float glitter = clamp(dot(mirrored, towardsLight) * 160.0 - 158.8, 0.0, 1.0);
#else
    vec3 sky = mix(horizon, zenith, 0.3);
    float glitter = 0.0;
    color *= 1.0 + 0.05 * calm * swell.x * swell.y;
#endif
    grazing *= grazing;
    grazing *= grazing;
    float mirror = 0.04 + 0.5 * grazing * grazing;
    vec4 water = mix(vec4(color, 1.0) * opacity, vec4(sky, 1.0), mirror);
    water.rgb += lightColor * (glitter * 1.3);

    float reach = depth + 0.035 * (swell.x + swell.y * swell.z);
    float lap = 0.2 + 0.09 * swell.w;
    float foam = max(clamp((lap * 0.35 - reach) * 90.0, 0.0, 1.0), 0.6 * clamp(1.5 - abs(reach - lap * 1.5) * 45.0, 0.0, 1.0));
    // Murky water does not foam white.
    water = mix(water, vec4(mix(light, light.ggg, 0.5) * 1.05, 1.0), foam * clamp(body.b * 1.6 - 0.35, 0.1, 0.75));
    water.rgb = mix(water.rgb, Haze(sight) * water.a, FogAmount(metres));
    pixel = water * clamp(depth * 60.0, 0.0, 1.0);
}
)";

struct Sources {
    std::string_view vertex, fragment;
};

Sources SourcesOf(Shader shader) {
    switch (shader) {
        case Shader::Model:
        // The ground shares these sources with models; what sets it apart is its smooth colours
        // and its grain, which come from the prelude.
        case Shader::Terrain: return {LitVertex, LitFragment};
        // Only depth is wanted, but a program in GLSL ES still needs a fragment stage.
        case Shader::ShadowCaster: return {ShadowCasterVertex, "void main() {}"};
        case Shader::Outline: return {OutlineVertex, PlainFragment};
        case Shader::Sky: return {SkyVertex, PlainFragment};
        case Shader::Cloud: return {CloudVertex, CloudFragment};
        case Shader::Sprite: return {SpriteVertexSource, SpriteFragment};
        case Shader::Water: return {WaterVertex, WaterFragment};
    }
    return {};
}

// Alpha is dropped, as the block has no use for it.
Vec4 Padded(Color color) { return {color.Rgb(), 0}; }

}  // namespace

void Shaders::SetScene(const Frame& frame, const Mat4& worldToClip, const Mat4& worldToShadowClip) {
    const Atmosphere& air = frame.atmosphere;
    // The shadow matrix is followed by halving and adding 0.5, which takes clip space from -1 to 1
    // into the 0 to 1 of texture coordinates and stored depth.
    Scene scene{.worldToClip = worldToClip,
                .worldToShadowMap = Compose(Vec3(0.5f), {}, Vec3(0.5f)) * worldToShadowClip,
                .eye = {frame.view.position, 0},
                .towardsLight = {air.towardsLight, 0},
                .towardsSun = {air.towardsSun, 0},
                .lightColor = Padded(air.light),
                .ambientSky = Padded(air.ambientSky),
                .ambientGround = Padded(air.ambientGround),
                .zenith = Padded(air.zenith),
                .horizon = Padded(air.horizon),
                .sunGlow = Padded(air.sunGlow),
                .cloudLight = Padded(air.cloudLight),
                .cloudShade = Padded(air.cloudShade),
                .time = frame.time,
                .fogDensity = air.fogDensity,
                .wind = air.wind};
    // Lights past the fourth are left out, so the order of the frame's list decides which ones
    // shine.
    scene.lampCount = static_cast<int32_t>(std::min(frame.lights.size(), Frame::MostLights));
    for (int i = 0; i < scene.lampCount; ++i) {
        const PointLight& light = frame.lights[i];
        // A range of 10 stores 0.01; a point 5 metres away then gets 25 * 0.01 = 0.25 taken off
        // its nearness.
        scene.lampPlaces[i] = {light.position, 1 / (light.range * light.range)};
        scene.lampColors[i] = Padded(light.color);
    }
    Gl::Upload(GL_UNIFORM_BUFFER, sceneBuffer, std::span(&scene, 1));
    // A uniform block reads from binding 0 unless told otherwise, so no program has to be
    // connected to the buffer.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, sceneBuffer);
}

// Leaves the program current and returns it, so that the caller can set further uniforms. A new
// combination is compiled on the spot, which makes its first use far slower than later ones.
const Gl::Program& Shaders::Use(Shader shader, ShaderOptions options) {
    const std::pair key(shader, options);
    if (const auto known = programs.find(key); known != programs.end()) {
        known->second.Use();
        return known->second;
    }
    // The flags are written as 0 or 1, because the sources test them with #if and not #ifdef.
    const std::string prelude = fmt::format(
        "#define SHADOWS {:d}\n#define POINT_LIGHTS {:d}\n#define WAVES {:d}\n#define GRAIN {}\n#define COLOR_MODE "
        "{}\n{}",
        options.shadows, options.pointLights, options.waves, options.grainLevels,
        shader == Shader::Terrain ? "smooth" : "flat", Common);
    const Sources sources = SourcesOf(shader);
    // The mesh inputs would claim the same locations as the sprite's own.
    const std::string vertex = fmt::format("{}{}", shader == Shader::Sprite ? "" : MeshInputs, sources.vertex);
    const Gl::Program& program = programs.try_emplace(key, vertex, sources.fragment, prelude).first->second;
    program.Use();
    // Sampler units are set once, as a program keeps its uniforms, and only after Use, as
    // glUniform acts on the current program. One without such a sampler yields location -1, which
    // GL ignores.
    glUniform1i(program.Uniform("shadowMap"), ShadowMapUnit);
    glUniform1i(program.Uniform("groundHeight"), GroundHeightUnit);
    return program;
}

}  // namespace Veldra
