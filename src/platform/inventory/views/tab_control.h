#pragma once

#include <vector>

#include "platform/ui/controls/button.h"

namespace Veldra {

class ItemCategory;

/// One tab of a grid, and the category of items it lets through.
class TabToggle : public Button {
public:
    static void Describe(Schema<TabToggle>& schema);

    /// None: everything.
    const ItemCategory* Category() const { return category; }
    void ShowSelected(bool selected) { whenSelected->SetActive(selected); }

private:
    const ItemCategory* category = nullptr;
    Ref<GameObject> whenSelected;
};

/// Keeps one of the tabs below its object selected; the first, whenever it is enabled.
class TabControl : public Component {
public:
    const std::vector<Ref<TabToggle>>& TabToggles() const { return tabs; }
    int TabIndex() const { return tabIndex; }
    const ItemCategory* SelectedCategory() const;
    void SetTabIndex(int index);

    Event<int> OnTabChange;

private:
    void Awake() override;
    void OnEnable() override { ShowSelection(); }
    void OnDisable() override { tabIndex = 0; }
    void ShowSelection();

    std::vector<Ref<TabToggle>> tabs;
    int tabIndex = 0;
};

}  // namespace Veldra
