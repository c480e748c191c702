/*
 * The storyline's active step is turned into a show or hide request on the world targets model,
 * and a second controller answers such requests with one pointer and one outline on the closest
 * enabled target of that type. The two meet only through that model's events. The choice is made
 * again when the target lists change and about once a second, so that it follows a moving player.
 */
#include "framework/controllers/controller_base.h"
#include "player/interaction/outlines.h"
#include "quests/pointers/pointers_model.h"
#include "quests/pointers/world_targets.h"
#include "quests/storyline/main_quests_model.h"

namespace Veldra::Controllers {

/// Keeps a pointer and an outline on the closest target of the requested type.
class WorldTargetsController : public ControllerBase {
    static constexpr double SearchInterval = 1;

    void OnEnable() override {
        Models::WorldTargetsModel& targets = *GameModels().worldTargetsModel;
        Listen(targets.OnShowTarget, this, &WorldTargetsController::ShowTarget);
        Listen(targets.OnHideTarget, this, &WorldTargetsController::HideTarget);
        Listen(targets.OnTargetsDictionaryChanged, this, &WorldTargetsController::Refresh);
    }

    // This forgets the type as well, so after enabling again nothing is marked until a new request
    // comes.
    void OnDisable() override { HideTarget(); }

    void Update() override {
        if (Time::Now() - lastUpdateTime >= SearchInterval) Refresh();
    }

    void ShowTarget(WorldTargetType type) {
        typeToShow = type;
        SwitchTo(FindClosest());
    }

    void HideTarget() {
        typeToShow = WorldTargetType::None;
        SwitchTo(nullptr);
    }

    void Refresh() {
        if (typeToShow == WorldTargetType::None) return;
        // A refresh caused by a change of the lists also restarts the interval, which puts off the
        // next timed search.
        lastUpdateTime = Time::Now();
        SwitchTo(FindClosest());
    }

    WorldTarget* FindClosest() const {
        const auto* targets = FindIn(GameModels().worldTargetsModel->TargetsDictionary(), typeToShow);
        if (!targets || targets->empty()) return nullptr;
        const Vec3 player = GameModels().playerGO->Position();
        const auto sqrDistance = [&](const Ref<WorldTarget>& target) {
            return SqrDistance(player, target->Position());
        };
        // Squares order the targets as the distances would: 3 and 5 metres compare as 9 and 25. Of
        // equally close targets, the one listed first wins.
        return *std::ranges::min_element(*targets, {}, sqrDistance);
    }

    void SwitchTo(WorldTarget* target) {
        // The same target keeps its pointer and outline, so the repeated searches disturb nothing.
        if (target == currentTarget.Get()) return;
        // The old marks go first, while currentTarget still names the target whose outline has to
        // be removed.
        GameModels().pointersModel->HidePointer(pointerId);
        if (currentTarget) GameModels().outlineModel->RemoveOutline(*currentTarget);
        currentTarget = target;
        if (!target) return;
        pointerId = GameModels().pointersModel->ShowPointer(target->PointerIndex(), target->PointerPosition());
        GameModels().outlineModel->AddOutline(*target);
    }

    WorldTargetType typeToShow = WorldTargetType::None;
    Ref<WorldTarget> currentTarget;
    int pointerId = Models::PointersModel::NoPointer;
    double lastUpdateTime = 0;
};

/// Asks for the world target of the active step of the storyline's first incomplete quest.
class MainQuestsWorldTargetsController : public ControllerBase {
    using Self = MainQuestsWorldTargetsController;

    void OnEnable() override {
        Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
        Listen(storyline.OnIsInitializedChanged, this, &Self::UpdateWorldTargets);
        Listen(storyline.OnActiveChapterChanged, this, &Self::UpdateWorldTargets);
        Listen(storyline.OnQuestActiveStepChanged, this, &Self::UpdateWorldTargets);
        Listen(storyline.OnQuestIsCompleteChanged, this, &Self::UpdateWorldTargets);
        // The storyline may have raised its events before this controller was enabled, so its
        // present state is read once here.
        UpdateWorldTargets();
    }

    void UpdateWorldTargets() {
        const Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
        // Until the storyline starts, the pointer is the tutorial's.
        if (!storyline.IsInitialized()) return;

        const MainQuestData* quest = storyline.FirstIncompleteQuest();
        // There is no quest when the chapter is complete or no chapter is active; both take the
        // pointer down, as does a step without a target type.
        const WorldTargetType type = quest ? storyline.ActiveStepOf(*quest).worldTargetType : WorldTargetType::None;
        if (type == WorldTargetType::None) {
            GameModels().worldTargetsModel->HideTarget();
        } else {
            GameModels().worldTargetsModel->ShowTarget(type);
        }
    }
};

VELDRA_TYPE(WorldTargetsController);
VELDRA_TYPE(MainQuestsWorldTargetsController);

}  // namespace Veldra::Controllers
