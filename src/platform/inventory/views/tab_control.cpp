/*
 * Turns a click on a tab into a new selected index, shows that tab as selected and the others not,
 * and then announces the index through OnTabChange.
 */
#include "platform/inventory/views/tab_control.h"

#include "platform/inventory/item_definition.h"

namespace Veldra {

VELDRA_TYPE(TabToggle);
VELDRA_TYPE(TabControl);

void TabToggle::Describe(Schema<TabToggle>& schema) {
    schema.Base<Button>();
    schema.Field(VELDRA_MEMBER(TabToggle, category));
    schema.Field(VELDRA_MEMBER(TabToggle, whenSelected)).Required();
}

const ItemCategory* TabControl::SelectedCategory() const { return tabs.empty() ? nullptr : tabs[tabIndex]->Category(); }

void TabControl::SetTabIndex(int index) {
    // Choosing the current tab again raises no event.
    if (index == tabIndex || index < 0 || index >= std::ssize(tabs)) return;
    tabIndex = index;
    ShowSelection();
    OnTabChange.Raise(index);
}

void TabControl::Awake() {
    for (TabToggle* tab : Owner().GetComponentsInChildren<TabToggle>(Inactive::Include)) {
        // The index is the number of tabs collected before this one, so the third tab selects 2.
        tab->OnClick.Add(this, [this, index = static_cast<int>(tabs.size())] { SetTabIndex(index); });
        tabs.emplace_back(tab);
    }
}

void TabControl::ShowSelection() {
    for (int index = 0; index < std::ssize(tabs); ++index) tabs[index]->ShowSelected(index == tabIndex);
}

}  // namespace Veldra
