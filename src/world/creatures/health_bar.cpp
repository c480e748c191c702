/*
 * Draws a floating health bar and decides when it is shown. The controller listens to a health
 * pool, shows, fills or hides the view on each change, and moves it every LateUpdate; a subclass
 * only says which pool to watch. The view turns the world point into a screen position and a
 * scale.
 */
#include "world/creatures/health_bar.h"

#include "platform/render/camera.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/rect_transform.h"
#include "world/creatures/enemy_health.h"

namespace Veldra::Views {

VELDRA_TYPE(EnemyHealthView);

void EnemyHealthView::Describe(Schema<EnemyHealthView>& schema) {
    schema.Link(VELDRA_MEMBER(EnemyHealthView, indicatorSlider)).Required();
    schema.Field(VELDRA_MEMBER(EnemyHealthView, horizontalPadding));
    schema.Field(VELDRA_MEMBER(EnemyHealthView, verticalPadding));
    schema.Field(VELDRA_MEMBER(EnemyHealthView, maxShowDistance));
    schema.Field(VELDRA_MEMBER(EnemyHealthView, minScale));
    schema.Field(VELDRA_MEMBER(EnemyHealthView, maxScale));
}

void EnemyHealthView::SetHealth(float fraction) { indicatorSlider->SetValue(fraction); }

void EnemyHealthView::Follow(Vec3 point, float pointScale) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 viewport = camera->WorldToViewportPoint(point);
    const float distance = Distance(camera->Position(), point);
    // A negative viewport z means that the point is behind the camera, where its x and y would
    // still look usable.
    const bool isVisible = viewport.z >= 0 && distance <= maxShowDistance;
    indicatorSlider->Owner().SetActive(isVisible);
    if (!isVisible) return;

    RectTransform& rect = RectTransform::Of(Owner());
    const Vec2 padding{horizontalPadding, verticalPadding};
    // With the default padding, a point at x 1.2 is held at 0.935, so a bar whose body is off to
    // the side sticks to the edge.
    const Vec2 onScreen = glm::clamp(Vec2(viewport), padding, 1.0f - padding);
    // Viewport coordinates start at a corner; taking off 0.5 measures from the middle. An x of
    // 0.75 in a parent 1000 wide becomes 250.
    rect.SetAnchoredPosition((onScreen - 0.5f) * rect.ParentRect()->Size());
    // Runs from 1 at the camera to 0 at the limit. At 10 of 40 it is 0.75, which with the default
    // scales and a point scale of 1 gives 0.2 + 0.75 * 0.8 = 0.8.
    const float nearness = (maxShowDistance - distance) / maxShowDistance;
    Owner().SetLocalScale(Vec3(minScale + pointScale * nearness * (maxScale - minScale)));
}

void HealthViewControllerBase::Describe(Schema<HealthViewControllerBase>& schema) {
    schema.Field(VELDRA_MEMBER(HealthViewControllerBase, pivot)).Required();
}

void HealthViewControllerBase::OnEnable() {
    Listen(WatchedHealth().OnChanged, this, &HealthViewControllerBase::ShowHealth);
    // The body may already be hurt when this is enabled, and the event reports only later changes.
    ShowHealth();
}

void HealthViewControllerBase::ShowHealth() {
    const IHealth& health = WatchedHealth();
    if (health.IsEmpty() || health.IsFull()) return view.Hide();
    // Asks for a view only if none is up; if that fails, the next health change tries again.
    if (!view && !view.Show(ViewConfigID::EnemyHealth)) return;
    view.Get()->Owner().SetAsFirstSibling();
    view.As<EnemyHealthView>()->SetHealth(health.Health() / health.FullHealth());
    // Places the bar now, so that it does not wait for the next LateUpdate to reach the body.
    FollowPivot();
}

void HealthViewControllerBase::FollowPivot() {
    // LateUpdate calls this whether or not a bar is shown, hence the test.
    if (auto* bar = view.As<EnemyHealthView>()) bar->Follow(pivot->Position(), pivot->LocalScale().x);
}

VELDRA_TYPE(EnemyHealthViewController);

void EnemyHealthViewController::Describe(Schema<EnemyHealthViewController>& schema) {
    schema.Base<HealthViewControllerBase>();
    schema.Link(VELDRA_MEMBER(EnemyHealthViewController, enemyHealth)).Required();
}

IHealth& EnemyHealthViewController::WatchedHealth() const { return *enemyHealth; }

}  // namespace Veldra::Views
