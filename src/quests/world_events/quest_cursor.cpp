/*
 * Passes an interaction from the quest cursor on to the QuestInteractable of the object, and does
 * nothing if the object has none.
 */
#include "framework/views/cursor.h"
#include "quests/world_events/world_event_source.h"

namespace Veldra::Views {

class MainQuestInteractableCursorViewController
    : public CursorViewController<MainQuestInteractableCursorDataViewController> {
    void Interact(GameObject& object) override {
        if (auto* interactable = object.GetComponent<QuestInteractable>()) interactable->Interact();
    }
};

VELDRA_TYPE(MainQuestInteractableCursorViewController);

}  // namespace Veldra::Views
