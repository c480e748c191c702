/*
 * Animates the fishing window and links it to the attempt's model. Presses go from the button to
 * the view and on to the model through an event, while holding is polled each frame as the pulling
 * input. State changes come back through FollowState, which drives the pulse and opens the bar,
 * and ShowGame then copies positions and progress into the view. Animations are keyed by the
 * widget they change, and the helpers kill the old one before starting another.
 */
#include "world/fishing/fishing_window.h"

#include "platform/render/gradient.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "world/fishing/fishing_mini_game_model.h"

namespace Veldra::Views {
namespace {

using Models::FishingState;

constexpr float FadeSeconds = 0.25f, PressSeconds = 0.2f, ZoneTintSeconds = 0.15f;

Models::FishingMiniGameModel& Game() { return *GameModels().fishingMiniGameModel; }

template <class Widget>
Tween FadeTo(Widget& widget, float alpha) {
    // Two fades on one widget would both write its alpha. After the kill, the new fade goes on
    // from the alpha reached so far.
    Tweens::Kill(&widget);
    return Tweens::Fade(widget, alpha, FadeSeconds).SetEase(Ease::Linear);
}

template <class Widget>
Tween FadeIn(Widget& widget) {
    // Set at once, so a caller that adds a delay to the returned tween gets a hidden widget until
    // then.
    widget.SetAlpha(0);
    return FadeTo(widget, 1);
}

Tween TintTo(Image& image, Color color, float seconds) {
    Tweens::Kill(&image);
    return Tweens::Tint(image, color, seconds).SetEase(Ease::Linear);
}

void Unroll(GameObject& bar, float width) {
    // Only the horizontal scale differs from 1. The bar starts from its present width, so
    // PlayOpening sets it to 0 first.
    Tweens::Kill(&bar);
    Tweens::Scale(bar, {width, 1, 1}, FadeSeconds).SetEase(Ease::Linear);
}

}  // namespace

/// The hook button, which reports being held as well as being pressed.
class FishingPullButton : public Component, public IPressHandler {
    void OnPointerDown(const PointerEvent&) override { Window().ButtonPointerDown(); }
    void OnPointerUp(const PointerEvent&) override { Window().ButtonPointerUp(); }
    // The button has to sit below a FishingView in the scene, as the window is looked up through
    // its parents.
    FishingView& Window() const { return *Ref(Owner().GetComponentInParent<FishingView>()); }
};

VELDRA_TYPE(FishingPullButton);
VELDRA_TYPE(FishingView);
VELDRA_TYPE(FishingViewController);

void FishingView::Describe(Schema<FishingView>& schema) {
    schema.Base<ClosableViewBase>();
    schema.Field(VELDRA_MEMBER(FishingView, headerBack)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, headerText)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, miniGameCanvasGroup)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, closeButtonCanvasGroup)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, pullButtonCanvasGroup)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, miniGameArea)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, catchZone)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, fish)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, catchZoneImage)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, progressFillImage)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, pullButtonIcon)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, pullButtonOutline)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, hookSprite)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, pullSprite)).Required();
    schema.Field(VELDRA_MEMBER(FishingView, inCatchZoneColor));
    schema.Field(VELDRA_MEMBER(FishingView, outCatchZoneColor));
    schema.Field(VELDRA_MEMBER(FishingView, normalIconColor));
    schema.Field(VELDRA_MEMBER(FishingView, normalOutlineColor));
    schema.Field(VELDRA_MEMBER(FishingView, highlightIconColor));
    schema.Field(VELDRA_MEMBER(FishingView, highlightOutlineColor));
    schema.Field(VELDRA_MEMBER(FishingView, progressGradient));
}

void FishingView::PlayOpening() {
    headerBack->SetLocalScale({0, 1, 1});
    Unroll(*headerBack, 1);
    // Waits until the header's back has unrolled, which takes the same 0.25 seconds.
    FadeIn(*headerText).SetDelay(FadeSeconds);
    FadeIn(*pullButtonCanvasGroup);
    // An earlier attempt may have left the pull sprite here.
    pullButtonIcon->SetSprite(hookSprite);
    miniGameCanvasGroup->Owner().SetActive(false);
    closeButtonCanvasGroup->Owner().SetActive(false);
    // A window closed while the button was held may not get the release, and the old press would
    // then steer the next game.
    buttonPressed = false;
    StopButtonPulseAnimation();
}

void FishingView::PlayClosing(const Listener<>& finished) {
    HideMiniGame();
    Unroll(*headerBack, 0);
    FadeTo(*headerText, 0);
    // All the closing animations last FadeSeconds, so the end of this one stands for the end of
    // them all.
    FadeTo(*pullButtonCanvasGroup, 0).OnComplete(finished);
    buttonPressed = false;
}

void FishingView::ShowPullingMiniGame() {
    for (CanvasGroup* group : {miniGameCanvasGroup, closeButtonCanvasGroup}) {
        // The groups are inactive since PlayOpening or the last hide, so they are switched on
        // before fading in.
        group->Owner().SetActive(true);
        FadeIn(*group);
    }
    pullButtonIcon->SetSprite(pullSprite);
}

void FishingView::HideMiniGame() {
    for (CanvasGroup* group : {miniGameCanvasGroup, closeButtonCanvasGroup}) {
        // Deactivates only after the fade, or the group would vanish at once.
        FadeTo(*group, 0).OnComplete(group, [group] { group->Owner().SetActive(false); });
    }
}

void FishingView::TintButton(Color iconColor, Color outlineColor, float seconds, int loops) {
    // A single loop stays at the given colour; with Tween::Forever the yoyo swings between the
    // starting colour and this one.
    TintTo(*pullButtonIcon, iconColor, seconds).SetLoops(loops, LoopType::Yoyo);
    TintTo(*pullButtonOutline, outlineColor, seconds).SetLoops(loops, LoopType::Yoyo);
}

void FishingView::StartButtonPulseAnimation() {
    // Resets the colours first, so the pulse swings from the normal look and not from a
    // half-finished tint. One full pulse takes 0.5 seconds.
    StopButtonPulseAnimation();
    TintButton(highlightIconColor, highlightOutlineColor, FadeSeconds, Tween::Forever);
}

void FishingView::StopButtonPulseAnimation() {
    Tweens::Kill(pullButtonIcon);
    Tweens::Kill(pullButtonOutline);
    // A killed tint leaves the colour wherever it was, so the normal ones are put back by hand.
    pullButtonIcon->SetColor(normalIconColor);
    pullButtonOutline->SetColor(normalOutlineColor);
}

void FishingView::ButtonPointerDown() {
    // Also ends the pulse, since TintTo kills the running tints. FollowState doesn't stop it when
    // pulling begins.
    TintButton(highlightIconColor, highlightOutlineColor, PressSeconds);
    // Set before the raise, which may start the pulling game at once; holding on after that press
    // then already drives the zone.
    buttonPressed = true;
    OnButtonPressed.Raise();
}

void FishingView::ButtonPointerUp() {
    TintButton(normalIconColor, normalOutlineColor, PressSeconds);
    buttonPressed = false;
}

void FishingView::SetCatchZoneSize(float size) {
    // On a bar 400 wide, a share of 0.15 gives a zone 60 wide. The height is kept.
    catchZone->SetSizeDelta({miniGameArea->SizeDelta().x * size, catchZone->SizeDelta().y});
}

void FishingView::Slide(RectTransform& marker, float position) const {
    marker.SetAnchoredPosition({miniGameArea->SizeDelta().x * position, marker.AnchoredPosition().y});
}

void FishingView::SetIsInCatchZone(bool isInside) {
    // ShowGame calls this every frame. Without the early return the tint would be restarted each
    // time and hardly advance.
    if (std::exchange(isInCatchZone, isInside) == isInside) return;
    TintTo(*catchZoneImage, isInside ? inCatchZoneColor : outCatchZoneColor, ZoneTintSeconds);
}

void FishingView::SetProgress(float progress) {
    progressFillImage->SetFillAmount(progress);
    progressFillImage->SetColor(SampleEvenly(progressGradient, progress));
}

void FishingViewController::Show() {
    Listen(Game().OnStateChanged, this, &FishingViewController::FollowState);
    Listen(View().OnButtonPressed, &Game(), &Models::FishingMiniGameModel::TryStartPulling);
    // Settings() reads the current catch, so an attempt must have been started before the window
    // is shown. The size is set once per opening, as it belongs to that catch.
    View().SetCatchZoneSize(Game().Settings().catchZoneSize);
    View().PlayOpening();
}

void FishingViewController::Update() {
    if (!IsShown() || Game().State() != FishingState::Pulling) return;
    Game().SetIsCatchZoneMoveForward(View().ButtonPressed());
    ShowGame();
}

void FishingViewController::FollowState() {
    if (Game().State() == FishingState::WaitBiting) View().StopButtonPulseAnimation();
    if (Game().State() == FishingState::Biting) View().StartButtonPulseAnimation();
    if (Game().State() != FishingState::Pulling) return;
    View().ShowPullingMiniGame();
    // Fills the bar in the same call that shows it, so it doesn't open with positions from an
    // earlier game.
    ShowGame();
}

void FishingViewController::ShowGame() {
    View().SetCatchZonePosition(Game().CatchZonePosition());
    View().SetFishPosition(Game().FishPosition());
    View().SetIsInCatchZone(Game().IsFishInCatchZone());
    View().SetProgress(Game().Progress());
}

}  // namespace Veldra::Views
