#include "quests/world_events/world_event_source.h"
#include "world/creatures/enemy_health.h"
#include "world/zones/detect_player_zone.h"

namespace Veldra {

/// Raises its event each time the player enters a zone.
class TriggerWorldQuestEvent : public WorldEventSource {
public:
    static void Describe(Schema<TriggerWorldQuestEvent>& schema) {
        schema.Base<WorldEventSource>();
        schema.Link(VELDRA_MEMBER(TriggerWorldQuestEvent, detectPlayerZone)).Required();
    }

private:
    void OnEnable() override {
        Listen(detectPlayerZone->OnIsPlayerInZoneChanged, this, [this] {
            if (detectPlayerZone->IsPlayerInZone()) RaiseEvent();
        });
    }

    Ref<DetectPlayerZone> detectPlayerZone;
};

/// Raises its event each time a creature dies.
class EnemyDeathQuestEvent : public WorldEventSource {
public:
    static void Describe(Schema<EnemyDeathQuestEvent>& schema) {
        schema.Base<WorldEventSource>();
        schema.Link(VELDRA_MEMBER(EnemyDeathQuestEvent, enemyHealth)).Required();
    }

private:
    void OnEnable() override { Listen(enemyHealth->OnDeath, this, &EnemyDeathQuestEvent::RaiseEvent); }

    Ref<EnemyHealth> enemyHealth;
};

/// Raises its event each time it is used.
class InteractableWorldQuestEvent : public WorldEventSource, public QuestInteractable {
public:
    void Interact() override { RaiseEvent(); }
};

VELDRA_TYPE(TriggerWorldQuestEvent);
VELDRA_TYPE(EnemyDeathQuestEvent);
VELDRA_TYPE(InteractableWorldQuestEvent);

}  // namespace Veldra
