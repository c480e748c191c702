/*
 * Opens, closes and positions a small panel. The flag announcedOpen pairs the two events, so
 * repeated calls of Open raise OnOpen once, and OnClose follows only an announced opening. While
 * enabled, the panel listens for presses anywhere and closes on one outside its rectangle.
 */
#include "platform/inventory/views/display_panel.h"

#include <utility>

#include "platform/ui/canvas.h"

namespace Veldra {
namespace {

/// Between a panel and its anchor, in canvas units.
constexpr float Gap = 10;

}  // namespace

VELDRA_TYPE(DisplayPanel);

void DisplayPanel::Describe(Schema<DisplayPanel>& schema) { schema.Field(VELDRA_MEMBER(DisplayPanel, keepClear)); }

void DisplayPanel::Open() {
    Owner().SetActive(true);
    if (!std::exchange(announcedOpen, true)) OnOpen.Raise();
}

void DisplayPanel::Close() {
    // Cleared before the object is switched off: OnDisable calls Close while the flag is set, and
    // OnClose would be raised twice.
    const bool wasOpen = std::exchange(announcedOpen, false);
    Owner().SetActive(false);
    if (wasOpen) OnClose.Raise();
}

void DisplayPanel::PlaceBeside(const RectTransform& anchor) {
    RectTransform& rect = Rectangle();
    const Rect bounds = rect.ParentRect()->ScreenRect();
    const Rect beside = anchor.ScreenRect();
    const Vec2 size = rect.ScreenRect().Size();
    const float gap = Gap * Canvas::ScaleFactor();

    Vec2 corner{beside.max.x + gap, beside.max.y - size.y};
    // With a gap of 10, a panel 200 wide beside an anchor from 300 to 400 would end at 610; in a
    // parent that ends at 500 it starts at 90 instead.
    if (corner.x + size.x > bounds.max.x) corner.x = beside.min.x - gap - size.x;
    // The lower bound is applied last, so a panel larger than its parent starts at the parent's
    // minimum corner.
    corner = glm::max(glm::min(corner, bounds.max - size), bounds.min);
    for (const Ref<RectTransform>& clear : keepClear) {
        if (!clear || !clear->Owner().ActiveInHierarchy()) continue;
        const Rect other = clear->ScreenRect();
        if (!Rect{corner, corner + size}.Overlaps(other)) continue;
        // Above it if there is room, else below it.
        const float above = other.max.y + gap, below = other.min.y - gap - size.y;
        if (above + size.y <= bounds.max.y) {
            corner.y = above;
        } else if (below >= bounds.min.y) {
            corner.y = below;
        }
    }
    rect.SetScreenPosition(corner + rect.Pivot() * size);
}

void DisplayPanel::OnEnable() {
    UiComponent::OnEnable();
    Listen(Engine::Get<PointerRouter>().OnAnyPointerDown, this, &DisplayPanel::CloseIfOutside);
}

void DisplayPanel::OnDisable() {
    UiComponent::OnDisable();
    if (announcedOpen) Close();
}

void DisplayPanel::CloseIfOutside(const PointerEvent& event) {
    if (!Rectangle().ContainsScreenPoint(event.position)) Close();
}

}  // namespace Veldra
