#pragma once

#include <memory>

#include "platform/core/event.h"
#include "quests/conditions/quest_condition_data.h"

namespace Veldra {

/// Turns what happens in the game into progress, and keeps no count itself. Destroying it detaches it from its
/// sources, which its owner may do from inside either callback.
class IQuestCondition : public Object {
public:
    Delegate<void(int)> OnAddProgress;
    /// The count is now this value.
    Delegate<void(int)> OnSetProgress;
};

class QuestConditionFactory {
public:
    /// A condition that is already listening, and that the record must outlive. None for no record, or an unknown one.
    static std::unique_ptr<IQuestCondition> GetQuestCondition(const IQuestConditionData* conditionData);
};

}  // namespace Veldra
