/*
 * Stages talks with villagers, the pointers to targets and the map, each in a freshly booted
 * world, and takes pictures of them. The stops set the game up through its models, the player and
 * the on-screen buttons, then mostly let game time run so that the result is on the screen before
 * the picture. The talks are checked as well as pictured: a choice that comes too early or moves
 * is logged as an error and the stop carries on, and the tour's main counts logged errors as
 * failures.
 */
#include "framework/models/models_holder.h"
#include "framework/tutorial_model.h"
#include "platform/ui/rect_transform.h"
#include "quests/map/map_models.h"
#include "quests/npcs/npc_behaviour.h"
#include "quests/pointers/pointers_model.h"
#include "quests/pointers/world_targets.h"
#include "quests/storyline/main_quests_model.h"
#include "tour/tour.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {
namespace {

constexpr int OdoQuest = 102;

// The point to stand on is in the NPC's own space, so {2, 0.3f, 0} keeps to the same side of the
// NPC whichever way it is turned. The object must carry an IInteractableNPC, as the component is
// used without a check.
void TalkTo(Tour& tour, GameObject& npc, Vec3 from) {
    tour.player.PlaceAt(npc.TransformPoint(from));
    tour.player.LookAt(npc.TransformPoint({0, 1.1f, 0}));
    GameModels().nPCModel->NpcInteraction(*npc.GetComponent<IInteractableNPC>());
    tour.RunFor(9);
}

/// Goes through a conversation by its first choice, and logs a choice that is offered while the line is still being
/// written out, or a first choice that stands elsewhere than the one before it: a finger that taps where "Continue"
/// was would pick another answer.
void FollowTheTalk(Tour& tour) {
    // Where the first choice stood on the line before; empty on the first round, which therefore
    // compares nothing.
    std::optional<Rect> first;
    // Twelve lines at most, so a conversation that leads back into itself still ends. The window
    // may then be open, which is why the callers close it.
    for (int line = 0; line < 12 && tour.ui.IsShown("Dialog Window"); ++line) {
        tour.RunFor(0.3);
        if (tour.ui.IsShown("Option 1") && tour.ui.IsShown("Dialog Window/Line") && line > 0) {
            Log::Error("conversation: a choice is offered before its line is written out");
        }
        // A line without choices ends the walk quietly, with no error. The wait also has to come
        // before Target is asked for the option's place.
        if (!tour.RunUntil([&] { return tour.ui.IsShown("Option 1"); }, 15)) break;
        const Rect place = RectTransform::Of(UiDriver::Target("Option 1").object).ScreenRect();
        // A shift of up to one unit passes. A corner that goes from (900, 200) to (900, 240) has
        // moved 40 and is logged.
        if (first && glm::distance(first->max, place.max) > 1) {
            Log::Error("conversation: the first choice moves from {:.0f} to {:.0f} between lines", first->max.y,
                       place.max.y);
        }
        // The next line is compared with this one, not with the first of the talk, so a single
        // lasting shift is logged once.
        first = place;
        tour.RunFor(1.1);
        tour.ui.Tap("Option 1");
    }
}

}  // namespace

VELDRA_TOUR_STOP(Pointers) {
    tour.BootWorld();
    GameModels().worldTargetsModel->ShowTarget(WorldTargetType::Berries);
    tour.RunFor(0.2);
    tour.TakePicture("pointer-berries");
    GameModels().worldTargetsModel->ShowTarget(WorldTargetType::Palm);
    tour.RunFor(0.2);
    tour.TakePicture("pointer-palm", Tour::Tablet);

    // The storyline's flax near the side of the view, Odo far off beyond it, at each shape of screen.
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    tour.RunFor(0.5);
    GameModels().mainQuestsModel->AddQuestActiveStepProgress(101, 3);
    tour.RunFor(0.5);
    const auto& pointers = GameModels().pointersModel->ActivePointerDatas();
    // Pointers whose position object has no WorldTarget are passed over, so the null check has to
    // come before Type is read.
    const auto flax = std::ranges::find_if(pointers, [](const PointerData& pointer) {
        const auto* target = pointer.pointerPosition->GetComponent<WorldTarget>();
        return target && target->Type() == WorldTargetType::Flax;
    });
    // Ends the stop without an exception; the logged error is what makes the run fail.
    if (flax == pointers.end()) return Log::Error("No pointer leads to the flax");
    // Refers to the game object and not to the list entry, so it does not depend on the iterator
    // once ShowPointer below changes the pointers.
    GameObject& goal = *flax->pointerPosition;
    const int odo = GameModels().pointersModel->ShowPointer(2, tour.FindObject("Odo"));
    const Vec3 eye = GameModels().playerGO->Position();
    const Vec3 toGoal = Flat(goal.Position() - eye);
    for (const auto& [name, size] : {std::pair{"pointers-wide", Tour::Wide},
                                     {"pointers-tablet", Tour::Tablet},
                                     {"pointers-ultrawide", Tour::UltraWide}}) {
        // Turned 25 degrees away from the flax, which puts it off the middle of the view. The
        // direction is worked out once, before the loop, so the pictures differ by the shape of
        // the screen alone.
        tour.player.LookAt(eye + AngleAxis(25, Axis::Up) * toGoal + Axis::Up * 1.2f);
        tour.RunFor(0.2);
        tour.TakePicture(name, size);
    }
    GameModels().pointersModel->HidePointer(odo);
}

VELDRA_TOUR_STOP(Conversations) {
    tour.BootWorld();
    GameObject& maren = tour.FindObject("Maren");
    tour.RunFor(10);
    // The view leaves the player here, and LookAsPlayer has to give it back before the talk is
    // pictured.
    tour.LookFrom(maren.TransformPoint({2.5f, 1.6f, 1.5f}), maren.TransformPoint({0, 1, 0}));
    tour.Step();
    tour.TakePicture("maren-at-work");
    tour.LookAsPlayer();

    TalkTo(tour, maren, {2, 0.3f, 0});
    tour.TakePicture("conversation-maren");
    FollowTheTalk(tour);
    // The talk may have ended by itself through its last choice, and then there is no close button
    // to tap.
    if (tour.ui.IsShown("Dialog Window")) tour.ui.Tap("Dialog Window/Close");
    tour.RunFor(0.5);
    // Set before the talk starts, so that Odo is met with this quest already behind the player.
    GameModels().mainQuestsModel->SetQuestIsComplete(OdoQuest, true);
    TalkTo(tour, tour.FindObject("Odo"), {0, 0.3f, 2.2f});
    tour.TakePicture("conversation-odo", Tour::Tablet);
    FollowTheTalk(tour);
    if (tour.ui.IsShown("Dialog Window")) tour.ui.Tap("Dialog Window/Close");

    // Left facing Odo, the player would keep his name on the screen.
    tour.player.PlaceAt(tour.FindObject("Odo").TransformPoint({0, 0.3f, 10}));
    GameModels().dayNightCycleModel->SetTime(0.9f);
    // In world coordinates, unlike the daytime view, which is taken from Maren's own transform:
    // the view stays on this spot wherever she goes in the 42 seconds.
    tour.LookFrom({404.5f, 30.2f, 365.5f}, {408, 29.3f, 369});
    tour.RunFor(42);
    tour.TakePicture("maren-at-night");
}

VELDRA_TOUR_STOP(Map) {
    tour.BootWorld();
    Models::MapModel& map = *GameModels().mapModel;
    // Opens a few places along the island first, so that the first picture has both open and
    // closed cells.
    for (const Vec2 place :
         {Vec2(464, 77), Vec2(450, 210), Vec2(408, 360), Vec2(540, 350), Vec2(680, 340), Vec2(830, 310)}) {
        map.CheckNewOpenCells(place.x, place.y);
    }
    GameModels().worldTargetsModel->ShowTarget(WorldTargetType::Bamboo);
    tour.ui.Tap("Map Button");
    tour.TakePicture("map");
    tour.ui.Tap("Map Window/Close");

    for (int index = 0; index < std::ssize(map.OpenCellsData()); ++index) {
        // Cells are numbered row by row: with 10 cells to a side, index 23 is column 3, row 2.
        // Multiplying by the side length below turns that into the world position the check
        // expects.
        const Vec2 cell(index % map.MapOneSideCellsCount(), index / map.MapOneSideCellsCount());
        map.CheckNewOpenCells(cell.x * map.CellSideLength(), cell.y * map.CellSideLength());
    }
    tour.ui.Tap("Map Button");
    tour.TakePicture("map-explored", Tour::Tablet);
    tour.ui.Tap("Teleports/Teleport");
    tour.RunFor(0.5);
    tour.TakePicture("map-teleport");
}

}  // namespace Veldra
