/*
 * Starts showing or hiding with an animator trigger and leaves the finishing event to the
 * animation's `_Show` or `_Hide` call. Without an animator the event is raised before `Show` or
 * `Hide` returns, so a listener must be added before the call.
 */
#include "framework/views/view_animate_base.h"

#include "platform/animation/animator.h"

namespace Veldra::Views {

VELDRA_TYPE(ViewAnimateBase);

void ViewAnimateBase::Describe(Schema<ViewAnimateBase>& schema) {
    schema.Field(VELDRA_MEMBER(ViewAnimateBase, animator));
    schema.Method("_Show", &ViewAnimateBase::FinishShow);
    schema.Method("_Hide", &ViewAnimateBase::FinishHide);
}

void ViewAnimateBase::Show() {
    if (!animator) return FinishShow();
    animator->SetTrigger("Show");
}

void ViewAnimateBase::Hide() {
    if (!animator) return FinishHide();
    animator->SetTrigger("Hide");
}

}  // namespace Veldra::Views
