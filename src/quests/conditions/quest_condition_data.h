#pragma once

#include "platform/core/object.h"

namespace Veldra {

/// Marks a content record that says what a storyline step, a daily quest or an achievement counts.
class IQuestConditionData : public Object {};

}  // namespace Veldra
