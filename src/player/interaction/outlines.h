#pragma once

#include "framework/interaction/outline_target.h"

namespace Veldra::Models {

/// Requests to draw a line around something, or to stop. Repeating one is harmless.
class OutlineModel : public Component {
public:
    void AddOutline(IOutlineTarget& target) { OnAddOutline.Raise(target); }
    void RemoveOutline(IOutlineTarget& target) { OnRemoveOutline.Raise(target); }

    Event<IOutlineTarget&> OnAddOutline;
    Event<IOutlineTarget&> OnRemoveOutline;
};

}  // namespace Veldra::Models
