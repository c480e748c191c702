#pragma once

#include "framework/interaction/interaction_cursors_model.h"
#include "framework/interaction/interaction_object.h"
#include "framework/views/view_controller_base.h"
#include "platform/ui/pointer_events.h"

namespace Veldra::Views {

/// What every cursor that uses an object is shown with: the object under the crosshair.
struct CursorData : IDataViewController {
    explicit CursorData(InteractionObject& object) : interactionObject(&object) {}

    Ref<InteractionObject> interactionObject;
};

// A record of its own for each kind of cursor, so that a cursor shown with another kind's record fails at once.
struct PickupCursorDataViewController : CursorData {
    using CursorData::CursorData;
};
struct LootCursorDataViewController : CursorData {
    using CursorData::CursorData;
};
struct SleepCursorDataViewController : CursorData {
    using CursorData::CursorData;
};
struct ActivateByItemsCursorDataViewController : CursorData {
    using CursorData::CursorData;
};
struct MainQuestInteractableCursorDataViewController : CursorData {
    using CursorData::CursorData;
};
struct DungeonEntranceCursorDataViewController : CursorData {
    using CursorData::CursorData;
};
struct SwitchCursorDataViewController : CursorData {
    using CursorData::CursorData;
};
struct StartDialogCursorViewControllerData : CursorData {
    using CursorData::CursorData;
};
struct TrapCursorViewControllerData : CursorData {
    using CursorData::CursorData;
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

/// Base of the tappable cursors: a press on the cursor, or a tap on the look pad, uses the object. `D` is the kind's
/// record.
template <std::derived_from<CursorData> D, std::derived_from<InteractCursorView> V = InteractCursorView>
class CursorViewController : public ViewControllerBase<V, D> {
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
