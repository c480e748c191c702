#pragma once

#include "framework/views/views_system.h"

namespace Veldra {
class Sprite;
}

namespace Veldra::Views {

/// For the banner that tells how an attempt ended, and then goes away by itself.
struct FishingResultViewControllerData : IDataViewController {
    FishingResultViewControllerData(bool success, const Sprite* itemIcon) : success(success), itemIcon(itemIcon) {}

    bool success;
    const Sprite* itemIcon;
};

}  // namespace Veldra::Views
