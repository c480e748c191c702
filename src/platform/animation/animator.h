#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class AnimatorController;
class LayerPlayer;
struct AnimationEvent;
struct BoneOffset;

/// Plays a controller on the objects below its own, while enabled. States and events run whether or not anything is
/// drawn. Parameters that the controller does not read are ignored, and read as 0.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    /// A trigger stays set until a transition uses it or it is reset. Every layer sees it in that frame.
    void SetTrigger(const std::string& name) { SetFloat(name, 1); }
    void ResetTrigger(const std::string& name) { SetFloat(name, 0); }
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(std::string_view name);
    int GetInteger(std::string_view name) { return RoundToInt(GetFloat(name)); }

    /// -1 when there is no such layer; the other operations take that as a layer in which nothing happens.
    int GetLayerIndex(std::string_view name);
    float GetLayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    /// Starts a state from its beginning, with the state's own fade unless one is given. False if there is none.
    bool Play(std::string_view state, int layer = 0, std::optional<float> fadeSeconds = {});
    /// A state is current from the start of the fade into it.
    std::string_view CurrentState(int layer = 0);
    /// How much of the current state has played: 1 at the end of its clip.
    float Progress(int layer = 0);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    void SetController(const AnimatorController* value);

    /// Back to the rest pose, the default states and weights, and parameters of 0. Finds the bones anew.
    void Rebind();
    /// Moves on by `seconds` and poses the bones. The engine does this in every frame.
    void Advance(float seconds);

protected:
    void OnEnable() override;

private:
    struct Bone;

    void EnsureBound();
    LayerPlayer* FindLayer(int layer);
    void Step();
    bool IsWorthPosing() const;
    void AdvanceStates(float seconds);
    void TakeTransitions();
    void Enter(LayerPlayer& player, int state, std::optional<float> fadeSeconds = {});
    void Pose();
    void CallDueEvents();

    const AnimatorController* controller = nullptr;
    float speed = 1;
    float motionScale = 1;
    /// Farther from the camera than this, at the usual level of detail, the body is not posed; 0 poses it anywhere.
    float cullDistance = 0;
    bool unscaledTime = false;

    bool isBound = false;
    bool isPoseStale = false;
    std::vector<Bone> bones;
    std::vector<BoneOffset> offsets;
    std::vector<LayerPlayer> layers;
    std::vector<float> parameters;
    std::vector<int> usedTriggers;
    std::vector<const AnimationEvent*> dueEvents;
};

}  // namespace Veldra
