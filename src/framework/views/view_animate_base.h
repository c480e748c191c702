#pragma once

#include "framework/views/view_base.h"

namespace Veldra {
class Animator;
}

namespace Veldra::Views {

/// A view that has finished showing or hiding when its animation says so, by the events "_Show" and "_Hide". Without an
/// animator it finishes at once.
class ViewAnimateBase : public IView {
public:
    static void Describe(Schema<ViewAnimateBase>& schema);

    void Show() override;
    void Hide() override;

private:
    void FinishShow() { OnShow.Raise(*this); }
    void FinishHide() { OnHide.Raise(*this); }

    Ref<Animator> animator;
};

}  // namespace Veldra::Views
