#pragma once

#include "framework/views/cursor.h"

namespace Veldra {
class CraftMachine;
}

namespace Veldra::Views {

/// Also holds the machine on the object, as it was when the cursor was chosen.
struct CraftMachineCursorDataViewController : CursorData {
    explicit CraftMachineCursorDataViewController(InteractionObject& object);

    Ref<CraftMachine> craftMachine;
};

}  // namespace Veldra::Views
