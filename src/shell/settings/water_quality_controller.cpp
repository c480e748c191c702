/*
 * Matches the scene's water to the quality setting: each reported change of configuration runs
 * over the map and activates the object whose key equals the chosen quality.
 */
#include "framework/settings/quality_model.h"

namespace Veldra {

using WaterQualityObjectDictionary = std::map<WaterQuality, Ref<GameObject>>;

/// Keeps active the one water object that fits the graphics settings.
class WaterQualityController : public Component {
public:
    static void Describe(Schema<WaterQualityController>& schema) {
        schema.Field(VELDRA_MEMBER(WaterQualityController, waters));
    }

private:
    void OnEnable() override {
        Listen(GameModels().qualityModel->OnConfigChanged, this, &WaterQualityController::SelectWater);
        // The event tells only of later changes, so the present quality is applied here.
        SelectWater();
    }

    void SelectWater() {
        for (const auto& [quality, water] : waters)
            water->SetActive(quality == GameModels().qualityModel->WaterQuality());
    }

    WaterQualityObjectDictionary waters;
};

VELDRA_TYPE(WaterQualityController);

}  // namespace Veldra
