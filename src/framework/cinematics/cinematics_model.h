#pragma once

#include "platform/scene/component.h"

namespace Veldra {
class Camera;
class Canvas;
}  // namespace Veldra

namespace Veldra::Models {

/// Tells when a scripted camera scene starts and finishes, and what is switched off for it.
class CinematicsModel : public Component {
public:
    static void Describe(Schema<CinematicsModel>& schema);

    Camera& FirstPersonCamera() const;
    Canvas& HUDCanvas() const;

    void StartCinematic() { CinematicStarted.Raise(); }
    void FinishCinematic() { CinematicFinished.Raise(); }

    Event<> CinematicStarted;
    Event<> CinematicFinished;

private:
    Ref<Camera> firstPersonCamera;
    Ref<Canvas> hudCanvas;
};

}  // namespace Veldra::Models
