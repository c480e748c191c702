#pragma once

#include <vector>

#include "platform/core/engine.h"
#include "platform/ui/drawing/draw_list.h"
#include "platform/ui/rect_transform.h"

namespace Veldra {

/// Lays the canvases out, orders them, and turns them into triangles. Each step runs only when its result is asked for
/// and something has changed, so an interface that is idle, or that nobody draws, costs nothing.
class UiSystem : public System {
public:
    /// An active rectangle as it appears on the screen.
    struct Entry {
        RectTransform* rect;
        Affine toScreen;
        Rect localRect;
        Rect screenClip;
        float opacity;
        float shade;
        int sortingOrder;
        int treeOrder;
        bool touchable;
    };

    UiSystem();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void Invalidate(UiChange change);

    void UpdateLayout();
    /// Back to front. Valid until anything in the interface changes.
    const std::vector<Entry>& Entries();
    /// The frontmost object at a screen point that handles pointers or blocks them, or none.
    GameObject* ObjectAt(Vec2 screenPoint);
    /// Whether events stop rising at this object.
    static bool Blocks(const GameObject& object);

    /// Brings the draw list up to date, and answers whether it changed.
    bool Repaint();
    /// For a new GL context, which holds none of the pictures.
    void ForgetPictures();
    const DrawList& Triangles() const { return drawList; }
    Atlas& Pictures() { return atlas; }
    Fonts& Typeface() { return fonts; }
    Affine CanvasToScreen() const;

private:
    void RelayoutForScreen() { Invalidate(UiChange::Layout); }
    void Gather(RectTransform& rect);
    void AddEntries(Entry entry);

    std::vector<Canvas*> canvases;
    std::vector<RectTransform*> roots;
    std::vector<Entry> entries;
    UiChange pending = UiChange::Structure;
    bool paintIsStale = true;
    Fonts fonts;
    Atlas atlas;
    DrawList drawList;
};

}  // namespace Veldra
