/*
 * Runs the hub's quests tab: a row of four buttons over one container, where the view of the
 * chosen button is shown. The hub model says which tab to open first, and clicks go through the
 * same path afterwards. The tab table ties together the hub's id, the view to show and the button,
 * so opening and marking both work from it.
 */
#include "framework/hub/main_menu_view_model.h"
#include "framework/views/view_controller_base.h"
#include "framework/widgets/button_views.h"

namespace Veldra::Views {

class QuestsView : public ViewBase {
public:
    static void Describe(Schema<QuestsView>& schema) {
        schema.Field(VELDRA_MEMBER(QuestsView, storylineButton)).Required();
        schema.Field(VELDRA_MEMBER(QuestsView, dailyQuestsButton)).Required();
        schema.Field(VELDRA_MEMBER(QuestsView, achievementsButton)).Required();
        schema.Field(VELDRA_MEMBER(QuestsView, collectionsButton)).Required();
        schema.Field(VELDRA_MEMBER(QuestsView, subViewsContainer)).Required();
    }

    Ref<TabsButtonView> storylineButton, dailyQuestsButton, achievementsButton, collectionsButton;
    Ref<GameObject> subViewsContainer;
};

/// The hub's quests tab, which has four tabs of its own.
class QuestsViewController : public ViewControllerBase<QuestsView> {
    struct Tab {
        QuestViewTabID id;
        ViewConfigID view;
        Ref<TabsButtonView> QuestsView::* button;
    };

    static constexpr Tab Tabs[] = {
        {QuestViewTabID::Storyline, ViewConfigID::MainQuests, &QuestsView::storylineButton},
        {QuestViewTabID::Daily, ViewConfigID::DailyQuests, &QuestsView::dailyQuestsButton},
        {QuestViewTabID::Achievements, ViewConfigID::Achievements, &QuestsView::achievementsButton},
        {QuestViewTabID::Collections, ViewConfigID::Collections, &QuestsView::collectionsButton},
    };

    // The request in the hub model is used up here: it is read in the loop and then set back to
    // Storyline, so a later Show opens Storyline unless another tab has been asked for. Resetting
    // before the loop would lose the request.
    void Show() override {
        Models::MainMenuViewModel& hub = *GameModels().mainMenuViewModel;
        for (const Tab& tab : Tabs) {
            // Capturing the tab by reference is sound because Tabs is static and outlives the
            // listeners.
            Listen(ButtonOf(tab).Clicks(), this, [this, &tab] { Open(tab); });
            if (tab.id == hub.QuestViewTabID()) Open(tab);
        }
        hub.SetQuestViewTabID(QuestViewTabID::Storyline);
    }

    void Hide() override { tabView.Hide(); }

    TabsButtonView& ButtonOf(const Tab& tab) const { return *(View().*tab.button); }

    void Open(const Tab& opened) {
        // A selected button is not enough to skip the work, since its mark can be there while no
        // view is shown.
        if (tabView && ButtonOf(opened).IsSelected()) return;
        tabView.Show(opened.view, View().subViewsContainer.Get());
        // Compares addresses, so `opened` must be an element of Tabs; a copy would leave every
        // button unselected.
        for (const Tab& tab : Tabs) ButtonOf(tab).SetIsSelected(&tab == &opened);
    }

    ShownView tabView;
};

VELDRA_TYPE(QuestsView);
VELDRA_TYPE(QuestsViewController);

}  // namespace Veldra::Views
