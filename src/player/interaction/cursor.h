#pragma once

#include "framework/views/view_controller_base.h"
#include "platform/ui/pointer_events.h"
#include "player/interaction/interaction_cursors_model.h"
#include "player/interaction/interaction_object.h"

namespace Veldra::Views {

/// The record that every cursor is shown with.
struct CursorData : IDataViewController {
    explicit CursorData(InteractionObject& object) : interactionObject(&object) {}

    Ref<InteractionObject> interactionObject;
};

/// The prompt that takes the crosshair's place over something that can be used. It sits in the middle of the screen,
/// where a look drag is most likely to begin: so only a tap on it uses the object, and a drag that starts on it turns
/// the view as it would anywhere else on the look pad.
class InteractCursorView : public ViewBase, public IPressHandler, public IDragHandler {
public:
    Event<> OnPressed;

private:
    void OnPointerClick(const PointerEvent&) override { OnPressed.Raise(); }
    void OnBeginDrag(const PointerEvent& event) override { ForwardToLookPad(&IDragHandler::OnBeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { ForwardToLookPad(&IDragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { ForwardToLookPad(&IDragHandler::OnEndDrag, event); }
    static void ForwardToLookPad(void (IDragHandler::*method)(const PointerEvent&), const PointerEvent& event);
};

/// Base of the tappable cursors: a press on the cursor, or a tap on the look pad, uses the object.
template <std::derived_from<InteractCursorView> V = InteractCursorView>
class CursorViewController : public ViewControllerBase<V, CursorData> {
protected:
    /// Gets the object that carries the `InteractionObject`.
    virtual void Interact(GameObject& object) = 0;

    void Show() override {
        this->Listen(this->View().OnPressed, this, &CursorViewController::Use);
        this->Listen(GameModels().interactionCursorsModel->OnInteractionTap, this, &CursorViewController::Use);
    }

    void Use() {
        const InteractionObject* target = this->Data().interactionObject;
        if (target && target->IsActiveAndEnabled()) Interact(target->Owner());
    }
};

}  // namespace Veldra::Views
