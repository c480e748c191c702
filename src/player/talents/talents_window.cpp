/*
 * Fills the talents window from the talents model and carries out learning and the paid reset. The
 * controller never edits the labels after a change itself: it changes the model, whose event calls
 * SetupView, and this redraws the list, the selected talent's description and the reset price. A
 * click on a list entry only moves the selection. The reset goes through a check of the coins, a
 * question and the purchase before any points are cleared.
 */
#include "player/talents/talents_window.h"

#include "framework/popups/question_popup.h"
#include "framework/purchases/purchases_model.h"
#include "monetization/store/store_window.h"
#include "platform/ui/row_cloning.h"
#include "player/leveling/leveling.h"

namespace Veldra::Views {
namespace {

// Only opened, never closed here, so the colour holds to the end of the label.
constexpr std::string_view AccentTag = "<color=#DDB996>";

Models::PlayerAttributesModel& Talents() { return *GameModels().playerAttributesModel; }

// The product is formed in double, so a large total cannot overflow int while multiplying. At 3
// coins a point, 7 spent points cost 21.
int ResetPrice() {
    return TruncateToInt(static_cast<double>(Talents().GetAllSpendedAttributesPoints()) *
                         Talents().ResetOnePointPrice());
}

// The tag stands between name and plus sign, so only the number is accented.
std::string BonusLine(const std::string& name, float bonus) {
    return FormatText("{0} {1}+{2}", name, AccentTag, bonus);
}

}  // namespace

VELDRA_TYPE(AttributeView);
VELDRA_TYPE(PlayerAttributesView);
VELDRA_TYPE(PlayerAttributesViewController);

void AttributeView::Describe(Schema<AttributeView>& schema) {
    schema.Field(VELDRA_MEMBER(AttributeView, pointsText)).Required();
    schema.Field(VELDRA_MEMBER(AttributeView, icon)).Required();
    schema.Field(VELDRA_MEMBER(AttributeView, selectionBorder)).Required();
    schema.Field(VELDRA_MEMBER(AttributeView, normalColor));
    schema.Field(VELDRA_MEMBER(AttributeView, learnedColor));
    schema.Method(VELDRA_MEMBER(AttributeView, Click));
}

void AttributeView::Show(const Models::AttributeLevelsData& talent, int points) {
    // Kept so that a click can name the talent and SetSelected can find the entry to mark.
    attributeType = talent.attributeType;
    // Reads as 2/5 for two points in a talent of five levels.
    pointsText->SetText(fmt::format("{}/{}", points, talent.LevelCount()));
    icon->SetSprite(talent.icon);
    SetIsLearned(points > 0);
}

void AttributeView::SetIsLearned(bool isLearned) {
    pointsText->SetColor(isLearned ? learnedColor : normalColor);
    icon->SetColor(isLearned ? learnedColor : normalColor);
}

void PlayerAttributesView::Describe(Schema<PlayerAttributesView>& schema) {
    using V = PlayerAttributesView;
    schema.Field(VELDRA_MEMBER(V, attributeViews)).Required();
    schema.Field(VELDRA_MEMBER(V, pointsText)).Required();
    schema.Field(VELDRA_MEMBER(V, descriptionNameText)).Required();
    schema.Field(VELDRA_MEMBER(V, descriptionSpendedPointsText)).Required();
    schema.Field(VELDRA_MEMBER(V, descriptionValueText)).Required();
    schema.Field(VELDRA_MEMBER(V, descriptionNextLevelText)).Required();
    schema.Field(VELDRA_MEMBER(V, descriptionDescriptionText)).Required();
    schema.Field(VELDRA_MEMBER(V, levelUnlockText)).Required();
    schema.Field(VELDRA_MEMBER(V, resetPriceText)).Required();
    schema.Field(VELDRA_MEMBER(V, talentIcon)).Required();
    schema.Field(VELDRA_MEMBER(V, levelUnlockGO)).Required();
    schema.Field(VELDRA_MEMBER(V, learnButton)).Required();
    schema.Field(VELDRA_MEMBER(V, resetButton)).Required();
}

void PlayerAttributesViewController::Show() {
    Listen(View().learnButton->Clicks(), this, &PlayerAttributesViewController::Learn);
    Listen(View().resetButton->Clicks(), this, &PlayerAttributesViewController::ResetRecipesClick);
    Listen(Talents().OnSpendedPointsChanged, this, &PlayerAttributesViewController::SetupView);
    Listen(GameModels().levelingModel->OnLevelChanged, this, &PlayerAttributesViewController::SetupView);

    // Must come before the loop below and before SetupView: the loop connects each row's click,
    // and SetupView takes one row per talent by index.
    ShowClonedRows(View().attributeViews, Talents().AttributeLevelDataSettings().size());
    for (AttributeView* entry : View().attributeViews) {
        Listen(entry->OnClick, this, &PlayerAttributesViewController::SetSelected);
    }
    // Each opening starts at Health, whatever was selected before.
    selectedAttributeType = Models::AttributeType::Health;
    SetupView();
}

// Runs on opening and after each change of points or level. It keeps the selection, so learning
// several levels in a row does not jump to another talent.
void PlayerAttributesViewController::SetupView() {
    View().pointsText->SetText(
        fmt::format("{} {}", Localize(Tables::UI, "Key_Talents_Points"), Talents().GetAvailableFreePoints()));
    const std::vector<Models::AttributeLevelsData>& talents = Talents().AttributeLevelDataSettings();
    for (size_t i = 0; i < talents.size(); ++i) {
        View().attributeViews[i]->Show(talents[i], Talents().GetSpendedPoints(talents[i].attributeType));
    }
    // Repeated for the same type because the description, the lock and the learn button depend on
    // the points and the level too.
    SetSelected(selectedAttributeType);
    View().resetButton->Owner().SetActive(Talents().GetAllSpendedAttributesPoints() > 0);
    View().resetPriceText->SetText(FormatNumber(ResetPrice()));
}

void PlayerAttributesViewController::SetSelected(Models::AttributeType type) {
    selectedAttributeType = type;
    for (AttributeView* entry : View().attributeViews) entry->SetIsSelected(entry->AttributeType() == type);
    // Without a definition for the type, the description keeps its former content.
    if (const Models::AttributeLevelsData* talent = Talents().FindDefinition(type)) SetupDescription(*talent);
}

void PlayerAttributesViewController::SetupDescription(const Models::AttributeLevelsData& talent) {
    const int points = Talents().GetSpendedPoints(talent.attributeType);
    View().talentIcon->SetSprite(talent.icon);
    View().descriptionNameText->SetText(talent.name.Text());
    View().descriptionSpendedPointsText->SetText(FormatNumber(points));
    View().descriptionDescriptionText->SetText(talent.description.Text());
    ShowBonuses(talent, points);

    const bool canUpgrade = Talents().CanUpgradeAttribute(talent.attributeType);
    // The talent is defined and has a level left here, so a refusal means that the player's level
    // is too low. Missing free points do not count as locked; they only disable the button.
    const bool isLocked = !canUpgrade && points < talent.LevelCount();
    View().learnButton->SetInteractable(canUpgrade && Talents().GetAvailableFreePoints() > 0);
    View().levelUnlockGO->SetActive(isLocked);
    if (isLocked) {
        // With 2 points spent this reads entry 2, the third level. isLocked has already made sure
        // that the entry exists.
        const int level = talent.levelsData[points].openPlayerLevel;
        View().levelUnlockText->SetText(fmt::format("{} {}", Localize(Tables::UI, "Key_Unlocks_At"), level));
    }
}

// The model gives totals, so the next level is shown as a difference: with 5 now and 12 next, the
// lines read +5 and +7.
void PlayerAttributesViewController::ShowBonuses(const Models::AttributeLevelsData& talent, int points) {
    const float current = Talents().GetAttributeBonusValue(talent.attributeType, points);
    // Past the last level the model returns the last bonus again, so no bounds test is needed
    // here.
    const float next = Talents().GetAttributeBonusValue(talent.attributeType, SaturatingAdd(points, 1));
    // Talents whose bonuses are 0, such as those that only switch something on, show no number
    // lines; the text for the highest level still appears.
    const bool hasNumbers = current != 0 || next != 0;
    const bool isMaxed = points >= talent.LevelCount();

    View().descriptionValueText->Owner().SetActive(hasNumbers);
    View().descriptionValueText->SetText(BonusLine(talent.valueName.Text(), current));
    View().descriptionNextLevelText->Owner().SetActive(hasNumbers || isMaxed);
    View().descriptionNextLevelText->SetText(
        isMaxed ? std::string(AccentTag) + Localize(Tables::Other, "Key_Mex_Level")
                : BonusLine(Localize(Tables::Other, "Key_Next_Level"), next - current));
}

// Tests nothing itself and relies on SetupDescription, which enables the button only when a level
// is open and a point is free.
void PlayerAttributesViewController::Learn() {
    Talents().SetSpendedPoints(selectedAttributeType, Talents().GetSpendedPoints(selectedAttributeType) + 1);
}

void PlayerAttributesViewController::ResetRecipesClick() {
    // Asked before the question, so a player short of coins is led to the store and not to a
    // confirmation that cannot be paid.
    if (!GameModels().purchasesModel->IsCanMakePurchaseForCoins(PurchaseId::ResetTalentsPointsCoins, ResetPrice())) {
        OpenStore(StoreTabs::Coins);
        return;
    }
    questionPopupView.Show(
        ViewConfigID::QuestionPopup,
        QuestionPopupViewControllerData(Localize(Tables::UI, "Key_Reset_Talents_Points"),
                                        Localize(Tables::UI, "Key_Yes"), Localize(Tables::UI, "Key_No"),
                                        {this, &PlayerAttributesViewController::ResetRecipesYes}));
}

// The price is worked out again here, from the points spent at the moment of the answer. They are
// cleared only once the purchase reports that it was paid.
void PlayerAttributesViewController::ResetRecipesYes() {
    const auto resetIfPaid = [](bool paid, const PurchaseReward*) {
        if (paid) Talents().ResetAllPoints();
    };
    GameModels().purchasesModel->MakePurchaseForCoins(PurchaseId::ResetTalentsPointsCoins, ResetPrice(),
                                                      {this, resetIfPaid});
}

}  // namespace Veldra::Views
