/*
 * Keeps a set of pause sources: pausing twice from one source needs one unpause, and time resumes
 * once the set is empty.
 */
#include "framework/models/game_pause_model.h"

namespace Veldra::Models {

VELDRA_MODEL(GamePauseModel, gamePauseModel);

void GamePauseModel::Pause(GamePauseSource source) {
    pauseSources.insert(source);
    Time::SetScale(0);
}

void GamePauseModel::Unpause(GamePauseSource source) {
    pauseSources.erase(source);
    if (pauseSources.empty()) Time::SetScale(1);
}

}  // namespace Veldra::Models
