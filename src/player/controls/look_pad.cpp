/*
 * Turns drags and the mouse into look axes, tells taps from drags, and turns the axes into a look
 * speed. MyVirtualTouchpad gathers the drag steps of one frame and also decides when the cursor is
 * locked. MyVirtualTouchpadAttack relies on that lock: it takes mouse clicks only while the cursor
 * is captured. What the crosshair rests on then decides between an interaction and an attack.
 * ManualPlayerLookVector reads the axes through the player input and hands it back a speed.
 */
#include "player/controls/look_pad.h"

#include "framework/interaction/interaction_cursors_model.h"
#include "framework/interaction/interaction_object.h"
#include "framework/models/models_holder.h"
#include "framework/views/views_system.h"
#include "platform/ui/canvas.h"
#include "player/controls/controls_models.h"
#include "player/controls/virtual_button.h"
#include "player/interaction/raycast_model.h"

namespace Veldra {
namespace {

constexpr Key DesktopModeKey = Key::F1;

PlayerInput& Controls() { return GameModels().playerInputReferenceModel->PlayerInput(); }

// A window counts as open while any direct child of the Window or Popup layer is active.
bool IsAWindowOpen() {
    return std::ranges::any_of(std::array{Views::LayerID::Window, Views::LayerID::Popup}, [](Views::LayerID layer) {
        return std::ranges::any_of(GameViews().Layers().at(layer)->Children(), &GameObject::ActiveSelf);
    });
}

bool AimsAtInteractionObject() {
    const Collider* target = GameModels().raycastModel->HitCollider();
    return target && target->GetComponent<InteractionObject>();
}

bool AimsAtBuilding() {
    const Collider* target = GameModels().raycastModel->HitCollider();
    return target && target->Owner().Tag() == Models::RaycastModel::BuildingTag;
}

}  // namespace

VELDRA_TYPE(MyVirtualTouchpad);
VELDRA_TYPE(MyVirtualTouchpadAttack);
VELDRA_TYPE(ManualPlayerLookVector);

void MyVirtualTouchpad::Describe(Schema<MyVirtualTouchpad>& schema) {
    schema.Base<VirtualAxis>();
    schema.Field(VELDRA_MEMBER(MyVirtualTouchpad, mouseSensitivity));
}

float MyVirtualTouchpad::GetAxis(std::string_view name) const {
    // A finger goes on working in desktop mode, or a stray F1 would leave a tablet unable to look around.
    const float finger = deltaFrame == Time::Frame() ? Along(name, delta) : 0;
    return Controls().DeviceAxis(name) * mouseSensitivity + finger * GameModels().ControllsModel->Sensitivity();
}

void MyVirtualTouchpad::OnDrag(const PointerEvent& event) {
    // The first step of a frame drops the older sum, and further steps in that frame add to it, so
    // two fingers moving 10 and 4 give 14. GetAxis ignores a sum from an earlier frame, so nothing
    // has to clear it when the finger rests.
    if (std::exchange(deltaFrame, Time::Frame()) != Time::Frame()) delta = {};
    delta += event.delta / Canvas::ScaleFactor();
}

void MyVirtualTouchpad::Update() {
    Input& input = Engine::Get<Input>();
    PlayerInput& controls = Controls();
    if (input.WentDown(DesktopModeKey)) controls.SetDisableCursor(!controls.DisableCursor());
    // Worked out afresh each frame, so closing a window locks the cursor again without another
    // press of the key.
    const bool isPlaying = controls.IsGameplayInputEnabled() && !IsAWindowOpen() && !Time::IsHeld();
    input.SetCursorLocked(controls.DisableCursor() && isPlaying);
}

// Update no longer runs once disabled, so the cursor has to be freed here.
void MyVirtualTouchpad::OnDisable() { Engine::Get<Input>().SetCursorLocked(false); }

void MyVirtualTouchpadAttack::Describe(Schema<MyVirtualTouchpadAttack>& schema) {
    schema.Field(VELDRA_MEMBER(MyVirtualTouchpadAttack, m_ButtonName));
    schema.Field(VELDRA_MEMBER(MyVirtualTouchpadAttack, m_maxTapTime));
    schema.Field(VELDRA_MEMBER(MyVirtualTouchpadAttack, m_maxDragDistanceSqr));
    schema.Field(VELDRA_MEMBER(MyVirtualTouchpadAttack, attackButton)).Required();
}

void MyVirtualTouchpadAttack::OnEnable() {
    Listen(Engine::Get<Input>().OnFrameInput, this, &MyVirtualTouchpadAttack::ReadMouse);
}

void MyVirtualTouchpadAttack::OnPointerDown(const PointerEvent&) {
    m_pointerDownTime = Time::Unscaled();
    // Stops the timer of an earlier tap. If that tap still holds the button, this touch takes over
    // the hold and OnPointerUp lets go.
    StopAllRoutines();
}

void MyVirtualTouchpadAttack::OnDrag(const PointerEvent& event) {
    // A slow look drag moves little in any one frame, so how far the finger is from where it came down counts too: a
    // short glance must not end as a tap that opens whatever the crosshair came to rest on.
    const Vec2 moved = event.position - event.pressPosition;
    const float farthest = std::max(glm::dot(event.delta, event.delta), glm::dot(moved, moved));
    // The limit is a squared length: at 100, a move of (6, 8) is still a tap and (7, 8) is not.
    // Once reset, the time stays empty until the next press, so moving back does not help.
    if (farthest > m_maxDragDistanceSqr) m_pointerDownTime.reset();
}

void MyVirtualTouchpadAttack::OnPointerUp(const PointerEvent& event) {
    if (state.IsPressed()) return state.Set(false);
    if (!m_pointerDownTime || Time::Unscaled() - *m_pointerDownTime > m_maxTapTime || !event.hovered) return;

    if (event.hovered == &Owner() && AimsAtInteractionObject()) {
        GameModels().interactionCursorsModel->InteractionTap();
    } else if (!AimsAtBuilding()) {
        // Reached for a tap that is no interaction. A tap with the crosshair on a building does
        // nothing.
        state.Set(true);
        StartRoutine(ReleaseLater());
    }
}

Routine MyVirtualTouchpadAttack::ReleaseLater() {
    co_await Seconds(m_maxTapTime);
    state.Set(false);
}

void MyVirtualTouchpadAttack::ReadMouse() {
    const Input& input = Engine::Get<Input>();
    // Comes before the cursor check, so a button pressed by the mouse is let go even if the cursor
    // was unlocked meanwhile. The flag keeps the mouse from releasing a press that a finger made.
    if (mouseAttacks && !input.IsHeld(Key::MouseLeft)) {
        mouseAttacks = false;
        attackButton->SetPressed(false);
    }
    if (!input.CursorLocked() || !input.WentDown(Key::MouseLeft)) return;
    // An interaction object out of reach counts as no target, so the click attacks.
    if (AimsAtInteractionObject() && GameModels().raycastModel->IsInDistance()) {
        GameModels().interactionCursorsModel->InteractionTap();
    } else {
        mouseAttacks = true;
        attackButton->SetPressed(true);
        // With the pointer captured the whole screen is the look pad, so the click is its tap as well.
        state.Set(true);
        StartRoutine(ReleaseLater());
    }
}

void ManualPlayerLookVector::Describe(Schema<ManualPlayerLookVector>& schema) {
    schema.Field(VELDRA_MEMBER(ManualPlayerLookVector, lookVectorMultiplayer));
    schema.Link(VELDRA_MEMBER(ManualPlayerLookVector, playerInput));
}

void ManualPlayerLookVector::Update() {
    if (playerInput->GetLookVectorMode() != LookVectorMode::Manual) return;
    const Vec2 axes{playerInput->GetAxis(InputNames::LookX), playerInput->GetAxis(InputNames::LookY)};
    // Dividing by the frame time makes a distance into a speed: 0.02 on an axis, times 100, over
    // 0.02 seconds is 100 degrees a second. A frame of zero length gives no turn instead of a
    // division by zero.
    playerInput->SetCurrentLookVector(Time::Delta() != 0 ? axes * lookVectorMultiplayer / Time::Delta() : Vec2());
}

}  // namespace Veldra
