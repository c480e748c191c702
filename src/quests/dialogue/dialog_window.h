#pragma once

#include "framework/views/views_system.h"

namespace Veldra {
class IInteractableNPC;
}

namespace Veldra::Views {

/// Opens the conversation window on a partner's graph.
struct DialogViewControllerData : IDataViewController {
    explicit DialogViewControllerData(Ref<IInteractableNPC> npc) : InteractableNPC(npc) {}

    Ref<IInteractableNPC> InteractableNPC;
};

}  // namespace Veldra::Views
