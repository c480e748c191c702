#pragma once

#include "platform/render/render_world.h"

namespace Veldra {

/// Sprays sparks, smoke or chips from its object. A particle's whole flight follows from its number and its age, so
/// nothing is simulated, and a system that nobody sees costs nothing.
class ParticleSystem : public FrameContributor {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    /// Starts afresh.
    void Play();
    /// Lets no more particles out; those in the air fly on.
    void Stop();
    /// True until the last particle is gone.
    bool IsPlaying() const;

    void Contribute(Frame& frame, const Frustum& frustum) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Where the object was when a particle left it.
    struct Launch {
        int64_t particle = -1;
        Vec3 position;
    };

    void AddParticle(Frame& frame, int64_t particle, float age, Launch& launch) const;

    float rate = 0;
    int burst = 0;
    bool playOnEnable = true;
    float duration = 0;
    Vec2 lifetime{1, 1}, speed{1, 1}, size{0.1f, 0.1f};
    float endSize = 1;
    std::vector<Color> colors;
    float spread = 15, radius = 0, gravity = 0, drag = 0, glow = 0;
    bool soft = true;
    bool firstPerson = false;

    std::optional<double> startTime;
    double stopTime = 0;
    uint64_t seed = 0;
    std::vector<Launch> launches;
};

}  // namespace Veldra
