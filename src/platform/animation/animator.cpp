/*
 * Plays an animator controller on the objects below its owner. Each step takes transitions,
 * advances the layers, poses the bones if needed and then calls the events that came due. Layers
 * add their offsets into one shared list, and each bone applies its sum on top of the rest pose
 * taken at binding. Binding happens on first use, so the public calls work before the component is
 * enabled.
 */
#include "platform/animation/animator.h"

#include "platform/animation/layer_player.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"

namespace Veldra {

struct Animator::Bone {
    /// Takes the object's place as its rest pose. A rig need not have every bone of its clips.
    static Bone AtRest(GameObject* object, const AnimatorController::Bone& channels) {
        // An empty bone still takes its place in the list, because offsets and bones are matched
        // by index.
        if (!object) return {};
        return {object, object->LocalPosition(), object->LocalRotation(), object->LocalScale(), &channels};
    }

    void Pose(const BoneOffset& offset, float motionScale) const {
        if (!object) return;
        // A channel that no clip drives gets the object's current value back, so other code can go
        // on setting it. Driven ones are counted from rest, which keeps offsets from adding up
        // over frames.
        object->SetLocal(channels->moves ? position + offset.position * motionScale : object->LocalPosition(),
                         channels->turns ? rotation * FromEuler(offset.angles) : object->LocalRotation(),
                         channels->grows ? scale * (1 + offset.growth) : object->LocalScale());
    }

    Ref<GameObject> object;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    // Points into the controller's own list, which is why a change of controller needs a Rebind.
    const AnimatorController::Bone* channels = nullptr;
};

VELDRA_TYPE(Animator);

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field(VELDRA_MEMBER(Animator, controller));
    schema.Field(VELDRA_MEMBER(Animator, speed));
    schema.Field(VELDRA_MEMBER(Animator, motionScale));
    schema.Field(VELDRA_MEMBER(Animator, cullDistance));
    schema.Field(VELDRA_MEMBER(Animator, unscaledTime));
    schema.Method(VELDRA_MEMBER(Animator, SetTrigger));
    schema.Method(VELDRA_MEMBER(Animator, ResetTrigger));
}

Animator::Animator() = default;
// Defined here because Bone is complete only in this file, and destroying a list of bones needs
// the full type.
Animator::~Animator() = default;

void Animator::SetFloat(std::string_view name, float value) {
    // Binding comes first, because it sets all parameters to 0 and would wipe a value written
    // before it. Unknown names are then ignored.
    EnsureBound();
    if (!controller) return;
    if (const std::optional<int> index = controller->FindParameter(name)) parameters[*index] = value;
}

float Animator::GetFloat(std::string_view name) {
    EnsureBound();
    const std::optional<int> index = controller ? controller->FindParameter(name) : std::nullopt;
    return index ? parameters[*index] : 0;
}

int Animator::GetLayerIndex(std::string_view name) {
    // FindLayer returns null past the last layer, which ends the loop. The -1 for an unknown name
    // can go straight into the other calls, which treat it as no layer.
    for (int index = 0; const LayerPlayer* player = FindLayer(index); ++index) {
        if (player->Layer().name == name) return index;
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) {
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->Weight() : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerPlayer* player = FindLayer(layer)) player->SetWeight(weight);
    // AdvanceStates marks the pose stale only for layers with weight, so without this a layer
    // turned down to 0 would stay visible in the last pose.
    isPoseStale = true;
}

bool Animator::Play(std::string_view state, int layer, std::optional<float> fadeSeconds) {
    LayerPlayer* player = FindLayer(layer);
    const std::optional<int> index = player ? player->Layer().FindState(state) : std::nullopt;
    // Nothing checks whether the state is already playing, so asking for it again runs its exit
    // and enter behaviours.
    if (index) Enter(*player, *index, fadeSeconds);
    return index.has_value();
}

std::string_view Animator::CurrentState(int layer) {
    const LayerPlayer* player = FindLayer(layer);
    return player ? std::string_view(player->State().name) : "";
}

float Animator::Progress(int layer) {
    const LayerPlayer* player = FindLayer(layer);
    return player ? static_cast<float>(player->Progress()) : 0;
}

void Animator::SetController(const AnimatorController* value) {
    controller = value;
    Rebind();
}

void Animator::Rebind() {
    // Back to rest before anything is measured again; otherwise the pose of the moment would be
    // taken as the new rest pose.
    for (const Bone& bone : bones) bone.Pose({}, motionScale);
    bones.clear();
    layers.clear();
    // Set before the behaviours below run, so that their calls to this animator do not bind it
    // again. It holds without a controller too, with no layers.
    isBound = true;
    isPoseStale = true;
    if (!controller) return;

    for (const AnimatorController::Bone& channels : controller->Bones()) {
        // The name "." stands for the owner itself.
        GameObject* object = channels.name == "." ? &Owner() : Owner().Find(channels.name);
        bones.push_back(Bone::AtRest(object, channels));
    }
    offsets.resize(bones.size());
    parameters.assign(controller->ParameterCount(), 0);
    for (const AnimatorLayer& layer : controller->Layers()) layers.emplace_back(layer, bones.size());
    // A loop of its own, so that every layer exists by the time a behaviour may ask about one.
    for (const LayerPlayer& player : layers) {
        for (const auto& behaviour : player.State().behaviours) behaviour->OnStateEnter(*this);
    }
}

// Moves the animator by hand; unlike Step, it poses whatever the distance and even if nothing has
// changed.
void Animator::Advance(float seconds) {
    AdvanceStates(seconds);
    Pose();
    CallDueEvents();
}

void Animator::OnEnable() {
    EnsureBound();
    Listen(Engine::Phase(FramePhase::Animation), this, &Animator::Step);
}

void Animator::EnsureBound() {
    if (!isBound) Rebind();
}

LayerPlayer* Animator::FindLayer(int layer) {
    EnsureBound();
    // Points into layers, so it must not be kept across a Rebind, which clears them.
    return layer >= 0 && layer < std::ssize(layers) ? &layers[layer] : nullptr;
}

void Animator::Step() {
    // An animator that an earlier one's event switched off is still on this frame's list.
    if (!IsActiveAndEnabled()) return;
    AdvanceStates(unscaledTime ? Time::UnscaledDelta() : Time::Delta());
    // When posing is not worthwhile the stale mark stays, so the body catches up on the first
    // frame that it is. States and events go on meanwhile.
    if (isPoseStale && IsWorthPosing()) Pose();
    CallDueEvents();
}

bool Animator::IsWorthPosing() const {
    // A body this far behind the camera can still reach into view, or cast its shadow there.
    constexpr float BehindMargin = 6;
    const Camera* camera = Camera::Main();
    // Culling needs a positive distance, a main camera and a first-person view; otherwise the body
    // is always posed.
    if (cullDistance <= 0 || !camera || !Engine::Get<CameraDirector>().IsFirstPerson()) return true;
    // As far as the body is drawn whole: a finer level of detail draws it farther, and must not show it frozen there.
    const float reach = cullDistance * std::max(Engine::Get<RenderSettings>().lodBias, 0.1f);
    const Vec3 offset = Position() - camera->Position();
    return glm::length(offset) <= reach && glm::dot(offset, camera->Owner().Forward()) > -BehindMargin;
}

void Animator::AdvanceStates(float seconds) {
    EnsureBound();
    // Comes first, so transitions judge the progress that the last step left.
    TakeTransitions();
    for (LayerPlayer& player : layers) {
        const bool hasMoved = player.Advance(seconds * speed, parameters, dueEvents);
        // Collected with |= so that one still layer does not undo another's mark, nor a mark left
        // from an unposed frame.
        isPoseStale |= hasMoved && player.Weight() > 0;
    }
}

void Animator::TakeTransitions() {
    for (LayerPlayer& player : layers) {
        if (const AnimatorTransition* transition = player.FindTransition(parameters)) {
            // Only noted here and reset after the loop, so that one trigger can move several
            // layers in the same step.
            if (transition->triggerParameter) usedTriggers.push_back(*transition->triggerParameter);
            Enter(player, transition->toState);
        } else if (const std::optional<int> next = player.State().nextState; next && player.Progress() >= 1) {
            Enter(player, *next);
        }
    }
    for (const int trigger : usedTriggers) parameters[trigger] = 0;
    usedTriggers.clear();
}

void Animator::Enter(LayerPlayer& player, int state, std::optional<float> fadeSeconds) {
    // Exit behaviours run while the player is still in the old state; after player.Enter, State()
    // is already the new one.
    for (const auto& behaviour : player.State().behaviours) behaviour->OnStateExit(*this);
    // Without a fade from the caller, the new state's own is used.
    player.Enter(state, fadeSeconds.value_or(player.Layer().states[state].fade));
    isPoseStale = true;
    for (const auto& behaviour : player.State().behaviours) behaviour->OnStateEnter(*this);
}

void Animator::Pose() {
    isPoseStale = false;
    // The layers add to what is there, so the sums must start from zero.
    std::ranges::fill(offsets, BoneOffset{});
    for (LayerPlayer& player : layers) player.Apply(offsets);
    for (size_t i = 0; i < bones.size(); ++i) bones[i].Pose(offsets[i], motionScale);
}

void Animator::CallDueEvents() {
    // One at a time off the list, because the code that an event calls may advance this animator.
    while (!dueEvents.empty()) {
        const AnimationEvent& event = *dueEvents.front();
        // Removed before the call, so a nested Advance does not call the same event again. The
        // reference points to the event itself, not to its place in the list, and outlasts the
        // erase.
        dueEvents.erase(dueEvents.begin());
        // The call climbs from the owner through its parents and stops at the first that takes it;
        // if none does, the event is dropped.
        GameObject* receiver = &Owner();
        while (receiver && !receiver->Call(event.call, event.argument)) receiver = receiver->Parent();
    }
}

}  // namespace Veldra
