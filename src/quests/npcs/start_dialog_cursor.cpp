/*
 * Turns an interaction with an object into a request for conversation, if the object or a parent
 * is an IInteractableNPC; otherwise nothing happens.
 */
#include "framework/views/cursor.h"
#include "quests/npcs/npc_interaction.h"

namespace Veldra::Views {

class StartDialogCursorViewController : public CursorViewController<StartDialogCursorViewControllerData> {
    void Interact(GameObject& object) override {
        if (auto* npc = object.GetComponentInParent<IInteractableNPC>()) GameModels().nPCModel->NpcInteraction(*npc);
    }
};

VELDRA_TYPE(StartDialogCursorViewController);

}  // namespace Veldra::Views
