#pragma once

#include "platform/localization/localization.h"

namespace Veldra {
class AudioClip;
class ConditionBase;
}  // namespace Veldra

/// The graph of a conversation.
namespace Wendle {

using StorylineKey = Veldra::StringKey<Veldra::Tables::Storyline>;

enum class LocalizationEnum { English, Polish };

/// One entry of a list by language. The game reads only the first: the string tables do the translating.
template <class T>
struct LanguageGeneric {
    LocalizationEnum languageEnum = LocalizationEnum::English;
    T LanguageGenericType{};
};

template <class T>
using LanguageList = std::vector<LanguageGeneric<T>>;

template <class T>
T FirstOf(const LanguageList<T>& list) {
    return list.empty() ? T{} : list.front().LanguageGenericType;
}

/// A speaker.
class DialogueCharacterSO : public Veldra::Asset {
public:
    static void Describe(Veldra::Schema<DialogueCharacterSO>& schema);

    /// "#RRGGBB".
    std::string HexColor() const;

    LanguageList<StorylineKey> characterName;
    Veldra::Color textColor{0.8f, 0.8f, 0.8f, 1};

protected:
    void Finalize(Veldra::ContentCheck& check) override;
};

/// Something that a conversation does to the game.
class DialogueEventSO : public Veldra::Asset {
public:
    virtual void RunEvent() const {}
};

struct EventAssetData {
    const Wendle::DialogueEventSO* DialogueEventSO = nullptr;
};

/// The edge from a node's single exit.
struct NodeLinkData {
    std::string BaseNodeGuid;
    std::string TargetNodeGuid;
};

/// One of the player's options.
struct DialogueNodePort {
    /// The node it leads to.
    std::string InputGuid;
    /// The node it leaves, as an editor keeps it. The walk goes by `InputGuid` alone.
    std::string OutputGuid;
    /// An editor's text box for the option, while one edits it. Never loaded or saved.
    const void* TextField = nullptr;
    LanguageList<StorylineKey> TextLanguage;
};

/// An option or a branch that is open while its condition holds, or always if it has none.
struct ConditionNodePort : DialogueNodePort {
    bool IsOpen() const;

    const Veldra::ConditionBase* Condition = nullptr;
};

struct BaseNodeData {
    virtual ~BaseNodeData() = default;

    template <class Kind>
    const Kind* As() const {
        return dynamic_cast<const Kind*>(this);
    }

    std::string NodeGuid;
    /// Its place on an editor's canvas. The walk does not use it.
    Veldra::Vec2 Position{0, 0};
};

/// What every kind of spoken line has.
struct LineNodeData : BaseNodeData {
    LanguageList<const Veldra::AudioClip*> AudioClips;
    const DialogueCharacterSO* Character = nullptr;
    LanguageList<StorylineKey> TextType;
    /// Seconds that the line is meant to last. The window shows a line until the player goes on, whatever it says.
    float Duration = 0;
};

struct StartNodeData : BaseNodeData {};

/// A line that goes on along its edge. It has ports like the other lines, but the walk does not use them.
struct DialogueNodeData : LineNodeData {
    std::vector<DialogueNodePort> DialogueNodePorts;
};

struct DialogueChoiceNodeData : LineNodeData {
    std::vector<DialogueNodePort> DialogueNodePorts;
};

struct ConditionChoiceNodeData : LineNodeData {
    std::vector<ConditionNodePort> DialogueNodePorts;
};

/// A choice against the clock. It is part of the format, but the conversation window does not run it.
struct TimerChoiceNodeData : LineNodeData {
    std::vector<DialogueNodePort> DialogueNodePorts;
    float time = 0;
};

enum class EndNodeType { End, Repeat, GoBack, ReturnToStart };

struct EndNodeData : BaseNodeData {
    Wendle::EndNodeType EndNodeType = Wendle::EndNodeType::End;
};

struct EventNodeData : BaseNodeData {
    std::vector<EventAssetData> EventAssets;
};

/// A silent branch to the first open port.
struct ConditionNodeData : BaseNodeData {
    std::vector<ConditionNodePort> DialogueNodePorts;
};

/// One conversation. Content writes it as a script, which `dialogue_script.cpp` turns into these lists.
class DialogueContainerSO : public Veldra::Asset {
public:
    /// In the order in which nodes are looked up.
    std::vector<const BaseNodeData*> AllNodes() const;
    /// These three answer none when there is no such node.
    const BaseNodeData* GetNodeByGuid(std::string_view guid) const;
    const BaseNodeData* GetNextNode(const BaseNodeData& node) const;
    /// The node after the start.
    const BaseNodeData* FirstNode() const;

    std::vector<NodeLinkData> NodeLinkDatas;
    std::vector<DialogueChoiceNodeData> DialogueChoiceNodeDatas;
    std::vector<ConditionChoiceNodeData> ConditionChoiceNodeDatas;
    std::vector<DialogueNodeData> DialogueNodeDatas;
    std::vector<TimerChoiceNodeData> TimerChoiceNodeDatas;
    std::vector<EndNodeData> EndNodeDatas;
    std::vector<EventNodeData> EventNodeDatas;
    std::vector<StartNodeData> StartNodeDatas;
    std::vector<ConditionNodeData> ConditionNodeDatas;

protected:
    void Read(Veldra::Reader& reader, const Veldra::Json& json) override;
    void Check(Veldra::ContentCheck& check) const override;

private:
    /// Where the walk can go from a node without the player hearing a line.
    std::vector<const BaseNodeData*> SilentExits(const BaseNodeData& node) const;
    bool IsOnSilentLoop(const BaseNodeData& node) const;
};

}  // namespace Wendle
