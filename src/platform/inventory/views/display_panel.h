#pragma once

#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_component.h"

namespace Veldra {

/// A small panel that is open while its object is active. A touch outside closes it, and still reaches what it hit.
class DisplayPanel : public UiComponent {
public:
    static void Describe(Schema<DisplayPanel>& schema);

    bool IsOpen() const { return Owner().ActiveSelf(); }
    void Open();
    void Close();

    /// Puts it to the right of `anchor`, or to the left where there is no room, and within its parent. It slides up or
    /// down off what it is to keep clear, where the parent leaves it room.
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
    /// Figures that the player reads while choosing what to do with an item, such as the weight carried.
    std::vector<Ref<RectTransform>> keepClear;
};

}  // namespace Veldra
