#include "driver/tutorial_driver.h"

#include <stdexcept>

#include "driver/creature_driver.h"
#include "driver/game_driver.h"
#include "framework/models/models_holder.h"
#include "framework/tutorial_model.h"
#include "platform/ui/rect_transform.h"
#include "player/damage/target.h"
#include "quests/pointers/pointers_view.h"
#include "quests/pointers/world_targets.h"

namespace Veldra {
namespace {

constexpr int MostMoves = 400;
/// A newcomer walks to where the animal was last seen, and strikes once it is this near.
constexpr float StrikingDistance = 2;
/// Where the animal is close enough to be told apart, and may soon take fright.
constexpr float CloseDistance = 7;
constexpr double SwingSeconds = 0.6;
constexpr int MostStalks = 60;
/// How close the newcomer steps up to an animal that the auto attack is to strike: well within any weapon's reach.
constexpr float ReachOfAStrike = 0.9f;

Vec2 CenterOf(std::string_view path) { return RectTransform::Of(UiDriver::Target(path).object).ScreenCenter(); }

/// The one whose pointer is up.
GameObject* MarkedTarget() {
    for (const auto& pointer : GameModels().pointersModel->ActivePointerDatas()) {
        if (pointer.pointerPosition->GetComponent<WorldTarget>()) return pointer.pointerPosition;
    }
    return nullptr;
}

}  // namespace

void TutorialDriver::PlayThrough(int steps) {
    for (int move = 0; GameModels().TutorialModel->CompletedStep() < steps; ++move) {
        if (move == MostMoves)
            throw std::runtime_error(fmt::format("stuck at: {}", fmt::join(UiDriver::ShownTexts(), " | ")));
        game.RunFor(0.7);
        onHint();
        FollowHint();
    }
}

void TutorialDriver::FollowHint() {
    UiDriver& ui = game.ui;
    if (FollowControlsLesson()) return;
    if (ui.IsShown("Tap Hand")) {
        // A newcomer who is told that it doesn't fit looks elsewhere.
        if (ui.IsShown("Build Window/Place")) game.player.LookAt(GameModels().playerGO->TransformPoint({1.5f, 0, 2}));
        return ui.TapAt(CenterOf("Tap Hand"));
    }
    if (ui.IsShown("Drag Hand")) {
        const Vec2 from = CenterOf("Drag Hand");
        game.RunFor(1.6);
        const Vec2 to = CenterOf("Drag Hand");
        ui.Press(from);
        game.RunFor(0.4);
        for (const float part : {0.2f, 0.6f, 1.0f}) ui.MoveTo(Lerp(from, to, part));
        return ui.Release(to);
    }
    if (ui.IsShown("Take All")) return ui.Tap("Take All");
    VisitMarkedTarget();
}

bool TutorialDriver::FollowControlsLesson() {
    for (const std::string lesson : {"Walk", "Look", "Attack", "Jump", "Run"}) {
        if (!UiDriver::IsShown(lesson + " Lesson")) continue;
        const Vec2 from = CenterOf(lesson + " Lesson/Mark");
        const Vec2 to = from + (lesson == "Walk" ? Vec2(0, 80) : lesson == "Look" ? Vec2(80, 0) : Vec2());
        game.ui.Press(from);
        for (const float part : {0.5f, 1.0f}) game.ui.MoveTo(Lerp(from, to, part));
        game.RunFor(0.2);
        game.ui.Release(to);
        return true;
    }
    return false;
}

bool TutorialDriver::Stalk(GameObject& creature) {
    const Ref<GameObject> alive = &creature;
    const auto isDone = [&] { return !alive || IsDead(*alive); };
    const GameObject* hitBox = creature.Find("HitBox");
    const auto aim = [&] { return (hitBox ? *hitBox : creature).Position() + Axis::Up * 0.2f; };
    bool isClose = false;
    for (int tries = 0; tries < MostStalks && !isDone(); ++tries) {
        // Where it was seen is where the walk goes; a look around on the way shows whether it is there yet.
        game.player.WalkTo(creature.Position(), StrikingDistance, [&] {
            const float distance = Distance(creature.Position(), GameModels().playerGO->Position());
            if (distance < CloseDistance && !std::exchange(isClose, true)) onCloseIn();
            return isDone() || distance < StrikingDistance;
        });
        if (isDone()) break;
        game.player.LookAt(aim);
        game.player.HoldAttack(true);
        game.RunFor(SwingSeconds);
        game.player.HoldAttack(false);
        game.RunFor(0.2);
    }
    return isDone();
}

void TutorialDriver::Approach(GameObject& creature) {
    const Ref<GameObject> alive = &creature;
    const Ref<GameObject> mark = MarkedTarget();
    const auto isDone = [&] { return !alive || IsDead(*alive) || MarkedTarget() != mark.Get(); };
    const auto distance = [&] { return Distance(creature.Position(), GameModels().playerGO->Position()); };
    const auto isSeenClose = [&] { return distance() < CloseDistance && IsInSight(creature); };
    const GameObject* hitBox = creature.Find("HitBox");
    const auto aim = [&] { return MiddleOf(hitBox ? *hitBox : creature); };
    for (int tries = 0; tries < MostStalks && !isDone(); ++tries) {
        if (!isSeenClose()) {
            // The mark is all that shows where the animal is, until it comes into sight.
            game.player.WalkTo(mark->Position(), 1, [&] { return isDone() || isSeenClose(); });
            continue;
        }
        if (closedInOn != alive) {
            closedInOn = alive;
            onCloseIn();
        }
        game.player.Track(aim, ReachOfAStrike, 1, isDone);
    }
}

void TutorialDriver::VisitMarkedTarget() {
    // Words over a window that send the player into the world: the window is closed first.
    for (const std::string window : {"Hub", "Build Window"}) {
        if (UiDriver::IsShown(window)) return game.ui.Tap(std::string_view(window + "/Close"));
    }
    if (UiDriver::IsShown("Interact Cursor") && std::exchange(hasStruck, false)) return game.ui.Tap("Interact Cursor");
    const Ref<GameObject> target = MarkedTarget();
    if (!target) return;
    if (const Target* animal = target->GetComponentInParent<Target>()) {
        GameObject& creature = animal->Owner();
        // The mark stays on a killed animal while its meat waits. The newcomer who leaves the striking to the auto
        // attack comes back here once the animal is down.
        if (IsDead(creature)) return LootRemains(game, creature);
        if (letsTheAutoAttackStrike) return Approach(creature);
        if (Stalk(creature)) LootRemains(game, creature);
        return;
    }
    game.player.WalkTo(target->Position(), 1.6f);
    game.player.LookAt(target->Position());
    game.RunFor(0.1);
    if (UiDriver::IsShown("Interact Cursor")) return game.ui.Tap("Interact Cursor");
    game.ui.Hold("Attack", 0.6);
    hasStruck = true;
}

}  // namespace Veldra
