/*
 * Boots a small world from JSON and checks which controllers go on and off as modifiers are
 * applied and removed. The controllers write their switches into one static list, which Switches()
 * hands over and empties, so a check sees only what happened since the last one.
 * BootWithModifier() comes first in a test: it gives the modifier its groups and uses up the error
 * and the switches of the start. The last test turns to the models holder and the pause.
 */
#include "framework/controllers/controllers_system.h"

#include "framework/models/game_pause_model.h"
#include "support/engine_test.h"

namespace Veldra::Controllers {
namespace {

using testing::ElementsAre;

class RollCallController : public ControllerBase {
public:
    static inline std::vector<std::string> switches;

protected:
    void OnEnable() override { switches.push_back("+" + Owner().Name()); }
    void OnDisable() override { switches.push_back("-" + Owner().Name()); }
};
VELDRA_TYPE(RollCallController);

class ControllersSystemTest : public EngineTest {
protected:
    void BootWithModifier(std::string_view groupsData) {
        BootFixture(fmt::format(R"({{
            "templates": [{{"name": "Roll", "active": false, "RollCallController": {{}}}},
                          {{"name": "Models", "ModelsHolder": {{}}, "ControllersModel": {{}}, "GamePauseModel": {{}}}}],
            "scenes": [{{"name": "Main", "buildIndex": 0, "children": [{{"extends": "Models"}}, {{
                "ControllersSystem": {{
                    "defaultControllers": {{"controllerIDs": ["Store", "Fishing", "Ads"]}},
                    "modifiersProvider": {{"datas": {{"None": {{"groupsData": {}}}}}}}}},
                "children": [{{"name": "Ads", "extends": "Roll"}}, {{"name": "Map", "extends": "Roll"}},
                             {{"name": "Store", "extends": "Roll"}}]}}]}}]}})",
                                groupsData));
        // Fishing is listed but has no child object, hence the error. Map has one but is not
        // listed, so it stays off. The others go on in the order of the list, not of the children.
        EXPECT_THAT(TakeErrors(), ElementsAre("There is no controller Fishing in controllers dictionary"));
        EXPECT_THAT(Switches(), ElementsAre("+Store", "+Ads"));
        EXPECT_TRUE(ControllersSystem::Instance->Initialized());
    }

    // The list is static and outlives a test, so whatever an earlier world left in it is dropped
    // first.
    void SetUp() override { Switches(); }
    static std::vector<std::string> Switches() { return std::exchange(RollCallController::switches, {}); }
};

TEST_F(ControllersSystemTest, AModifierHoldsUntilItsLastApplicationIsRemoved) {
    BootWithModifier(R"([{"controllersGroup": {"controllerIDs": ["Ads"]}, "state": "Disabled"},
                         {"controllersGroup": {"controllerIDs": ["Map"]}, "state": "Enabled"}])");
    Models::ControllersModel& model = *GameModels().controllersModel;
    // Removing what was never applied must not count as -1: two applications would then make 1,
    // and the first removal would already end the modifier.
    model.DisableModifier(ModifierID::None);
    model.ApplyModifier(ModifierID::None);
    model.ApplyModifier(ModifierID::None);
    model.DisableModifier(ModifierID::None);
    EXPECT_THAT(Switches(), ElementsAre("-Ads", "+Map"));
    model.DisableModifier(ModifierID::None);
    EXPECT_THAT(Switches(), ElementsAre("+Ads", "-Map"));
}

TEST_F(ControllersSystemTest, RefusesAConflictingOrUnknownModifier) {
    BootWithModifier(R"([{"controllersGroup": {"controllerIDs": ["Map"]}, "state": "Disabled"},
                         {"controllersGroup": {"controllerIDs": ["Map"]}, "state": "Enabled"}])");
    GameModels().controllersModel->ApplyModifier(ModifierID::None);
    GameModels().controllersModel->ApplyModifier(ModifierID::None);
    // A number that no modifier has, as damaged content could give.
    GameModels().controllersModel->ApplyModifier(
        ModifierID{4});  // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
    EXPECT_THAT(Switches(), ElementsAre("+Map"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't apply modifier None. There is conflict with applied modifiers",
                                          "There is no modifier in provider: 4"));
}

TEST_F(ControllersSystemTest, TheFirstRegistryStaysAndItsPauseIsASetOfSources) {
    BootWithModifier("[]");
    const Ref<Models::ModelsHolder> first = Models::ModelsHolder::Instance;
    const Ref<GameObject> second = &Spawn("Models");
    // The second holder is gone only after a frame, and its Ref then tests false.
    Step();
    EXPECT_FALSE(second);
    EXPECT_EQ(Models::ModelsHolder::Instance, first);

    using enum Models::GamePauseSource;
    Models::GamePauseModel& pause = *GameModels().gamePauseModel;
    pause.Pause(MainMenu);
    pause.Pause(StoreWindow);
    pause.Pause(StoreWindow);
    pause.Unpause(MainMenu);
    EXPECT_EQ(Time::Scale(), 0);
    // A counter would stand at 3 - 2 = 1 here and keep time stopped. In a set, StoreWindow is one
    // source however often it pauses.
    pause.Unpause(StoreWindow);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace Veldra::Controllers
