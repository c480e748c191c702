#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/saver.h"

namespace Veldra::Models {

struct RateGameData {
    static void Describe(Schema<RateGameData>& schema);

    bool gameRated = false;
    int playerLevelWhenLastRateMessage = 0;
};

/// When to ask the player for a review, and whether they have chosen to give one.
class RateGameModel : public Saved<RateGameData> {
public:
    static void Describe(Schema<RateGameModel>& schema);

    bool GameRated() const { return data.gameRated; }
    void SetGameRated(bool value) { data.gameRated = value; }
    int PlayerLevelWhenLastRateMessage() const { return data.playerLevelWhenLastRateMessage; }
    void SetPlayerLevelWhenLastRateMessage(int level) { data.playerLevelWhenLastRateMessage = level; }
    /// The real time at which the last review flow of this run began.
    std::optional<double> LastReviewFlowTime() const { return lastReviewFlowTime; }
    void SetLastReviewFlowTime(double time) { lastReviewFlowTime = time; }

    const std::string& StoreLink() const { return googlePlayLink; }
    const std::vector<int>& PlayerLevelsShowMessage() const { return playerLevelsShowMessage; }
    float ShowMessageDelay() const { return showMessageDelay; }

private:
    std::string googlePlayLink;
    std::vector<int> playerLevelsShowMessage;
    float showMessageDelay = 300;
    std::optional<double> lastReviewFlowTime;
};

}  // namespace Veldra::Models
