/*
 * Shows short notices in a fixed set of labels that are reused in turn. The controller connects
 * the model's event to the view, and each message then takes the label that has gone unused the
 * longest, restarts its fade and places all lines again by age. Fades are tied to the label and
 * moves to its rectangle, so stopping one leaves the other running.
 */
#include "framework/messages/message_view.h"

#include "platform/ui/ui_tweens.h"

namespace Veldra::Views {

VELDRA_MODEL(Models::MessageViewModel, messageViewModel);
VELDRA_TYPE(Controllers::ActivateMessageViewController);
VELDRA_TYPE(MessageView);
VELDRA_TYPE(MessageViewController);

void MessageView::Describe(Schema<MessageView>& schema) {
    schema.Field(VELDRA_MEMBER(MessageView, textMessages));
    schema.Field(VELDRA_MEMBER(MessageView, whiteColor));
    schema.Field(VELDRA_MEMBER(MessageView, greenColor));
    schema.Field(VELDRA_MEMBER(MessageView, redColor));
    schema.Field(VELDRA_MEMBER(MessageView, messageFadeTime));
    schema.Field(VELDRA_MEMBER(MessageView, messageDuration));
    schema.Field(VELDRA_MEMBER(MessageView, messageMoveTime));
    schema.Field(VELDRA_MEMBER(MessageView, startMessagePosition));
    schema.Field(VELDRA_MEMBER(MessageView, messagePositionStep));
}

void MessageView::Check(ContentCheck& check) const {
    if (textMessages.empty()) check.Error(*this, "textMessages", "needs at least one line");
}

void MessageView::ShowMessage(const std::string& messageText, MessageColor messageColor) {
    // Lines A, B, C become B, C, A, so the oldest label turns into the newest, even if its text is
    // still visible. Needs at least one line, which Check demands.
    std::ranges::rotate(textMessages, textMessages.begin() + 1);
    Label& line = *textMessages.back();
    line.SetText(messageText);
    line.SetColor(ColorOf(messageColor).WithAlpha(0));
    // Ends the fade left from this label's earlier message, which would otherwise go on changing
    // the alpha beside the new one.
    Tweens::Kill(&line);
    Tweens::Sequence(&line)
        .Append(Tweens::Fade(line, 1, messageMoveTime).SetEase(Ease::Linear))
        .AppendInterval(messageDuration)
        .Append(Tweens::Fade(line, 0, messageFadeTime).SetEase(Ease::Linear));
    StackLines();
}

Color MessageView::ColorOf(MessageColor color) const {
    switch (color) {
        case MessageColor::Red: return redColor;
        case MessageColor::Green: return greenColor;
        default: return whiteColor;
    }
}

void MessageView::StackLines() const {
    for (size_t age = 0; age < textMessages.size(); ++age) {
        RectTransform& line = textMessages[textMessages.size() - 1 - age]->Rectangle();
        // With the default step of (0, 50), ages 0, 1 and 2 lie 0, 50 and 100 from the start.
        const Vec2 place = startMessagePosition + messagePositionStep * static_cast<float>(age);
        Tweens::Kill(&line);
        // The newest label comes from the far end of the stack, so it jumps into place: a slide
        // would cross the other lines.
        if (age == 0) {
            line.SetAnchoredPosition(place);
        } else {
            Tweens::AnchoredMove(line, place, messageMoveTime).SetEase(Ease::Linear);
        }
    }
}

void MessageViewController::Show() {
    Listen(GameModels().messageViewModel->OnShowMessage, &View(), &MessageView::ShowMessage);
}

}  // namespace Veldra::Views
