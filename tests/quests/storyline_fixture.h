#pragma once

#include "framework/models/models_holder.h"
#include "quests/storyline/main_quests_model.h"
#include "support/engine_test.h"

namespace Veldra {

/// Runs the shipped world with a bare storyline in the registry, which no driver moves on. Its quests are those that
/// the conversations ask about.
class BareStorylineTest : public EngineTest {
protected:
    /// `moreContent` is further members of a content file, each followed by a comma.
    void BootWithBareStoryline(std::string_view moreContent = "") {
        BootWithShippedContent("{" + std::string(moreContent) + R"(
          "questSteps": [{"name": "Bare", "questConditionData": {"type": "CatchAnyFishItemConditionData"}}],
          "mainQuests": [{"name": "Bare", "abstract": true,
                          "questStepDatas": ["Bare", {"extends": "Bare", "worldTargetType": "Barrel"}, "Bare"]}],
          "chapters": [
            {"name": "Bare 1", "id": 1, "quests": [{"extends": "Bare", "id": 101}, {"extends": "Bare", "id": 102}]},
            {"name": "Bare 2", "id": 2, "quests": [{"extends": "Bare", "id": 201}, {"extends": "Bare", "id": 205}]},
            {"name": "Bare 3", "id": 3, "quests": [{"extends": "Bare", "id": 301}, {"extends": "Bare", "id": 304}]},
            {"name": "Bare 4", "id": 4, "quests": [{"extends": "Bare", "id": 401}]},
            {"name": "Bare 5", "id": 5, "quests": [{"extends": "Bare", "id": 501}, {"extends": "Bare", "id": 505}]}],
          "templates": [{"name": "Bare Storyline", "MainQuestsModel": {"key": "Bare", "data": {"activeChapterID": 1},
            "chapterDatas": ["Bare 1", "Bare 2", "Bare 3", "Bare 4", "Bare 5"]}}]})",
                               1);
        GameModels().mainQuestsModel = Spawn("Bare Storyline").GetComponent<Models::MainQuestsModel>();
        WaitForWorld();
    }

    static Models::MainQuestsModel& Storyline() { return *GameModels().mainQuestsModel; }
};

}  // namespace Veldra
