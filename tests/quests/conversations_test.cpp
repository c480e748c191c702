/*
 * These tests hold conversations through the real dialogue window and check the graphs behind
 * them, from single nodes to the story's own talks. A talk starts with `NpcInteraction` or a tap
 * on the character, and the window opens once the partner reports that it is ready. From then on
 * the helpers work as a player would: a tap on the line reveals it, and a tap on an option
 * answers. Where only the window matters, `StandIn` takes the character's place; the last cases
 * watch how Maren behaves between talks.
 */
#include "framework/scenes/scene_transition_model.h"
#include "framework/views/views_system.h"
#include "items/inventory/player_inventory.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/localization/localization.h"
#include "platform/ui/label.h"
#include "player/damage/player_damageable.h"
#include "player/vitals/vitals.h"
#include "quests/dialogue/dialogue_graph.h"
#include "quests/npcs/npc_behaviour.h"
#include "quests/pointers/pointers_model.h"
#include "storyline_fixture.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Each graph has one fault. A node without `to` goes on to the node after it, so a lone `A` has
// nowhere to go. `B` only branches back to the start, which is `B` itself, and would circle
// without a word. A node without an `id` is known by its line, so saying `A` twice makes two nodes
// of one name.
TEST(DialogueCheckTest, BrokenGraphsAreRefused) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("nodes": [{"say": "A", "to": "End"}])", "needs a start"},
        {R"("start": "A", "nodes": [{"say": "A"}])", "leads to nowhere"},
        {R"("start": "A", "nodes": [{"say": "A", "options": [{"say": "A", "to": "B"}]}])", "leads to nowhere"},
        {R"("start": "B", "nodes": [{"id": "B", "branch": [{"to": "ReturnToStart"}]}])", "speaks no line"},
        {R"("start": "A", "nodes": [{"say": "A"}, {"say": "A", "to": "End"}])", "two nodes"},
    };
    for (const auto& [graph, fault] : cases) {
        // The line and the speaker's name have their text here, so the graph is what remains to be
        // faulted.
        const std::string json = R"({"strings": [{"table": "Storyline", "entries": {"A": {"en": "a", "ru": "а"}}}],
            "dialogues": [{"name": "Test", "speaker": {"characterName": ["A"]}, )" +
                                 std::string(graph) + "}]}";
        EXPECT_THAT(ContentErrors(json), Contains(HasSubstr(fault))) << graph;
    }
}

/// A partner that is ready at once with any graph, and speaks through Odo.
class StandIn : public Object, public IInteractableNPC {
public:
    // The graph belongs to the game's content, so the content must outlive this object.
    explicit StandIn(std::string_view graph) : graph(GameContent().Find<Wendle::DialogueContainerSO>(graph)) {}

    const Sprite* NpcIcon() const override { return nullptr; }
    const Wendle::DialogueContainerSO* DialogueContainerSo() const override { return graph; }
    AudioSource& VoiceSource() const override { return GameDriver::Find<AudioSource>("Odo"); }
    // Readiness is raised inside the call, so a conversation can open before `NpcInteraction`
    // returns. A real character may take a while, for which the later cases wait.
    void StartPlayerInteraction() override { OnReadyForInteraction.Raise(); }
    void StopPlayerInteraction() override {}

private:
    const Wendle::DialogueContainerSO* graph;
};

class ConversationTest : public BareStorylineTest {
protected:
    void SetUp() override {
        // `Mute` has no line at all. `Walk` covers the ways to move on: back, repeat, return to
        // the start, and on to the next node where `to` is left out. An empty `if` counts as not
        // met, which hides the answer `Talk_Bye`. The `null` among the events must be passed over.
        BootWithBareStoryline(R"("dialogues": [
          {"name": "Mute", "speaker": "Odo", "start": "B", "nodes": [{"id": "B", "branch": [{"if": {}, "to": "End"}]}]},
          {"name": "Walk", "speaker": "Odo", "start": "Odo_Hello", "nodes": [
            {"say": "Odo_Hello", "options": [
              {"say": "Talk_Again", "to": "GoBack"}, {"say": "Talk_Thanks", "to": "Gift"},
              {"say": "Talk_Questions", "to": "Odo_Advice"}]},
            {"id": "Gift", "to": "Repeat", "events": [
              null, {"type": "RewardEvent", "reward": {"randomLootCells": [{"randomLootItems": [["Fang", 2]]}]}}]},
            {"say": "Odo_Advice"},
            {"say": "Odo_Death", "options": [
              {"say": "Talk_Bye", "to": "End", "if": {}}, {"say": "Talk_Thanks", "to": "ReturnToStart"}]}]}],)");
    }

    static bool IsTalking() { return GameViews().IsShow(Views::ViewConfigID::Dialog); }
    static bool IsHeld() { return PlayerDamageable::OfPlayer().Immunity(); }
    static Label& Line() { return Find<Label>("Dialog Window/Line"); }
    static bool Says(std::string_view key) { return Line().Text() == Localize(Tables::Storyline, key); }

    // While the line is still being written out, a tap shows the rest of it. Once it is complete,
    // a tap moves on if there is at most one way to go.
    void Skip() { ui.Tap("Dialog Window/Line"); }
    void RevealLine() {
        Skip();
        // A failed ASSERT leaves only this helper, so the calling test carries on after it.
        ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Option 1"); }, 0.6));
    }
    // Options are counted from 1, as on the screen, and cannot be tapped until the line is fully
    // shown.
    void Answer(int option) {
        RevealLine();
        ui.Tap(fmt::format("Option {}", option).c_str());
    }

    void TapOn(GameObject& npc) {
        // The player stands two units away and looks at a point one unit above the character's
        // position, so that a tap in the middle of the screen meets the body. The two frames let
        // the view follow.
        player.PlaceAt(npc.Position() + Vec3(0, 0.3f, -2));
        player.LookAt(npc.Position() + Axis::Up);
        Step(2);
        ui.TapAt(Engine::Get<Input>().ScreenSize() / 2.0f);
    }
};

TEST_F(ConversationTest, TheWalkTakesEveryKindOfNode) {
    StandIn partner("Walk");
    GameModels().nPCModel->NpcInteraction(partner);
    RunFor(0.8);
    // After 0.8 seconds only part of the line may be visible, between 5 and 12 characters, and no
    // option yet.
    EXPECT_THAT(Line().MaxVisibleCharacters(), testing::AllOf(testing::Gt(4), testing::Lt(13)));
    EXPECT_FALSE(ui.IsShown("Option 1"));

    Answer(1);
    EXPECT_TRUE(Says("Odo_Hello")) << "there is no earlier line to go back to";
    Answer(2);
    // The second answer leads through `Gift`, which speaks no line itself, and `Repeat` brings
    // back the line before it. Two Fangs show that the reward was given once.
    EXPECT_TRUE(Says("Odo_Hello"));
    EXPECT_EQ(PlayerInventory().MainItemCollection().GetItemAmount(*GameContent().Find<ItemDefinition>("Fang")), 2);
    RevealLine();
    EXPECT_EQ(ui.TextOf("Option 2"), "2. Thank you.");
    Answer(3);

    RevealLine();
    // `Odo_Advice` has no answers, so a single option to continue stands in for them.
    EXPECT_EQ(ui.TextOf("Option 1"), "Continue");
    Skip();
    RunFor(1.1);
    EXPECT_TRUE(Says("Odo_Advice")) << "a tap just after the reveal is forgotten";
    Skip();
    Step();
    EXPECT_TRUE(Says("Odo_Death"));
    RevealLine();
    // The hidden answer leaves no gap: the next one moves up to first place. As the only answer it
    // has no number, unlike "2. Thank you." above.
    EXPECT_EQ(ui.TextOf("Option 1"), "Thank you.");
    EXPECT_FALSE(ui.IsShown("Option 2"));
    RunFor(1.1);
    // With one answer left, a tap on the line chooses it, which here returns to the start.
    Skip();
    Step();
    EXPECT_TRUE(Says("Odo_Hello"));
}

TEST_F(ConversationTest, HoweverItEndsTheWindowClosesAndThePlayerIsFree) {
    StandIn mute("Mute"), partner("Walk");
    GameModels().nPCModel->NpcInteraction(mute);
    // A graph that ends before any line must not open the window or hold the player.
    EXPECT_FALSE(IsTalking());
    EXPECT_FALSE(IsHeld());

    GameObject& controller = FindObject("NpcInteraction");
    // The order matters for the last one: nothing here revives the player, so death has to come
    // after the other endings.
    const std::function<void()> endings[] = {
        [&] { ui.Tap("Dialog Window/Close"); },
        [&] { controller.SetActive(false); },
        [&] { GameModels().sceneTransitionModel->SceneTransitionStarted(); },
        [&] { GameModels().playerHealthModel->SetHealth(0); },
    };
    for (const auto& end : endings) {
        // Undoes the ending that switches the controller off.
        controller.SetActive(true);
        GameModels().nPCModel->NpcInteraction(partner);
        // A second request during a talk must not open a second window.
        GameModels().nPCModel->NpcInteraction(partner);
        Step();
        EXPECT_EQ(GameViews().ActiveViews(Views::ViewConfigID::Dialog).size(), 1);
        EXPECT_TRUE(IsHeld());
        end();
        EXPECT_FALSE(IsTalking());
        EXPECT_FALSE(IsHeld());
    }
}

TEST_F(ConversationTest, EachTalkOfTheStoryIsPointedAtAndRaisesItsEventOnce) {
    const struct {
        std::string_view npc;
        int quest, step;
        std::string event;
    } talks[] = {
        {"Odo", 102, 1, "OdoMet"},           {"Maren", 201, 1, "MarenMet"},      {"Maren", 205, 0, "MarenBadgerTold"},
        {"Maren", 301, 0, "MarenMarshTold"}, {"Odo", 304, 0, "OdoPowderTold"},   {"Maren", 401, 0, "MarenTempleTold"},
        {"Odo", 501, 0, "OdoWardenTold"},    {"Maren", 505, 0, "MarenFarewell"}, {"Odo", 505, 1, "OdoFarewell"},
    };
    Object listener;
    std::vector<std::string> events;
    Storyline().OnWorldQuestEvent.Add(&listener, [&](const std::string& event) { events.push_back(event); });
    Storyline().Initialized();
    for (const auto& [name, quest, step, event] : talks) {
        GameObject& npc = FindObject(name);
        // A quest's number begins with its chapter, so 304 / 100 gives chapter 3. Chapter, step
        // and completion are all set, which makes this talk the current goal whatever the entry
        // before it left behind.
        Storyline().SetActiveChapterID(quest / 100);
        Storyline().SetQuestActiveStepIndex(quest, step);
        Storyline().SetQuestIsComplete(quest, false);
        EXPECT_TRUE(
            std::ranges::any_of(GameModels().pointersModel->ActivePointerDatas(),
                                [&](const PointerData& shown) { return shown.pointerPosition->IsChildOf(npc); }))
            << event;

        TapOn(npc);
        ASSERT_TRUE(RunUntil(IsTalking, 3)) << event;
        // Takes the first answer until the event comes. The limit of ten turns a talk that never
        // raises it into a failure of the next check instead of an endless loop.
        for (int line = 0; line < 10 && events.empty(); ++line) Answer(1);
        EXPECT_THAT(std::exchange(events, {}), ElementsAre(event));
        // The event may come before the last line, and an open window would be in the way of the
        // next tap.
        if (IsTalking()) ui.Tap("Dialog Window/Close");
        Storyline().SetQuestIsComplete(quest, true);
    }
}

TEST_F(ConversationTest, EveryLineAndAnswerFitsTheWindowInEveryLanguage) {
    StandIn partner("Walk");
    GameModels().nPCModel->NpcInteraction(partner);
    // The options must be on screen, because the first one's label is used for measuring below.
    RevealLine();
    EXPECT_THAT(ui.Audit(), IsEmpty());
    const auto expectFits = [](Label& label, const std::string& text) {
        label.SetText(text);
        EXPECT_FALSE(label.Overflows()) << text;
    };
    for (const Locale& locale : Localization::AvailableLocales()) {
        // The language is switched first, since the texts below are read in the selected one.
        Engine::Get<Localization>().SetSelectedLocale(locale);
        for (const auto* graph : GameContent().All<Wendle::DialogueContainerSO>()) {
            for (const Wendle::BaseNodeData* node : graph->AllNodes()) {
                // Nodes of other kinds speak nothing and give null here.
                if (const auto* line = node->As<Wendle::LineNodeData>())
                    expectFits(Line(), FirstOf(line->TextType).Text());
            }
            for (const auto& choice : graph->DialogueChoiceNodeDatas) {
                for (const auto& port : choice.DialogueNodePorts) {
                    // The number is part of what must fit, as it is shown when there are several
                    // answers.
                    expectFits(Find<Label>("Option 1/Text"), "1. " + FirstOf(port.TextLanguage).Text());
                }
            }
        }
    }
}

TEST_F(ConversationTest, MarenReachesAllHerTasksAndChangesThemAtDusk) {
    frameSeconds = 0.1;
    Animator& animator = Find<Animator>("Maren/Body");
    const auto does = [&](std::string_view task) {
        return RunUntil([&] { return animator.CurrentState() == task; }, 500);
    };
    for (const std::string_view task : {"Stir", "Haul", "Sort", "Scan"}) {
        // The clock is set back to daytime before each task, so that dusk cannot fall during a
        // wait of up to 500 seconds.
        GameModels().dayNightCycleModel->SetTime(0.3f);
        EXPECT_TRUE(does(task)) << task;
    }
    GameModels().dayNightCycleModel->SetTime(0.76f);
    ASSERT_TRUE(does("Sit"));
    EXPECT_LT(Distance(FindObject("Maren").Position(), FindObject("By The Log").Position()), 0.5f);
}

TEST_F(ConversationTest, MarenWatchesAStrangerUntilTheyHaveMet) {
    GameObject& maren = FindObject("Maren");
    player.PlaceAt({408, 29, 356});
    RunFor(3);
    const Vec3 stood = maren.Position();
    RunFor(5);
    EXPECT_LT(Distance(maren.Position(), stood), 0.01f);
    // Height is left out of the direction, because she turns towards the player without tilting.
    EXPECT_LT(Angle(maren.Forward(), Flat(GameModels().playerGO->Position() - stood)), 1);

    // Quest 201 holds their first talk. Once it is complete she stops watching and walks off.
    Storyline().SetQuestIsComplete(201, true);
    RunFor(4);
    EXPECT_GT(Distance(maren.Position(), stood), 1);
}

TEST_F(ConversationTest, NeitherWatchingNorDuskKeepsAConversationFromOpening) {
    auto& maren = Find<NpcBehaviour>();
    GameModels().nPCModel->NpcInteraction(maren);
    maren.StartWatchPlayer();
    maren.StopWatchPlayer();
    // The talk has been requested but may not be open yet. Watching, its end and the evening's
    // change of task all fall into that gap, and none may cancel the request.
    GameModels().dayNightCycleModel->SetTime(0.9f);
    EXPECT_TRUE(RunUntil(IsTalking, 3));
}

}  // namespace
}  // namespace Veldra
