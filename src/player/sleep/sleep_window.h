#pragma once

#include "framework/views/views_system.h"
#include "items/building/building_bad.h"

namespace Veldra::Views {

/// What the sleep window is shown with.
struct SleepDataViewController : IDataViewController {
    explicit SleepDataViewController(BuildingBad& bed) : buildingBad(&bed) {}

    Ref<BuildingBad> buildingBad;
};

}  // namespace Veldra::Views
