/*
 * Supplies what the partners in a conversation share, namely the content fields that NpcBase
 * requires, together with a partner that stays where it is and the model that carries requests to
 * begin and end a talk.
 */
#include "quests/npcs/npc_interaction.h"

#include "framework/models/models_holder.h"
#include "platform/audio/audio.h"
#include "platform/ui/sprite.h"
#include "quests/dialogue/dialogue_graph.h"

namespace Veldra {

void NpcBase::Describe(Schema<NpcBase>& schema) {
    schema.Field(VELDRA_MEMBER(NpcBase, npcIcon)).Required();
    schema.Field(VELDRA_MEMBER(NpcBase, dialogueContainerSO)).Required();
    schema.Link(VELDRA_MEMBER(NpcBase, audioSource)).Required();
}

AudioSource& NpcBase::VoiceSource() const { return *audioSource; }

/// A partner that never gets up, and so is ready at once.
class InteractableSkeletonNpc : public NpcBase {
public:
    // Raises within the call itself, so a listener has to be added beforehand.
    void StartPlayerInteraction() override { OnReadyForInteraction.Raise(); }
    void StopPlayerInteraction() override {}
};

VELDRA_TYPE(InteractableSkeletonNpc);

}  // namespace Veldra

namespace Veldra::Models {

VELDRA_MODEL(NpcInteractionModel, nPCModel);

}  // namespace Veldra::Models
