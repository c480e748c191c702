#include "platform/inventory/views/display_panel.h"

#include <utility>

#include "platform/ui/canvas.h"

namespace Veldra {
namespace {

/// Between a panel and its anchor, in canvas units.
constexpr float Gap = 10;

}  // namespace

VELDRA_TYPE(DisplayPanel);

void DisplayPanel::Open() {
    Owner().SetActive(true);
    if (!std::exchange(announcedOpen, true)) OnOpen.Raise();
}

void DisplayPanel::Close() {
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
    if (corner.x + size.x > bounds.max.x) corner.x = beside.min.x - gap - size.x;
    corner = glm::max(glm::min(corner, bounds.max - size), bounds.min);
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
