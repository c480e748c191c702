#pragma once

#include "platform/scene/component.h"

namespace Veldra {

/// Something that the quest cursor uses.
class QuestInteractable {
public:
    virtual void Interact() = 0;

protected:
    ~QuestInteractable() = default;
};

/// Base of the scene components that report a moment to the storyline. The content check looks among them for the
/// event that a step waits for.
class WorldEventSource : public Component {
public:
    static void Describe(Schema<WorldEventSource>& schema);

    const std::string& EventID() const { return eventID; }

protected:
    void RaiseEvent();

private:
    std::string eventID;
};

}  // namespace Veldra
