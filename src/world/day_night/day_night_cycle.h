#pragma once

#include "world/day_night/day_night_cycle_controller.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {

/// Lights its scene from its own curves, in place of the sky's, by the world's clock or at a dungeon's fixed time.
/// Each curve and gradient is a list of stops spread evenly from midnight to midnight.
class DayNightCycle : public Component {
public:
    static void Describe(Schema<DayNightCycle>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Check(ContentCheck& check) const override;

private:
    void CheckLight();
    void FollowClock();
    void Draw(float time);
    void UpdatePositions(float time);
    void UpdateLighting(float time);

    /// The light shines along its +Z.
    Ref<GameObject> fakeSun;
    Ref<GameObject> moon, stars;
    std::vector<Color> nightDayColor{Color()}, nightDayFogColor{Color()}, nightDayGroundColor{Color()};
    std::vector<float> fogDensityCurve{0}, lightIntensity{0}, bounceIntensity{0}, ambientIntensity{1};
    std::vector<float> atmosphereThickness{1};
    float fogScale = 1;
    float activateMoonTime = 0.75f, deactivateMoonTime = 0.25f;
    float activateStarsTime = 0.8f, deactivateStarsTime = 0.2f;
    std::vector<DungeonLightData> dungeonLightDatas;

    Ref<Models::DayNightCycleModel> clock;
};

}  // namespace Veldra
