#include "framework/hub/main_menu_view.h"

namespace Veldra::Views {

VELDRA_TYPE(MainMenuView);

void MainMenuView::Describe(Schema<MainMenuView>& schema) {
    schema.Field("tabButtons", &MainMenuView::tabButtons).Required();
    schema.Field("subViewsContainer", &MainMenuView::subViewsContainer).Required();
    schema.Field("coinsText", &MainMenuView::coinsText).Required();
    schema.Method("Close", &MainMenuView::Close);
}

}  // namespace Veldra::Views
