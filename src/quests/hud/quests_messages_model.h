#pragma once

#include "platform/scene/component.h"

namespace Veldra {
class MainQuestData;
class Sprite;
}  // namespace Veldra

namespace Veldra::Models {

/// Requests to the HUD's quest banners: the storyline's (which the tutorial's messages borrow) and the daily quests'.
class QuestsMessagesModel : public Component {
public:
    static void Describe(Schema<QuestsMessagesModel>& schema);

    /// The icon of a quest that brings none of its own. Content sets it; the banners draw the icons of their templates.
    const Sprite* DefaultQuestIcon() const { return defaultQuestIcon; }

    void ShowTutorialMessage(const std::string& text) { OnShowTutorialMessage.Raise(text); }
    void ShowMainQuestMessage(const MainQuestData& quest) { OnShowMainQuestMessage.Raise(quest); }
    void ShowChapterComplete() { OnShowChapterComplete.Raise(); }
    void HideMessage() { OnHideMessage.Raise(); }
    void UpdateDaily() { OnUpdateDaily.Raise(); }

    Event<const std::string&> OnShowTutorialMessage;
    Event<const MainQuestData&> OnShowMainQuestMessage;
    Event<> OnShowChapterComplete;
    Event<> OnHideMessage;
    Event<> OnUpdateDaily;

private:
    const Sprite* defaultQuestIcon = nullptr;
};

}  // namespace Veldra::Models
