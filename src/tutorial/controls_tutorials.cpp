// The lessons that wait for a control to be used: the first step, and the one-time hint for bows.

#include "framework/controllers/controller_base.h"
#include "framework/models/models_holder.h"
#include "framework/tutorial_model.h"
#include "framework/views/view_base.h"
#include "framework/views/view_controller_base.h"
#include "items/inventory/player_inventory.h"
#include "platform/character/player_input.h"
#include "platform/inventory/inventory.h"
#include "player/controls/controls_models.h"
#include "tutorial/steps.h"

namespace Veldra::Views {
namespace {

// Leaves the player half a second with the control they have just used before the lesson goes on.
constexpr double AfterUseSeconds = 0.5;

PlayerInput& Controls() { return GameModels().playerInputReferenceModel->PlayerInput(); }

// Ends as soon as the button reads as held, also when it was down before the wait began. The
// condition keeps a string_view across frames, so the name has to be text that stays alive.
auto UntilHeld(std::string_view button) {
    return Until([button] { return Controls().GetButton(button); });
}

// Either axis is enough, and a reading of exactly 0.1 does not pass yet.
auto UntilMoved(std::string_view axis, std::string_view otherAxis) {
    constexpr float Threshold = 0.1f;
    return Until([=] { return Controls().GetAxis(axis) > Threshold || Controls().GetAxis(otherAxis) > Threshold; });
}

class ControllsTutorialView : public ViewBase {
public:
    static void Describe(Schema<ControllsTutorialView>& schema) {
        schema.Field(VELDRA_MEMBER(ControllsTutorialView, joystickTutorial)).Required();
        schema.Field(VELDRA_MEMBER(ControllsTutorialView, touchpadTutorial)).Required();
        schema.Field(VELDRA_MEMBER(ControllsTutorialView, attackButtonTutorial)).Required();
        schema.Field(VELDRA_MEMBER(ControllsTutorialView, screenTapTutorial)).Required();
        schema.Field(VELDRA_MEMBER(ControllsTutorialView, jumpTutorial)).Required();
        schema.Field(VELDRA_MEMBER(ControllsTutorialView, runTutorial)).Required();
    }

    /// None hides them all.
    void ShowOnly(const GameObject* shown) {
        // One pass both activates the wanted hint and turns off the rest, so no caller has to know
        // which was up before.
        for (GameObject* hint :
             {joystickTutorial, touchpadTutorial, attackButtonTutorial, screenTapTutorial, jumpTutorial, runTutorial}) {
            if (hint) hint->SetActive(hint == shown);
        }
    }

    void ControllsTutorialComplete() { OnControllsTutorialComplete.Raise(); }

    Event<> OnControllsTutorialComplete;
    /// The tap on the screen strikes as the attack button does; the lesson teaches the button, and never shows this.
    Ref<GameObject> joystickTutorial, touchpadTutorial, attackButtonTutorial, screenTapTutorial, jumpTutorial,
        runTutorial;
};

class ControllsTutorialViewController : public ViewControllerBase<ControllsTutorialView> {
    void Show() override { StartRoutine(Teach(View())); }

    // Teaches moving, looking, attacking, jumping and running, in that order. A hint stays up
    // until its control is used and half a second more, except the last, which goes at once and
    // has the pause after it. The completion event is raised at the very end, with no hint left
    // showing.
    static Routine Teach(ControllsTutorialView& view) {
        view.ShowOnly(nullptr);
        co_await Seconds(2);
        view.ShowOnly(view.joystickTutorial);
        co_await UntilMoved(InputNames::Vertical, InputNames::Horizontal);
        co_await Seconds(AfterUseSeconds);
        view.ShowOnly(view.touchpadTutorial);
        co_await UntilMoved(InputNames::LookX, InputNames::LookY);
        co_await Seconds(AfterUseSeconds);
        view.ShowOnly(view.attackButtonTutorial);
        co_await UntilHeld(InputNames::Attack);
        co_await Seconds(AfterUseSeconds);
        view.ShowOnly(view.jumpTutorial);
        co_await UntilHeld(InputNames::Jump);
        co_await Seconds(AfterUseSeconds);
        view.ShowOnly(view.runTutorial);
        co_await UntilHeld(InputNames::Run);
        view.ShowOnly(nullptr);
        co_await Seconds(AfterUseSeconds);
        view.ControllsTutorialComplete();
    }
};

// Ties the lesson to the tutorial's sequence: it shows the view, then completes itself when the
// view reports the end.
class ControllsTutorialStep : public Tutorial::TutorialStepBase {
    void Start() override {
        TutorialStepBase::Start();
        controllsTutorialView.Show(ViewConfigID::ControllsTutorial);
        // The event belongs to the shown view, so the view has to exist first. Nothing is missed
        // in between, as the lesson opens with a two-second wait.
        subscriptions.Add(controllsTutorialView.As<ControllsTutorialView>()->OnControllsTutorialComplete, this,
                          [this] { CompleteStep(); });
    }

    void Stop() override {
        controllsTutorialView.Hide();
        TutorialStepBase::Stop();
    }

    ShownView controllsTutorialView;
};

class BowTutorialView : public ViewBase {};

class BowTutorialViewController : public ViewControllerBase<BowTutorialView> {
    void Show() override { StartRoutine(WaitForShot()); }

    Routine WaitForShot() {
        co_await UntilHeld(InputNames::Tap);
        co_await Seconds(AfterUseSeconds);
        // Recorded before the window closes; from then on the activating controller shows no
        // further hint.
        GameModels().TutorialModel->SetIsBowTutorialComplete(true);
        Close();
    }
};

/// Explains the bow each time one comes first among the weapons in hand, until a shot has been made with it. Each
/// window shown waits for that shot by itself.
class ActivateBowTutorialController : public Controllers::ControllerBase {
    void OnEnable() override { StartRoutine(WatchWeapon()); }

    Routine WatchWeapon() {
        co_await NextFrame();
        // Once the lesson has been completed, nothing is subscribed at all.
        if (GameModels().TutorialModel->IsBowTutorialComplete()) co_return;
        equippedWeaponCollection = PlayerInventory().GetItemCollection(PlayerCollections::EquippedWeapon);
        if (equippedWeaponCollection)
            Listen(equippedWeaponCollection->OnUpdate, this,
                   &ActivateBowTutorialController::OnWeaponItemCollectionUpdate);
    }

    void OnWeaponItemCollectionUpdate() {
        // The lesson may have been completed since the subscription was made, so the flag is read
        // again. The emptiness test guards the front() below.
        if (GameModels().TutorialModel->IsBowTutorialComplete() || equippedWeaponCollection->IsEmpty()) return;
        const ItemStack& first = equippedWeaponCollection->Stacks().front();
        // The category is matched by its name in the content, so renaming it there without
        // changing this text would stop the hint. CheckTutorialNames in steps.cpp asks for a
        // category of that name.
        if (first.item && first.item->Category().Name() == "RangedWeapon") GameViews().Show(ViewConfigID::BowTutorial);
    }

    Ref<ItemCollection> equippedWeaponCollection;
};

}  // namespace

VELDRA_TYPE(ControllsTutorialView);
VELDRA_TYPE(ControllsTutorialViewController);
VELDRA_TYPE(BowTutorialView);
VELDRA_TYPE(BowTutorialViewController);
VELDRA_TYPE(ActivateBowTutorialController);

}  // namespace Veldra::Views

// The step's class is local to this file, so the list of steps gets its instance through this
// factory.
std::unique_ptr<Veldra::Tutorial::TutorialStepBase> Veldra::Tutorial::MakeControllsTutorialStep() {
    return std::make_unique<Views::ControllsTutorialStep>();
}
