#include "world/pet/pet_window.h"

#include "items/inventory/player_inventory.h"
#include "platform/inventory/views/inventory_grid.h"
#include "platform/localization/localization.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"
#include "world/pet/pet_models.h"

namespace Veldra::Views {
namespace {

/// Moves a bar to a new fill in a highlight colour. The hub pauses the game, so it runs on unscaled time.
void UpdateBar(Image& bar, float fill, bool animate, Color normalColor, Color changeColor) {
    constexpr float SmallestChange = 0.001f, FillSeconds = 0.5f, TintSeconds = 0.25f;
    Tweens::Kill(&bar);
    bar.SetColor(normalColor);
    if (!animate) return bar.SetFillAmount(fill);
    if (std::abs(fill - bar.FillAmount()) < SmallestChange) return;

    const auto play = [](const Tween& tween) { tween.SetEase(Ease::Linear).SetUnscaled(); };
    play(Tweens::To(bar, &Image::FillAmount, &Image::SetFillAmount, fill, FillSeconds));
    play(Tweens::Tint(bar, changeColor, TintSeconds));
    play(Tweens::Tint(bar, normalColor, TintSeconds).SetDelay(FillSeconds));
}

std::string Whole(float number) { return FormatNumber(number, "N0"); }

}  // namespace

VELDRA_TYPE(PetView);
VELDRA_TYPE(PetViewController);

void PetView::Describe(Schema<PetView>& schema) {
    schema.Link("inventoryGrid", &PetView::inventoryGrid).Required();
    schema.Field("itemInfoFilter", &PetView::itemInfoFilter);
    schema.Field("levelText", &PetView::levelText).Required();
    schema.Field("attackText", &PetView::attackText).Required();
    schema.Field("armorText", &PetView::armorText).Required();
    schema.Field("healthText", &PetView::healthText).Required();
    schema.Field("healthBarText", &PetView::healthBarText).Required();
    schema.Field("expBarLevelText", &PetView::expBarLevelText).Required();
    schema.Field("expBarExpText", &PetView::expBarExpText).Required();
    schema.Field("expBarTimerText", &PetView::expBarTimerText).Required();
    schema.Field("summonedToggle", &PetView::summonedToggle).Required();
    schema.Field("aggressiveToggle", &PetView::aggressiveToggle).Required();
    schema.Field("gatherToggle", &PetView::gatherToggle).Required();
    schema.Field("healthFill", &PetView::healthFill).Required();
    schema.Field("expFill", &PetView::expFill).Required();
    schema.Field("normalHealthFillColor", &PetView::normalHealthFillColor);
    schema.Field("changeHealthFillColor", &PetView::changeHealthFillColor);
    schema.Field("normalExpFillColor", &PetView::normalExpFillColor);
    schema.Field("changeExpFillColor", &PetView::changeExpFillColor);
}

void PetView::UpdateHealthBar(float fill, bool animate) {
    UpdateBar(*healthFill, fill, animate, normalHealthFillColor, changeHealthFillColor);
}

void PetView::UpdateExpBar(float fill, bool animate) {
    UpdateBar(*expFill, fill, animate, normalExpFillColor, changeExpFillColor);
}

void PetViewController::Show() {
    View().inventoryGrid->SetInventory(&PlayerInventory());
    View().inventoryGrid->BindItemInfoFilter(View().itemInfoFilter);
    View().inventoryGrid->Draw();

    Models::PetStateModel* state = GameModels().petStateModel;
    Listen(View().summonedToggle->OnValueChanged, state, &Models::PetStateModel::SetIsSummoned);
    Listen(View().aggressiveToggle->OnValueChanged, state, &Models::PetStateModel::SetAggressiveModeOn);
    Listen(View().gatherToggle->OnValueChanged, state, &Models::PetStateModel::SetGatherModeOn);
    Listen(GameModels().petHealthModel->OnChanged, this, [this] { SetupView(true); });
    Listen(GameModels().petLevelingModel->OnChanged, this, [this] { SetupView(true); });
    SetupView(false);
}

void PetViewController::Update() {
    if (IsShown()) UpdateTimerText();
}

void PetViewController::SetupView(bool animate) {
    const Models::PetLevelingModel& leveling = *GameModels().petLevelingModel;
    const Models::PetLevelInfo& info = leveling.CurrentLevelInfo();
    const IHealth& health = *GameModels().petHealthModel;
    const int shownLevel = SaturatingAdd(leveling.PetLevel(), 1);

    View().levelText->SetText(FormatNumber(shownLevel));
    View().attackText->SetText(Whole(info.attack));
    View().armorText->SetText(Whole(info.armor));
    View().healthText->SetText(Whole(health.FullHealth()));
    View().healthBarText->SetText(Whole(health.Health()) + "/" + Whole(health.FullHealth()));
    View().UpdateHealthBar(health.Health() / health.FullHealth(), animate);

    View().expBarLevelText->SetText(fmt::format("{} {}", Localize(Tables::UI, "Key_Lvl"), shownLevel));
    if (leveling.IsMaxLevel()) {
        View().expBarExpText->SetText(Localize(Tables::Other, "Key_Mex_Level"));
        View().UpdateExpBar(1, animate);
    } else {
        View().expBarExpText->SetText(fmt::format("{}/{}", leveling.PetExperience(), info.nextLevelExperience));
        View().UpdateExpBar(static_cast<float>(leveling.PetExperience()) / static_cast<float>(info.nextLevelExperience),
                            animate);
    }
    UpdateTimerText();

    const Models::PetStateModel& state = *GameModels().petStateModel;
    View().summonedToggle->SetIsOnWithoutNotify(state.IsSummoned());
    View().aggressiveToggle->SetIsOnWithoutNotify(state.AggressiveModeOn());
    View().gatherToggle->SetIsOnWithoutNotify(state.GatherModeOn());
}

void PetViewController::UpdateTimerText() {
    const Models::PetLevelingModel& leveling = *GameModels().petLevelingModel;
    const bool isFedForToday = leveling.ExpToday() >= leveling.DailyExpLimit() && !leveling.IsMaxLevel();
    View().expBarExpText->Owner().SetActive(!isFedForToday);
    View().expBarTimerText->Owner().SetActive(isFedForToday);
    if (!isFedForToday) return;
    const TimeSpan wait = leveling.ResetDailyExpDate() - DateTime::Now();
    View().expBarTimerText->SetText(Localize(Tables::UI, "Key_pet_feed_timer") + " " + wait.ToClockText());
}

}  // namespace Veldra::Views
