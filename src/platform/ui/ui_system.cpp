/*
 * Turns the canvases' object trees into a sorted list of screen rectangles and then into
 * triangles. Invalidate records how much is out of date; UpdateLayout gathers the trees and sizes
 * them, Entries flattens and sorts them, and Repaint paints their graphics. Asking for a later
 * step runs the earlier ones if they are pending. Painting has a flag of its own, because a hit
 * test through ObjectAt may bring the entries up to date before the next Repaint.
 */
#include "platform/ui/ui_system.h"

#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/pointer_events.h"

namespace Veldra {
namespace {

Rect WholeScreen() { return {{}, Engine::Get<Input>().ScreenSize()}; }

}  // namespace

UiSystem::UiSystem() { Engine::Get<Input>().OnScreenChanged.Add(this, &UiSystem::RelayoutForScreen); }

void UiSystem::AddCanvas(Canvas& canvas) {
    Engine::Get<PointerRouter>();
    canvases.push_back(&canvas);
    Invalidate(UiChange::Structure);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases, &canvas);
    Invalidate(UiChange::Structure);
}

void UiSystem::Invalidate(UiChange change) {
    // Keeps the larger of the two, so a Paint change after a Structure change doesn't hide that
    // the tree must be gathered again.
    pending = std::max(pending, change);
    paintIsStale = true;
}

Affine UiSystem::CanvasToScreen() const { return {glm::mat2(Canvas::ScaleFactor()), WholeScreen().Center()}; }

void UiSystem::UpdateLayout() {
    if (pending < UiChange::Layout) return;
    if (pending == UiChange::Structure) {
        roots.clear();
        for (Canvas* canvas : canvases) {
            // A canvas inside another is reached through its outer one; as a root too, it would be
            // listed twice.
            if (!canvas->Outer()) Gather(*roots.emplace_back(&canvas->Rectangle()));
        }
    }
    for (RectTransform* root : roots) {
        root->node.size = WholeScreen().Size() / Canvas::ScaleFactor();
        // The first axis is arranged before the second is measured, so a height may depend on a
        // width that is already settled.
        for (int axis = 0; axis < 2; ++axis) {
            root->Measure(axis);
            root->Arrange(axis);
        }
    }
    // Not None: the entries still come from the old layout, and Entries rebuilds them only while
    // something is pending.
    pending = UiChange::Paint;
}

void UiSystem::Gather(RectTransform& rect) {
    RectTransform::Node& node = rect.node;
    GameObject& object = rect.Owner();
    node.layout = FirstEnabled<LayoutGroup>(object);
    node.group = FirstEnabled<CanvasGroup>(object);
    node.canvas = FirstEnabled<Canvas>(object);
    node.graphics.clear();
    ForEachEnabled<Graphic>(object, [&](Graphic& graphic) { node.graphics.push_back(&graphic); });
    node.children.clear();
    for (GameObject* childObject : object.Children()) {
        if (!childObject->ActiveInHierarchy()) continue;
        RectTransform& child = RectTransform::Of(*childObject);
        child.node.arranged = node.layout && !child.ignoreLayout;
        node.children.push_back(&child);
        Gather(child);
    }
}

const std::vector<UiSystem::Entry>& UiSystem::Entries() {
    UpdateLayout();
    if (pending == UiChange::None) return entries;
    pending = UiChange::None;
    entries.clear();
    for (RectTransform* root : roots) {
        AddEntries({root, CanvasToScreen(), {}, WholeScreen(), 1, 1, root->node.canvas->SortingOrder(), 0, true});
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) { return std::pair(entry.sortingOrder, entry.treeOrder); });
    return entries;
}

void UiSystem::AddEntries(Entry entry) {
    if (entry.toScreen.IsFlat()) return;
    const RectTransform& rect = *entry.rect;
    const RectTransform::Node& node = rect.node;
    // Measured from the pivot: a size of (100, 40) with the pivot (0.5, 0) spans (-50, 0) to (50,
    // 40).
    entry.localRect = {-rect.Pivot() * node.size, (1.0f - rect.Pivot()) * node.size};
    entry.shade *= rect.shade;
    entry.treeOrder = static_cast<int>(entries.size());
    if (node.group) {
        entry.opacity *= node.group->Alpha();
        entry.touchable &= node.group->BlocksRaycasts();
    }
    if (node.canvas && node.canvas->OverrideSorting()) {
        // A canvas with its own sorting leaves its ancestors' clips as well as their order;
        // opacity, shade and touchability still come down to it.
        entry.sortingOrder = node.canvas->SortingOrder();
        entry.screenClip = WholeScreen();
    }
    entries.push_back(entry);

    // Comes after the entry is stored, so a clip cuts the children and not the rectangle that sets
    // it.
    if (rect.clip) {
        const Rect own = entry.toScreen.Enclose(entry.localRect);
        entry.screenClip = {glm::max(own.min, entry.screenClip.min), glm::min(own.max, entry.screenClip.max)};
    }
    for (RectTransform* child : node.children) {
        Entry inherited = entry;
        inherited.rect = child;
        inherited.toScreen = entry.toScreen * child->ToParent(entry.localRect);
        AddEntries(inherited);
    }
}

GameObject* UiSystem::ObjectAt(Vec2 screenPoint) {
    const std::vector<Entry>& backToFront = Entries();
    for (auto entry = backToFront.rbegin(); entry != backToFront.rend(); ++entry) {
        if (!entry->touchable || !entry->screenClip.Contains(screenPoint)) continue;
        // The clip is tested on the screen, but the rectangle in its own space, where a turned one
        // is still upright.
        if (!entry->localRect.Contains(entry->toScreen.Inverse(screenPoint))) continue;
        GameObject& object = entry->rect->Owner();
        if (entry->rect->blocks || HandlesPointers(object)) return &object;
    }
    return nullptr;
}

bool UiSystem::Blocks(const GameObject& object) {
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect && rect->blocks;
}

void UiSystem::ForgetPictures() {
    atlas = {};
    paintIsStale = true;
}

bool UiSystem::Repaint() {
    if (!paintIsStale) return false;
    // Must run before the draw list is cleared, since the batches of the last painting tell which
    // pages are in use.
    atlas.Trim([this](int page) { return std::ranges::count(drawList.Batches(), page, &DrawList::Batch::page) > 0; });
    drawList.Clear();
    const float pixelsPerUnit = Canvas::ScaleFactor();
    for (const Entry& entry : Entries()) {
        if (entry.opacity <= 0 || !entry.toScreen.Enclose(entry.localRect).Overlaps(entry.screenClip)) continue;
        const DrawList::Brush brush{entry.toScreen, entry.screenClip, entry.opacity};
        const Painter painter{drawList, atlas, brush, entry.localRect, pixelsPerUnit, entry.shade};
        for (Graphic* graphic : entry.rect->node.graphics) graphic->Paint(painter);
    }
    paintIsStale = false;
    return true;
}

}  // namespace Veldra
