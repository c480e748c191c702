/*
 * Runs a conversation with an NPC: it walks the partner's dialogue graph, types out the lines and
 * offers the player's answers. `CheckNodeType` is the hub. It hands a node to its handler, and
 * silent nodes call it again at once, until `Speak` gets a line and starts `Reveal`. That routine
 * shows the text and then the buttons, and a button or a skip brings the walk back to
 * `CheckNodeType`. The `skip` flag carries taps from the view to the routine, and the current and
 * previous lines are kept for the ends that replay them.
 */
#include "quests/dialogue/dialog_window.h"

#include "framework/views/view_controller_base.h"
#include "framework/widgets/button_views.h"
#include "platform/audio/audio.h"
#include "quests/dialogue/dialogue_graph.h"
#include "quests/npcs/npc_interaction.h"

namespace Veldra::Views {

using namespace Wendle;

/// A speaker's picture, name and line, and the player's answers.
class DialogView : public ClosableViewBase {
public:
    static void Describe(Schema<DialogView>& schema) {
        schema.Base<ClosableViewBase>();
        schema.Field(VELDRA_MEMBER(DialogView, npcIcon)).Required();
        schema.Field(VELDRA_MEMBER(DialogView, npcNameText)).Required();
        schema.Field(VELDRA_MEMBER(DialogView, npcDialogText)).Required();
        schema.Field(VELDRA_MEMBER(DialogView, playerOptions)).Required();
        schema.Method(VELDRA_MEMBER(DialogView, Skip));
    }

    Image& NpcIcon() const { return *npcIcon; }
    Label& NpcNameText() const { return *npcNameText; }
    Label& NpcDialogText() const { return *npcDialogText; }
    std::span<const Ref<ButtonView>> PlayerOptions() const { return playerOptions; }

    void Skip() { OnSkip.Raise(); }

    Event<> OnSkip;

private:
    Ref<Image> npcIcon;
    Ref<Label> npcNameText;
    Ref<Label> npcDialogText;
    std::vector<Ref<ButtonView>> playerOptions;
};

/// Walks the partner's graph from line to line.
class DialogViewController : public ViewControllerBase<DialogView, DialogViewControllerData> {
    static constexpr double PauseBeforeLine = 0.5;
    static constexpr double LetterTime = 0.03;
    /// So that hurried taps do not run on past a line that has only just appeared.
    static constexpr double PauseBeforeDoubleSkip = 1;

    // An answer's finished text and the node it leads to, looked up when the options are built.
    // The node belongs to the graph.
    struct Option {
        std::string text;
        const BaseNodeData* target = nullptr;
    };

    // The listeners go in before the walk starts, since the first nodes may already end the
    // conversation, as a branch with no open port does.
    void Show() override {
        Listen(View().OnClose, this, &DialogViewController::CloseDialog);
        Listen(View().OnSkip, this, &DialogViewController::OnSkip);
        Listen(GameModels().nPCModel->OnStopNpcInteraction, this, &DialogViewController::Close);
        View().NpcIcon().SetSprite(Data().InteractableNPC->NpcIcon());
        dialogueContainer = Data().InteractableNPC->DialogueContainerSo();
        currentDialogueNodeData = lastDialogueNodeData = nullptr;
        CheckNodeType(dialogueContainer->FirstNode());
    }

    // Does not close the window itself. It stops the interaction on the model, and `Close` runs on
    // the model's `OnStopNpcInteraction`.
    void CloseDialog() { GameModels().nPCModel->StopNpcInteraction(); }
    // Sets a flag that `Reveal` reads: it means "show the whole line" while letters appear and "go
    // on" afterwards.
    void OnSkip() { skip = true; }

    // The timed choice is tested first because it is a `LineNodeData` too and would otherwise be
    // spoken. For it, as for a null node, the walk stops here. A start node matches none of the
    // kinds and falls through to the node after the start.
    void CheckNodeType(const BaseNodeData* node) {
        if (!node || node->As<TimerChoiceNodeData>()) return;
        if (const auto* line = node->As<LineNodeData>()) return Speak(*line);
        if (const auto* branch = node->As<ConditionNodeData>()) return TakeBranch(*branch);
        if (const auto* events = node->As<EventNodeData>()) return RunEvents(*events);
        if (const auto* end = node->As<EndNodeData>()) return RunEnd(end->EndNodeType);
        CheckNodeType(dialogueContainer->FirstNode());
    }

    // The first open port wins, so order matters: of closed, open, open the second is taken. A
    // port without a condition acts as the "else" and belongs last. With none open the
    // conversation ends.
    void TakeBranch(const ConditionNodeData& node) {
        const auto port = std::ranges::find_if(node.DialogueNodePorts, &ConditionNodePort::IsOpen);
        if (port == node.DialogueNodePorts.end()) return CloseDialog();
        CheckNodeType(dialogueContainer->GetNodeByGuid(port->InputGuid));
    }

    void RunEvents(const EventNodeData& node) {
        for (const EventAssetData& asset : node.EventAssets) {
            if (asset.DialogueEventSO) asset.DialogueEventSO->RunEvent();
        }
        // An event may have closed the window, and the walk must not go on in a closed one.
        if (IsShown()) CheckNodeType(dialogueContainer->GetNextNode(node));
    }

    void RunEnd(EndNodeType type) {
        switch (type) {
            case EndNodeType::End: return CloseDialog();
            case EndNodeType::Repeat: return CheckNodeType(currentDialogueNodeData);
            case EndNodeType::GoBack:
                // On the first line there is no previous one, so that line is repeated. After
                // lines A and B, going back speaks A and makes B the previous line.
                return CheckNodeType(lastDialogueNodeData ? lastDialogueNodeData : currentDialogueNodeData);
            case EndNodeType::ReturnToStart: return CheckNodeType(dialogueContainer->FirstNode());
        }
    }

    void Speak(const LineNodeData& line) {
        lastDialogueNodeData = std::exchange(currentDialogueNodeData, &line);
        View().NpcNameText().SetText(FirstOf(line.Character->characterName).Text());
        View().NpcDialogText().SetText(FirstOf(line.TextType).Text());
        Data().InteractableNPC->VoiceSource().PlayOneShot(FirstOf(line.AudioClips));
        // An empty list hides the buttons, so the last line's answers cannot be picked while this
        // one is typed out.
        ShowPlayerOptions({});
        // A button can be pressed while the last line's routine still waits. Left running, it
        // would react to the taps meant for this line.
        reveal.Stop();
        reveal = StartRoutine(Reveal(&line));
    }

    // Types out the text that `Speak` has already put in the label. A line of 40 letters takes
    // about 0.5 + 40 × 0.03 = 1.7 seconds. A tap in that time, even in the opening pause, ends the
    // loop and shows the whole text.
    Routine Reveal(const LineNodeData* line) {
        Label& text = View().NpcDialogText();
        skip = false;
        text.SetMaxVisibleCharacters(0);
        co_await Seconds(PauseBeforeLine);
        for (int visible = 1; !skip && visible <= text.CharacterCount(); ++visible) {
            text.SetMaxVisibleCharacters(visible);
            co_await RealSeconds(LetterTime);
        }
        text.SetMaxVisibleCharacters(Label::AllCharacters);
        // Built only now, so the conditions of a choice are judged once the line is fully shown.
        const std::vector<Option> options = OptionsAfter(*line);
        ShowPlayerOptions(options);

        co_await Seconds(PauseBeforeDoubleSkip);
        // Drops the taps made during the pause. The buttons already work by then and are not held
        // back.
        skip = false;
        co_await Until([this] { return skip; });
        // A skip can stand for a sole answer. With several, the player has to press a button.
        if (options.size() == 1) CheckNodeType(options.front().target);
    }

    std::vector<Option> OptionsAfter(const LineNodeData& line) const {
        std::vector<Option> options;
        const auto offer = [&](const DialogueNodePort& port) {
            options.push_back({FirstOf(port.TextLanguage).Text(), dialogueContainer->GetNodeByGuid(port.InputGuid)});
        };
        if (const auto* choice = line.As<DialogueChoiceNodeData>()) {
            std::ranges::for_each(choice->DialogueNodePorts, offer);
        } else if (const auto* conditional = line.As<ConditionChoiceNodeData>()) {
            for (const ConditionNodePort& port : conditional->DialogueNodePorts) {
                if (port.IsOpen()) offer(port);
            }
        } else {
            options.push_back({Localize(Tables::Storyline, "continue"), dialogueContainer->GetNextNode(line)});
        }
        return options;
    }

    // Options beyond the number of buttons are not shown. Numbers appear only when there is a
    // choice: two options read "1. ..." and "2. ...", a single one just its text.
    void ShowPlayerOptions(std::span<const Option> options) {
        const std::span<const Ref<ButtonView>> buttons = View().PlayerOptions();
        for (size_t index = 0; index < buttons.size(); ++index) {
            ButtonView& button = *buttons[index];
            button.Owner().SetActive(index < options.size());
            if (index >= options.size()) continue;
            const Option& option = options[index];
            button.SetText(options.size() > 1 ? fmt::format("{}. {}", index + 1, option.text) : option.text);
            // Buttons are reused from line to line, and an old listener would also send the walk
            // to an earlier line's target.
            button.RemoveAllListeners();
            button.AddListener(this, [this, target = option.target] { CheckNodeType(target); });
        }
    }

    const DialogueContainerSO* dialogueContainer = nullptr;
    const LineNodeData* currentDialogueNodeData = nullptr;
    // Null until a second line has been spoken.
    const LineNodeData* lastDialogueNodeData = nullptr;
    RoutineHandle reveal;
    bool skip = false;
};

VELDRA_TYPE(DialogView);
VELDRA_TYPE(DialogViewController);

}  // namespace Veldra::Views
