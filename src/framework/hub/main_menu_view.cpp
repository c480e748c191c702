/*
 * Describes the hub view to the schema; the container and the label are required because their
 * accessors dereference them without a test.
 */
#include "framework/hub/main_menu_view.h"

namespace Veldra::Views {

VELDRA_TYPE(MainMenuView);

void MainMenuView::Describe(Schema<MainMenuView>& schema) {
    schema.Field(VELDRA_MEMBER(MainMenuView, tabButtons)).Required();
    schema.Field(VELDRA_MEMBER(MainMenuView, subViewsContainer)).Required();
    schema.Field(VELDRA_MEMBER(MainMenuView, coinsText)).Required();
    schema.Method(VELDRA_MEMBER(MainMenuView, Close));
}

}  // namespace Veldra::Views
