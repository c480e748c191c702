/*
 * Shows the player's level and experience, and floats a short text for each grant of experience.
 * The controller subscribes to the models and to the view's tap, then runs its three refresh
 * methods once so that the view starts out current. Each refresh reads its model again and takes
 * nothing from the event that caused it. The popup and the pulse belong to the view and run as
 * tweens, which are killed by target before they are started again.
 */
#include "player/hud/experience_bar.h"

#include "framework/hub/main_menu_view_model.h"
#include "framework/views/view_activator.h"
#include "platform/localization/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_tweens.h"
#include "player/leveling/leveling.h"
#include "world/fishing/fishing_mini_game_model.h"

namespace Veldra::Views {

VELDRA_TYPE(ExperienceView);
VELDRA_TYPE(ExperienceViewController);

void ExperienceView::Describe(Schema<ExperienceView>& schema) {
    schema.Link(VELDRA_MEMBER(ExperienceView, canvasGroup)).Required();
    schema.Field(VELDRA_MEMBER(ExperienceView, fillImage)).Required();
    schema.Field(VELDRA_MEMBER(ExperienceView, expText)).Required();
    schema.Field(VELDRA_MEMBER(ExperienceView, lvlText)).Required();
    schema.Field(VELDRA_MEMBER(ExperienceView, addExpText)).Required();
    schema.Field(VELDRA_MEMBER(ExperienceView, moveEase));
    schema.Field(VELDRA_MEMBER(ExperienceView, startPosition));
    schema.Field(VELDRA_MEMBER(ExperienceView, endPosition));
    schema.Field(VELDRA_MEMBER(ExperienceView, moveAnimationTime));
    schema.Field(VELDRA_MEMBER(ExperienceView, beforeFadeTime));
    schema.Field(VELDRA_MEMBER(ExperienceView, fadeTime));
    schema.Field(VELDRA_MEMBER(ExperienceView, startScale));
    schema.Field(VELDRA_MEMBER(ExperienceView, endScale));
    schema.Field(VELDRA_MEMBER(ExperienceView, expTextScale));
    schema.Field(VELDRA_MEMBER(ExperienceView, expTextAnimationTime));
    schema.Method(VELDRA_MEMBER(ExperienceView, LevelUpClick));
}

// Starts the popup from the beginning, so a grant that arrives while the last one is still
// floating replaces its text. With the default times the move and the growth take 0.5 s, the fade
// waits for 0.5 s and then takes another 0.5 s: the popup is gone after about 1 s.
void ExperienceView::ShowAddExp(int exp) {
    StopPopup();
    GameObject& popup = addExpText->Owner();
    RectTransform& rect = RectTransform::Of(popup);
    addExpText->SetText(fmt::format("+{} EXP", exp));
    addExpText->SetAlpha(1);
    rect.SetAnchoredPosition(startPosition);
    popup.SetLocalScale(Vec3(startScale));

    Tweens::AnchoredMove(rect, endPosition, moveAnimationTime).SetEase(moveEase);
    Tweens::Scale(popup, Vec3(endScale), moveAnimationTime).SetEase(Ease::Linear);
    Tweens::Fade(*addExpText, 0, fadeTime).SetEase(Ease::Linear).SetDelay(beforeFadeTime);
    PulseExpText();
}

// The fade, the scale and the move are started on three different targets (the label, its game
// object and its rect transform), so each is killed by its own. A further tween in `ShowAddExp` on
// a new target needs a line here too.
void ExperienceView::StopPopup() {
    Tweens::Kill(addExpText);
    Tweens::Kill(&addExpText->Owner());
    Tweens::Kill(addExpText->GetComponent<RectTransform>());
}

// Grows the label and shrinks it back in half the time each: 0.15 s up to 1.1 and 0.15 s down with
// the defaults. A pulse that cuts off another begins at the scale reached so far and still ends at
// 1, so quick grants don't add up.
void ExperienceView::PulseExpText() {
    GameObject& label = expText->Owner();
    Tweens::Kill(&label);
    Tweens::Sequence(&label)
        .Append(Tweens::Scale(label, Vec3(expTextScale), expTextAnimationTime / 2).SetEase(Ease::Linear))
        .Append(Tweens::Scale(label, Vec3(1), expTextAnimationTime / 2).SetEase(Ease::Linear));
}

void ExperienceViewController::Show() {
    Models::LevelingModel& leveling = *GameModels().levelingModel;
    Listen(leveling.OnExperienceChanged, this, &ExperienceViewController::ShowExperience);
    Listen(leveling.OnLevelChanged, this, &ExperienceViewController::ShowLevel);
    Listen(leveling.OnAddExperience, &View(), &ExperienceView::ShowAddExp);
    Listen(View().OnLevelUpClick, this, [] { GameModels().mainMenuViewModel->Show(MainMenuTabs::Talents); });
    // The level text contains a localized word, so it is rebuilt when the language changes.
    Listen(Engine::Get<Localization>().OnSelectedLocaleChanged, this, &ExperienceViewController::ShowLevel);
    Listen(GameModels().fishingMiniGameModel->OnStateChanged, this, &ExperienceViewController::FadeWhileFishing);
    ShowExperience();
    ShowLevel();
    FadeWhileFishing();
}

void ExperienceViewController::FadeWhileFishing() {
    constexpr float FadeSeconds = 0.25f;
    // Without this, a fade still running from the previous state would fight with the new one over
    // the same alpha.
    Tweens::Kill(View().canvasGroup);
    Tweens::Fade(*View().canvasGroup, GameModels().fishingMiniGameModel->IsFishing() ? 0 : 1, FadeSeconds);
}

void ExperienceViewController::ShowExperience() {
    const Models::LevelingModel& leveling = *GameModels().levelingModel;
    const Models::PlayerLevelInfo* next = leveling.TryGetNexLevelInfo();
    // At the last level the bar stays full, with what that level took.
    const Models::PlayerLevelInfo* goal = next ? next : leveling.TryGetCurrentLevelInfo();
    const int needed = goal ? goal->experience : 0;
    const int gathered = next ? leveling.PlayerExperience() : needed;
    // With 50 gathered of 200 the bar is filled to 0.25. The casts keep the fraction, which
    // integer division would cut to 0. The division is made only when there is a next level, whose
    // experience has to be above 0.
    View().fillImage->SetFillAmount(next ? static_cast<float>(gathered) / static_cast<float>(needed) : 1);
    View().expText->SetText(fmt::format("{} / {} Exp", gathered, needed));
}

void ExperienceViewController::ShowLevel() {
    const int level = GameModels().levelingModel->PlayerLevel();
    View().lvlText->SetText(fmt::format("{} {}", Localize(Tables::UI, "Key_Lvl"), level));
}

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateExperienceViewController : public ViewActivator<Views::ViewConfigID::Experience> {};

VELDRA_TYPE(ActivateExperienceViewController);

}  // namespace Veldra::Controllers
