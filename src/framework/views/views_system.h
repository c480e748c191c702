#pragma once

#include <map>

#include "framework/views/view_base.h"
#include "framework/views/view_ids.h"
#include "platform/core/unique_action.h"

namespace Veldra::Views {

struct ViewConfigData;

/// Marks a record that is handed to a view controller when its view is shown.
struct IDataViewController {
    virtual ~IDataViewController() = default;
};

class IViewController : public Component {
public:
    virtual void Enable(IView& view) = 0;
    virtual void Disable() = 0;
};

class IViewControllerData {
public:
    virtual void Set(std::shared_ptr<IDataViewController> record) = 0;

protected:
    ~IViewControllerData() = default;
};

class ViewsProvider : public ProviderSOBase<ViewID, Template<IView>> {
protected:
    void Check(ContentCheck& check) const override;
};

using LayersDictionary = std::map<LayerID, Ref<GameObject>>;

/// Opens and closes every view, and owns them all. Hidden views and their controllers are pooled, never destroyed.
class ViewsSystem : public Component {
public:
    static void Describe(Schema<ViewsSystem>& schema);

    static inline Ref<ViewsSystem> Instance;

    /// Shows a view in `container`, or in its layer. The order is: the controller's record and its `Show`,
    /// `OnBeginShow`, `OnEndShow`. Answers none, with an error in the log, for an id without row, template or layer.
    IView* Show(ViewConfigID id, GameObject* container = nullptr, std::shared_ptr<IDataViewController> data = nullptr);

    template <std::derived_from<IDataViewController> D>
    IView* Show(ViewConfigID id, D data, GameObject* container = nullptr) {
        return Show(id, container, std::make_shared<D>(std::move(data)));
    }

    template <std::derived_from<IView> V>
    V* Show(ViewConfigID id, GameObject* container = nullptr, std::shared_ptr<IDataViewController> data = nullptr) {
        return dynamic_cast<V*>(Show(id, container, std::move(data)));
    }

    /// The order is: the controller's `Hide`, `OnEndHide`, and `OnBeginHide` last. A view that is not shown is left
    /// alone.
    void Hide(IView* view);
    void HideAll();

    bool IsShow(ViewConfigID id) const { return !ActiveViews(id).empty(); }
    /// In the order they were shown.
    std::span<const Ref<IView>> ActiveViews(ViewConfigID id) const;
    /// None for a view that is not shown, or has no controller.
    IViewController* GetController(IView* view) const;
    /// Tells one showing of a pooled view from the next; 0 while it is not shown.
    uint64_t ShowingOf(IView* view) const;

    const LayersDictionary& Layers() const { return layers; }
    void ShowLayer(LayerID layer) { layers.at(layer)->SetActive(true); }
    void HideLayer(LayerID layer) { layers.at(layer)->SetActive(false); }

    /// `Listen(GameViews().OnEndShow()[ViewConfigID::Craft], ...)`
    IUniqueEvent<ViewConfigID>& OnBeginShow() { return onBeginShowAction; }
    IUniqueEvent<ViewConfigID>& OnEndShow() { return onEndShowAction; }
    IUniqueEvent<ViewConfigID>& OnBeginHide() { return onBeginHideAction; }
    IUniqueEvent<ViewConfigID>& OnEndHide() { return onEndHideAction; }
    Event<> OnHideAll;

    /// Does what the close button of the window on top would do, as Escape and a phone's back button expect. A popup
    /// without one must be answered: nothing below it closes.
    void CloseTopWindow();

protected:
    void Awake() override;
    void Update() override;

private:
    /// What the system knows of a view it has made.
    struct Use {
        const ViewConfigData* config = nullptr;
        Ref<IViewController> controller;
        uint64_t showing = 0;
    };

    IView* TakeView(const ViewConfigData& config, GameObject* container);
    IViewController& TakeController(std::string_view className);
    void FinishShow(IView& view);
    void FinishHide(IView& view);

    const ViewsProvider* viewsProvider = nullptr;
    Ref<GameObject> viewsPoolTransform;
    LayersDictionary layers;

    std::map<std::string_view, std::vector<Ref<IView>>> poolViews;
    std::map<std::string_view, std::vector<Ref<IViewController>>> poolControllers;
    std::map<ViewConfigID, std::vector<Ref<IView>>> activeViews;
    std::unordered_map<Ref<IView>, Use> uses;
    uint64_t showings = 0;
    UniqueAction<ViewConfigID> onBeginShowAction, onEndShowAction, onBeginHideAction, onEndHideAction;
};

/// A view that its holder opened. Views are pooled, so a plain reference could come to name somebody else's window;
/// this one reads as empty from the moment that showing ends, whoever ends it.
class ShownView {
public:
    /// Takes the arguments of `ViewsSystem::Show`, and hides the view it held before.
    template <class... Args>
    IView* Show(ViewConfigID id, Args&&... args) {
        Hide();
        Hold(ViewsSystem::Instance->Show(id, std::forward<Args>(args)...));
        return Get();
    }

    /// Takes charge of a view that has just been shown by other means.
    void Hold(IView* shown) {
        view = shown;
        showing = ViewsSystem::Instance->ShowingOf(shown);
    }

    void Hide();

    IView* Get() const;
    template <class V>
    V* As() const {
        return dynamic_cast<V*>(Get());
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<IView> view;
    uint64_t showing = 0;
};

}  // namespace Veldra::Views

namespace Veldra {

inline Views::ViewsSystem& GameViews() { return *Views::ViewsSystem::Instance; }

}  // namespace Veldra
