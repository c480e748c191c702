#include "framework/startup/load_main_scene.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

class TestInitializer : public InitializableBehaviour {};

class TestConsent : public InitializableBehaviour {
    bool IsConsentRequest() const override { return true; }
};

VELDRA_TYPE(TestInitializer);
VELDRA_TYPE(TestConsent);

class StartGateTest : public EngineTest {
protected:
    void SetUp() override {
        // Long frames keep the long waits cheap: 44 seconds take about 440 frames.
        frameSeconds = 0.1;
        // The null in the list stands for an empty reference, which must not hold the gate shut.
        BootFixture(R"({"scenes": [
          {"name": "Start", "buildIndex": 0, "children": [
            {"name": "Work", "TestInitializer": {}}, {"name": "Consent", "TestConsent": {}},
            {"name": "Gate", "LoadMainScene": {"initializables": ["Work", null, "Consent"]}}]},
          {"name": "Main", "buildIndex": 1}]})");
        // Added after the boot, so the start scene is not counted.
        Engine::Get<Scenes>().OnSceneLoaded.Add(&Engine::Get<Scenes>(), [this] { ++loads; });
    }

    static void Report(std::string_view name) { Find<InitializableBehaviour>(name).SetIsInitialized(true); }

    int loads = 0;
};

TEST_F(StartGateTest, LoadsOnceWhenTheLastOneReports) {
    Report("Consent");
    RunFor(44);
    EXPECT_EQ(loads, 0);
    Report("Work");
    // Repeats the event after the gate has opened, which must not load the scene again.
    Find<InitializableBehaviour>("Work").OnInitializedChanged.Raise();
    RunFor(5);
    EXPECT_EQ(loads, 1);
}

TEST_F(StartGateTest, TheWatchdogWaitsForConsentAndNamesTheOtherLaggards) {
    RunFor(60);
    EXPECT_EQ(loads, 0);
    // The 45 seconds are long over, so the load follows soon after consent, and only the
    // unfinished work is named.
    Report("Consent");
    RunFor(1.5);
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("[LOAD] TestInitializer not initialized after 45 s, loading Main anyway"));
}

TEST_F(StartGateTest, TheWatchdogCountsRealTimeAlsoWhileSomethingCoversTheScreen) {
    Report("Consent");
    Time::SetHeld(true);
    RunFor(44);
    EXPECT_EQ(loads, 0);
    RunFor(1.5);
    Time::SetHeld(false);
    EXPECT_EQ(loads, 1);
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("[LOAD] TestInitializer not initialized after 45 s, loading Main anyway"));
}

}  // namespace
}  // namespace Veldra
