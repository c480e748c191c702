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

/// The prompt that takes the crosshair's place over something that can be used.
class InteractCursorView : public ViewBase, public IPressHandler {
public:
    Event<> OnPressed;

private:
    void OnPointerDown(const PointerEvent&) override { OnPressed.Raise(); }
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
