/*
 * Plays one layer of a controller for one animator. `Advance` moves the progress, chooses the two
 * motions to mix and gathers the events passed; `Apply` then builds the layer's pose from that mix
 * and the fade, and blends it over the result so far. `FindTransition` only looks, and leaves it
 * to the caller to call `Enter`. After `Enter` there is no mix until the next `Advance`, so
 * `Apply` should come after it.
 */
#include "platform/animation/layer_player.h"

namespace Veldra {

// Both poses have an entry for each bone of the controller, because bindings index them directly.
// The layer is kept by address and must outlive the player.
LayerPlayer::LayerPlayer(const AnimatorLayer& layer, size_t boneCount)
    : layer(&layer), weight(layer.weight), pose(boneCount), fadeFrom(boneCount) {}

const AnimatorTransition* LayerPlayer::FindTransition(std::span<const float> parameters) const {
    const auto hasValue = [&](const std::pair<int, float>& required) {
        // Compared exactly, which suits flags and whole numbers.
        return parameters[required.first] == required.second;
    };
    for (const AnimatorTransition& transition : layer->transitions) {
        if (transition.triggerParameter && parameters[*transition.triggerParameter] == 0) continue;
        const std::vector<int>& from = transition.fromStates;
        // An empty `from` means any state but the target, or the transition would restart its own
        // state again and again. A state named in `from` may lead to itself.
        const bool leavesHere = from.empty() ? transition.toState != state : std::ranges::count(from, state) > 0;
        if (leavesHere && progress >= transition.after && std::ranges::all_of(transition.requiredValues, hasValue)) {
            return &transition;
        }
    }
    return nullptr;
}

void LayerPlayer::Enter(int newState, float fadeSeconds) {
    state = newState;
    progress = 0;
    mix = {};
    fadeLength = fadeSeconds;
    fadeElapsed = 0;
    // `pose` is what `Apply` last built, possibly halfway through an earlier fade.
    fadeFrom = pose;
}

bool LayerPlayer::Advance(float seconds, std::span<const float> parameters, std::vector<const AnimationEvent*>& due) {
    // Taken before the time is added, so the step that completes a fade still counts as a change.
    const bool wasFading = fadeElapsed < fadeLength;
    fadeElapsed = std::min(fadeElapsed + seconds, fadeLength);
    const double from = progress;
    if (State().blend.empty()) {
        // Without a clip there is no length to measure by, so progress counts seconds here, and a
        // transition's `after` does too.
        progress += seconds * State().speed;
        return wasFading;
    }

    mix = MixFor(parameters);
    // Mixes the rates, not the lengths, and both clips share one progress, which keeps them in
    // step. Clips of 1 s and 2 s at an even share play 0.75 times a second.
    const float rate = Lerp(1 / mix.lower->clip->Length(), 1 / mix.upper->clip->Length(), mix.upperShare);
    progress += seconds * rate * State().speed;
    // Only the clip with the larger share gives events, so matching events in both are not raised
    // twice.
    const AnimationClip& leading = *(mix.upperShare > 0.5f ? mix.upper : mix.lower)->clip;
    if (weight > 0) CollectEvents(leading, from, due);
    // Tests `from`, not `progress`, so the step in which a clip reaches its end is still posed.
    return seconds > 0 && (wasFading || State().blendParameter || leading.Loops() || from < 1);
}

LayerPlayer::Mix LayerPlayer::MixFor(std::span<const float> parameters) const {
    const std::vector<AnimatorMotion>& motions = State().blend;
    const std::optional<int> parameter = State().blendParameter;
    const float value = parameter ? parameters[*parameter] : 0;
    // With motions at 0, 1 and 3, a value of 2 gives the motions at 1 and 3 with a share of 0.5.
    // Beyond either end, both are the outermost motion.
    const auto above = std::ranges::upper_bound(motions, value, {}, &AnimatorMotion::at);
    const AnimatorMotion& lower = above == motions.begin() ? motions.front() : *std::prev(above);
    const AnimatorMotion& upper = above == motions.end() ? motions.back() : *above;
    return {&lower, &upper, InverseLerp(lower.at, upper.at, value)};
}

void LayerPlayer::CollectEvents(const AnimationClip& clip, double from, std::vector<const AnimationEvent*>& due) const {
    for (const AnimationEvent& event : clip.Events()) {
        // Finds the first occurrence after `from`: an event at 0.25 with `from` at 1.5 gives 2
        // rounds, so it is due at 2.25.
        const double rounds = clip.Loops() ? std::max(0.0, std::floor(from - event.at) + 1) : 0;
        const double moment = event.at + rounds;
        // The window excludes `from`, so an event at 0 would be missed when the state starts.
        // Requiring progress keeps a step of no time from raising it early and then again.
        const bool isOpening = event.at == 0 && from == 0 && progress > 0;
        if (isOpening || (from < moment && moment <= progress)) due.push_back(&event);
    }
}

void LayerPlayer::Sample(const AnimatorMotion& motion, float share) {
    if (share <= 0) return;
    const auto played = static_cast<float>(motion.clip->Loops() ? progress - std::floor(progress) : progress);
    for (const AnimatorMotion::Binding& binding : motion.bindings) {
        pose[binding.bone].offset.Add(motion.clip->Sample(*binding.track, played), share);
        pose[binding.bone].coverage += share;
    }
}

void LayerPlayer::Apply(std::span<BoneOffset> result) {
    if (weight <= 0) return;
    const float arrived = fadeLength > 0 ? SmoothStep(0, fadeLength, fadeElapsed) : 1;
    for (size_t bone = 0; bone < pose.size(); ++bone) {
        // The shares add up to 1: halfway through a fade with `upperShare` 0.4, the old pose
        // counts 0.5, the lower motion 0.3 and the upper 0.2.
        pose[bone] = {.coverage = fadeFrom[bone].coverage * (1 - arrived)};
        pose[bone].offset.Add(fadeFrom[bone].offset, 1 - arrived);
    }
    if (mix.lower) {
        Sample(*mix.lower, arrived * (1 - mix.upperShare));
        Sample(*mix.upper, arrived * mix.upperShare);
    }

    for (size_t bone = 0; bone < pose.size(); ++bone) {
        const BoneOffset below = std::exchange(result[bone], {});
        // Only covered bones lose what lies below: at weight 0.5 a fully covered bone keeps half
        // of it, an uncovered one all. Coverage can pass 1 when several tracks of a clip name the
        // same bone, hence the clamp.
        result[bone].Add(below, layer->additive ? 1 : 1 - weight * Clamp01(pose[bone].coverage));
        result[bone].Add(pose[bone].offset, weight);
    }
}

}  // namespace Veldra
