#pragma once

#include "framework/views/view_controller_base.h"

namespace Veldra {
class Image;
}

namespace Veldra::Views {

/// The screen with a bar that hides the world while a scene loads.
class SceneLoadingView : public ViewBase {
public:
    static void Describe(Schema<SceneLoadingView>& schema);

    Image& FillImage() const;

private:
    Ref<Image> fillImage;
};

class SceneLoadingViewController : public ViewControllerBase<SceneLoadingView> {
protected:
    void Show() override;

private:
    void ShowProgress();
};

}  // namespace Veldra::Views
