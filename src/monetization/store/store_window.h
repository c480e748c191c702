#pragma once

#include <string>
#include <string_view>

#include "framework/views/views_system.h"

namespace Veldra::Views {

/// The tabs that code asks for by name.
namespace StoreTabs {
inline constexpr std::string_view Best = "Best";
/// Where every path leads on which the player is short of coins.
inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view DailyRewards = "DailyRewards";
}  // namespace StoreTabs

struct StoreDataViewController : IDataViewController {
    explicit StoreDataViewController(std::string_view tabId) : tabId(tabId) {}

    std::string tabId;
};

inline void OpenStore(std::string_view tabId) { GameViews().Show(ViewConfigID::Store, StoreDataViewController(tabId)); }

}  // namespace Veldra::Views
