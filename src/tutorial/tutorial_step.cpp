/*
 * Looks at the game once a frame and turns the hint it chooses into calls on the messages and
 * world targets models. A chosen Hint becomes a PlacedHint, with its points and text resolved, and
 * is compared with what was picked and seen before. ActionWithDelay has a single waiting slot,
 * which holds either the next Send or the completion. Stop ends the loop before it clears the
 * screen, so the loop cannot put a hint back.
 */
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

// Hides before it shows, so that the mark is asked for afresh each second. It leaves markedTarget
// alone, so Send does not clear this mark until a hint's own target changes.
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

PlacedHint::PlacedHint(const Hint& chosen) : hint(chosen) {
    const auto pointOn = [this](const Component* control) {
        if (!control) return Vec2();
        // Rounding keeps tiny shifts from counting as movement: x at 100.2 and then at 100.4 gives
        // 100 both times.
        return glm::round(
            Models::TutorialMessagesModel::GetPositionInCanvas(RectTransform::Of(control->Owner()), Layer()));
    };
    from = pointOn(hint.control);
    to = pointOn(hint.dragTo);
    if (!hint.key.empty()) text = &Localize(Tables::Other, hint.key);
    // The building button and the build window are never dimmed, so nothing needs lifting there.
    if (hint.control && (hint.style == Hint::Style::Window || hint.style == Hint::Style::Hud))
        highlight = &RectTransform::Of(hint.control->Owner());
}

LayerID PlacedHint::Layer() const {
    if (hint.style == Hint::Style::Window) return LayerID::Window;
    return hint.style == Hint::Style::BuildWindow ? LayerID::Base : LayerID::ButtonsSafeArea;
}

void GuidedStep::Start() {
    TutorialStepBase::Start();
    picked = seen = {};
    markedTarget.reset();
    isCompleting = false;
    UpdateMessages();
    Run(Guide());
}

void GuidedStep::Stop() {
    TutorialStepBase::Stop();
    actionWithDelayRoutine.Stop();
    Messages().HideMessage();
    Targets().HideTarget();
}

Routine GuidedStep::Guide() {
    for (;;) {
        co_await NextFrame();
        UpdateMessages();
    }
}

void GuidedStep::UpdateMessages() {
    if (!IsActive() || isCompleting) return;
    if (IsDone()) {
        // Set before the wait, since the following frames could otherwise keep restarting it.
        isCompleting = true;
        return ActionWithDelay([this] { CompleteStep(); });
    }
    const PlacedHint now(Choose());
    // A different hint is picked at once, even while its control moves; the same hint at a new
    // place waits for two equal frames. Picked at x = 100 and then seen at 120, 140 and 140, it
    // returns early twice, and the third frame sends 140.
    const bool isMoving = std::exchange(seen, now) != now;
    if (now == picked || (now.hint == picked.hint && isMoving)) return;
    picked = now;
    ActionWithDelay([this, placed = now] { Send(placed); });
}

void GuidedStep::ActionWithDelay(std::function<void()> action) {
    actionWithDelayRoutine.Stop();
    // The lambda captures nothing: step and act are parameters, which the coroutine keeps in its
    // own frame, while captures would die with this temporary lambda.
    actionWithDelayRoutine = RunRoutine(&Messages(), [](GuidedStep* step, std::function<void()> act) -> Routine {
        co_await NextFrame();
        if (step->IsActive()) act();
    }(this, std::move(action)));
}

void GuidedStep::Send(const PlacedHint& placed) {
    const Hint& hint = placed.hint;
    if (hint.style == Hint::Style::None) return;
    // Only a World hint can do without a control. As picked already holds this hint, the error is
    // not repeated every frame.
    if (hint.style != Hint::Style::World && !hint.control) return Log::Error("{}", hint.missingText);
    if (hint.target != markedTarget) {
        Targets().HideTarget();
        if (hint.target) Targets().ShowTarget(*hint.target);
        markedTarget = hint.target;
    }

    Models::TutorialMessagesModel& messages = Messages();
    const std::string& text = *placed.text;
    RectTransform* highlighted = placed.highlight.Get();
    switch (hint.style) {
        case Hint::Style::World:
            return messages.ShowMessage(text, messages.HUDMessagePosition(), placed.Layer(), false, nullptr);
        case Hint::Style::Window:
            if (hint.dragTo)
                return messages.ShowDragMessage(text, placed.from, placed.to, placed.Layer(), true, highlighted);
            return messages.ShowMessageWithPointer(text, placed.from, placed.Layer(), true, highlighted);
        default:
            return messages.ShowMessageWithPointer(text, messages.HUDMessagePosition(), placed.from, placed.Layer(),
                                                   false, highlighted);
    }
}

const Component* GuidedStep::HudButton(Views::ViewConfigID id) const {
    Ref<Component>& last = hudButtons[id];
    if (Component* shown = Shown(id)) last = shown;
    return last.Get();
}

ItemCollection& GuidedStep::Bag() { return PlayerInventory().MainItemCollection(); }

int GuidedStep::InBag(std::string_view item) {
    const ItemDefinition* found = ItemDefinition::Find(item);
    return found ? Bag().GetItemAmount(*found) : 0;
}

void GuidedStep::AddNeededResources(std::string_view recipe) {
    const CraftingRecipe* found = CraftingRecipe::Find(recipe);
    if (!found) return;
    for (const auto& [item, amount] : found->Ingredients()) {
        // Where 5 are needed and the bag has 3, 2 are added; with 7 the result is -2 and nothing
        // happens.
        const int lacking = amount - Bag().GetItemAmount(*item);
        if (lacking > 0) Bag().AddItem(*item, lacking);
    }
}

void GuidedStep::ProvideFor(std::string_view item, Views::ViewConfigID whereMade) {
    AddNeededResources(item);
    // The item's name doubles as its recipe's name. The lambda holds only a view of it, so the
    // characters must outlive the subscription, which lasts until Stop.
    subscriptions.Add(GameViews().OnEndShow()[whereMade], this, [item] {
        if (InBag(item) == 0) AddNeededResources(item);
    });
}

void GuidedStep::KeepMarking(WorldTargetType target) { Run(RefreshTarget(target)); }

}  // namespace Veldra::Tutorial
