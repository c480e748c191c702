/*
 * Runs small behavior trees on a spawned object and reads from its tag in which order the branches
 * started and ended. SetUp steps once, so the tests on the fixture begin with the idle branch
 * running. They then change a variable or send an event, let frames pass and compare the whole
 * tag. Faulty trees are checked separately, by loading their text and reading the errors.
 */
#include "platform/behavior/behavior_task.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Runs for ever, and writes its starts and ends into its object's tag.
class Trace : public ActionTask {
public:
    static void Describe(Schema<Trace>& schema) { schema.Field("as", &Trace::mark); }

private:
    void OnStart() override { Self().SetTag(Self().Tag() + "+" + mark); }
    TaskStatus OnUpdate() override { return TaskStatus::Running; }
    void OnEnd() override { Self().SetTag(Self().Tag() + "-" + mark); }

    std::string mark;
};

VELDRA_TYPE(Trace);

// A visit lasts 1 second, since the template's Patience of 1 replaces the tree's 9. Idle comes
// last in the Selector, so that both branches before it can interrupt it.
constexpr std::string_view Fixture = R"({
  "trees": [
    {"name": "Alarm", "variables": {"Alarmed": false}, "root": {"type": "Sequence", "abort": "Both", "children": [
      {"type": "IsTrue", "value": "@Alarmed"}, {"type": "Trace", "as": "alarm"}]}},
    {"name": "Guard", "variables": {"Visitor": null, "Patience": 9}, "root": {"type": "Selector", "children": [
      {"type": "Sequence", "abort": "LowerPriority", "children": [
        {"type": "HasReceivedEvent", "event": "Knock", "first": "@Visitor"},
        {"type": "Race", "children": [{"type": "Trace", "as": "greet"}, {"type": "WaitSeconds", "seconds": "@Patience"}]},
        {"type": "SendEvent", "event": "Done"}]},
      {"type": "Include", "tree": "Alarm"},
      {"type": "Trace", "as": "idle"}]}}],
  "templates": [{"name": "Guard", "BehaviorTree": {"tree": "Guard", "variables": {"Patience": 1}}}]})";

class BehaviorTreeTest : public EngineTest {
protected:
    void SetUp() override {
        BootFixture(Fixture);
        tree = Spawn("Guard").GetComponent<BehaviorTree>();
        Step();
    }

    BehaviorTree* tree = nullptr;
};

TEST_F(BehaviorTreeTest, AConditionOfAnIncludedTreeInterruptsLaterBranchesAndItsOwn) {
    SharedBool alarmed = tree->GetVariable<bool>("Alarmed");
    alarmed.SetValue(true);
    Step(3);
    alarmed.SetValue(false);
    Step(3);
    EXPECT_EQ(tree->Owner().Tag(), "+idle-idle+alarm-alarm+idle");
    // Alarmed is declared in the included tree yet found from the outer one, but as a bool. Asking
    // with another type gives an unbound variable, just as an unknown name does.
    EXPECT_FALSE(tree->GetVariable<float>("Alarmed").IsBound());
    EXPECT_FALSE(tree->GetVariable<bool>("Missing").IsBound());
}

TEST_F(BehaviorTreeTest, AnEventIsTakenOnceAndItsHandlerMaySwitchTheTreeOff) {
    GameObject& visitor = GameObject::Create("Visitor");
    const SharedGameObject seen = tree->GetVariable<Ref<GameObject>>("Visitor");
    tree->OnEvent("Done").Add(tree, [this] { tree->SetEnabled(false); });
    tree->SendEvent("Knock", &visitor);
    RunFor(0.5);
    EXPECT_EQ(seen.Value(), &visitor);

    // With the 0.5 seconds above this makes 1.5, past the Patience of 1, so the Race ends, Done is
    // sent and the handler disables the tree while it is running.
    RunFor(1);
    EXPECT_FALSE(tree->Enabled());
    EXPECT_FALSE(seen.Value());
    tree->SetEnabled(true);
    Step(3);
    // A Knock that was still pending would add a second +greet once the tree is switched on again.
    EXPECT_EQ(tree->Owner().Tag(), "+idle-idle+greet-greet+idle");
}

TEST(BehaviorContentTest, ReportsCyclesAndUnknownVariables) {
    EXPECT_THAT(ContentErrors(R"({"trees": [{"name": "A", "root": {"type": "Include", "tree": "A"}}]})"),
                ElementsAre(HasSubstr("includes itself")));
    EXPECT_THAT(ContentErrors(R"({"trees": [{"name": "A", "root": {"type": "IsTrue", "value": "@Typo"}}]})"),
                ElementsAre(HasSubstr("Typo")));
}

}  // namespace
}  // namespace Veldra
