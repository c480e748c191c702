#pragma once

#include <set>

#include "framework/models/models_holder.h"

namespace Veldra::Models {

enum class GamePauseSource {
    SettingsWindow,
    Death,
    MainMenu,
    StoreWindow,
    RateMePopup,
    MapWindow,
    OfferPopup,
    SceneLoading,
    DailyRewardsPopup,
};

/// Stops game time while any source asks for it. Nothing else writes the global time scale.
class GamePauseModel : public Component {
public:
    void Pause(GamePauseSource source);
    void Unpause(GamePauseSource source);

private:
    std::set<GamePauseSource> pauseSources;
};

}  // namespace Veldra::Models
