/*
 * Shows and hides views by config id, reusing view and controller instances from pools keyed by
 * class name. `Show` takes a view and its controller, records the use, enables the controller and
 * then starts the view. `Hide` disables the controller at once, but both instances return to their
 * pools only when the view raises `OnHide`. Each showing gets a number of its own, kept in `uses`
 * and set to 0 on hiding, by which a handle can tell its showing from a later one of the same
 * instance.
 */
#include "framework/views/views_system.h"

#include "framework/views/views_mapper.h"
#include "platform/input/input.h"
#include "platform/scene/singleton.h"
#include "platform/ui/pointer_events.h"

namespace Veldra::Views {
namespace {

/// The most recently pooled one that still exists, or none.
template <class T>
T* Pop(std::vector<Ref<T>>& pool) {
    // Entries whose object is gone are dropped for good on the way to a live one.
    while (!pool.empty()) {
        T* newest = pool.back();
        pool.pop_back();
        if (newest && !newest->Owner().IsDestroyed()) return newest;
    }
    return nullptr;
}

}  // namespace

VELDRA_ASSET(ViewsProvider, "viewsProviders", "views provider");
VELDRA_TYPE(ViewsSystem);

void ViewsProvider::Check(ContentCheck& check) const {
    for (const ViewConfigData& config : ViewsMapper::Datas()) {
        const Template<IView> view = (*this)[config.viewID];
        // A missing template is passed over here; only one that carries another class is reported.
        if (view && view->Type().name != config.view) {
            check.Error(*view, fmt::format("the template of {} must carry a {}", config.viewID, config.view));
        }
    }
}

void ViewsSystem::Describe(Schema<ViewsSystem>& schema) {
    schema.Field(VELDRA_MEMBER(ViewsSystem, viewsProvider)).Required();
    schema.Field(VELDRA_MEMBER(ViewsSystem, viewsPoolTransform)).Required();
    schema.Field(VELDRA_MEMBER(ViewsSystem, layers));
}

void ViewsSystem::Awake() {
    if (!ClaimInstance(Instance, this)) Destroy(&Owner());
}

void ViewsSystem::Update() {
    if (Engine::Get<Input>().WentDown(Key::Escape)) CloseTopWindow();
}

void ViewsSystem::CloseTopWindow() {
    const auto closeOf = [](GameObject* view) {
        GameObject* close = view ? view->Find("Close") : nullptr;
        return close && close->ActiveInHierarchy() ? close : nullptr;
    };
    const auto shownIn = [this](LayerID layer) {
        std::vector<GameObject*> shown;
        for (GameObject* child : layers.at(layer)->Children()) {
            if (child->ActiveSelf()) shown.push_back(child);
        }
        return shown;
    };
    const auto press = [](GameObject* close) { SendPointerEvent(close, &IPressHandler::OnPointerClick, {}); };

    // A popup is answered before anything else: only the one on top may be closed.
    const std::vector<GameObject*> popups = shownIn(LayerID::Popup);
    // Returns even if the top popup has no active "Close" object, so Escape does not reach the
    // windows behind it.
    if (!popups.empty()) return press(closeOf(popups.back()));
    // Among the windows lie overlays without a close button, such as the tutorial's hints.
    const std::vector<GameObject*> windows = shownIn(LayerID::Window);
    for (auto window = windows.rbegin(); window != windows.rend(); ++window) {
        if (GameObject* close = closeOf(*window)) return press(close);
    }
    // The build window sits among the HUD, under every other window.
    for (const Ref<IView>& view : ActiveViews(ViewConfigID::PlaceBuilding)) {
        // The loop must end with the press, which may hide the view and so change the list being
        // walked.
        if (GameObject* close = closeOf(&view->Owner())) return press(close);
    }
}

IView* ViewsSystem::Show(ViewConfigID id, GameObject* container, std::shared_ptr<IDataViewController> data) {
    const ViewConfigData* config = ViewsMapper::GetConfigData(id);
    IView* view = config ? TakeView(*config, container) : nullptr;
    if (!view) {
        Log::Error("The view {} has no row, template, controller or layer to be shown with", id);
        return nullptr;
    }
    // Recorded before the controller is enabled, so that `IsShown` and `GetController` already
    // work inside the controller's own `Show`.
    Use& use = uses[view] = {.config = config, .showing = ++showings};
    activeViews[id].emplace_back(view);

    if (!config->controller.empty()) {
        IViewController& controller = TakeController(config->controller);
        use.controller = &controller;
        // A window that fails half-way must still come back to its caller, or nobody could close it.
        Log::Guarded(config->controller, [&] {
            // This cast throws for a controller that takes no record, and the one in `Set` for a
            // record of another kind; `Enable` is then not reached.
            if (data) dynamic_cast<IViewControllerData&>(controller).Set(std::move(data));
            controller.Enable(*view);
        });
    }
    onBeginShowAction.Invoke(id);
    // Added before the call, because a `ViewBase` raises `OnShow` within `Show`.
    view->OnShow.Add(this, &ViewsSystem::FinishShow);
    view->Show();
    return view;
}

IView* ViewsSystem::TakeView(const ViewConfigData& config, GameObject* container) {
    if (const Ref<GameObject>* layer = FindIn(layers, config.layerID); layer && !container) container = *layer;
    const Template<IView> original = (*viewsProvider)[config.viewID];
    // These checks come before the pool is touched, so a failed show takes nothing out of it. The
    // type check also lets `TakeController` dereference the result of `FindType`.
    if (!container || !original || !(config.controller.empty() || FindType(config.controller))) return nullptr;

    IView* view = Pop(poolViews[config.view]);
    if (view) {
        view->Owner().SetParent(container);
    } else {
        view = &Instantiate(original, container);
    }
    view->Owner().SetActive(true);
    return view;
}

IViewController& ViewsSystem::TakeController(std::string_view className) {
    IViewController* pooled = Pop(poolControllers[className]);
    return pooled ? *pooled : dynamic_cast<IViewController&>(Owner().AddComponent(*FindType(className)));
}

void ViewsSystem::FinishShow(IView& view) {
    view.OnShow.Remove(this, &ViewsSystem::FinishShow);
    onEndShowAction.Invoke(uses[&view].config->viewConfigID);
}

void ViewsSystem::Hide(IView* view) {
    if (ShowingOf(view) == 0) return;
    Use& use = uses[view];
    const ViewConfigData& config = *use.config;
    // Cleared first, so that a `Close` or `Hide` of this view from within the controller's
    // `Disable` finds nothing left to hide.
    use.showing = 0;
    std::erase(activeViews[config.viewConfigID], view);

    if (use.controller) Log::Guarded(config.controller, [&] { use.controller->Disable(); });
    view->OnHide.Add(this, &ViewsSystem::FinishHide);
    view->Hide();
    onBeginHideAction.Invoke(config.viewConfigID);
}

void ViewsSystem::FinishHide(IView& view) {
    view.OnHide.Remove(this, &ViewsSystem::FinishHide);
    view.Owner().SetActive(false);
    view.Owner().SetParent(viewsPoolTransform);

    Use& use = uses[&view];
    poolViews[use.config->view].emplace_back(&view);
    // The exchange leaves the old record without a controller, so it cannot refer to one that has
    // since gone to another view.
    if (use.controller) poolControllers[use.config->controller].push_back(std::exchange(use.controller, nullptr));
    onEndHideAction.Invoke(use.config->viewConfigID);
}

void ViewsSystem::HideAll() {
    // Walks a copy, since `Hide` erases from the lists in `activeViews`.
    for (const auto& [id, views] : std::map(activeViews)) {
        for (IView* view : views) Hide(view);
    }
    OnHideAll.Raise();
}

// The span looks into the live list, so showing or hiding a view of this id can invalidate it.
std::span<const Ref<IView>> ViewsSystem::ActiveViews(ViewConfigID id) const {
    const std::vector<Ref<IView>>* views = FindIn(activeViews, id);
    return views ? std::span(*views) : std::span<const Ref<IView>>{};
}

IViewController* ViewsSystem::GetController(IView* view) const {
    return ShowingOf(view) != 0 ? uses.at(view).controller.Get() : nullptr;
}

uint64_t ViewsSystem::ShowingOf(IView* view) const {
    const Use* use = FindIn(uses, view);
    return use ? use->showing : 0;
}

IView* ShownView::Get() const {
    // If the handle holds showing 5 and the view was hidden and reused as showing 9, the numbers
    // differ and the result is none. The test against 0 keeps an unused handle from matching a
    // hidden view, whose number is also 0.
    const bool isShown = showing != 0 && ViewsSystem::Instance && ViewsSystem::Instance->ShowingOf(view) == showing;
    return isShown ? view.Get() : nullptr;
}

void ShownView::Hide() {
    if (IView* shown = Get()) GameViews().Hide(shown);
}

}  // namespace Veldra::Views
