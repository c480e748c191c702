/*
 * Divides the experience display between a view, which owns the widgets and the popup's timing,
 * and a controller, which writes model values straight into the view's public widgets. Taps go the
 * other way, as an event, so the view needs no model.
 */
#pragma once

#include "framework/views/view_controller_base.h"
#include "platform/tween/ease.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

/// The level, the way to the next one, and a popup for each grant. A tap on it opens the talents.
class ExperienceView : public ViewBase {
public:
    static void Describe(Schema<ExperienceView>& schema);

    void ShowAddExp(int exp);
    void LevelUpClick() { OnLevelUpClick.Raise(); }

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> fillImage;
    Ref<Label> expText, lvlText;
    Event<> OnLevelUpClick;

protected:
    // The popup is hidden by its alpha alone, and `ShowAddExp` brings it back in the same way.
    void OnEnable() override { addExpText->SetAlpha(0); }
    void OnDisable() override { StopPopup(); }

private:
    void StopPopup();
    void PulseExpText();

    Ref<Label> addExpText;
    Ease moveEase = Ease::InQuart;
    Vec2 startPosition, endPosition;
    float moveAnimationTime = 0.5f;
    // Counted from the start of the popup, like the move: with the defaults the fade begins just
    // as the move ends.
    float beforeFadeTime = 0.5f;
    float fadeTime = 0.5f;
    float startScale = 0.2f;
    float endScale = 1;
    float expTextScale = 1.1f;
    float expTextAnimationTime = 0.3f;
};

class ExperienceViewController : public ViewControllerBase<ExperienceView> {
protected:
    void Show() override;

private:
    void ShowExperience();
    void ShowLevel();
    void FadeWhileFishing();
};

}  // namespace Veldra::Views
