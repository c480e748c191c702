/*
 * Declares the talents window: a list of entries, a description of the selected one, and the
 * controller that fills both. An entry knows just its talent's type and raises it on a click; the
 * controller answers by marking the matching entry and describing that talent.
 */
#pragma once

#include "framework/views/view_controller_base.h"
#include "framework/widgets/button_views.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "player/talents/talents.h"

namespace Veldra::Views {

/// One talent in the list.
class AttributeView : public Component {
public:
    static void Describe(Schema<AttributeView>& schema);

    void Show(const Models::AttributeLevelsData& talent, int points);
    Models::AttributeType AttributeType() const { return attributeType; }
    void SetIsSelected(bool isSelected) { selectionBorder->SetActive(isSelected); }
    void SetIsLearned(bool isLearned);
    void Click() { OnClick.Raise(attributeType); }

    Event<Models::AttributeType> OnClick;

private:
    Ref<Label> pointsText;
    Ref<Image> icon;
    Ref<GameObject> selectionBorder;
    Color normalColor, learnedColor;
    // Zero until Show sets it, which is no talent, as the enum starts at 1.
    Models::AttributeType attributeType{};
};

/// The hub's Talents tab.
class PlayerAttributesView : public ViewBase {
public:
    static void Describe(Schema<PlayerAttributesView>& schema);

    // Entry i shows talent i of the model's settings, so there must be at least as many entries as
    // talents.
    std::vector<Ref<AttributeView>> attributeViews;
    Ref<Label> pointsText;
    Ref<Label> descriptionNameText, descriptionSpendedPointsText, descriptionValueText, descriptionNextLevelText;
    Ref<Label> descriptionDescriptionText, levelUnlockText, resetPriceText;
    Ref<Image> talentIcon;
    Ref<GameObject> levelUnlockGO;
    Ref<ButtonView> learnButton, resetButton;
};

class PlayerAttributesViewController : public ViewControllerBase<PlayerAttributesView> {
public:
    void HideQuestionPopup() { questionPopupView.Hide(); }

protected:
    void Show() override;

private:
    void SetupView();
    void SetSelected(Models::AttributeType type);
    void SetupDescription(const Models::AttributeLevelsData& talent);
    void ShowBonuses(const Models::AttributeLevelsData& talent, int points);
    void Learn();
    void ResetRecipesClick();
    void ResetRecipesYes();

    // Survives SetupView, but Show sets it anew on each opening.
    Models::AttributeType selectedAttributeType{};
    // Holds the reset question so that HideQuestionPopup can take it down from outside.
    ShownView questionPopupView;
};

}  // namespace Veldra::Views
