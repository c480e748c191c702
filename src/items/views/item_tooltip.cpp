#include "platform/inventory/views/item_view_slots_container.h"
#include "platform/ui/canvas.h"

namespace Veldra::Views {
namespace {

/// Shows an item's description beside a slot for as long as a finger rests on it.
class DescriptionToTooltipe : public Component {
public:
    static void Describe(Schema<DescriptionToTooltipe>& schema);

private:
    void Awake() override { Initialize(); }
    void OnDisable() override { Hide(); }

    /// Finds what was left unset and watches the slots.
    void Initialize();
    void BindItemViewSlotContainer();
    void UnbindItemViewSlotContainer();

    void ShowLater(ItemViewSlot& slot);
    Routine Show(Ref<ItemViewSlot> slot);
    void Hide();
    void PlaceAt(const RectTransform& slot);

    /// Its own rectangle when unset. Better another object's: this one has to stay active to hear of the next press.
    Ref<RectTransform> m_PanelToPlace;
    Ref<ItemViewSlotsContainer> m_ItemViewSlotContainer;
    bool m_SetAnchorPosition = true;
    Vec2 m_AnchorPosition{0, 0.5f};
    /// In slot sizes.
    Vec2 m_AnchorRelativeOffset{0.5f, 0};
    Vec2 m_PixelFixedOffset;
    Ref<RectTransform> m_PanelBounds;
    float showDelay = 0.5f;
    /// Gives the scale of canvas units to pixels; the nearest canvas above when unset.
    Ref<Canvas> m_Canvas;
};

void DescriptionToTooltipe::Describe(Schema<DescriptionToTooltipe>& schema) {
    schema.Field(VELDRA_MEMBER(DescriptionToTooltipe, m_PanelToPlace));
    schema.Field(VELDRA_MEMBER(DescriptionToTooltipe, m_ItemViewSlotContainer));
    schema.Field(VELDRA_MEMBER(DescriptionToTooltipe, m_SetAnchorPosition));
    schema.Field(VELDRA_MEMBER(DescriptionToTooltipe, m_AnchorPosition));
    schema.Field(VELDRA_MEMBER(DescriptionToTooltipe, m_AnchorRelativeOffset));
    schema.Field(VELDRA_MEMBER(DescriptionToTooltipe, m_PixelFixedOffset));
    schema.Field(VELDRA_MEMBER(DescriptionToTooltipe, m_PanelBounds));
    schema.Field(VELDRA_MEMBER(DescriptionToTooltipe, showDelay));
    schema.Field(VELDRA_MEMBER(DescriptionToTooltipe, m_Canvas));
}

void DescriptionToTooltipe::Initialize() {
    if (!m_PanelToPlace) m_PanelToPlace = Owner().GetComponent<RectTransform>();
    if (!m_Canvas) m_Canvas = Owner().GetComponentInParent<Canvas>();
    if (!m_ItemViewSlotContainer) {
        Log::Error("An Item View Slot Container is missing on the panel placer. {}", Owner().Path());
    }
    BindItemViewSlotContainer();
}

void DescriptionToTooltipe::BindItemViewSlotContainer() {
    UnbindItemViewSlotContainer();
    if (m_ItemViewSlotContainer) {
        m_ItemViewSlotContainer->OnSlotPressed.Add(this, &DescriptionToTooltipe::ShowLater);
        m_ItemViewSlotContainer->OnSlotReleased.Add(this, &DescriptionToTooltipe::Hide);
    }
}

// The slots' listeners are equal by value, so binding twice adds nothing, and there is nothing to take back.
void DescriptionToTooltipe::UnbindItemViewSlotContainer() {
    Log::Warning("UnbindItemViewSlotContainer is not working for DescriptionToTooltipe component");
}

void DescriptionToTooltipe::ShowLater(ItemViewSlot& slot) {
    StopAllRoutines();
    StartRoutine(Show(&slot));
}

Routine DescriptionToTooltipe::Show(Ref<ItemViewSlot> slot) {
    co_await Seconds(showDelay);
    GameObject& panel = m_PanelToPlace->Owner();
    const bool hasItem = slot && slot->Value();
    panel.SetActive(hasItem);
    if (!hasItem) co_return;

    // Reading about a potion must not drink it.
    slot->SpendPress();
    if (auto* description = panel.GetComponentInChildren<ItemView>()) description->SetValue(slot->Value());
    PlaceAt(slot->Rectangle());
}

void DescriptionToTooltipe::Hide() {
    StopAllRoutines();
    m_PanelToPlace->Owner().SetActive(false);
}

void DescriptionToTooltipe::PlaceAt(const RectTransform& slot) {
    const Vec2 origin = slot.ScreenCenter();
    const float scale = m_Canvas ? m_Canvas->PixelsPerUnit() : Canvas::ScaleFactor();
    const Vec2 size = m_PanelToPlace->Size() * scale;
    Vec2 pivot = m_SetAnchorPosition ? m_AnchorPosition : m_PanelToPlace->Pivot();
    Vec2 offset = (slot.Size() * m_AnchorRelativeOffset + m_PixelFixedOffset) * scale;

    for (int axis = 0; m_PanelBounds && axis < 2; ++axis) {
        const Rect bounds = m_PanelBounds->ScreenRect();
        const float low = origin[axis] + offset[axis] - pivot[axis] * size[axis];
        if (low >= bounds.min[axis] && low + size[axis] <= bounds.max[axis]) continue;
        offset[axis] = -offset[axis];
        pivot[axis] = 1 - pivot[axis];
    }
    if (m_SetAnchorPosition) {
        m_PanelToPlace->SetAnchors(pivot, pivot);
        m_PanelToPlace->SetPivot(pivot);
    }
    m_PanelToPlace->SetScreenPosition(origin + offset);
}

}  // namespace

VELDRA_TYPE(DescriptionToTooltipe);

}  // namespace Veldra::Views
