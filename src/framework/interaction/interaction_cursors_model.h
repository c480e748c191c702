#pragma once

#include "platform/scene/component.h"

namespace Veldra::Models {

/// How far the player reaches to use things, and the tap that uses the thing under the crosshair.
class InteractionCursorsModel : public Component {
public:
    static void Describe(Schema<InteractionCursorsModel>& schema);

    float InteractionDistance() const { return interactionDistance; }
    void InteractionTap() { OnInteractionTap.Raise(); }

    Event<> OnInteractionTap;

private:
    float interactionDistance = 3;
};

}  // namespace Veldra::Models
