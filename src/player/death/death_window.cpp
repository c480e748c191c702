/*
 * Fills the death window and keeps its penalty text current. `Show` writes the text once, repeats
 * it on experience and language changes, and then sets up the price, the buttons and the banner;
 * `Hide` takes the banner down. The view itself only raises an event for each button, and the
 * reaction to it lies with whoever opened the window.
 */
#include "player/death/death_window.h"

#include "framework/ads_model.h"
#include "framework/purchases/purchases_model.h"
#include "platform/localization/localization.h"
#include "player/death/player_death_model.h"
#include "player/leveling/leveling.h"

namespace Veldra::Views {

VELDRA_TYPE(DeathView);
VELDRA_TYPE(DeathViewController);

void DeathView::Describe(Schema<DeathView>& schema) {
    schema.Field(VELDRA_MEMBER(DeathView, penaltyText)).Required();
    schema.Field(VELDRA_MEMBER(DeathView, resurrectCoinsPriceText)).Required();
    schema.Field(VELDRA_MEMBER(DeathView, resurrectCoinsButtonGO)).Required();
    schema.Field(VELDRA_MEMBER(DeathView, resurrectVideoButtonGO)).Required();
    schema.Method(VELDRA_MEMBER(DeathView, RestartButton));
    schema.Method(VELDRA_MEMBER(DeathView, ResurectCoinsButton));
}

void DeathViewController::Show() {
    ShowPenalties();
    // A game saved while dead opens this window before the level and the language are restored.
    Listen(GameModels().levelingModel->OnExperienceChanged, this, &DeathViewController::ShowPenalties);
    Listen(Engine::Get<Localization>().OnSelectedLocaleChanged, this, &DeathViewController::ShowPenalties);

    const Purchase* resurrection = GameModels().purchasesModel->GetPurchase(PurchaseId::ResurrectCoins);
    // Without such a purchase there is no price to show: the label is left as it is and its button
    // is hidden.
    if (resurrection) View().resurrectCoinsPriceText->SetText(FormatNumber(resurrection->coinsPrice));
    View().resurrectCoinsButtonGO->SetActive(resurrection != nullptr);
    View().resurrectVideoButtonGO->SetActive(false);
    // A player who has made a real money purchase sees no banner. `Hide` doesn't repeat the test
    // and asks for the banner to be hidden in both cases.
    if (!GameModels().purchasesModel->AnyRealMoneyPurchaseWasMade()) GameModels().adsModel->ShowBanner();
}

void DeathViewController::Hide() { GameModels().adsModel->HideBanner(); }

void DeathViewController::ShowPenalties() {
    const Models::PlayerDeathModel& death = *GameModels().playerDeathModel;
    // The durability share is cut to a whole percentage, not rounded: 0.125 is shown as 12%.
    View().penaltyText->SetText(
        FormatText("-{0}% {1}\n-{2} Exp", TruncateToInt(death.EquipmentDurabilityRelativePenalty() * 100),
                   Localize(Tables::UI, "Key_Equipment_Durability"), death.GetExperiencePenalty()));
}

}  // namespace Veldra::Views
