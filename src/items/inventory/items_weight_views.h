#pragma once

#include "framework/views/views_system.h"

namespace Veldra {
class Image;
class Label;
}  // namespace Veldra

namespace Veldra::Views {

/// The load as a bar, with the button that buys more capacity.
class InventoryItemsWeightView : public Component {
public:
    static void Describe(Schema<InventoryItemsWeightView>& schema);

    void IncreaseWeightButton();

private:
    void OnEnable() override;
    void OnDisable() override { questionPopupView.Hide(); }
    void Draw();
    void Buy();

    Ref<Label> weightText, plusWeightText, priceText;
    Ref<Image> weightFillImage;
    Color normalFillColor, overloadedFillColor;
    ShownView questionPopupView;
};

/// The HUD button that opens the inventory. It fills up with the load.
class InventoryButtonView : public ClickViewBase {
public:
    static void Describe(Schema<InventoryButtonView>& schema);

    void DrawLoad();

private:
    Ref<Image> fillImage;
    Color normalFillColor, overloadedFillColor;
};

}  // namespace Veldra::Views
