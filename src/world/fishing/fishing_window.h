/*
 * Declares the fishing window's view and its controller. The view knows nothing of the model: it
 * takes shares from 0 to 1, reports presses through an event and keeps the held state for polling.
 * The controller stands between the two, listening for state changes and passing values on each
 * frame while pulling lasts.
 */
#pragma once

#include "framework/views/view_controller_base.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer_events.h"

namespace Veldra::Views {

/// Open for a whole attempt: the hook button, which pulses at a bite, and the bar of the pulling game.
class FishingView : public ClosableViewBase {
public:
    static void Describe(Schema<FishingView>& schema);

    void PlayOpening();
    // `finished` is called once the closing fades are over.
    void PlayClosing(const Listener<>& finished);

    void StartButtonPulseAnimation();
    void StopButtonPulseAnimation();
    void ShowPullingMiniGame();
    void HideMiniGame();

    /// Shares of the bar.
    void SetCatchZoneSize(float size);
    void SetCatchZonePosition(float position) { Slide(*catchZone, position); }
    void SetFishPosition(float position) { Slide(*fish, position); }
    void SetIsInCatchZone(bool isInside);
    void SetProgress(float progress);

    bool ButtonPressed() const { return buttonPressed; }
    void ButtonPointerDown();
    void ButtonPointerUp();

    // Raised on the press, not on the release, after ButtonPressed() has become true.
    Event<> OnButtonPressed;

private:
    void Slide(RectTransform& marker, float position) const;
    void TintButton(Color iconColor, Color outlineColor, float seconds, int loops = 1);

    Ref<GameObject> headerBack;
    Ref<Label> headerText;
    Ref<CanvasGroup> miniGameCanvasGroup, closeButtonCanvasGroup, pullButtonCanvasGroup;
    Ref<RectTransform> miniGameArea, catchZone, fish;
    Ref<Image> catchZoneImage, progressFillImage, pullButtonIcon, pullButtonOutline;
    const Sprite* hookSprite = nullptr;
    const Sprite* pullSprite = nullptr;
    Color inCatchZoneColor, outCatchZoneColor;
    Color normalIconColor, normalOutlineColor, highlightIconColor, highlightOutlineColor;
    // A single white by default, so the fill keeps one colour unless content sets more.
    std::vector<Color> progressGradient{Colors::White};

    // The last value shown, kept so that the tint starts only on a change.
    bool isInCatchZone = false;
    bool buttonPressed = false;
};

class FishingViewController : public ViewControllerBase<FishingView> {
protected:
    void Show() override;
    void Update() override;

private:
    void FollowState();
    void ShowGame();
};

}  // namespace Veldra::Views
