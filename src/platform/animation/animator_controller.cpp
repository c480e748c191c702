/*
 * Turns the names written in an animator controller into indices that the players use while it
 * runs. Once the fields that the schemas declare are loaded, `Finalize` goes through the layers
 * one by one, states before transitions. On the way it gathers the parameters and bones that they
 * mention into two lists shared by all layers. Both lists only grow at the end, so an index handed
 * out early stays right. A state name that cannot be found is reported and replaced by index 0.
 */
#include "platform/animation/animator_controller.h"

#include <sstream>

namespace Veldra {
namespace {

// Searches from the front and stops at the first match, so of two entries with the same name only
// the earlier can be found.
template <class List, class Projection = std::identity>
std::optional<int> IndexOf(const List& list, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(list, name, projection);
    if (found == list.end()) return std::nullopt;
    return static_cast<int>(found - list.begin());
}

}  // namespace

void AnimatorMotion::Describe(Schema<AnimatorMotion>& schema) {
    schema.Field(VELDRA_MEMBER(AnimatorMotion, at));
    schema.Field(VELDRA_MEMBER(AnimatorMotion, clip)).Required();
}

void AnimatorState::Describe(Schema<AnimatorState>& schema) {
    schema.Field(VELDRA_MEMBER(AnimatorState, name)).Required();
    schema.Field(VELDRA_MEMBER(AnimatorState, clip));
    schema.Field(VELDRA_MEMBER(AnimatorState, blend));
    schema.Field(VELDRA_MEMBER(AnimatorState, blendBy));
    schema.Field(VELDRA_MEMBER(AnimatorState, speed));
    schema.Field(VELDRA_MEMBER(AnimatorState, fade));
    schema.Field(VELDRA_MEMBER(AnimatorState, next));
    schema.Field(VELDRA_MEMBER(AnimatorState, behaviours));
}

// `fromStates`, `toState`, `triggerParameter` and `requiredValues` are not declared here because
// `Resolve` derives them from these fields.
void AnimatorTransition::Describe(Schema<AnimatorTransition>& schema) {
    schema.Field(VELDRA_MEMBER(AnimatorTransition, from));
    schema.Field(VELDRA_MEMBER(AnimatorTransition, to)).Required();
    schema.Field(VELDRA_MEMBER(AnimatorTransition, trigger));
    schema.Field(VELDRA_MEMBER(AnimatorTransition, when));
    schema.Field(VELDRA_MEMBER(AnimatorTransition, after));
}

void AnimatorLayer::Describe(Schema<AnimatorLayer>& schema) {
    schema.Field(VELDRA_MEMBER(AnimatorLayer, name));
    schema.Field(VELDRA_MEMBER(AnimatorLayer, weight));
    schema.Field(VELDRA_MEMBER(AnimatorLayer, additive));
    schema.Field(VELDRA_MEMBER(AnimatorLayer, states)).Required();
    schema.Field(VELDRA_MEMBER(AnimatorLayer, transitions));
}

std::optional<int> AnimatorLayer::FindState(std::string_view stateName) const {
    return IndexOf(states, stateName, &AnimatorState::name);
}

VELDRA_ASSET(AnimatorController, "animators", "animator controller");

void AnimatorController::Describe(Schema<AnimatorController>& schema) {
    schema.Field(VELDRA_MEMBER(AnimatorController, layers)).Required();
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const { return IndexOf(parameters, name); }

// Must run once per loaded controller: `Resolve` and `BindTracks` append, so a second run would
// repeat motions and bindings.
void AnimatorController::Finalize(ContentCheck& check) {
    for (AnimatorLayer& layer : layers) {
        // A player starts in state 0, so each layer needs at least one.
        if (layer.states.empty()) check.Error(*this, "layers", "a layer needs a state");
        for (AnimatorState& state : layer.states) Resolve(state, layer, check);
        for (AnimatorTransition& transition : layer.transitions) Resolve(transition, layer, check);
    }
}

void AnimatorController::Resolve(AnimatorState& state, const AnimatorLayer& layer, ContentCheck& check) {
    // The short form becomes an ordinary motion at 0, so players only deal with `blend`. A state
    // with `clip` and motions at 1 and 2 ends up with three, at 0, 1 and 2.
    if (state.clip) state.blend.push_back({.clip = state.clip});
    // `LayerPlayer::MixFor` does a binary search on `at`, which needs ascending order.
    std::ranges::sort(state.blend, {}, &AnimatorMotion::at);
    for (AnimatorMotion& motion : state.blend) BindTracks(motion);
    if (!state.blendBy.empty()) state.blendParameter = AddParameter(state.blendBy);
    if (!state.next.empty()) state.nextState = RequireState(layer, state.next, check);
}

void AnimatorController::Resolve(AnimatorTransition& transition, const AnimatorLayer& layer, ContentCheck& check) {
    transition.toState = RequireState(layer, transition.to, check);
    for (const std::string& name : transition.from) transition.fromStates.push_back(RequireState(layer, name, check));
    // Names are shared across layers: two transitions that name the same trigger get the same
    // index and watch one value.
    if (!transition.trigger.empty()) transition.triggerParameter = AddParameter(transition.trigger);
    for (const auto& [name, value] : transition.when) transition.requiredValues.emplace_back(AddParameter(name), value);
}

void AnimatorController::BindTracks(AnimatorMotion& motion) {
    if (!motion.clip) return;
    for (const auto& [names, track] : motion.clip->Tracks()) {
        std::istringstream words(names);
        // One track can drive several bones: the key "a b" gives two bindings to the same track. A
        // binding keeps the track's address, so the clip has to outlive this controller.
        for (std::string name; words >> name;) motion.bindings.push_back({&track, AddBone(name, track)});
    }
}

int AnimatorController::RequireState(const AnimatorLayer& layer, std::string_view name, ContentCheck& check) const {
    const std::optional<int> state = layer.FindState(name);
    if (!state)
        check.Error(*this, "layers", fmt::format("no state named \"{}\" in the layer \"{}\"", name, layer.name));
    // Going on with 0 after an error lets the check collect further mistakes in one pass.
    return state.value_or(0);
}

int AnimatorController::AddParameter(const std::string& name) {
    if (const std::optional<int> index = FindParameter(name)) return *index;
    parameters.push_back(name);
    return static_cast<int>(parameters.size()) - 1;
}

int AnimatorController::AddBone(const std::string& name, const AnimationTrack& track) {
    // An unknown name gets the index that it is about to occupy: with three bones known it is 3,
    // which equals the size, so the next line appends it.
    const int index = IndexOf(bones, name, &Bone::name).value_or(static_cast<int>(bones.size()));
    if (index == std::ssize(bones)) bones.push_back({name});
    Bone& bone = bones[index];
    // The flags add up over every track that names the bone, so they tell what any clip of the
    // controller may change.
    bone.moves |= track.Moves();
    bone.turns |= track.Turns();
    bone.grows |= track.Grows();
    return index;
}

}  // namespace Veldra
