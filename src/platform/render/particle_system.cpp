/*
 * Works out each particle anew for every picture from its number, its age and a seed, and adds it
 * to the frame as a sprite. Play sets the start, the stop time and the seed; from these Contribute
 * finds which numbers may be alive and passes them to AddParticle. Between pictures only the
 * places they set out from are kept, in `launches`.
 */
#include "platform/render/particle_system.h"

#include "platform/render/gradient.h"

namespace Veldra {
namespace {

constexpr float DrawDistance = 90;
constexpr int MostParticles = 400;
constexpr float Forever = 1e9f;

}  // namespace

VELDRA_TYPE(ParticleSystem);

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Field(VELDRA_MEMBER(ParticleSystem, rate));
    schema.Field(VELDRA_MEMBER(ParticleSystem, burst));
    schema.Field(VELDRA_MEMBER(ParticleSystem, playOnEnable));
    schema.Field(VELDRA_MEMBER(ParticleSystem, duration));
    schema.Field(VELDRA_MEMBER(ParticleSystem, lifetime));
    schema.Field(VELDRA_MEMBER(ParticleSystem, speed));
    schema.Field(VELDRA_MEMBER(ParticleSystem, size));
    schema.Field(VELDRA_MEMBER(ParticleSystem, endSize));
    schema.Field(VELDRA_MEMBER(ParticleSystem, colors));
    schema.Field(VELDRA_MEMBER(ParticleSystem, spread));
    schema.Field(VELDRA_MEMBER(ParticleSystem, radius));
    schema.Field(VELDRA_MEMBER(ParticleSystem, gravity));
    schema.Field(VELDRA_MEMBER(ParticleSystem, drag));
    schema.Field(VELDRA_MEMBER(ParticleSystem, glow));
    schema.Field(VELDRA_MEMBER(ParticleSystem, soft));
    schema.Field(VELDRA_MEMBER(ParticleSystem, firstPerson));
    schema.Method(VELDRA_MEMBER(ParticleSystem, Play));
    schema.Method(VELDRA_MEMBER(ParticleSystem, Stop));
}

void ParticleSystem::OnEnable() {
    FrameContributor::OnEnable();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    FrameContributor::OnDisable();
    startTime.reset();
}

void ParticleSystem::Play() {
    startTime = Time::Now();
    // Without a rate there is only the burst, so the stream stops as it starts. With a rate, a
    // duration of 0 runs until Stop.
    stopTime = *startTime + (rate <= 0 ? 0 : duration > 0 ? duration : Forever);
    // Not drawn from the game's generator: what is only looked at must not change how the game goes.
    seed = static_cast<uint64_t>(Time::Frame()) << 20 ^ GetHandle().index;
    // Numbers begin at 0 again, so a record from the last run would pass for the new particle's
    // and keep its old place.
    launches.clear();
}

void ParticleSystem::Stop() { stopTime = std::min(stopTime, Time::Now()); }

bool ParticleSystem::IsPlaying() const { return startTime && Time::Now() < stopTime + lifetime.y; }

void ParticleSystem::Contribute(Frame& frame, const Frustum& frustum) {
    if (!startTime || !IsPlaying()) return;
    const double started = *startTime;
    const Vec3 position = Owner().Position();
    // Errs on the large side: gravity 10 over a life of 1 counts as 10, though the fall is 5.
    const float reach =
        radius + size.y * std::max(endSize, 1.0f) + (speed.y + std::abs(gravity) * lifetime.y) * lifetime.y;
    if (Distance(position, frame.view.position) > DrawDistance + reach || !frustum.Touches(position, reach)) return;

    const int burstCount = Clamp(burst, 0, MostParticles);
    // As many as can fly at once: rate 10 and a longest life of 1.5 make 15. A rate of 0 makes 0,
    // and the return below comes before any division by it.
    const int streamCount = Clamp(CeilToInt(rate * lifetime.y), 0, MostParticles);
    launches.resize(burstCount + streamCount);
    const double elapsed = Time::Now() - started;
    for (int i = 0; i < burstCount; ++i) AddParticle(frame, i, static_cast<float>(elapsed), launches[i]);
    if (streamCount == 0) return;
    // Particle i leaves i / rate seconds after the start. At rate 10, 2.35 seconds in, the newest
    // is 23, and 15 slots hold 9 to 23. After the stop it stays put while the ages grow.
    const auto newest = static_cast<int64_t>(std::min(elapsed, stopTime - started) * rate);
    for (int64_t i = std::max<int64_t>(newest - streamCount + 1, 0); i <= newest; ++i) {
        const auto age = static_cast<float>(elapsed - static_cast<double>(i) / rate);
        AddParticle(frame, burstCount + i, age, launches[burstCount + i % streamCount]);
    }
}

void ParticleSystem::AddParticle(Frame& frame, int64_t particle, float age, Launch& launch) const {
    // A number gives the same draws in every picture. A draw added or moved below changes all
    // those after it.
    Rng chance(seed * 0x9E3779B97F4A7C15 + static_cast<uint64_t>(particle) * 0xD1B54A32D192ED03);
    const float life = age / chance.Range(lifetime.x, lifetime.y);
    if (!(life < 1)) return;
    // Kept from the first picture that draws the particle, so a trail stays behind a moving
    // object. In first person it is taken afresh each time, and the particles move along with the
    // object.
    if (launch.particle != particle || firstPerson) launch = {particle, Owner().Position()};

    const Quat heading = AngleAxis(chance.Range(0.0f, 360.0f), Axis::Up);
    // The root keeps directions from crowding the middle of the cone: a quarter of them lie within
    // half of `spread`.
    const Vec3 direction =
        Owner().Rotation() * heading * AngleAxis(spread * std::sqrt(chance.Value()), Axis::Right) * Axis::Up;
    const float travel = chance.Range(speed.x, speed.y) * (drag > 0 ? Damping(drag, age) / drag : age);
    const Vec3 position = launch.position + chance.InsideUnitSphere() * radius + direction * travel -
                          Axis::Up * (gravity * age * age / 2);

    const Color tone = colors.empty() ? Colors::White : SampleEvenly(colors, life);
    const Color daylight = frame.atmosphere.ambientSky + frame.atmosphere.light * 0.6f;
    const float opacity = tone.a * (soft ? Clamp01(life * 8) * Clamp01((1 - life) * 3) : 1);
    // A glowing puff adds more light than it hides.
    const Color color = (tone * Lerp(daylight, Colors::White, glow)).WithAlpha(soft ? 1 - 0.6f * glow : 1) * opacity;

    const float shrinking = soft ? 1 : Clamp01((1 - life) * 5);
    const float half = chance.Range(size.x, size.y) * Lerp(1.0f, endSize, life) * (soft ? 0.8f : 0.5f) * shrinking;
    // One draw sets both the first angle and the spin: 90 starts at 90 degrees and reaches 180
    // after a second.
    const Quat facing = frame.view.rotation * AngleAxis(chance.Range(-360.0f, 360.0f) * (1 + age), Axis::Forward);
    Sprites& sprites = firstPerson ? frame.firstPersonSprites : frame.sprites;
    sprites.Add(position, facing * Axis::Right * half, facing * Axis::Up * half, color, soft ? 1 : 0);
}

}  // namespace Veldra
