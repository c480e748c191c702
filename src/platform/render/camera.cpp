/*
 * Picks the view that the world is drawn from and converts points between world and screen.
 * Cameras and virtual cameras enter the director's lists when enabled and leave them when
 * disabled; the last in a list wins, and a virtual camera goes before a plain one. Each coming or
 * going of a virtual camera starts a blend.
 */
#include "platform/render/camera.h"

#include "platform/input/input.h"

namespace Veldra {

VELDRA_TYPE(Camera);
VELDRA_TYPE(VirtualCamera);

void Viewpoint::Describe(Schema<Viewpoint>& schema) { schema.Field(VELDRA_MEMBER(Viewpoint, fieldOfView)); }

View Viewpoint::GetView() const { return {Owner().Position(), Owner().Rotation(), fieldOfView}; }

Camera* Camera::Main() { return Engine::Get<CameraDirector>().mainCamera; }

void Camera::OnEnable() {
    CameraDirector& director = Engine::Get<CameraDirector>();
    director.cameras.push_back(this);
    director.mainCamera = this;
}

void Camera::OnDisable() {
    CameraDirector& director = Engine::Get<CameraDirector>();
    std::erase(director.cameras, this);
    // With the last camera gone `mainCamera` is left as it is, so `Main` can still answer with it.
    if (!director.cameras.empty()) director.mainCamera = director.cameras.back();
}

Vec2 Camera::HalfExtent() const {
    const Vec2 screen = Engine::Get<Input>().ScreenSize();
    return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(FieldOfView()) / 2);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    constexpr float SmallestDepth = 1e-5f;
    const Vec3 seen = GetView().WorldToView() * Vec4(point, 1);
    // Keeps the division finite; the returned z is still the true depth.
    const float depth = std::abs(seen.z) < SmallestDepth ? SmallestDepth : seen.z;
    // With half extents of 1, a point 1 to the right and 2 ahead gives x = 0.75.
    return {Vec2(seen) / (HalfExtent() * depth) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(Engine::Get<Input>().ScreenSize(), 1);
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
    const View view = GetView();
    return {view.position, view.rotation * Normalized(Vec3((point * 2.0f - 1.0f) * HalfExtent(), 1))};
}

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Base<Viewpoint>();
    schema.Field(VELDRA_MEMBER(VirtualCamera, blendTime));
}

void VirtualCamera::OnEnable() {
    CameraDirector& director = Engine::Get<CameraDirector>();
    // Comes before the list changes, so that the blend starts at the view shown until now.
    director.BeginBlend(blendTime);
    director.virtualCameras.push_back(this);
}

void VirtualCamera::OnDisable() {
    CameraDirector& director = Engine::Get<CameraDirector>();
    director.BeginBlend(blendTime);
    std::erase(director.virtualCameras, this);
}

std::optional<View> CameraDirector::CurrentView() const {
    const Viewpoint* target = mainCamera;
    if (!virtualCameras.empty()) target = virtualCameras.back();
    if (!target) return std::nullopt;
    const float progress = BlendProgress();
    if (!blendFrom || progress >= 1) return target->GetView();
    return View::Between(*blendFrom, target->GetView(), SmoothStep(0, 1, progress));
}

void CameraDirector::BeginBlend(float seconds) {
    // Has to be read before the other two fields change, since the current view may lie in the
    // middle of an older blend.
    blendFrom = CurrentView();
    blendStart = Time::Unscaled();
    blendTime = seconds;
}

float CameraDirector::BlendProgress() const {
    return blendFrom && blendTime > 0 ? static_cast<float>(Time::Unscaled() - blendStart) / blendTime : 1;
}

}  // namespace Veldra
