// The short form in which content writes a conversation; docs/dialogue.md describes it.
#include "platform/audio/audio_clip.h"
#include "quests/dialogue/dialogue_graph.h"
#include "quests/storyline/state_conditions.h"

namespace Wendle {
namespace {

using namespace Veldra;

// Shares one namespace with the written ids, so a node that is also called this is reported as a
// duplicate by `Check`.
constexpr char StartGuid[] = "Start";

// Serves both as a player's option and as an exit of a branch.
struct ScriptPort {
    static void Describe(Schema<ScriptPort>& schema) {
        schema.Field(VELDRA_MEMBER(ScriptPort, say));
        schema.Field(VELDRA_MEMBER(ScriptPort, to)).Required();
        // Named by hand, because `if` is a keyword and no member can be called that.
        schema.Field("if", &ScriptPort::condition);
    }

    StorylineKey say;
    std::string to;
    const ConditionBase* condition = nullptr;
};

// A node of any kind as written. Which of `say`, `branch` and `events` is filled tells the kind,
// and `options` turns a spoken line into a choice.
struct ScriptNode {
    static void Describe(Schema<ScriptNode>& schema) {
        schema.Field(VELDRA_MEMBER(ScriptNode, id));
        schema.Field(VELDRA_MEMBER(ScriptNode, say));
        schema.Field(VELDRA_MEMBER(ScriptNode, speaker));
        schema.Field(VELDRA_MEMBER(ScriptNode, voice));
        schema.Field(VELDRA_MEMBER(ScriptNode, options));
        schema.Field(VELDRA_MEMBER(ScriptNode, time));
        schema.Field(VELDRA_MEMBER(ScriptNode, branch));
        schema.Field(VELDRA_MEMBER(ScriptNode, events));
        schema.Field(VELDRA_MEMBER(ScriptNode, to));
        schema.Field(VELDRA_MEMBER(ScriptNode, duration));
        schema.Field(VELDRA_MEMBER(ScriptNode, position));
    }

    std::string id;
    StorylineKey say;
    const DialogueCharacterSO* speaker = nullptr;
    const AudioClip* voice = nullptr;
    std::vector<ScriptPort> options;
    // Above zero, it makes the choice a timed one.
    float time = 0;
    std::vector<ScriptPort> branch;
    std::vector<const DialogueEventSO*> events;
    std::string to;
    float duration = 0;
    Vec2 position{0, 0};
};

struct Script {
    static void Describe(Schema<Script>& schema) {
        schema.Field(VELDRA_MEMBER(Script, speaker)).Required();
        schema.Field(VELDRA_MEMBER(Script, voice));
        schema.Field(VELDRA_MEMBER(Script, start));
        schema.Field(VELDRA_MEMBER(Script, nodes)).Required();
    }

    /// Fills in what the nodes may leave out.
    void Complete() {
        for (size_t index = 0; index < nodes.size(); ++index) {
            ScriptNode& node = nodes[index];
            // A node without an id takes the key of its line, or its place if it says nothing: the
            // third node becomes "#2". This must come before the linking below, which uses the id.
            if (node.id.empty()) node.id = node.say.IsEmpty() ? fmt::format("#{}", index) : node.say.key;
            if (!node.speaker) node.speaker = speaker;
            if (!node.voice) node.voice = voice;
            // A node that names no target runs on to the one written after it. The last node has
            // none after it, so a line or event there has to name its own.
            if (index > 0 && nodes[index - 1].to.empty()) nodes[index - 1].to = node.id;
        }
    }

    const DialogueCharacterSO* speaker = nullptr;
    const AudioClip* voice = nullptr;
    std::string start;
    std::vector<ScriptNode> nodes;
};

// The reference points into the list and holds only until the next node is added to it.
template <class Node>
Node& AddNode(std::vector<Node>& list, std::string_view guid, Vec2 position = {0, 0}) {
    Node& node = list.emplace_back();
    node.NodeGuid = guid;
    node.Position = position;
    return node;
}

// Builds the fullest kind of port for every list. Where the list holds plain ports, `push_back`
// copies only the base part, and the condition is left behind.
template <class Port>
void AddPorts(std::vector<Port>& ports, std::string_view from, const std::vector<ScriptPort>& written) {
    for (const ScriptPort& source : written) {
        ConditionNodePort port;
        port.InputGuid = source.to;
        port.OutputGuid = from;
        port.TextLanguage = {{.LanguageGenericType = source.say}};
        port.Condition = source.condition;
        ports.push_back(port);
    }
}

template <class Line>
Line& AddLine(std::vector<Line>& list, const ScriptNode& written) {
    Line& line = AddNode(list, written.id, written.position);
    line.AudioClips = {{.LanguageGenericType = written.voice}};
    line.Character = written.speaker;
    line.TextType = {{.LanguageGenericType = written.say}};
    line.Duration = written.duration;
    return line;
}

// Time is tested first, so a timed choice is stored as timed whatever its options hold. Otherwise
// a single condition makes the whole choice conditional, and its options without one stay open.
void AddChoice(DialogueContainerSO& graph, const ScriptNode& written) {
    if (written.time > 0) {
        TimerChoiceNodeData& choice = AddLine(graph.TimerChoiceNodeDatas, written);
        choice.time = written.time;
        AddPorts(choice.DialogueNodePorts, written.id, written.options);
    } else if (std::ranges::any_of(written.options, &ScriptPort::condition)) {
        AddPorts(AddLine(graph.ConditionChoiceNodeDatas, written).DialogueNodePorts, written.id, written.options);
    } else {
        AddPorts(AddLine(graph.DialogueChoiceNodeDatas, written).DialogueNodePorts, written.id, written.options);
    }
}

// Choices and branches return early: they leave through their ports, so their `to`, even one
// filled in by `Complete`, makes no edge.
void Add(DialogueContainerSO& graph, const ScriptNode& written) {
    if (!written.options.empty()) return AddChoice(graph, written);
    if (!written.branch.empty()) {
        return AddPorts(AddNode(graph.ConditionNodeDatas, written.id, written.position).DialogueNodePorts, written.id,
                        written.branch);
    }
    if (written.events.empty()) {
        // The line's one way on, as an editor would give it a port; the walk takes the edge.
        DialogueNodeData& line = AddLine(graph.DialogueNodeDatas, written);
        if (!written.to.empty()) line.DialogueNodePorts.push_back({.InputGuid = written.to, .OutputGuid = written.id});
    } else {
        EventNodeData& node = AddNode(graph.EventNodeDatas, written.id, written.position);
        for (const DialogueEventSO* event : written.events) node.EventAssets.push_back({event});
    }
    // Added even if `to` is empty, so that `Check` finds the edge and reports that it leads
    // nowhere.
    graph.NodeLinkDatas.push_back({written.id, written.to});
}

// Counts the filled kinds, which must come to one: `say` with `events` gives 2 and fails. Options
// need a spoken line, so `events` with `options` fails as well, although its count is 1.
bool IsOfOneKind(const ScriptNode& node) {
    const bool speaks = !node.say.IsEmpty();
    return speaks + !node.branch.empty() + !node.events.empty() == 1 && (speaks || node.options.empty());
}

}  // namespace

void DialogueContainerSO::Read(Reader& reader, const Json& json) {
    Script script;
    reader.Read(json, script);
    // Has to run before any node is added, since guids and edges are copied from the ids and
    // targets it fills in.
    script.Complete();

    // Without a `start` there is no start node, and `Check` reports the dialogue.
    if (!script.start.empty()) {
        AddNode(StartNodeDatas, StartGuid);
        NodeLinkDatas.push_back({StartGuid, script.start});
    }
    // Each kind of end gets a ready node whose guid is the enumerator's name, so a script ends a
    // conversation by naming it as a target. Those names are therefore taken and cannot serve as
    // ids of written nodes.
    for (const Enumerator& type : EnumeratorsOf<EndNodeType>()) {
        AddNode(EndNodeDatas, type.name).EndNodeType = static_cast<EndNodeType>(type.value);
    }
    for (const ScriptNode& node : script.nodes) {
        if (!IsOfOneKind(node)) reader.Error(json, fmt::format("\"{}\" needs one of say, branch and events", node.id));
        Add(*this, node);
    }
}

}  // namespace Wendle
