#pragma once

#include "platform/scene/component.h"

namespace Wendle {
class DialogueContainerSO;
}

namespace Veldra {

class AudioSource;
class Sprite;

/// Someone the player can talk to.
class IInteractableNPC {
public:
    /// Raised once after `StartPlayerInteraction`, at once or later.
    Event<> OnReadyForInteraction;

    virtual const Sprite* NpcIcon() const = 0;
    virtual const Wendle::DialogueContainerSO* DialogueContainerSo() const = 0;
    virtual AudioSource& VoiceSource() const = 0;
    virtual void StartPlayerInteraction() = 0;
    virtual void StopPlayerInteraction() = 0;

protected:
    ~IInteractableNPC() = default;
};

/// Base of the partners in the world: a face, a voice and a conversation.
class NpcBase : public Component, public IInteractableNPC {
public:
    static void Describe(Schema<NpcBase>& schema);

    const Sprite* NpcIcon() const final { return npcIcon; }
    const Wendle::DialogueContainerSO* DialogueContainerSo() const final { return dialogueContainerSO; }
    AudioSource& VoiceSource() const final;

private:
    const Sprite* npcIcon = nullptr;
    const Wendle::DialogueContainerSO* dialogueContainerSO = nullptr;
    Ref<AudioSource> audioSource;
};

}  // namespace Veldra

namespace Veldra::Models {

/// The requests to begin and to end a conversation.
class NpcInteractionModel : public Component {
public:
    void NpcInteraction(IInteractableNPC& npc) { OnNpcInteraction.Raise(npc); }
    void StopNpcInteraction() { OnStopNpcInteraction.Raise(); }

    Event<IInteractableNPC&> OnNpcInteraction;
    Event<> OnStopNpcInteraction;
};

}  // namespace Veldra::Models
