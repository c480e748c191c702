/*
 * Turns a time of day, from 0 to 1, into the scene's sun, moon, stars and atmosphere. `CheckLight`
 * decides where the time comes from: in a listed dungeon it draws once at a fixed time, elsewhere
 * it subscribes to the clock and redraws on each change. It runs on enable and again after each
 * scene transition, since the answer depends on the current scene. A draw turns the sun before it
 * works out the light, whose direction is read from the sun.
 */
#include "world/day_night/day_night_cycle.h"

#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/render/gradient.h"
#include "platform/render/render_settings.h"

namespace Veldra {

VELDRA_TYPE(DayNightCycle);

void DayNightCycle::Describe(Schema<DayNightCycle>& schema) {
    schema.Field(VELDRA_MEMBER(DayNightCycle, fakeSun)).Required();
    schema.Field(VELDRA_MEMBER(DayNightCycle, moon));
    schema.Field(VELDRA_MEMBER(DayNightCycle, stars));
    schema.Field(VELDRA_MEMBER(DayNightCycle, nightDayColor));
    schema.Field(VELDRA_MEMBER(DayNightCycle, nightDayFogColor));
    schema.Field(VELDRA_MEMBER(DayNightCycle, nightDayGroundColor));
    schema.Field(VELDRA_MEMBER(DayNightCycle, fogDensityCurve));
    schema.Field(VELDRA_MEMBER(DayNightCycle, lightIntensity));
    schema.Field(VELDRA_MEMBER(DayNightCycle, bounceIntensity));
    schema.Field(VELDRA_MEMBER(DayNightCycle, ambientIntensity));
    schema.Field(VELDRA_MEMBER(DayNightCycle, atmosphereThickness));
    schema.Field(VELDRA_MEMBER(DayNightCycle, fogScale));
    schema.Field(VELDRA_MEMBER(DayNightCycle, activateMoonTime));
    schema.Field(VELDRA_MEMBER(DayNightCycle, deactivateMoonTime));
    schema.Field(VELDRA_MEMBER(DayNightCycle, activateStarsTime));
    schema.Field(VELDRA_MEMBER(DayNightCycle, deactivateStarsTime));
    schema.Field(VELDRA_MEMBER(DayNightCycle, dungeonLightDatas));
}

void DayNightCycle::Check(ContentCheck& check) const {
    const auto anyEmpty = [](const auto&... curves) { return (curves.empty() || ...); };
    // `UpdateLighting` samples all eight lists on every draw, so one empty list is enough for the
    // error.
    if (anyEmpty(nightDayColor, nightDayFogColor, nightDayGroundColor, fogDensityCurve, lightIntensity, bounceIntensity,
                 ambientIntensity, atmosphereThickness)) {
        check.Error(*this, "every curve and gradient needs at least one stop");
    }
}

void DayNightCycle::OnEnable() {
    clock = GameModels().dayNightCycleModel;
    Listen(GameModels().sceneTransitionModel->OnSceneTransitionFinished, this, &DayNightCycle::CheckLight);
    CheckLight();
}

void DayNightCycle::OnDisable() {
    Engine::Get<RenderSettings>().sceneAtmosphere.reset();
    // `CheckLight` adds this handler with `Add`, not `Listen`, so it is taken off by hand.
    if (clock) clock->OnTimeChanged.Remove(this, &DayNightCycle::FollowClock);
}

void DayNightCycle::CheckLight() {
    Event<>& timeChanged = clock->OnTimeChanged;
    // Removing first keeps a second call from subscribing twice, and leaves a dungeon with no
    // subscription that would move its fixed light.
    timeChanged.Remove(this, &DayNightCycle::FollowClock);
    if (const DungeonLightData* dungeon = DungeonLightData::OfCurrentScene(dungeonLightDatas)) {
        Draw(dungeon->lightFromDayTime);
        return;
    }
    timeChanged.Add(this, &DayNightCycle::FollowClock);
    FollowClock();
}

void DayNightCycle::FollowClock() { Draw(clock->Time()); }

void DayNightCycle::Draw(float time) {
    UpdatePositions(time);
    UpdateLighting(time);
}

void DayNightCycle::UpdatePositions(float time) {
    constexpr float SunYaw = 275;
    // Midnight gives -90 degrees, 0.25 gives 0, which is level, and noon gives 90.
    const float pitch = time * 360 - 90;
    fakeSun->SetLocalRotation(FromEuler({pitch, SunYaw, 0}));
    if (moon) {
        // The span runs over midnight, hence the "or": with the defaults, 0.8 and 0.1 show the
        // moon and 0.5 hides it.
        moon->SetActive(time <= deactivateMoonTime || time >= activateMoonTime);
        if (moon->ActiveSelf()) moon->SetLocalRotation(FromEuler({pitch, 0, 0}));
    }
    if (stars) stars->SetActive(time <= deactivateStarsTime || time >= activateStarsTime);
}

void DayNightCycle::UpdateLighting(float time) {
    const Color sunColor = SampleEvenly(nightDayColor, time);
    // A new atmosphere replaces the last one, so nothing carries over between draws. The order
    // below matters: the ground takes in a share of `air.light`, and the zenith is the horizon's
    // colour scaled.
    Atmosphere& air = Engine::Get<RenderSettings>().sceneAtmosphere.emplace();
    air.towardsSun = air.towardsLight = -fakeSun->Forward();
    air.light = sunColor * SampleEvenly(lightIntensity, time);
    air.ambientSky = sunColor * SampleEvenly(ambientIntensity, time);
    air.ambientGround = SampleEvenly(nightDayGroundColor, time) + air.light * SampleEvenly(bounceIntensity, time);
    air.horizon = air.sunGlow = SampleEvenly(nightDayFogColor, time);
    air.zenith = air.horizon * SampleEvenly(atmosphereThickness, time);
    air.fogDensity = SampleEvenly(fogDensityCurve, time) * fogScale;
}

}  // namespace Veldra
