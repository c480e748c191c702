#pragma once

#include "framework/models/models_holder.h"
#include "framework/views/views_system.h"

namespace Veldra::Views {

/// The logic of one view of class `V`, with a data record `D` if it takes one. What it `Listen`s to in `Show`, and the
/// routines it starts, end when the view is hidden. Controllers are pooled: `Show` must set all that the last use left.
template <class V, class D = void>
class ViewControllerBase;

template <class V>
class ViewControllerBase<V, void> : public IViewController {
public:
    void Enable(IView& shownView) final {
        view = &dynamic_cast<V&>(shownView);
        Show();
    }

    void Disable() final {
        StopListening();
        StopAllRoutines();
        Hide();
    }

protected:
    virtual void Show() = 0;
    virtual void Hide() {}

    /// The view it drives, or drove last.
    V& View() const { return *view; }
    bool IsShown() const { return view && GameViews().GetController(view) == this; }
    /// Hides its own view. Does nothing once that is hidden, even if the same instance is shown again for another.
    void Close() {
        if (IsShown()) GameViews().Hide(view);
    }

private:
    Ref<V> view;
};

template <class V, class D>
class ViewControllerBase : public ViewControllerBase<V, void>, public IViewControllerData {
public:
    void Set(std::shared_ptr<IDataViewController> record) final { data = {record, &dynamic_cast<D&>(*record)}; }

protected:
    bool HasData() const { return data != nullptr; }
    /// The record of the last show that passed one. The next show replaces it, so copy a callback out before calling
    /// it.
    D& Data() const {
        if (!data) EmptyReference::Throw(TypeName<D>());
        return *data;
    }

private:
    std::shared_ptr<D> data;
};

}  // namespace Veldra::Views
