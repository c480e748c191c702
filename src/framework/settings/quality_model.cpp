/*
 * Keeps the player's graphics choices and writes them to RenderSettings. A preset is copied into
 * the saved choices, and ChangeConfig works from those, so presets and single options take the
 * same path. A single option is stored first, then the custom preset is selected, which copies
 * nothing but applies and announces the result. The frame rate goes its own way through
 * ChangeTargetFrameRate.
 */
#include "framework/settings/quality_model.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/render/render_settings.h"

namespace Veldra::Models {
namespace {

/// The first three presets, and the memory that a device needs to start on them.
enum Preset { Low, Medium, High };
constexpr int MemoryForMediumMb = 2500, MemoryForHighMb = 4500;
constexpr int FallbackFrameRate = 30;

// An empty list holds no index. std::ssize is signed, so the comparison does not turn the index
// into an unsigned number.
template <class T>
bool Holds(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list);
}

// With four entries, index 7 and index -1 both give the entry at 3. The list must not be empty, as
// back() on an empty vector is undefined.
template <class T>
const T& AtOrLast(const std::vector<T>& list, int index) {
    return Holds(list, index) ? list[index] : list.back();
}

}  // namespace

VELDRA_MODEL(QualityModel, qualityModel);

void GraphicsChoices::Describe(Schema<GraphicsChoices>& schema) {
    schema.Field(VELDRA_MEMBER(GraphicsChoices, resolutionConfigIndex));
    schema.Field(VELDRA_MEMBER(GraphicsChoices, lodBiasIndex));
    schema.Field(VELDRA_MEMBER(GraphicsChoices, textureQualityIndex));
    schema.Field(VELDRA_MEMBER(GraphicsChoices, shadowsOn));
    schema.Field(VELDRA_MEMBER(GraphicsChoices, waterQuality));
}

void QualityConfigOption::Describe(Schema<QualityConfigOption>& schema) {
    schema.Base<GraphicsChoices>();
    schema.Field(VELDRA_MEMBER(QualityConfigOption, nameKey)).Required();
    schema.Field(VELDRA_MEMBER(QualityConfigOption, isCustomConfig));
    schema.Field(VELDRA_MEMBER(QualityConfigOption, qualityIndex));
}

void LODBiasConfig::Describe(Schema<LODBiasConfig>& schema) {
    schema.Field(VELDRA_MEMBER(LODBiasConfig, nameKey)).Required();
    schema.Field(VELDRA_MEMBER(LODBiasConfig, lodBias)).Required();
}

void TexturesQualityConfig::Describe(Schema<TexturesQualityConfig>& schema) {
    schema.Field(VELDRA_MEMBER(TexturesQualityConfig, nameKey)).Required();
    schema.Field(VELDRA_MEMBER(TexturesQualityConfig, masterTextureLimit)).Required();
}

void FrameRateConfig::Describe(Schema<FrameRateConfig>& schema) {
    schema.Field(VELDRA_MEMBER(FrameRateConfig, frameRate)).Required();
    schema.Field(VELDRA_MEMBER(FrameRateConfig, vSyncCount));
}

void QualityData::Describe(Schema<QualityData>& schema) {
    schema.Field(VELDRA_MEMBER(QualityData, selectedQualityConfigIndex));
    // The five choices are saved beside the preset's index, because a custom combination cannot be
    // rebuilt from the index.
    schema.Base<GraphicsChoices>();
    schema.Field(VELDRA_MEMBER(QualityData, targetFrameRateIndex));
    schema.Field(VELDRA_MEMBER(QualityData, configDefined));
}

void QualityModel::Describe(Schema<QualityModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(QualityModel, qualityConfigs));
    schema.Field(VELDRA_MEMBER(QualityModel, resolutionConfigs));
    schema.Field(VELDRA_MEMBER(QualityModel, lodBiasConfigs));
    schema.Field(VELDRA_MEMBER(QualityModel, texturesQualityConfigs));
    schema.Field(VELDRA_MEMBER(QualityModel, targetFrameRateConfigs));
}

void QualityModel::Check(ContentCheck& check) const {
    // High is 2, so holding it takes three entries, one for each preset that the first run may
    // choose.
    if (!Holds(qualityConfigs, High)) check.Error(*this, "qualityConfigs", "expected at least three presets");
    // AtOrLast needs an entry in each of these lists. The frame rates are left out, having a
    // fallback of their own.
    if (resolutionConfigs.empty() || lodBiasConfigs.empty() || texturesQualityConfigs.empty()) {
        check.Error(*this, "every option needs at least one choice");
    }
}

void QualityModel::Awake() {
    const Vec2 screen = Engine::Get<Input>().ScreenSize();
    nativeWidth = static_cast<int>(screen.x);
    nativeHeight = static_cast<int>(screen.y);
    // Must follow the reading of the screen's size, from which ChangeConfig works out the
    // resolution.
    ChangeConfig();
    ChangeTargetFrameRate();
    StartRoutine(ChoosePresetOnFirstRun());
}

Routine QualityModel::ChoosePresetOnFirstRun() {
    co_await NextFrame();
    // If a save with the flag set was applied during the wait, its preset stands.
    if (data.configDefined) co_return;
    const int memoryMb = Engine::Get<RenderSettings>().systemMemoryMb;
    // Each limit belongs to the higher preset: 2499 MB gives Low, 2500 gives Medium and 4500 gives
    // High.
    SetSelectedQualityConfigIndex(memoryMb < MemoryForMediumMb ? Low : memoryMb < MemoryForHighMb ? Medium : High);
    data.configDefined = true;
}

void QualityModel::OnApplied() {
    const int lastPreset = static_cast<int>(qualityConfigs.size()) - 1;
    // With four presets a saved 6 becomes 3. A negative index passes through, and
    // SelectedConfigOption reads it as Medium.
    data.selectedQualityConfigIndex = std::min(data.selectedQualityConfigIndex, lastPreset);
    // A quality that no scenery has would leave the world without water.
    if (NameOf(data.waterQuality).empty()) data.waterQuality = Veldra::WaterQuality::Low;
    // The saved choices are applied as they are; the preset is not copied over them again.
    ChangeConfig();
    ChangeTargetFrameRate();
    OnConfigChanged.Raise();
}

const QualityConfigOption& QualityModel::SelectedConfigOption() const {
    const int index = data.selectedQualityConfigIndex;
    return qualityConfigs[Holds(qualityConfigs, index) ? index : Medium];
}

int QualityModel::SelectedResolution() const { return AtOrLast(resolutionConfigs, data.resolutionConfigIndex); }

const LODBiasConfig& QualityModel::SelectedLODBiasConfig() const { return AtOrLast(lodBiasConfigs, data.lodBiasIndex); }

const TexturesQualityConfig& QualityModel::SelectedTextureQualityConfig() const {
    return AtOrLast(texturesQualityConfigs, data.textureQualityIndex);
}

void QualityModel::SetSelectedQualityConfigIndex(int index) {
    if (index < 0) return;
    data.selectedQualityConfigIndex = index;
    // The cast narrows the assignment to the five choices, leaving the preset index, frame rate
    // and first-run flag alone. For the custom preset nothing is copied: turning shadows on from
    // Low keeps Low's other four choices.
    if (!SelectedConfigOption().isCustomConfig) static_cast<GraphicsChoices&>(data) = SelectedConfigOption();
    ChangeConfig();
    OnConfigChanged.Raise();
}

// The single-option setters apply and announce their change through here, so the list needs a
// preset marked as custom. Where several are, the first is taken.
void QualityModel::SelectCustomPreset() {
    const auto custom = std::ranges::find_if(qualityConfigs, &QualityConfigOption::isCustomConfig);
    if (custom != qualityConfigs.end())
        SetSelectedQualityConfigIndex(static_cast<int>(custom - qualityConfigs.begin()));
}

void QualityModel::SetResolutionConfigIndex(int index) {
    if (!Holds(resolutionConfigs, index)) return;
    data.resolutionConfigIndex = index;
    SelectCustomPreset();
}

void QualityModel::SetLODBiasIndex(int index) {
    if (!Holds(lodBiasConfigs, index)) return;
    data.lodBiasIndex = index;
    SelectCustomPreset();
}

void QualityModel::SetTexturesQualityIndex(int index) {
    if (!Holds(texturesQualityConfigs, index)) return;
    data.textureQualityIndex = index;
    SelectCustomPreset();
}

void QualityModel::SetShadowsOn(bool on) {
    data.shadowsOn = on;
    SelectCustomPreset();
}

void QualityModel::SetWaterQuality(Veldra::WaterQuality quality) {
    data.waterQuality = quality;
    SelectCustomPreset();
}

void QualityModel::SetTargetFrameRateIndex(int index) {
    if (!Holds(targetFrameRateConfigs, index)) return;
    data.targetFrameRateIndex = index;
    ChangeTargetFrameRate();
}

void QualityModel::ChangeConfig() {
    RenderSettings& settings = Engine::Get<RenderSettings>();
    // A share of the native screen, in its proportions. Without a screen the renderer follows the window.
    const double scale = nativeHeight > 0 ? static_cast<double>(SelectedResolution()) / nativeHeight : 0;
    // On a screen of 2340 by 1080 a choice of 540 gives a scale of 0.5 and a size of 1170 by 540;
    // fractions are cut off. With no screen height the size is 0 by 0.
    settings.resolution = {static_cast<int>(scale * nativeWidth), static_cast<int>(scale * nativeHeight)};
    settings.lodBias = SelectedLODBiasConfig().lodBias;
    settings.textureMipLimit = SelectedTextureQualityConfig().masterTextureLimit;
    settings.shadows = data.shadowsOn;
}

void QualityModel::ChangeTargetFrameRate() {
    // An empty list, or a saved index outside it, gives 30 frames per second.
    const int index = data.targetFrameRateIndex;
    Engine::Get<RenderSettings>().targetFrameRate =
        Holds(targetFrameRateConfigs, index) ? targetFrameRateConfigs[index].frameRate : FallbackFrameRate;
}

}  // namespace Veldra::Models
