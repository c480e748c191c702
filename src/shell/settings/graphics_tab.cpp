/*
 * Ties the graphics tab's controls to the quality model in both directions. A player's choice goes
 * to the model as an index or a switch, and a reported change of configuration rebuilds the whole
 * tab, so choices that depend on one another show what the model now holds. Rebuilding sets the
 * controls silently, so it does not write back and start a loop.
 */
#include "framework/settings/quality_model.h"
#include "framework/views/view_controller_base.h"
#include "platform/ui/controls/dropdown.h"

namespace Veldra::Views {

using Models::QualityModel;

class SettingsGraphicsView : public ViewBase {
public:
    static void Describe(Schema<SettingsGraphicsView>& schema) {
        using V = SettingsGraphicsView;
        schema.Field(VELDRA_MEMBER(V, qualityDropdown)).Required();
        schema.Field(VELDRA_MEMBER(V, resolutionDropdown)).Required();
        schema.Field(VELDRA_MEMBER(V, lodDropdown)).Required();
        schema.Field(VELDRA_MEMBER(V, texturesDropdown)).Required();
        schema.Field(VELDRA_MEMBER(V, shadowsToggle)).Required();
        schema.Field(VELDRA_MEMBER(V, waterDropdown)).Required();
        schema.Field(VELDRA_MEMBER(V, frameRateDropdown)).Required();
    }

    Ref<Dropdown> qualityDropdown, resolutionDropdown, lodDropdown, texturesDropdown, waterDropdown, frameRateDropdown;
    Ref<Toggle> shadowsToggle;
};

class SettingsGraphicsViewController : public ViewControllerBase<SettingsGraphicsView> {
    void Show() override {
        QualityModel* quality = GameModels().qualityModel;
        Listen(quality->OnConfigChanged, this, &SettingsGraphicsViewController::BuildControls);
        Listen(View().qualityDropdown->OnValueChanged, quality, &QualityModel::SetSelectedQualityConfigIndex);
        Listen(View().resolutionDropdown->OnValueChanged, quality, &QualityModel::SetResolutionConfigIndex);
        Listen(View().lodDropdown->OnValueChanged, quality, &QualityModel::SetLODBiasIndex);
        Listen(View().texturesDropdown->OnValueChanged, quality, &QualityModel::SetTexturesQualityIndex);
        Listen(View().shadowsToggle->OnValueChanged, quality, &QualityModel::SetShadowsOn);
        // The position in the list is cast to the enum, and BuildControls casts back. Both hold
        // only while the enumerators' values are 0, 1, 2 and so on in the order EnumValues gives
        // them.
        Listen(View().waterDropdown->OnValueChanged, quality,
               [quality](int index) { quality->SetWaterQuality(static_cast<WaterQuality>(index)); });
        Listen(View().frameRateDropdown->OnValueChanged, quality, &QualityModel::SetTargetFrameRateIndex);
        BuildControls();
    }

    void BuildControls() {
        const QualityModel& quality = *GameModels().qualityModel;
        // Serves the lists whose choices carry a nameKey. Resolutions are plain heights and frame
        // rates are numbers in a struct, so those get captions of their own.
        const auto named = [](const auto& choice) { return choice.nameKey.Text(); };
        Fill(*View().qualityDropdown, quality.QualityConfigs(), quality.SelectedQualityConfigIndex(), named);
        Fill(*View().resolutionDropdown, quality.ResolutionConfigs(), quality.ResolutionConfigIndex(),
             [](int height) { return FormatNumber(height); });
        Fill(*View().lodDropdown, quality.LODBiasConfigs(), quality.LODBiasIndex(), named);
        Fill(*View().texturesDropdown, quality.TexturesQualityConfigs(), quality.TexturesQualityIndex(), named);
        View().shadowsToggle->SetIsOnWithoutNotify(quality.ShadowsOn());
        Fill(*View().waterDropdown, EnumValues<WaterQuality>(), static_cast<int>(quality.WaterQuality()),
             NameOf<WaterQuality>);
        Fill(*View().frameRateDropdown, quality.TargetFrameRateConfigs(), quality.TargetFrameRateIndex(),
             [](const Models::FrameRateConfig& choice) { return FormatNumber(choice.frameRate); });
    }

    // Writes one caption for each choice, in the same order, so that the dropdown's index is also
    // the model's index: with three choices and selected at 1, the second caption is shown.
    template <class Choice, class Caption>
    static void Fill(Dropdown& dropdown, const std::vector<Choice>& choices, int selected, Caption caption) {
        std::vector<std::string> captions;
        captions.reserve(choices.size());
        for (const Choice& choice : choices) captions.emplace_back(caption(choice));
        dropdown.SetOptions(std::move(captions));
        // The options come first, since the selected index refers to the new list.
        dropdown.SetValueWithoutNotify(selected);
    }
};

VELDRA_TYPE(SettingsGraphicsView);
VELDRA_TYPE(SettingsGraphicsViewController);

}  // namespace Veldra::Views
