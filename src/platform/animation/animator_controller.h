#pragma once

#include <optional>

#include "platform/animation/animation_clip.h"

namespace Veldra {

class Animator;

/// Code that a state runs. One instance serves every animator of its controller, so it keeps no state.
class StateMachineBehaviour : public Object {
public:
    virtual void OnStateEnter(Animator&) const {}
    virtual void OnStateExit(Animator&) const {}
};

/// A clip of a state, at the value of the blend parameter where it plays alone.
struct AnimatorMotion {
    struct Binding {
        const AnimationTrack* track;
        int bone;
    };

    static void Describe(Schema<AnimatorMotion>& schema);

    float at = 0;
    const AnimationClip* clip = nullptr;

    std::vector<Binding> bindings;
};

struct AnimatorState {
    static void Describe(Schema<AnimatorState>& schema);

    std::string name;
    /// Short for a blend of one.
    const AnimationClip* clip = nullptr;
    std::vector<AnimatorMotion> blend;
    std::string blendBy;
    float speed = 1;
    float fade = 0.15f;
    std::string next;
    std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;

    std::optional<int> blendParameter;
    std::optional<int> nextState;
};

struct AnimatorTransition {
    static void Describe(Schema<AnimatorTransition>& schema);

    std::vector<std::string> from;
    std::string to;
    std::string trigger;
    std::map<std::string, float> when;
    float after = 0;

    std::vector<int> fromStates;
    int toState = 0;
    std::optional<int> triggerParameter;
    std::vector<std::pair<int, float>> requiredValues;
};

/// One state machine. The layers of a controller play at once, each over those before it.
struct AnimatorLayer {
    static void Describe(Schema<AnimatorLayer>& schema);

    std::optional<int> FindState(std::string_view stateName) const;

    std::string name;
    float weight = 1;
    bool additive = false;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

/// The states of a rig and the ways between them. Finalising turns every name in it into an index.
class AnimatorController : public Asset {
public:
    /// A bone that some clip animates. What no clip touches is left for other code to move.
    struct Bone {
        std::string name;
        bool moves = false, turns = false, grows = false;
    };

    static void Describe(Schema<AnimatorController>& schema);

    const std::vector<AnimatorLayer>& Layers() const { return layers; }
    const std::vector<Bone>& Bones() const { return bones; }
    size_t ParameterCount() const { return parameters.size(); }
    std::optional<int> FindParameter(std::string_view name) const;

protected:
    void Finalize(ContentCheck& check) override;

private:
    void Resolve(AnimatorState& state, const AnimatorLayer& layer, ContentCheck& check);
    void Resolve(AnimatorTransition& transition, const AnimatorLayer& layer, ContentCheck& check);
    void BindTracks(AnimatorMotion& motion);
    int RequireState(const AnimatorLayer& layer, std::string_view name, ContentCheck& check) const;
    int AddParameter(const std::string& name);
    int AddBone(const std::string& name, const AnimationTrack& track);

    std::vector<AnimatorLayer> layers;
    std::vector<Bone> bones;
    std::vector<std::string> parameters;
};

}  // namespace Veldra
