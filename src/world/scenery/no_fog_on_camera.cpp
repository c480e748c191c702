/*
 * Swaps the scene-wide fog flag for this camera's own value just before it renders and puts the
 * old one back after, so that other cameras keep the scene's fog.
 */
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"

namespace Veldra {

/// Gives the camera on its object a fog switch of its own.
class NoFogOnCamera : public Component {
public:
    static void Describe(Schema<NoFogOnCamera>& schema) {
        schema.Link(VELDRA_MEMBER(NoFogOnCamera, camera)).Required();
        schema.Field("AllowFog", &NoFogOnCamera::allowFog);
    }

private:
    static bool& SceneFog() { return Engine::Get<RenderSettings>().fog; }

    void OnEnable() override {
        // The scene's value is read anew for each render, so a change made between renders
        // survives.
        Listen(camera->OnPreRender, this, [this] { fogOn = std::exchange(SceneFog(), allowFog); });
        Listen(camera->OnPostRender, this, [this] { SceneFog() = fogOn; });
    }

    Ref<Camera> camera;
    bool allowFog = false;
    bool fogOn = false;
};

VELDRA_TYPE(NoFogOnCamera);

}  // namespace Veldra
