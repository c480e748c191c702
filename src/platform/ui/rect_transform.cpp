/*
 * Works out the size and place of interface rectangles and maps them to the screen. The content's
 * fields are turned into a placement on first use, and the setters change that from then on.
 * Layout works per axis: measuring climbs from the children to the parent, then arranging hands
 * sizes down again, both through the node. Questions about size or screen position bring the
 * layout up to date first and then follow the chain of parents.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/ui_system.h"

namespace Veldra {
namespace {

Rect AnchorSpan(Anchor anchor) {
    switch (anchor) {
        case Anchor::Fill: return {{0, 0}, {1, 1}};
        case Anchor::FillTop: return {{0, 1}, {1, 1}};
        case Anchor::FillMiddle: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::FillBottom: return {{0, 0}, {1, 0}};
        case Anchor::FillLeft: return {{0, 0}, {0, 1}};
        case Anchor::FillCenter: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::FillRight: return {{1, 0}, {1, 1}};
        default: break;
    }
    // The number is cast straight across, so the first nine anchors must keep the order of
    // `Align`. A point has equal ends and thus no span.
    const Vec2 point = AlignPoint(static_cast<Align>(anchor));
    return {point, point};
}

/// Content writes this component on nearly every object, so it goes by a short name there.
const TypeInfo& ShortNamedType() {
    static const TypeInfo type = [] {
        TypeInfo renamed = TypeOf<RectTransform>();
        renamed.name = "Rect";
        return renamed;
    }();
    return type;
}

}  // namespace

VELDRA_REGISTER(Detail::RegisterType(typeid(RectTransform), ShortNamedType()));

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field(VELDRA_MEMBER(RectTransform, anchor));
    schema.Field(VELDRA_MEMBER(RectTransform, anchorMin));
    schema.Field(VELDRA_MEMBER(RectTransform, anchorMax));
    schema.Field(VELDRA_MEMBER(RectTransform, pivot));
    schema.Field(VELDRA_MEMBER(RectTransform, at));
    schema.Field(VELDRA_MEMBER(RectTransform, size));
    schema.Field(VELDRA_MEMBER(RectTransform, minSize));
    schema.Field(VELDRA_MEMBER(RectTransform, maxSize));
    schema.Field(VELDRA_MEMBER(RectTransform, margin));
    schema.Field(VELDRA_MEMBER(RectTransform, flex));
    schema.Field(VELDRA_MEMBER(RectTransform, ignoreLayout));
    schema.Field(VELDRA_MEMBER(RectTransform, clip));
    schema.Field(VELDRA_MEMBER(RectTransform, blocks));
}

RectTransform& RectTransform::Of(GameObject& object) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : object.AddComponent<RectTransform>();
}

RectTransform::Placement& RectTransform::Placed() const {
    // Built once and then kept, so later changes to the content's anchors or margins would not
    // reach it.
    if (!placement) placement = PlacementFromContent();
    return *placement;
}

RectTransform::Placement RectTransform::PlacementFromContent() const {
    // Without an anchor, a rectangle with no size on either axis fills its parent, and one with a
    // size is centred.
    const Rect preset = AnchorSpan(anchor.value_or(size == Vec2() ? Anchor::Fill : Anchor::Center));
    const Rect span{anchorMin.value_or(preset.min), anchorMax.value_or(preset.max)};
    Placement result{span.min, span.max, pivot.value_or(preset.Center()), at, size};
    for (int axis = 0; axis < 2; ++axis) {
        // Where the anchors span the parent, the margins replace `size`: 10 on the left and 30 on
        // the right give a delta of -40.
        if (span.Size()[axis] > 0) result.sizeDelta[axis] = -margin.Total()[axis];
    }
    // Moves the pivot so that the margins come out at the right edges. With those margins and a
    // pivot of 0.5 the shift is 5 - 15 = -10; in a parent 200 wide the pivot lies at 90 and the
    // width is 160, so the rectangle runs from 10 to 170.
    result.position += margin.leftBottom * (1.0f - result.pivot) - margin.rightTop * result.pivot;
    return result;
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    // `Measure` reads `size` and not the delta, so both must change together. A negative delta
    // becomes 0 there, which leaves the measured size to the content.
    if (Change(Placed().sizeDelta, delta, UiChange::Layout)) size = glm::max(delta, 0.0f);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Change(Placed().anchorMin, min, UiChange::Layout);
    Change(Placed().anchorMax, max, UiChange::Layout);
}

void RectTransform::FillParent() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({});
    SetAnchoredPosition({});
}

Vec2 RectTransform::Size() const {
    Engine::Get<UiSystem>().UpdateLayout();
    // The node is valid only while the object is active. Otherwise the size is worked out from the
    // anchors, up through the parents, and a layout group has no say in it.
    if (Owner().ActiveInHierarchy()) return node.size;
    const RectTransform* parent = ParentRect();
    const Vec2 parentSize = parent ? parent->Size() : Vec2();
    return {AnchoredSize(0, parentSize.x), AnchoredSize(1, parentSize.y)};
}

Rect RectTransform::LocalRect() const {
    const Vec2 extent = Size();
    // The origin is the pivot: a width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-Pivot() * extent, (1.0f - Pivot()) * extent};
}

RectTransform* RectTransform::ParentRect() const {
    Engine::Get<UiSystem>().UpdateLayout();
    GameObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Affine RectTransform::ToScreen() const {
    // The rightmost transform applies first: from this rectangle into its parent, then onwards to
    // the screen. A rectangle without a parent rectangle takes the canvas transform alone.
    if (const RectTransform* parent = ParentRect()) return parent->ToScreen() * ToParent(parent->LocalRect());
    return Engine::Get<UiSystem>().CanvasToScreen();
}

void RectTransform::SetScreenPosition(Vec2 point) {
    const RectTransform* parent = ParentRect();
    if (!parent) return;
    // Adds the distance between the wanted and the present pivot, both in the parent's
    // coordinates, so the anchors need not be known here.
    SetAnchoredPosition(AnchoredPosition() + parent->ScreenToLocal(point) - ToParent(parent->LocalRect()).origin);
}

Affine RectTransform::ToParent(const Rect& parentRect) const {
    const Placement& place = Placed();
    const Vec2 anchored = glm::mix(place.anchorMin, place.anchorMax, place.pivot) * parentRect.Size() + place.position;
    // A rectangle placed by a layout group ignores its anchors and position; the corner that the
    // group wrote counts, plus the way from there to the pivot.
    const Vec2 fromCorner = node.arranged ? node.corner + place.pivot * node.size : anchored;
    const Vec2 right(Owner().LocalRotation() * Axis::Right);
    const Vec3 scale = Owner().LocalScale();
    // The second column is the first turned by a quarter, which gives the up direction. The
    // parent's lower corner is added because the parent's origin is its pivot, not its corner.
    return {glm::mat2(right * scale.x, Vec2(-right.y, right.x) * scale.y), parentRect.min + fromCorner};
}

float RectTransform::AnchoredSize(int axis, float parentSize) const {
    const Placement& place = Placed();
    const float span = place.anchorMax[axis] - place.anchorMin[axis];
    // Takes the measured size, so `Measure` must have run for this axis before `Arrange`.
    if (span == 0 && place.sizeDelta[axis] == 0) return node.preferredSize[axis];
    const float extent = std::max(span * parentSize + place.sizeDelta[axis], 0.0f);
    return maxSize[axis] > 0 ? std::min(extent, maxSize[axis]) : extent;
}

void RectTransform::Measure(int axis) {
    // Children go first, because a layout group adds up their preferred sizes.
    for (RectTransform* child : node.children) child->Measure(axis);
    float preferred = size[axis];
    if (preferred <= 0) {
        if (node.layout) preferred = node.layout->PreferredSize(*this, axis);
        for (Graphic* graphic : node.graphics)
            preferred = std::max(preferred, graphic->PreferredSize(axis, node.size.x));
    }
    preferred = std::max(preferred, minSize[axis]);
    // The maximum comes last, so it wins over a larger minimum.
    node.preferredSize[axis] = maxSize[axis] > 0 ? std::min(preferred, maxSize[axis]) : preferred;
}

void RectTransform::Arrange(int axis) {
    // Must come before the loop: it writes the sizes of the arranged children, and they divide
    // those among their own children.
    if (node.layout) node.layout->Arrange(*this, axis);
    for (RectTransform* child : node.children) {
        if (!child->node.arranged) child->node.size[axis] = child->AnchoredSize(axis, node.size[axis]);
        child->Arrange(axis);
    }
}

}  // namespace Veldra
