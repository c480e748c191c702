/*
 * Picks one of two labels when the cursor appears and keeps the countdown running. Show takes the
 * scene index from the entrance under the cursor; without a real index the door counts as sealed
 * and no routine starts. Otherwise CountDown rewrites the timer frame by frame until the model
 * calls the dungeon fresh, and then hides it, so that neither label is left.
 */
#include "framework/dungeons/dungeon_saves_model.h"
#include "framework/views/cursor.h"
#include "platform/ui/label.h"
#include "shell/dungeons/dungeon_entrance.h"

namespace Veldra::Views {

/// The cursor over a dungeon's door: the time until it is fresh again, or that it is still sealed.
class DungeonEntranceCursorView : public ViewBase {
public:
    static void Describe(Schema<DungeonEntranceCursorView>& schema) {
        schema.Field(VELDRA_MEMBER(DungeonEntranceCursorView, timerText)).Required();
        schema.Field(VELDRA_MEMBER(DungeonEntranceCursorView, comingSoonText)).Required();
    }

    Ref<Label> timerText;
    Ref<Label> comingSoonText;
};

class DungeonEntranceCursorViewController
    : public ViewControllerBase<DungeonEntranceCursorView, DungeonEntranceCursorDataViewController> {
    void Show() override {
        const auto* entrance = Data().interactionObject->GetComponent<DungeonEntrance>();
        const int sceneIndex = entrance ? entrance->DungeonSceneIndex() : DungeonEntrance::NoDungeon;
        const bool isSealed = sceneIndex == DungeonEntrance::NoDungeon;
        View().comingSoonText->Owner().SetActive(isSealed);
        View().timerText->Owner().SetActive(!isSealed);
        if (!isSealed) StartRoutine(CountDown(sceneIndex));
    }

    Routine CountDown(int sceneIndex) {
        const Ref<Models::DungeonSavesModel> saves = GameModels().dungeonSavesModel;
        while (!saves->IsDungeonFresh(sceneIndex)) {
            // Worked out from the stored end, not counted down, so slow frames cause no drift: a
            // reset at 12:00:00 seen at 11:58:30 leaves 90 seconds.
            View().timerText->SetText((saves->GetDungeonResetDateTime(sceneIndex) - DateTime::Now()).ToClockText());
            co_await NextFrame();
        }
        View().timerText->Owner().SetActive(false);
    }
};

VELDRA_TYPE(DungeonEntranceCursorView);
VELDRA_TYPE(DungeonEntranceCursorViewController);

}  // namespace Veldra::Views
