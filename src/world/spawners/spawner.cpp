/*
 * Brings a used-up thing back at a moment on the wall clock. StartRespawn records that moment,
 * StartRespawnProcess turns it into a wait, and the wait ends in Spawn; Init takes up the wait
 * again if the moment is still ahead.
 */
#include "world/spawners/spawner.h"

#include "platform/core/date_time.h"

namespace Veldra {

void Spawner::Describe(Schema<Spawner>& schema) { schema.Field(VELDRA_MEMBER(Spawner, respawnDelaySec)); }

void Spawner::OnEnable() { StartRoutine(InitNextFrame()); }

void Spawner::OnDisable() { StopAllRoutines(); }

Routine Spawner::InitNextFrame() {
    co_await NextFrame();
    Init();
}

void Spawner::Init() {
    if (DateTime(respawnTimeTicks) > DateTime::Now()) {
        StartRespawnProcess();
    } else {
        Spawn();
    }
}

void Spawner::StartRespawn() {
    respawnTimeTicks = DateTime::Now().AddSeconds(respawnDelaySec).Ticks();
    StartRespawnProcess();
}

void Spawner::StartRespawnProcess() {
    // Only one wait may run, or the thing would spawn twice.
    StopRespawnProcessRoutine();
    // A moment further off than the whole delay means that the clock was set back; the wait is never longer.
    const DateTime latest = DateTime::Now().AddSeconds(respawnDelaySec);
    // With a delay of 60 s, a moment that lies 3600 s ahead is cut to 60 s.
    if (DateTime(respawnTimeTicks) > latest) respawnTimeTicks = latest.Ticks();
    const TimeSpan remaining = DateTime(respawnTimeTicks) - DateTime::Now();
    respawnProcessRoutine = StartRoutine(RespawnProcess(static_cast<float>(remaining.TotalSeconds())));
}

Routine Spawner::RespawnProcess(float respawnDelay) {
    co_await Seconds(respawnDelay);
    Spawn();
}

void Spawner::StopRespawnProcessRoutine() { std::exchange(respawnProcessRoutine, {}).Stop(); }

}  // namespace Veldra
