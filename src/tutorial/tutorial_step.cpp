#include "tutorial/tutorial_step.h"

#include "framework/models/models_holder.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/crafting.h"
#include "platform/inventory/inventory.h"
#include "platform/localization/localization.h"
#include "platform/ui/rect_transform.h"
#include "tutorial/tutorial_messages_model.h"

namespace Veldra::Tutorial {
namespace {

using Views::LayerID;

Models::TutorialMessagesModel& Messages() { return *GameModels().tutorialMessagesModel; }
Models::WorldTargetsModel& Targets() { return *GameModels().worldTargetsModel; }

/// A hint as it would appear: it is sent again when its control moves, or the language changes.
struct PlacedHint {
    PlacedHint() = default;
    explicit PlacedHint(const Hint& chosen) : hint(chosen), from(PointOn(chosen.control)), to(PointOn(chosen.dragTo)) {
        if (!hint.key.empty()) text = &Localize(Tables::Other, hint.key);
    }

    bool operator==(const PlacedHint&) const = default;

    LayerID Layer() const {
        if (hint.style == Hint::Style::Window) return LayerID::Window;
        return hint.style == Hint::Style::BuildWindow ? LayerID::Base : LayerID::ButtonsSafeArea;
    }

    Vec2 PointOn(const Component* control) const {
        if (!control) return {};
        return glm::round(
            Models::TutorialMessagesModel::GetPositionInCanvas(RectTransform::Of(control->Owner()), Layer()));
    }

    Hint hint;
    Vec2 from, to;
    const std::string* text = nullptr;
};

void Send(const PlacedHint& placed) {
    const Hint& hint = placed.hint;
    if (hint.style == Hint::Style::None) return;
    if (hint.style != Hint::Style::World && !hint.control) return Log::Error("{}", hint.missingText);

    using Data = Views::TutorialMessagesViewData;
    const bool inWindow = hint.style == Hint::Style::Window;
    Data data;
    data.message = *placed.text;
    data.messagePosition = inWindow ? Messages().DefaultMessagePosition() : Messages().HUDMessagePosition();
    data.showBackground = inWindow;
    if (hint.dragTo) {
        data.type = Data::MessageType::DragMessage;
        data.dragStartPosition = placed.from;
        data.dragEndPosition = placed.to;
    } else if (hint.control) {
        data.type = Data::MessageType::PointerMessage;
        data.pointerPosition = placed.from;
    }
    if (inWindow || hint.style == Hint::Style::Hud) data.highlightedElement = &RectTransform::Of(hint.control->Owner());
    Messages().ShowMessage(data, placed.Layer());
}

/// A goal in the world cannot be read or reached through a window, so the way out of that comes first.
Hint ClosingWindowsFirst(const Hint& hint) {
    using Views::ViewConfigID;
    const bool isLooting =
        hint.target == WorldTargetType::EasyAnimal && GameViews().IsShow(ViewConfigID::LootInventory);
    if (hint.style != Hint::Style::World || isLooting) return hint;
    for (const auto& [window, style] : {std::pair(ViewConfigID::MainMenu, Hint::Style::Window),
                                        std::pair(ViewConfigID::PlaceBuilding, Hint::Style::BuildWindow)}) {
        const auto shown = GameViews().ActiveViews(window);
        GameObject* close = shown.empty() ? nullptr : shown.front()->Owner().Find("Close");
        if (close) return {style, "Key_Tutorial_Close", &RectTransform::Of(*close), {}, nullptr, hint.target};
    }
    return hint;
}

Routine RefreshTarget(WorldTargetType target) {
    for (;;) {
        Targets().HideTarget();
        Targets().ShowTarget(target);
        co_await Seconds(1);
    }
}

}  // namespace

void TutorialStepBase::Stop() {
    isActive = false;
    subscriptions.Clear();
    for (RoutineHandle& routine : std::exchange(routines, {})) routine.Stop();
}

void GuidedStep::Start() {
    TutorialStepBase::Start();
    Run(Guide());
}

void GuidedStep::Stop() {
    TutorialStepBase::Stop();
    Messages().HideMessage();
    Targets().HideTarget();
}

Routine GuidedStep::Guide() {
    PlacedHint shown, last;
    for (;;) {
        co_await NextFrame();
        if (IsDone()) break;
        const PlacedHint now(ClosingWindowsFirst(Choose()));
        if (std::exchange(last, now) != now || now == shown) continue;

        if (now.hint.target != shown.hint.target) {
            Targets().HideTarget();
            if (now.hint.target) Targets().ShowTarget(*now.hint.target);
        }
        Send(shown = now);
    }
    CompleteStep();
}

ItemCollection& GuidedStep::Bag() { return PlayerInventory().MainItemCollection(); }

int GuidedStep::InBag(std::string_view item) { return Bag().GetItemAmount(*ItemDefinition::Find(item)); }

void GuidedStep::AddNeededResources(std::string_view recipe) {
    const CraftingRecipe* found = CraftingRecipe::Find(recipe);
    if (!found) return;
    for (const auto& [item, amount] : found->Ingredients()) {
        const int lacking = amount - Bag().GetItemAmount(*item);
        if (lacking > 0) Bag().AddItem(*item, lacking);
    }
}

void GuidedStep::ProvideFor(std::string_view item, Views::ViewConfigID whereMade) {
    AddNeededResources(item);
    subscriptions.Add(GameViews().OnEndShow()[whereMade], this, [item] {
        if (InBag(item) == 0) AddNeededResources(item);
    });
}

void GuidedStep::KeepMarking(WorldTargetType target) { Run(RefreshTarget(target)); }

}  // namespace Veldra::Tutorial
