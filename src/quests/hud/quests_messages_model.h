#pragma once

#include "platform/scene/component.h"

namespace Veldra {
class MainQuestData;
}

namespace Veldra::Models {

/// Requests to the two quest banners of the HUD.
class QuestsMessagesModel : public Component {
public:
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
};

}  // namespace Veldra::Models
