/*
 * Works out the size of a unit, the order in which canvases sort, and whether a group locks an
 * object. The lookups climb through the parents and store nothing, so a change higher up counts at
 * the next call. Enabled canvases are registered with UiSystem, and safe areas refit when the
 * screen changes.
 */
#include "platform/ui/canvas.h"

#include "platform/input/input.h"
#include "platform/ui/ui_system.h"

namespace Veldra {

VELDRA_TYPE(Canvas);
VELDRA_TYPE(CanvasGroup);
VELDRA_TYPE(SafeArea);

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field(VELDRA_MEMBER(Canvas, sortingOrder));
    schema.Field(VELDRA_MEMBER(Canvas, overrideSorting));
}

float Canvas::ScaleFactor() {
    // The smaller ratio wins so that the whole reference size fits: 1080 by 1920 pixels give 0.75
    // and 1.78, so a unit is 0.75 pixels.
    const Vec2 scale = Engine::Get<Input>().ScreenSize() / ReferenceSize;
    return std::min(scale.x, scale.y);
}

RectTransform* Canvas::RootRect(GameObject& object) {
    Canvas* canvas = object.GetComponentInParent<Canvas>();
    while (canvas && canvas->Outer()) canvas = canvas->Outer();
    return canvas ? &canvas->Rectangle() : nullptr;
}

Canvas* Canvas::Outer() const {
    // Starting at the parent keeps the search from finding this canvas itself, which would make
    // RootRect loop forever.
    GameObject* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

int Canvas::SortingOrder() const {
    const Canvas* outer = overrideSorting ? nullptr : Outer();
    return outer ? outer->SortingOrder() : sortingOrder;
}

void Canvas::OnEnable() { Engine::Get<UiSystem>().AddCanvas(*this); }

void Canvas::OnDisable() { Engine::Get<UiSystem>().RemoveCanvas(*this); }

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field(VELDRA_MEMBER(CanvasGroup, alpha));
    schema.Field(VELDRA_MEMBER(CanvasGroup, interactable));
    schema.Field(VELDRA_MEMBER(CanvasGroup, blocksRaycasts));
}

bool CanvasGroup::Locks(GameObject& object) {
    const CanvasGroup* group = object.GetComponent<CanvasGroup>();
    // An interactable group does not end the climb, so it cannot unlock what a group above it
    // locks. A disabled group locks nothing.
    if (group && group->IsActiveAndEnabled() && !group->interactable) return true;
    return object.Parent() && Locks(*object.Parent());
}

void SafeArea::OnEnable() {
    Listen(Engine::Get<Input>().OnScreenChanged, this, &SafeArea::Fit);
    // The event only tells of later changes, so the first fit is made here.
    Fit();
}

void SafeArea::Fit() {
    const Input& input = Engine::Get<Input>();
    Rectangle().SetAnchors(input.SafeArea().min / input.ScreenSize(), input.SafeArea().max / input.ScreenSize());
}

}  // namespace Veldra
