/*
 * Hands a drag that began on the interact cursor to the control that supplies the look input, as
 * the begin, drag or end call that `method` names. The control is looked up for each event, and
 * without one the event is dropped.
 */
#include "framework/views/cursor.h"

#include "platform/character/player_input.h"
#include "platform/character/virtual_controls.h"

namespace Veldra::Views {

/// The plain crosshair.
class DefaultCursorView : public ViewBase {};

void InteractCursorView::ForwardToLookPad(void (IDragHandler::*method)(const PointerEvent&),
                                          const PointerEvent& event) {
    const VirtualControl* lookPad = Engine::Get<VirtualControlsManager>().Find(InputNames::LookX);
    if (lookPad) SendPointerEvent(&lookPad->Owner(), method, event);
}

VELDRA_TYPE(DefaultCursorView);
VELDRA_TYPE(InteractCursorView);

}  // namespace Veldra::Views
