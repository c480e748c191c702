#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class ChapterData;

/// Lights a chapter's tab while the chapter, or one of its quests, has coins to collect.
class ChapterNotificationActivator : public Component {
public:
    static void Describe(Schema<ChapterNotificationActivator>& schema);

    void Init(const ChapterData& chapter);

private:
    void OnEnable() override;
    void UpdateNotification();

    Ref<GameObject> notificationObject;
    const ChapterData* chapterData = nullptr;
};

}  // namespace Veldra
