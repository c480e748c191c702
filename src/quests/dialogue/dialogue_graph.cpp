/*
 * Looks up and checks the nodes of a conversation. Nodes lie in one list per kind and refer to
 * each other by guid, so a step of the walk is a search: `GetNextNode` finds the node's edge, and
 * `GetNodeByGuid` finds its target. `Check` follows the same edges and reports targets that do not
 * exist, guids used twice and loops on which no line is spoken.
 */
#include "quests/dialogue/dialogue_graph.h"

#include "quests/storyline/state_conditions.h"

namespace Veldra {

// An entry is read from a bare value with no language beside it, so `languageEnum` is left
// untouched here.
template <class T>
struct Codec<Wendle::LanguageGeneric<T>> {
    static void Read(Reader& reader, const Json& json, Wendle::LanguageGeneric<T>& entry) {
        reader.Read(json, entry.LanguageGenericType);
    }
};

}  // namespace Veldra

namespace Wendle {

using namespace Veldra;

VELDRA_ASSET(DialogueCharacterSO, "speakers", "speaker");
VELDRA_ASSET(DialogueEventSO, "dialogueEvents", "dialogue event");
VELDRA_ASSET(DialogueContainerSO, "dialogues", "dialogue");

void DialogueCharacterSO::Describe(Schema<DialogueCharacterSO>& schema) {
    schema.Field(VELDRA_MEMBER(DialogueCharacterSO, characterName)).Required();
    schema.Field(VELDRA_MEMBER(DialogueCharacterSO, textColor));
}

// Alpha is left out. The default channel of 0.8 gives 204, so the default colour is "#CCCCCC".
// Clamping keeps each channel to two digits.
std::string DialogueCharacterSO::HexColor() const {
    const auto toByte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", toByte(textColor.r), toByte(textColor.g), toByte(textColor.b));
}

// Makes the list exactly one entry per language, labelled by position: missing entries are added
// empty, and surplus ones are cut.
void DialogueCharacterSO::Finalize(ContentCheck&) {
    const std::vector<LocalizationEnum> languages = EnumValues<LocalizationEnum>();
    characterName.resize(languages.size());
    for (size_t index = 0; index < languages.size(); ++index) characterName[index].languageEnum = languages[index];
}

bool ConditionNodePort::IsOpen() const { return !Condition || Condition->CheckCondition(); }

// The pointers lead into the lists themselves, so they hold only until one of those lists grows.
std::vector<const BaseNodeData*> DialogueContainerSO::AllNodes() const {
    std::vector<const BaseNodeData*> nodes;
    const auto append = [&](const auto& list) {
        for (const BaseNodeData& node : list) nodes.push_back(&node);
    };
    append(DialogueNodeDatas);
    append(DialogueChoiceNodeDatas);
    append(ConditionChoiceNodeDatas);
    append(TimerChoiceNodeDatas);
    append(EndNodeDatas);
    append(EventNodeDatas);
    append(StartNodeDatas);
    append(ConditionNodeDatas);
    return nodes;
}

const BaseNodeData* DialogueContainerSO::GetNodeByGuid(std::string_view guid) const {
    for (const BaseNodeData* node : AllNodes()) {
        if (node->NodeGuid == guid) return node;
    }
    return nullptr;
}

// Finds only edges in `NodeLinkDatas`. Choices and branches lead on through their ports instead.
const BaseNodeData* DialogueContainerSO::GetNextNode(const BaseNodeData& node) const {
    const auto link = std::ranges::find(NodeLinkDatas, node.NodeGuid, &NodeLinkData::BaseNodeGuid);
    return link == NodeLinkDatas.end() ? nullptr : GetNodeByGuid(link->TargetNodeGuid);
}

const BaseNodeData* DialogueContainerSO::FirstNode() const {
    return StartNodeDatas.empty() ? nullptr : GetNextNode(StartNodeDatas.front());
}

void DialogueContainerSO::Check(ContentCheck& check) const {
    if (StartNodeDatas.empty()) check.Error(*this, "a dialogue needs a start");

    const auto checkEdge = [&](const std::string& from, const std::string& to) {
        if (!GetNodeByGuid(to)) check.Error(*this, fmt::format("\"{}\" leads to nowhere: no node \"{}\"", from, to));
    };
    // Plain lines are not passed to this, as the walk takes their edge, and the loop over the
    // links checks that.
    const auto checkPorts = [&](const auto& nodes) {
        for (const auto& node : nodes) {
            for (const DialogueNodePort& port : node.DialogueNodePorts) checkEdge(node.NodeGuid, port.InputGuid);
        }
    };
    for (const NodeLinkData& link : NodeLinkDatas) checkEdge(link.BaseNodeGuid, link.TargetNodeGuid);
    checkPorts(DialogueChoiceNodeDatas);
    checkPorts(ConditionChoiceNodeDatas);
    checkPorts(TimerChoiceNodeDatas);
    checkPorts(ConditionNodeDatas);

    for (const BaseNodeData* node : AllNodes()) {
        // A lookup returns the first node of a guid, so each later node with the same guid gets
        // another node back and is reported.
        if (GetNodeByGuid(node->NodeGuid) != node) {
            check.Error(*this, fmt::format("two nodes are called \"{}\"", node->NodeGuid));
        }
        if (IsOnSilentLoop(*node)) {
            check.Error(*this, fmt::format("\"{}\" is on a loop that speaks no line", node->NodeGuid));
        }
    }
}

// A branch counts all its ports, open or not, since conditions can change. `Repeat` and `GoBack`
// lead to a line, and `End` leads nowhere, so they give no exit. Null targets are dropped, as they
// cannot be part of a loop.
std::vector<const BaseNodeData*> DialogueContainerSO::SilentExits(const BaseNodeData& node) const {
    std::vector<const BaseNodeData*> exits;
    if (const auto* branch = node.As<ConditionNodeData>()) {
        for (const ConditionNodePort& port : branch->DialogueNodePorts) exits.push_back(GetNodeByGuid(port.InputGuid));
    } else if (const auto* end = node.As<EndNodeData>()) {
        if (end->EndNodeType == EndNodeType::ReturnToStart) exits.push_back(FirstNode());
    } else if (!node.As<LineNodeData>()) {
        exits.push_back(GetNextNode(node));
    }
    std::erase(exits, nullptr);
    return exits;
}

// Spreads out from the node's exits until it meets the node again or finds nothing new. The
// window's walk passes silent nodes without waiting, so such a loop could keep it calling itself.
// If A leads to B, and B and C lead to each other, B and C are on a loop but A is not.
bool DialogueContainerSO::IsOnSilentLoop(const BaseNodeData& node) const {
    std::vector<const BaseNodeData*> reached = SilentExits(node);
    // Goes by index because `reached` grows inside the loop. Adding a node only once is what makes
    // the search end.
    for (size_t index = 0; index < reached.size(); ++index) {
        if (reached[index] == &node) return true;
        for (const BaseNodeData* next : SilentExits(*reached[index])) {
            if (std::ranges::count(reached, next) == 0) reached.push_back(next);
        }
    }
    return false;
}

}  // namespace Wendle
