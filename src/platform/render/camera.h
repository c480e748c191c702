#pragma once

#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/render/view.h"
#include "platform/scene/component.h"

namespace Veldra {

/// Something that looks along its object's +Z.
class Viewpoint : public Component {
public:
    static void Describe(Schema<Viewpoint>& schema);

    /// Vertical, in degrees.
    float FieldOfView() const { return fieldOfView; }
    View GetView() const;

private:
    float fieldOfView = 60;
};

/// The eye that the world is drawn for. Of several, the one enabled last is used.
class Camera : public Viewpoint {
public:
    /// The camera in use, or else the one that was until it was disabled. None before the first.
    static Camera* Main();

    /// x and y run from 0 to 1 across the screen from its bottom left; z is the depth, negative behind the camera.
    Vec3 WorldToViewportPoint(Vec3 point) const;
    /// As `WorldToViewportPoint`, with x and y in pixels.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Ray ViewportPointToRay(Vec2 point) const;

    /// Around the gathering of each of its pictures.
    Event<> OnPreRender, OnPostRender;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Half the size of the screen one metre ahead.
    Vec2 HalfExtent() const;
};

/// Takes the view over from the camera while it is enabled, gliding there and back.
class VirtualCamera : public Viewpoint {
public:
    static void Describe(Schema<VirtualCamera>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float blendTime = 1;
};

/// Decides where the world is seen from.
class CameraDirector : public System {
public:
    std::optional<View> CurrentView() const;
    /// Whether that is the camera's own view, in which its first-person things belong.
    bool IsFirstPerson() const { return virtualCameras.empty() && BlendProgress() >= 1; }

private:
    friend Camera;
    friend VirtualCamera;

    void BeginBlend(float seconds);
    float BlendProgress() const;

    std::vector<Camera*> cameras;
    Ref<Camera> mainCamera;
    std::vector<VirtualCamera*> virtualCameras;
    std::optional<View> blendFrom;
    double blendStart = 0;
    float blendTime = 0;
};

}  // namespace Veldra
