#pragma once

#include "platform/animation/animator_controller.h"

namespace Veldra {

/// Where one animator is in one layer: the state, how far it has played, and the fade into it.
class LayerPlayer {
public:
    LayerPlayer(const AnimatorLayer& layer, size_t boneCount);

    const AnimatorLayer& Layer() const { return *layer; }
    const AnimatorState& State() const { return layer->states[state]; }
    /// Plays of the state so far: 1 at the end of its clip.
    double Progress() const { return progress; }
    float Weight() const { return weight; }
    void SetWeight(float value) { weight = Clamp01(value); }

    /// The first transition that the parameters allow now, or none.
    const AnimatorTransition* FindTransition(std::span<const float> parameters) const;
    void Enter(int newState, float fadeSeconds);
    /// Adds the events that it passes to `due`. False when the pose cannot have changed.
    bool Advance(float seconds, std::span<const float> parameters, std::vector<const AnimationEvent*>& due);
    /// Lays this layer over the pose of those before it.
    void Apply(std::span<BoneOffset> result);

private:
    /// A bone's offset, and how much of the bone the layer's clips claim.
    struct BonePose {
        BoneOffset offset;
        float coverage = 0;
    };

    /// The two neighbouring motions of a blend that are playing.
    struct Mix {
        const AnimatorMotion* lower = nullptr;
        const AnimatorMotion* upper = nullptr;
        float upperShare = 0;
    };

    Mix MixFor(std::span<const float> parameters) const;
    void CollectEvents(const AnimationClip& clip, double from, std::vector<const AnimationEvent*>& due) const;
    void Sample(const AnimatorMotion& motion, float share);

    const AnimatorLayer* layer;
    float weight;
    int state = 0;
    double progress = 0;
    Mix mix;
    float fadeLength = 0, fadeElapsed = 0;
    /// A fade starts from the pose that was last shown, so breaking into another fade never jumps.
    std::vector<BonePose> pose, fadeFrom;
};

}  // namespace Veldra
