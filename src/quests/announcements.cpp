/*
 * Pairs each announcement with the same sound, and turns text keys into localized text before the
 * view models see them.
 */
#include "quests/announcements.h"

#include "framework/general_sounds_model.h"
#include "framework/messages/message_view_model.h"
#include "framework/models/models_holder.h"
#include "platform/localization/localization.h"
#include "quests/achievements/achievements_model.h"

namespace Veldra {
namespace {

void PlayFanfare() { GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::questComplete); }

}  // namespace

void AnnounceQuestComplete() {
    GameModels().messageViewModel->ShowMessage(Localize(Tables::Other, "Key_Quest_Complete"), MessageColor::Green);
    PlayFanfare();
}

void AnnounceUnlock(std::string_view messageKey, const Sprite* icon) {
    // This only raises an event: the popup needs a subscribed listener, while the fanfare is asked
    // for either way.
    GameModels().achievementPopupViewModel->ShowPopup(Localize(Tables::Other, messageKey), icon);
    PlayFanfare();
}

}  // namespace Veldra
