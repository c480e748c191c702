#pragma once

namespace Veldra::Views {

/// Opens the daily rewards, unless they are open. Without `canBeClosed` the popup stays until today's is claimed.
void ShowDailyRewards(bool canBeClosed);

}  // namespace Veldra::Views
