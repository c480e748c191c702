/*
 * Drives the loading bar from the scene transition model: the controller draws the current
 * progress once when shown, then again on each progress change the model reports.
 */
#include "shell/scenes/scene_loading_view.h"

#include "framework/scenes/scene_transition_model.h"
#include "platform/ui/image.h"

namespace Veldra::Views {
namespace {

/// A load reports no more than this before it is done.
constexpr float FullProgress = 0.9f;
constexpr float LeastFill = 0.01f;

}  // namespace

VELDRA_TYPE(SceneLoadingView);
VELDRA_TYPE(SceneLoadingViewController);

void SceneLoadingView::Describe(Schema<SceneLoadingView>& schema) {
    schema.Field(VELDRA_MEMBER(SceneLoadingView, fillImage)).Required();
}

Image& SceneLoadingView::FillImage() const { return *fillImage; }

void SceneLoadingViewController::Show() {
    Listen(GameModels().sceneTransitionModel->OnSceneTransitionProgressChanged, this,
           &SceneLoadingViewController::ShowProgress);
    ShowProgress();
}

void SceneLoadingViewController::ShowProgress() {
    const float progress = GameModels().sceneTransitionModel->SceneTransitionProgress();
    // A progress of 0.45 fills half the bar and 0.9 all of it. Zero still leaves a sliver of 0.01,
    // and anything above 0.9 stops at 1.
    View().FillImage().SetFillAmount(Clamp(progress / FullProgress, LeastFill, 1));
}

}  // namespace Veldra::Views
