/*
 * Finds interface objects by name, works out where a finger would reach them, and feeds touches,
 * text and keys into the engine's `Input` with game frames in between. A target given by path is
 * looked up among the entries of `UiSystem`, and `PointOn` then checks what a touch at its centre
 * would really hit. Press, MoveTo and Release each feed one touch phase and step one frame; the
 * taps, holds and strokes are built from them, so a gesture starts with Press and ends with
 * Release. The remaining functions read the screen back: its texts, and its layout faults at
 * several widths.
 */
#include "driver/ui_driver.h"

#include "driver/game_driver.h"
#include "items/inventory/item_toasts.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_audit.h"
#include "platform/ui/ui_system.h"
#include "quests/pointers/pointers_view.h"

namespace Veldra {
namespace {

constexpr int StrokeSteps = 6;
constexpr double PickUpSeconds = 0.2;

// The last part of the path must be the object's own name, and the rest is tried against each
// ancestor in turn, so levels in between may be left out: "Hub/Close" also matches a Close inside
// a header inside Hub. Trying all ancestors instead of stopping at the nearest one of that name
// matters for "A/B/C", where an inner B may not lie below an A but an outer one does.
bool Matches(const GameObject& object, std::string_view path) {
    const size_t slash = path.rfind('/');
    if (object.Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    for (const GameObject* above = object.Parent(); above; above = above->Parent()) {
        if (Matches(*above, path.substr(0, slash))) return true;
    }
    return false;
}

GameObject* FindShown(std::string_view path) {
    GameObject* frontmost = nullptr;
    for (const UiSystem::Entry& entry : Engine::Get<UiSystem>().Entries()) {
        // No early exit: the entries run from back to front, so a later match has to replace an
        // earlier one.
        if (Matches(entry.rect->Owner(), path)) frontmost = &entry.rect->Owner();
    }
    return frontmost;
}

GameObject& RequireShown(std::string_view path) {
    GameObject* object = FindShown(path);
    if (!object) throw std::runtime_error(fmt::format("the interface shows nothing named \"{}\"", path));
    return *object;
}

}  // namespace

UiDriver::Target::Target(const Component& component) : object(component.Owner()) {}

UiDriver::Target::Target(std::string_view path) : object(RequireShown(path)) {}

Vec2 UiDriver::PointOn(Target target) {
    GameObject& object = target.object;
    if (!object.ActiveInHierarchy()) throw std::runtime_error(object.Path() + " is hidden");
    const RectTransform& rect = RectTransform::Of(object);
    ScrollView* list = object.GetComponentInParent<ScrollView>();
    // Revealing comes before the centre is read, because scrolling moves the rectangle. Parts of
    // the list outside its content, which scrolling would not bring closer, are left alone.
    if (list && object.IsChildOf(list->Content().Owner())) list->Reveal(rect);

    const Vec2 point = rect.ScreenCenter();
    const GameObject* touched = Engine::Get<UiSystem>().ObjectAt(point);
    if (!touched) throw std::runtime_error(object.Path() + " is off the screen, or takes no touches");
    // A touch may land on the target or on something inside it. It may land on an ancestor only if
    // the target takes no touches itself, as with a caption on a button, where the button is what
    // answers. A target that handles pointers must be hit itself, or it counts as covered.
    if (!touched->IsChildOf(object) && (HandlesPointers(object) || !object.IsChildOf(*touched))) {
        throw std::runtime_error(fmt::format("a touch on {} lands on {}", object.Path(), touched->Path()));
    }
    return point;
}

void UiDriver::Press(Vec2 point, int finger) {
    Engine::Get<Input>().FeedTouch(finger, TouchPhase::Began, point);
    game.Step();
}

void UiDriver::MoveTo(Vec2 point, int finger) {
    Engine::Get<Input>().FeedTouch(finger, TouchPhase::Moved, point);
    game.Step();
}

void UiDriver::Release(Vec2 point, int finger) {
    Engine::Get<Input>().FeedTouch(finger, TouchPhase::Ended, point);
    game.Step();
}

void UiDriver::TapAt(Vec2 point) {
    Press(point);
    Release(point);
}

void UiDriver::Tap(Target target) { TapAt(PointOn(target)); }

void UiDriver::Hold(Target target, double seconds) {
    const Vec2 point = PointOn(target);
    Press(point);
    game.RunFor(seconds);
    Release(point);
}

void UiDriver::Drag(Target from, Target to) {
    // The start is resolved last, so the scrolling done for it is the final one before the press
    // and the finger comes down on it.
    const Vec2 end = PointOn(to);
    Stroke(PointOn(from), end, PickUpSeconds);
}

void UiDriver::Swipe(Target target, Vec2 offset) {
    const Vec2 start = PointOn(target);
    // Touches are in screen pixels, so the offset is scaled: at a factor of 2, 100 canvas units
    // become 200 pixels. With no rest before it moves, the stroke isn't held as a pick-up is.
    Stroke(start, start + offset * Canvas::ScaleFactor(), 0);
}

void UiDriver::Stroke(Vec2 from, Vec2 to, double restSeconds) {
    Press(from);
    if (restSeconds > 0) game.RunFor(restSeconds);
    // Counting starts at 1 because the press already stands at `from`. The parts run 1/6, 2/6 and
    // so on to 6/6, so the finger has arrived at `to` a frame before it lifts.
    for (int step = 1; step <= StrokeSteps; ++step) MoveTo(Lerp(from, to, static_cast<float>(step) / StrokeSteps));
    Release(to);
}

void UiDriver::Type(std::string_view text) {
    Engine::Get<Input>().FeedText(text);
    game.Step();
}

void UiDriver::PressKey(Key key) {
    Engine::Get<Input>().FeedKey(key, true);
    Engine::Get<Input>().FeedKey(key, false);
    game.Step(2);
}

bool UiDriver::IsShown(std::string_view path) { return FindShown(path) != nullptr; }

std::string UiDriver::TextOf(Target target) {
    const Label* label = target.object.GetComponentInChildren<Label>();
    if (!label) throw std::runtime_error(target.object.Path() + " has no label");
    return label->Text();
}

std::vector<std::string> UiDriver::ShownTexts() {
    std::vector<std::string> texts;
    for (const UiSystem::Entry& entry : Engine::Get<UiSystem>().Entries()) {
        const Label* label = FirstEnabled<Label>(entry.rect->Owner());
        // The label's own alpha is multiplied by the opacity of its entry, so a text that either
        // of them makes fully transparent is left out.
        if (label && !label->Text().empty() && label->Alpha() * entry.opacity > 0) texts.push_back(label->Text());
    }
    return texts;
}

std::vector<std::string> UiDriver::Audit(bool covers) {
    Input& input = Engine::Get<Input>();
    const Vec2 original = input.ScreenSize();
    std::vector<std::string> faults;
    // Pointers follow their goals on the screen as it is, and item notices step aside from the words of the window
    // below, as the game would place them at the next frame.
    const auto placePointers = [] {
        for (Views::PointersView* pointers : Engine::Get<Scenes>().FindComponents<Views::PointersView>()) {
            pointers->Place();
        }
        for (Views::InventoryMonitorView* notices : Engine::Get<Scenes>().FindComponents<Views::InventoryMonitorView>())
            notices->Place();
    };
    // The height stays at the reference and only the width changes. The layout has to be placed
    // anew for each width before it is audited.
    for (const int width : {1440, 1920, 2520}) {
        input.SetScreenSize({width, Canvas::ReferenceSize.y});
        placePointers();
        std::vector<std::string> found = AuditInterface();
        if (covers) std::ranges::move(CoveredTexts(), std::back_inserter(found));
        for (const std::string& fault : found) faults.push_back(fmt::format("{} wide: {}", width, fault));
    }
    input.SetScreenSize(original);
    // Without this the pointers and notices would keep the places worked out for the widest
    // screen.
    placePointers();
    return faults;
}

}  // namespace Veldra
