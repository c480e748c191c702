#pragma once

#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_component.h"

namespace Veldra {

/// A small panel that is open while its object is active. A touch outside closes it, and still reaches what it hit.
class DisplayPanel : public UiComponent {
public:
    bool IsOpen() const { return Owner().ActiveSelf(); }
    void Open();
    void Close();

    /// Puts it to the right of `anchor`, or to the left where there is no room, and within its parent.
    void PlaceBeside(const RectTransform& anchor);

    Event<> OnOpen;
    Event<> OnClose;

protected:
    void OnEnable() override;
    /// It closes with its window, so that the window does not come back with it.
    void OnDisable() override;

private:
    void CloseIfOutside(const PointerEvent& event);

    bool announcedOpen = false;
};

}  // namespace Veldra
