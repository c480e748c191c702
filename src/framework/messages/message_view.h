#pragma once

#include <vector>

#include "framework/messages/message_view_model.h"
#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

/// A short stack of lines: the newest fades in at the bottom, stays and fades out, and the older ones slide up.
class MessageView : public ViewBase {
public:
    static void Describe(Schema<MessageView>& schema);

    void ShowMessage(const std::string& messageText, MessageColor messageColor);

protected:
    void Check(ContentCheck& check) const override;

private:
    Color ColorOf(MessageColor color) const;
    void StackLines() const;

    /// In the order of their use: the newest is last.
    std::vector<Ref<Label>> textMessages;
    Color whiteColor, greenColor, redColor;
    float messageFadeTime = 1;
    float messageDuration = 3;
    float messageMoveTime = 0.5f;
    Vec2 startMessagePosition;
    Vec2 messagePositionStep{0, 50};
};

class MessageViewController : public ViewControllerBase<MessageView> {
protected:
    void Show() override;
};

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateMessageViewController : public ViewActivator<Views::ViewConfigID::Message> {};

}  // namespace Veldra::Controllers
