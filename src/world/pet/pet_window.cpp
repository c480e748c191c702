/*
 * Fills the pet's page from shared models and passes the player's switch choices back to one of
 * them. Show binds the bag to the grid, starts listening and draws the numbers at once. From then
 * on a change in health or levelling redraws the page through SetupView, this time with moving
 * bars, while Update keeps the feeding countdown going. The controller holds no copy of the pet's
 * state, so each redraw reads the models afresh.
 */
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
    // The fill takes 0.5 s. The colour reaches the highlight after 0.25 s, holds it until the fill
    // is done, and is back to normal at 0.75 s.
    constexpr float SmallestChange = 0.001f, FillSeconds = 0.5f, TintSeconds = 0.25f;
    // An earlier tween would fight the new one over the same bar. Stopping it can leave the bar
    // half tinted, so the normal colour is put back next.
    Tweens::Kill(&bar);
    bar.SetColor(normalColor);
    if (!animate) return bar.SetFillAmount(fill);
    // Compares with the fill on screen, not with the last target: a bar stopped at 0.6 on its way
    // to 0.8 is still animated over the rest. A redraw caused by some other number does not make
    // the bar flash.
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
    schema.Link(VELDRA_MEMBER(PetView, inventoryGrid)).Required();
    schema.Field(VELDRA_MEMBER(PetView, itemInfoFilter));
    schema.Field(VELDRA_MEMBER(PetView, levelText)).Required();
    schema.Field(VELDRA_MEMBER(PetView, attackText)).Required();
    schema.Field(VELDRA_MEMBER(PetView, armorText)).Required();
    schema.Field(VELDRA_MEMBER(PetView, healthText)).Required();
    schema.Field(VELDRA_MEMBER(PetView, healthBarText)).Required();
    schema.Field(VELDRA_MEMBER(PetView, expBarLevelText)).Required();
    schema.Field(VELDRA_MEMBER(PetView, expBarExpText)).Required();
    schema.Field(VELDRA_MEMBER(PetView, expBarTimerText)).Required();
    schema.Field(VELDRA_MEMBER(PetView, summonedToggle)).Required();
    schema.Field(VELDRA_MEMBER(PetView, aggressiveToggle)).Required();
    schema.Field(VELDRA_MEMBER(PetView, gatherToggle)).Required();
    schema.Field(VELDRA_MEMBER(PetView, healthFill)).Required();
    schema.Field(VELDRA_MEMBER(PetView, expFill)).Required();
    schema.Field(VELDRA_MEMBER(PetView, normalHealthFillColor));
    schema.Field(VELDRA_MEMBER(PetView, changeHealthFillColor));
    schema.Field(VELDRA_MEMBER(PetView, normalExpFillColor));
    schema.Field(VELDRA_MEMBER(PetView, changeExpFillColor));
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
    // Drawn last, once the grid has both its inventory and its filter.
    View().inventoryGrid->Draw();

    Models::PetStateModel* state = GameModels().petStateModel;
    Listen(View().summonedToggle->OnValueChanged, state, &Models::PetStateModel::SetIsSummoned);
    Listen(View().aggressiveToggle->OnValueChanged, state, &Models::PetStateModel::SetAggressiveModeOn);
    Listen(View().gatherToggle->OnValueChanged, state, &Models::PetStateModel::SetGatherModeOn);
    // Either model redraws everything, so a change in health also refreshes the level texts and
    // the switches.
    Listen(GameModels().petHealthModel->OnChanged, this, [this] { SetupView(true); });
    Listen(GameModels().petLevelingModel->OnChanged, this, [this] { SetupView(true); });
    // The first draw sets the bars directly, or they would run from whatever fill they had before.
    SetupView(false);
}

void PetViewController::Update() {
    if (IsShown()) UpdateTimerText();
}

void PetViewController::SetupView(bool animate) {
    const Models::PetLevelingModel& leveling = *GameModels().petLevelingModel;
    const Models::PetLevelInfo& info = leveling.CurrentLevelInfo();
    const IHealth& health = *GameModels().petHealthModel;
    // The model counts levels from zero and the page from one, so level 0 reads as 1.
    const int shownLevel = SaturatingAdd(leveling.PetLevel(), 1);

    View().levelText->SetText(FormatNumber(shownLevel));
    View().attackText->SetText(Whole(info.attack));
    View().armorText->SetText(Whole(info.armor));
    View().healthText->SetText(Whole(health.FullHealth()));
    View().healthBarText->SetText(Whole(health.Health()) + "/" + Whole(health.FullHealth()));
    View().UpdateHealthBar(health.Health() / health.FullHealth(), animate);

    View().expBarLevelText->SetText(fmt::format("{} {}", Localize(Tables::UI, "Key_Lvl"), shownLevel));
    // At the highest level the bar is set full and a fixed text replaces the count, so
    // nextLevelExperience is not used as a divisor.
    if (leveling.IsMaxLevel()) {
        View().expBarExpText->SetText(Localize(Tables::Other, "Key_Mex_Level"));
        View().UpdateExpBar(1, animate);
    } else {
        View().expBarExpText->SetText(fmt::format("{}/{}", leveling.PetExperience(), info.nextLevelExperience));
        // Casting before the division keeps the fraction: 50 of 200 gives 0.25, where whole
        // numbers would give 0.
        View().UpdateExpBar(static_cast<float>(leveling.PetExperience()) / static_cast<float>(info.nextLevelExperience),
                            animate);
    }
    UpdateTimerText();

    const Models::PetStateModel& state = *GameModels().petStateModel;
    // Set without notifying, since the listeners added in Show would otherwise send the value just
    // read back into the model.
    View().summonedToggle->SetIsOnWithoutNotify(state.IsSummoned());
    View().aggressiveToggle->SetIsOnWithoutNotify(state.AggressiveModeOn());
    View().gatherToggle->SetIsOnWithoutNotify(state.GatherModeOn());
}

void PetViewController::UpdateTimerText() {
    const Models::PetLevelingModel& leveling = *GameModels().petLevelingModel;
    // With a daily limit of 100, the timer appears at 100 points and not at 99. At the highest
    // level it stays hidden, so the maximum level text remains visible.
    const bool isFedForToday = leveling.ExpToday() >= leveling.DailyExpLimit() && !leveling.IsMaxLevel();
    View().expBarExpText->Owner().SetActive(!isFedForToday);
    View().expBarTimerText->Owner().SetActive(isFedForToday);
    if (!isFedForToday) return;
    // Worked out from the clock at each call rather than counted down, so a paused game does not
    // hold it up.
    const TimeSpan wait = leveling.ResetDailyExpDate() - DateTime::Now();
    View().expBarTimerText->SetText(Localize(Tables::UI, "Key_pet_feed_timer") + " " + wait.ToClockText());
}

}  // namespace Veldra::Views
