/*
 * Feeds fingers, keys and mouse to a booted player and checks what comes out as axes, heading,
 * speed, item uses and open windows. Input enters through the UI driver or the input system,
 * frames are run, and the results are read from the character and the game models. The fixture
 * counts item uses through the character's animator event, so a test can tell an attack from a
 * look or an interaction. Exact angles and axis values pin the sensitivity, dead zone and stick
 * radius.
 */
#include "framework/interaction/interaction_cursors_model.h"
#include "framework/interaction/interaction_object.h"
#include "framework/popups/question_popup.h"
#include "platform/character/character_events.h"
#include "platform/character/first_person_view.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "player/controls/controls_models.h"
#include "player/interaction/raycast_model.h"
#include "player/player_fixture.h"
#include "player/vitals/vitals.h"

namespace Veldra {
namespace {

class ControlsTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // With auto attack on, merely aiming could use the item, and the counter would no longer
        // show what the input did.
        GameModels().autoAttackModel->SetUseAutoAttack(false);
        Character().Owner().NamedEvent(CharacterEvents::OnAnimatorItemUse).Add(&Character(), [this] { ++uses; });
    }

    static float ReadAxis(std::string_view name) {
        return GameModels().playerInputReferenceModel->PlayerInput().GetAxis(name);
    }

    // In pixels, which on the tests' screen are canvas units too.
    const Vec2 onJoystickArea{400, 300};
    const Vec2 onLookPad{1200, 560};
    // Counts the item-use events since the start of the test, or since a test last reset it with
    // std::exchange.
    int uses = 0;
};

TEST_F(ControlsTest, TheJoystickComesToTheFingerAndAnswersBetweenDeadZoneAndRim) {
    const RectTransform& knob = Find<RectTransform>("Joystick/Knob");
    const Vec2 resting = knob.ScreenCenter();
    ui.Press(onJoystickArea);
    // The stick's radius is 100 pixels, and the axis is the offset divided by it: 6 gives 0.06
    // with no rescaling after the dead zone, while 4 still gives 0. Going from 150 back to 110 and
    // then to -50 also shows that the centre stays where the finger landed, since a centre dragged
    // along by the far stroke would give other values.
    for (const auto& [offset, axis] : {std::pair{4.0f, 0.0f}, {6, 0.06f}, {150, 1}, {110, 1}, {-50, -0.5f}}) {
        ui.MoveTo(onJoystickArea + Vec2(offset, 0));
        EXPECT_NEAR(ReadAxis("Horizontal"), axis, 1e-3f) << offset;
        EXPECT_NEAR(knob.ScreenCenter().x, onJoystickArea.x + std::min(offset, 100.0f), 0.1f);
    }
    // Finger 1 comes and goes while finger 0 still holds the stick at -50, so neither its press
    // nor its release may change the axis.
    ui.Press({100, 100}, 1);
    ui.Release({100, 100}, 1);
    EXPECT_NEAR(ReadAxis("Horizontal"), -0.5f, 1e-3f) << "a second finger is ignored";
    ui.Release(onJoystickArea);
    EXPECT_EQ(ReadAxis("Horizontal"), 0);
    EXPECT_EQ(knob.ScreenCenter(), resting);
}

TEST_F(ControlsTest, AJoystickHiddenUnderTheFingerComesBackAtRestAndTakesTheNextOne) {
    ui.Press(onJoystickArea, 0);
    ui.MoveTo(onJoystickArea + Vec2(0, 120), 0);
    GameViews().HideLayer(Views::LayerID::ButtonsSafeArea);
    // The finger lifts while the layer is hidden, so the joystick has to let go of it without
    // relying on this release.
    ui.Release(onJoystickArea, 0);
    GameViews().ShowLayer(Views::LayerID::ButtonsSafeArea);
    RunFor(0.1);
    EXPECT_EQ(ReadAxis("Vertical"), 0);

    // A different finger index is used on purpose: a joystick still bound to finger 0 would ignore
    // it. The offset of 120 lies beyond the rim, so the axis is exactly 1.
    ui.Press(onJoystickArea, 1);
    ui.MoveTo(onJoystickArea + Vec2(120, 0), 1);
    EXPECT_EQ(ReadAxis("Horizontal"), 1);
}

TEST_F(ControlsTest, ThreeFingersMoveLookAndAttackAtOnce) {
    ui.Press(onJoystickArea, 0);
    ui.MoveTo(onJoystickArea + Vec2(0, 120), 0);
    ui.Press(ui.PointOn("Controls View/Attack"), 1);
    ui.Press(onLookPad, 2);
    ui.MoveTo(onLookPad + Vec2(200, 100), 2);
    RunFor(2);
    // The look pad turns 0.16 degrees per pixel: 200 across gives a heading of 32, and 100 along y
    // gives a pitch of -16.
    EXPECT_NEAR(Character().Heading(), 32, 0.1f);
    EXPECT_NEAR(Find<FirstPersonView>().Pitch(), -16, 0.1f);
    // The stick is pushed along y only, so x grows only because the walk follows the heading that
    // the third finger turned.
    EXPECT_GT(Character().Position().x, 4);
    // The attack button stays down for the whole two seconds, and a held button repeats the use.
    EXPECT_GE(uses, 3);
}

TEST_F(ControlsTest, ASwipeTurnsEquallyFarAtAnyFrameRateAndNeverAttacks) {
    for (const int framesPerSecond : {30, 60}) {
        frameSeconds = 1.0 / framesPerSecond;
        Character().Place(Origin, 0);
        // The swipe lasts a sixth of a second at either rate: 5 moves of 60 pixels at 30 frames a
        // second, or 10 moves of 30 pixels at 60. Both cover 300 pixels, which at 0.16 degrees
        // each make 48.
        const int frames = framesPerSecond / 6;
        ui.Press(onLookPad);
        for (int frame = 1; frame <= frames; ++frame) ui.MoveTo(onLookPad + Vec2(300.0f * frame / frames, 0));
        ui.Release(onLookPad + Vec2(300, 0));
        RunFor(1);
        EXPECT_NEAR(Character().Heading(), 48, 0.1f);
    }
    EXPECT_EQ(uses, 0);
}

TEST_F(ControlsTest, ATapAttacksOrUsesWhatIsAimedAt) {
    int interactions = 0;
    GameModels().interactionCursorsModel->OnInteractionTap.Add(&Character(), [&] { ++interactions; });
    const auto tap = [&](double seconds) {
        ui.Press(onLookPad);
        RunFor(seconds);
        ui.Release(onLookPad);
        RunFor(1.5);
        // Returns the attacks and interactions of this tap and sets both counters back to zero, so
        // each expectation stands for one tap alone.
        return std::pair(std::exchange(uses, 0), std::exchange(interactions, 0));
    };
    EXPECT_EQ(tap(0.1), std::pair(1, 0));
    // A press held for half a second no longer counts as a tap.
    EXPECT_EQ(tap(0.5), std::pair(0, 0));

    GameObject& thing = Spawn("Test Thing", Origin + Vec3(0, 1.65f, 2));
    thing.SetTag("Building");
    // A tagged building in the aim swallows the tap although it offers nothing to interact with.
    // Once it has an interaction object, the same tap interacts and still does not attack.
    EXPECT_EQ(tap(0.1), std::pair(0, 0));
    thing.AddComponent<InteractionObject>();
    EXPECT_EQ(tap(0.1), std::pair(0, 1));
}

TEST_F(ControlsTest, OnlyATapOpensTheChestInSightAndALookDragNeverDoes) {
    Spawn("Loot Box", Origin + Vec3(0, 1.2f, 1.8f));
    ASSERT_TRUE(RunUntil([] { return UiDriver::IsShown("Interact Cursor"); }));
    // Slow strokes: no single frame moves far enough to tell a drag from a tap.
    const auto glance = [&](Vec2 from, float pixels) {
        // The turn is measured from the heading at the start of the stroke, so the second glance
        // is judged by itself. 64 pixels come to roughly 10 degrees, well past the limit of 5.
        const float startHeading = Character().Heading();
        ui.Press(from);
        for (int frame = 1; frame <= 8; ++frame) ui.MoveTo(from + Vec2(pixels * frame / 8, 0));
        ui.Release(from + Vec2(pixels, 0));
        RunFor(0.5);
        return Character().Heading() - startHeading;
    };
    EXPECT_GT(glance(ui.PointOn("Interact Cursor"), 64), 5) << "a drag that starts on the cursor turns the view";
    EXPECT_FALSE(ui.IsShown("Hub"));
    EXPECT_LT(glance(onLookPad, -64), -5) << "and a glance back on the look pad, ending on the chest, is no tap";
    EXPECT_FALSE(ui.IsShown("Hub"));
    EXPECT_TRUE(ui.IsShown("Interact Cursor"));

    ui.Tap("Interact Cursor");
    EXPECT_TRUE(ui.IsShown("Hub"));
}

TEST_F(ControlsTest, EscapeClosesTheWindowOnTopUnlessAPopupWantsAnAnswer) {
    ui.Tap("Inventory Button");
    Views::ShownView settings, question;
    settings.Show(Views::ViewConfigID::Settings);
    question.Show(Views::ViewConfigID::QuestionPopup, Views::QuestionPopupViewControllerData("Rest?", "Yes", "No"));
    // Presses the key, lets half a second pass, and tells whether the hub, the settings and the
    // question are still shown, in that order.
    const auto escape = [&] {
        ui.PressKey(Key::Escape);
        RunFor(0.5);
        return std::tuple(ui.IsShown("Hub"), static_cast<bool>(settings), static_cast<bool>(question));
    };
    EXPECT_EQ(escape(), std::tuple(true, true, true)) << "the question on top has no close button";
    // With the question gone, each further press closes one window from the top: first the
    // settings, then the hub.
    question.Hide();
    EXPECT_EQ(escape(), std::tuple(true, false, false));
    EXPECT_EQ(escape(), std::tuple(false, false, false));
    escape();
    EXPECT_TRUE(ui.IsShown("Controls View")) << "with nothing left to close, the key does nothing";
}

TEST_F(ControlsTest, RunningIsFasterUntilStaminaRunsOut) {
    Models::PlayerStaminaModel& stamina = *GameModels().playerStaminaModel;
    Engine::Get<Input>().FeedKey(Key::W, true);
    RunFor(0.5);
    // Measured after half a second of walking, as the reference for both the running speed and the
    // return to a walk.
    const float walkingSpeed = Character().Velocity().z;
    ui.Tap("Controls View/Run");
    RunFor(0.5);
    EXPECT_GT(Character().Velocity().z, 1.5f * walkingSpeed);
    // The first way a run ends: stamina reaches exactly zero while the key for walking is still
    // held.
    ASSERT_TRUE(RunUntil([&] { return !stamina.IsRuning(); }));
    EXPECT_EQ(stamina.Stamina(), 0);
    RunFor(0.5);
    EXPECT_NEAR(Character().Velocity().z, walkingSpeed, 0.01f);

    ui.PressKey(Key::LeftShift);
    EXPECT_TRUE(stamina.IsRuning());
    // The second way a run ends: the player stops walking, and stamina is left over.
    Engine::Get<Input>().FeedKey(Key::W, false);
    RunFor(0.3);
    EXPECT_FALSE(stamina.IsRuning());
    EXPECT_GT(stamina.Stamina(), 0);
}

TEST_F(ControlsTest, InDesktopModeTheMouseLooksAndAttacksUntilAWindowNeedsIt) {
    Input& input = Engine::Get<Input>();
    ui.PressKey(Key::F1);
    input.FeedMouseMove({}, {100, 0});
    input.FeedMouseButton(Key::MouseLeft, true, {});
    input.FeedMouseButton(Key::MouseLeft, false, {});
    RunFor(1);
    // The mouse turns 0.12 degrees per unit, so 100 units make 12, less than the same distance on
    // the look pad.
    EXPECT_NEAR(Character().Heading(), 12, 0.1f);
    EXPECT_EQ(uses, 1);

    Views::ShownView window;
    window.Show(Views::ViewConfigID::QuestionPopup, Views::QuestionPopupViewControllerData("Rest?", "Yes", "No"));
    Step(2);
    // The popup needs a pointer, so the lock must be gone within two frames. It returns after the
    // window is hidden.
    EXPECT_FALSE(input.CursorLocked());
    window.Hide();
    RunFor(1);
    EXPECT_TRUE(input.CursorLocked());
}

TEST_F(ControlsTest, TheCrosshairTakesWhatItHitsOrElseTheNearestEnemy) {
    const Models::RaycastModel& aim = *GameModels().raycastModel;
    // Lets four frames pass so that the aim catches up with the changed scene, then gives the
    // object under the crosshair, or null when there is none.
    const auto aimed = [&] {
        Step(4);
        return aim.HasHitObject() ? &aim.HitCollider()->Owner() : nullptr;
    };
    GameObject& stone = Spawn("Test Thing", Origin + Vec3(0.3f, 1.65f, 2));
    EXPECT_EQ(aimed(), &stone);
    GameObject& enemy = Spawn("Test Thing", Origin + Vec3(-0.5f, 1.2f, 2));
    // The second object is farther from the line of sight than the stone, so without the tag it
    // changes nothing. As an enemy it wins over the nearer stone, though not as a direct hit.
    EXPECT_EQ(aimed(), &stone);
    enemy.SetTag("Enemy");
    EXPECT_EQ(aimed(), &enemy);
    EXPECT_FALSE(aim.IsDirectRaycastHit());

    GameObject& ahead = Spawn("Test Thing", Origin + Vec3(0, 1.67f, 8));
    // A direct hit goes before the enemy even though the enemy is much closer to the player.
    EXPECT_EQ(aimed(), &ahead);
    EXPECT_TRUE(aim.IsDirectRaycastHit());
    // The distance runs to the surface: the centre is 8 away and the sphere's radius is 0.2.
    EXPECT_NEAR(aim.HitDistance(), 7.8f, 0.02f);
    Character().Turn(180);
    EXPECT_EQ(aimed(), nullptr);
}

}  // namespace
}  // namespace Veldra
