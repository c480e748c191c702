#pragma once

#include "framework/interaction/interaction_object.h"

namespace Veldra::Models {

/// Requests for the panel that names the object under the cursor.
class InteractionHintViewModel : public Component {
public:
    void Show(InteractionObject& interactionObject) { OnShow.Raise(interactionObject); }
    void Hide() { OnHide.Raise(); }

    Event<InteractionObject&> OnShow;
    Event<> OnHide;
};

}  // namespace Veldra::Models
