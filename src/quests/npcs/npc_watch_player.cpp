/*
 * Switches an NPC between its tasks and watching the player, by distance and by a storyline
 * condition. Storyline events run CheckQuest, which sets whether Update measures at all, and both
 * report to SetIsInDistance, which passes only changes on to the NpcBehaviour.
 */
#include "framework/models/models_holder.h"
#include "quests/npcs/npc_behaviour.h"
#include "quests/storyline/main_quests_model.h"
#include "quests/storyline/state_conditions.h"

namespace Veldra {

/// Makes an NPC stop and watch a player who comes near, while a condition on the storyline holds.
class NpcWatchPlayer : public Component {
public:
    static void Describe(Schema<NpcWatchPlayer>& schema) {
        schema.Field(VELDRA_MEMBER(NpcWatchPlayer, npcTransform)).Required();
        schema.Link(VELDRA_MEMBER(NpcWatchPlayer, npcBehaviour)).Required();
        schema.Field(VELDRA_MEMBER(NpcWatchPlayer, questCondition)).Required();
        schema.Field(VELDRA_MEMBER(NpcWatchPlayer, refreshRate));
        schema.Field(VELDRA_MEMBER(NpcWatchPlayer, startWatchDistance));
    }

    void CheckQuest() {
        updateWatchPlayer = questCondition->CheckCondition();
        // A condition that fails ends the watch at once, while one that holds leaves the start to
        // the next measurement in Update.
        if (!updateWatchPlayer) SetIsInDistance(false);
    }

private:
    void OnEnable() override {
        Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
        Listen(storyline.OnQuestActiveStepChanged, this, &NpcWatchPlayer::CheckQuest);
        Listen(storyline.OnQuestIsCompleteChanged, this, &NpcWatchPlayer::CheckQuest);
        Listen(storyline.OnActiveChapterChanged, this, &NpcWatchPlayer::CheckQuest);
        CheckQuest();
    }

    void Update() override {
        // Unscaled time keeps the measuring going at any time scale, by default about once a
        // second.
        if (!updateWatchPlayer || Time::Unscaled() <= refreshTimer) return;
        refreshTimer = Time::Unscaled() + refreshRate;
        SetIsInDistance(Distance(npcTransform->Position(), GameModels().playerGO->Position()) < startWatchDistance);
    }

    void SetIsInDistance(bool value) {
        // Repeats stop here, because each start or stop passed on would replace the NPC's running
        // activity, and a measurement of "still far" would break off its task.
        if (std::exchange(isInDistance, value) == value) return;
        if (value) {
            npcBehaviour->StartWatchPlayer();
        } else {
            npcBehaviour->StopWatchPlayer();
        }
    }

    Ref<GameObject> npcTransform;
    Ref<NpcBehaviour> npcBehaviour;
    const ConditionBase* questCondition = nullptr;
    float refreshRate = 1;
    float startWatchDistance = 16;

    double refreshTimer = 0;
    bool isInDistance = false;
    bool updateWatchPlayer = false;
};

VELDRA_TYPE(NpcWatchPlayer);

}  // namespace Veldra
