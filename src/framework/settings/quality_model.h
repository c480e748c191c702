#pragma once

#include "framework/models/models_holder.h"
#include "platform/localization/localization.h"
#include "platform/render/frame.h"
#include "platform/storage/saver.h"

namespace Veldra::Models {

/// The five options that a preset sets together.
struct GraphicsChoices {
    static void Describe(Schema<GraphicsChoices>& schema);

    int resolutionConfigIndex = 0;
    int lodBiasIndex = 0;
    int textureQualityIndex = 0;
    bool shadowsOn = false;
    WaterQuality waterQuality = WaterQuality::Low;
};

/// A preset.
struct QualityConfigOption : GraphicsChoices {
    static void Describe(Schema<QualityConfigOption>& schema);

    StringKey<Tables::UI> nameKey;
    /// Stands for the player's own combination, and sets nothing.
    bool isCustomConfig = false;
    /// The preset's rank among the device's quality levels: written with the preset, and applied by nothing here.
    int qualityIndex = 0;
};

struct LODBiasConfig {
    static void Describe(Schema<LODBiasConfig>& schema);

    StringKey<Tables::UI> nameKey;
    float lodBias = 1;
};

struct TexturesQualityConfig {
    static void Describe(Schema<TexturesQualityConfig>& schema);

    StringKey<Tables::UI> nameKey;
    int masterTextureLimit = 0;
};

struct FrameRateConfig {
    static void Describe(Schema<FrameRateConfig>& schema);

    int frameRate = 0;
    /// Vertical blanks per frame: written with the entry, and applied by nothing here, since the target frame rate
    /// paces the frames.
    int vSyncCount = 0;
};

struct QualityData : GraphicsChoices {
    static void Describe(Schema<QualityData>& schema);

    int selectedQualityConfigIndex = 1;
    int targetFrameRateIndex = 0;
    /// Whether the first run has chosen a preset for the device.
    bool configDefined = false;
};

/// Keeps the graphics settings and applies them. Changing a single option selects the custom preset. An index outside
/// its list is ignored when set, and stands for the last entry when a saved game holds it.
class QualityModel : public Saved<QualityData> {
public:
    static void Describe(Schema<QualityModel>& schema);

    const std::vector<QualityConfigOption>& QualityConfigs() const { return qualityConfigs; }
    /// Heights in pixels.
    const std::vector<int>& ResolutionConfigs() const { return resolutionConfigs; }
    const std::vector<LODBiasConfig>& LODBiasConfigs() const { return lodBiasConfigs; }
    const std::vector<TexturesQualityConfig>& TexturesQualityConfigs() const { return texturesQualityConfigs; }
    const std::vector<FrameRateConfig>& TargetFrameRateConfigs() const { return targetFrameRateConfigs; }

    int SelectedQualityConfigIndex() const { return data.selectedQualityConfigIndex; }
    void SetSelectedQualityConfigIndex(int index);
    const QualityConfigOption& SelectedConfigOption() const;

    int ResolutionConfigIndex() const { return data.resolutionConfigIndex; }
    void SetResolutionConfigIndex(int index);
    int SelectedResolution() const;
    int LODBiasIndex() const { return data.lodBiasIndex; }
    void SetLODBiasIndex(int index);
    const LODBiasConfig& SelectedLODBiasConfig() const;
    int TexturesQualityIndex() const { return data.textureQualityIndex; }
    void SetTexturesQualityIndex(int index);
    const TexturesQualityConfig& SelectedTextureQualityConfig() const;
    bool ShadowsOn() const { return data.shadowsOn; }
    void SetShadowsOn(bool on);
    Veldra::WaterQuality WaterQuality() const { return data.waterQuality; }
    void SetWaterQuality(Veldra::WaterQuality quality);

    /// No part of a preset, and no change of the configuration.
    int TargetFrameRateIndex() const { return data.targetFrameRateIndex; }
    void SetTargetFrameRateIndex(int index);

    /// The water is not applied here: the scenery follows `OnConfigChanged`.
    void ChangeConfig();
    void ChangeTargetFrameRate();

    Event<> OnConfigChanged;

    /// The screen's size in pixels when the model was made, which the chosen resolution is a share of.
    int NativeWidth() const { return nativeWidth; }
    int NativeHeight() const { return nativeHeight; }

protected:
    void Awake() override;
    void Check(ContentCheck& check) const override;

private:
    void OnApplied() override;
    void SelectCustomPreset();
    Routine ChoosePresetOnFirstRun();

    std::vector<QualityConfigOption> qualityConfigs;
    std::vector<int> resolutionConfigs;
    std::vector<LODBiasConfig> lodBiasConfigs;
    std::vector<TexturesQualityConfig> texturesQualityConfigs;
    std::vector<FrameRateConfig> targetFrameRateConfigs;
    int nativeWidth = 0;
    int nativeHeight = 0;
};

}  // namespace Veldra::Models
