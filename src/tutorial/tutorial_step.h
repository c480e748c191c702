#pragma once

#include <functional>
#include <map>
#include <optional>

#include "framework/views/views_system.h"
#include "platform/ui/rect_transform.h"
#include "quests/pointers/world_targets.h"

namespace Veldra {
class CraftingRecipe;
class ItemCollection;
}  // namespace Veldra

namespace Veldra::Tutorial {

/// One lesson. It always starts from its beginning, and may be started again after a stop.
class TutorialStepBase : public Object {
public:
    bool IsActive() const { return isActive; }
    virtual void Start() { isActive = true; }
    virtual void Stop();

    Event<TutorialStepBase&> OnStepComplete;

protected:
    /// Stops this step and starts the next before it returns.
    void CompleteStep() { OnStepComplete.Raise(*this); }
    /// The routine, like the subscriptions, ends when the step stops.
    void Run(Routine routine) { RunRoutine(this, std::move(routine), &routines); }

    Subscriptions subscriptions;

private:
    std::vector<RoutineHandle> routines;
    bool isActive = false;
};

/// What the player should be told right now.
struct Hint {
    enum class Style { None, World, Hud, BuildingButton, BuildWindow, Window };

    bool operator==(const Hint&) const = default;

    Style style = Style::None;
    /// In "Other Table".
    std::string_view key;
    /// What to tap, or to drag from. Only compared once the frame it was found in is over.
    const Component* control = nullptr;
    /// Logged in place of the hint when there is no control.
    std::string_view missingText;
    const Component* dragTo = nullptr;
    std::optional<WorldTargetType> target;
};

/// A hint as it would appear: placed in its layer, with its words in the language of the moment.
struct PlacedHint {
    PlacedHint() = default;
    explicit PlacedHint(const Hint& chosen);

    /// Equal when the screen would show the same: the same hint, at the same places, in the same words.
    bool operator==(const PlacedHint& other) const {
        return hint == other.hint && from == other.from && to == other.to && text == other.text;
    }

    Views::LayerID Layer() const;

    Hint hint;
    Vec2 from, to;
    const std::string* text = nullptr;
    /// What is lifted above the dimming, held for the frame in which the hint is sent.
    Ref<RectTransform> highlight;
};

/// A step that is a chain of rules: it looks at the game, and the first rule that holds picks the hint, or the
/// completion, that the next frame brings. The game is looked at every frame, so no change that asks for another
/// hint is missed; a burst of changes within one frame still makes one change on the screen.
class GuidedStep : public TutorialStepBase {
public:
    /// What waits on the hint channel must not outlive the step.
    ~GuidedStep() override { actionWithDelayRoutine.Stop(); }

    void Start() override;
    void Stop() override;

protected:
    virtual Hint Choose() const = 0;
    /// The first rule of the chain: the step is complete.
    virtual bool IsDone() const { return false; }

    /// Runs the chain, and has what it picks done one frame later, in place of what was picked before.
    void UpdateMessages();
    /// Runs the action on the hint channel one frame later, in place of the one that is still waiting.
    void ActionWithDelay(std::function<void()> action);

    /// The shown view of that id, or none.
    template <class V = Views::IView>
    static V* Shown(Views::ViewConfigID id) {
        const auto views = GameViews().ActiveViews(id);
        return views.empty() ? nullptr : dynamic_cast<V*>(views.front().Get());
    }

    /// A button of the HUD, or, while it is not shown, the one found last time: the hand waits where it comes back.
    const Component* HudButton(Views::ViewConfigID id) const;

    static ItemCollection& Bag();
    /// None of an item that the content lacks.
    static int InBag(std::string_view item);
    /// Tops the bag up to what the recipe takes.
    static void AddNeededResources(std::string_view recipe);
    /// Tops the bag up now, and again whenever the player comes to the window where the item is made without it or
    /// the means: what was dropped or used up on the way would otherwise leave the lesson without an end.
    void ProvideFor(std::string_view item, Views::ViewConfigID whereMade);
    /// Asks again each second for the nearest of targets that come and go.
    void KeepMarking(WorldTargetType target);

private:
    Routine Guide();
    /// Shows the hint, and the world target that goes with it.
    void Send(const PlacedHint& placed);

    /// What was last picked, and what the frame before saw: a control that is still moving is pointed at once it
    /// has come to rest.
    PlacedHint picked, seen;
    mutable std::map<Views::ViewConfigID, Ref<Component>> hudButtons;
    std::optional<WorldTargetType> markedTarget;
    RoutineHandle actionWithDelayRoutine;
    bool isCompleting = false;
};

}  // namespace Veldra::Tutorial
