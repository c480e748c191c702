#pragma once

#include "platform/scene/component.h"

namespace Veldra::Views {

/// A screen, widget or popup. It raises `OnShow` when it has finished showing and `OnHide` when it has finished hiding.
class IView : public Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;

    Event<IView&> OnShow;
    Event<IView&> OnHide;
};

/// A view that shows and hides at once.
class ViewBase : public IView {
public:
    void Show() final { OnShow.Raise(*this); }
    void Hide() final { OnHide.Raise(*this); }
};

/// A view that is one button, as most of the HUD's are. Its template binds the button to `Click`.
class ClickViewBase : public ViewBase {
public:
    static void Describe(Schema<ClickViewBase>& schema) { schema.Method(VELDRA_MEMBER(ClickViewBase, Click)); }

    void Click() { OnClick.Raise(); }

    Event<> OnClick;
};

/// A view that can ask its controller to close it. Its template binds a close button, if it has one, to `Close`.
class ClosableViewBase : public ViewBase {
public:
    static void Describe(Schema<ClosableViewBase>& schema) { schema.Method(VELDRA_MEMBER(ClosableViewBase, Close)); }

    void Close() { OnClose.Raise(); }

    Event<> OnClose;
};

}  // namespace Veldra::Views
