#pragma once

#include "platform/ui/rect_transform.h"

namespace Veldra {

/// The topmost canvas covers the screen and scales its units to it. A canvas inside another one only sorts: with
/// `overrideSorting` its objects are drawn and touched by its own order, and escape the clipping of their parents.
class Canvas : public UiComponent {
public:
    /// A canvas is at least this large in units, and exactly this high from 4:3 on.
    static inline const Vec2 ReferenceSize{1440, 1080};

    static void Describe(Schema<Canvas>& schema);
    /// Screen pixels for one unit.
    static float ScaleFactor();
    /// The same for every canvas, since only the topmost one scales.
    float PixelsPerUnit() const { return ScaleFactor(); }
    /// The rectangle of the topmost canvas around an object, or none.
    static RectTransform* RootRect(GameObject& object);

    /// The order in effect: higher is in front.
    int SortingOrder() const;
    void SetSortingOrder(int order) { Change(sortingOrder, order); }
    bool OverrideSorting() const { return overrideSorting; }
    void SetOverrideSorting(bool overrides) { Change(overrideSorting, overrides); }
    /// The next canvas above this one, or none.
    Canvas* Outer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder = 0;
    bool overrideSorting = false;
};

/// Fades, locks or makes untouchable everything on and under its object.
class CanvasGroup : public UiComponent {
public:
    static void Describe(Schema<CanvasGroup>& schema);
    /// Whether a group on or above the object is not interactable.
    static bool Locks(GameObject& object);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, Clamp01(value)); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// When false, touches pass through.
    bool BlocksRaycasts() const { return blocksRaycasts; }

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Keeps a rectangle whose parent covers the screen clear of notches and rounded corners.
class SafeArea : public UiComponent {
protected:
    void OnEnable() override;

private:
    void Fit();
};

}  // namespace Veldra
