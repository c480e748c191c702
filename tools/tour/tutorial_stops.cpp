#include "driver/creature_driver.h"
#include "driver/tutorial_driver.h"
#include "framework/models/models_holder.h"
#include "framework/views/views_system.h"
#include "items/crafting/craft_view.h"
#include "platform/building/builder.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "player/damage/target.h"
#include "quests/pointers/pointers_model.h"
#include "tour/tour.h"

namespace Veldra {
namespace {

const std::array Shapes{std::pair("16x9", Tour::Wide), std::pair("4x3", Tour::Tablet),
                        std::pair("21x9", Tour::UltraWide)};
/// Of its size: a drag hand shrinks as it presses, and grows back as it lets go.
constexpr float Pressed = 0.86f, Lifted = 0.99f;

Rect AreaOf(GameObject& object) { return RectTransform::Of(object).ScreenRect(); }

/// The hand together with the finger that reaches out of it.
Rect HandArea(GameObject& hand) {
    Rect area = AreaOf(hand);
    for (GameObject* part : hand.Children()) {
        const Rect more = AreaOf(*part);
        area = {glm::min(area.min, more.min), glm::max(area.max, more.max)};
    }
    return area;
}

/// What a player would frown at in a hint: words over the hand or the mark, or a hand that points at nothing that
/// answers a finger.
std::vector<std::string> HintFaults() {
    std::vector<std::string> faults;
    GameObject& note = UiDriver::Target("Note").object;
    const Rect words = AreaOf(note);
    for (const std::string hand : {"Tutorial Hint/Tap Hand", "Tutorial Hint/Drag Hand"}) {
        if (!UiDriver::IsShown(hand)) continue;
        GameObject& shown = UiDriver::Target(hand).object;
        if (words.Overlaps(HandArea(shown))) faults.emplace_back("the words cover the hand");
        GameObject* touched = Engine::Get<UiSystem>().ObjectAt(RectTransform::Of(shown).ScreenCenter());
        while (touched && !HandlesPointers(*touched)) touched = touched->Parent();
        if (!touched) faults.emplace_back("the hand points at nothing that answers a finger");
    }
    if (GameObject* lesson = note.Parent(); lesson && lesson->Find("Mark")) {
        if (words.Overlaps(AreaOf(*lesson->Find("Mark")))) faults.emplace_back("the words cover the mark");
    }
    // The craft lesson sends the player to read the grid of what can be made.
    if (std::ranges::any_of(Views::ShownRecipeCells(), [&](const Rect& cell) { return words.Overlaps(cell); }))
        faults.emplace_back("the words cover a row of the crafting grid");
    const Rect screen{Vec2(0), Engine::Get<Input>().ScreenSize()};
    if (!screen.Contains(words.min) || !screen.Contains(words.max)) faults.emplace_back("the words leave the screen");

    // The piece being built, which the player has to see to put it on level ground.
    const MeshRenderer* preview = BuilderBehaviour::IsPlacing() ? BuilderBehaviour::Instance->Preview() : nullptr;
    if (preview && preview->Owner().ActiveInHierarchy() && Camera::Main()) {
        const Bounds bounds = preview->WorldBounds();
        Rect piece{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 at{corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                          corner & 4 ? bounds.max.z : bounds.min.z};
            const Vec2 point(Camera::Main()->WorldToScreenPoint(at));
            piece = {glm::min(piece.min, point), glm::max(piece.max, point)};
        }
        const Vec2 both = glm::min(words.max, piece.max) - glm::max(words.min, piece.min);
        const Vec2 size = piece.Size();
        if (both.x > 0 && both.y > 0 && both.x * both.y > size.x * size.y / 5)
            faults.emplace_back("the words cover the piece being built");
    }
    return faults;
}

/// Each thing the tutorial says, in each of the three screen shapes.
VELDRA_TOUR_STOP(Tutorial) {
    tour.tutorial = true;
    tour.BootWorld();
    TutorialDriver newcomer(tour);
    std::set<std::string> seen;
    newcomer.onHint = [&] {
        if (!UiDriver::IsShown("Words")) return;
        // The same words may lead to another control: the slot of an item, and then the button that uses it.
        const Int2 hand = UiDriver::IsShown("Tap Hand")
                              ? Int2(RectTransform::Of(UiDriver::Target("Tap Hand").object).ScreenCenter() / 200.0f)
                              : Int2();
        const std::string hint = fmt::format("{}{} {} {}", UiDriver::TextOf("Words"),
                                             UiDriver::IsShown("Hub") ? " in the hub" : "", hand.x, hand.y);
        if (!seen.insert(hint).second) return;
        for (const auto& [shape, size] : Shapes) {
            // The hint takes a moment to follow its control to where that is now.
            tour.Resize(size);
            tour.RunFor(0.7);
            if (UiDriver::IsShown("Drag Hand")) {
                // Caught as it presses on the start, before it sets off.
                const auto scale = [] { return UiDriver::Target("Drag Hand").object.LocalScale().x; };
                if (!tour.RunUntil([&] { return scale() > Lifted; }, 4) ||
                    !tour.RunUntil([&] { return scale() < Pressed; }, 4))
                    Log::Error("The drag hand stands still");
            }
            const std::string name = fmt::format("tutorial_{:02}_{}", seen.size(), shape);
            tour.TakePicture(name, size);
            for (const std::string& fault : HintFaults()) Log::Error("{}: {}", name, fault);
        }
    };
    bool isHuntShown = false;
    newcomer.onCloseIn = [&] {
        if (!std::exchange(isHuntShown, true)) tour.TakePicture("tutorial_hunt");
    };
    newcomer.PlayThrough(10);
    if (!isHuntShown) Log::Error("The tutorial's hunt was never seen");

    tour.ui.Tap("Hub/Close");
    GameViews().Show(Views::ViewConfigID::BowTutorial);
    tour.RunFor(1);
    tour.TakePicture("tutorial_bow");
}

/// Where the hunt begins: the newcomer turns to the animal that the mark leads to, which has to be a rabbit in sight.
VELDRA_TOUR_STOP(TutorialHunt) {
    tour.tutorial = true;
    tour.BootWorld();
    // The hint takes its place on the screen of the picture as it comes up.
    tour.Resize(Tour::Wide);
    TutorialDriver newcomer(tour);
    newcomer.PlayThrough(8);
    const auto marked = []() -> GameObject* {
        const auto& pointers = GameModels().pointersModel->ActivePointerDatas();
        const Target* animal =
            pointers.empty() ? nullptr : pointers.front().pointerPosition->GetComponentInParent<Target>();
        return animal ? &animal->Owner() : nullptr;
    };
    if (!tour.RunUntil([&] { return marked(); }, 3)) return Log::Error("The hunt marks no animal");
    // The newcomer looks about for a moment, until the marked animal shows between the bushes.
    if (!tour.RunUntil([&] { return marked() && IsInSight(*marked()); }, 10))
        Log::Error("The hunt's marked animal stays out of sight from where the hunt begins");
    // Caught as the newcomer turns towards it from where the fire was built, the rabbit coming into view at the side.
    GameObject& animal = *marked();
    const GameObject* hitBox = animal.Find("HitBox");
    const Vec3 toIt = Flat(animal.Position() - GameModels().playerGO->Position());
    tour.player.LookAt(MiddleOf(hitBox ? *hitBox : animal) + Vec3(toIt.z, -0.1f * glm::length(toIt), -toIt.x) * 0.5f);
    tour.RunFor(0.5);
    const TargetID kind = animal.GetComponent<Target>()->GetTargetID();
    if (kind != TargetID::Rabbit) Log::Error("The hunt marks a {} first", NameOf(kind));
    tour.TakePicture("tutorial_hunt_start");
}

}  // namespace
}  // namespace Veldra
