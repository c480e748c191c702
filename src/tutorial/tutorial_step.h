#pragma once

#include <optional>

#include "framework/views/views_system.h"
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
    /// What to tap, or to drag from.
    const Component* control = nullptr;
    /// Logged in place of the hint when there is no control.
    std::string_view missingText;
    const Component* dragTo = nullptr;
    std::optional<WorldTargetType> target;
};

/// A step that is a chain of rules: it looks at the game each frame, and shows the first hint that applies. A hint is
/// sent once it has held still for a frame, so a burst of changes makes one change on the screen.
class GuidedStep : public TutorialStepBase {
public:
    void Start() override;
    void Stop() override;

protected:
    virtual Hint Choose() const = 0;
    virtual bool IsDone() const { return false; }

    /// The shown view of that id, or none.
    template <class V = Views::IView>
    static V* Shown(Views::ViewConfigID id) {
        const auto views = GameViews().ActiveViews(id);
        return views.empty() ? nullptr : dynamic_cast<V*>(views.front().Get());
    }

    static ItemCollection& Bag();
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
};

}  // namespace Veldra::Tutorial
