#pragma once

#include "framework/views/views_system.h"

namespace Veldra {
class RectTransform;
}

namespace Veldra::Views {

/// One hint. Its points are local to the layer that it is shown in.
struct TutorialMessagesViewData : IDataViewController {
    enum class MessageType { Message, PointerMessage, DragMessage };

    MessageType type = MessageType::Message;
    std::string message;
    Vec2 messagePosition, pointerPosition, dragStartPosition, dragEndPosition;
    bool showBackground = false;
    /// Lifted above the dimming; may be none.
    Ref<RectTransform> highlightedElement;
};

}  // namespace Veldra::Views

namespace Veldra::Models {

/// The tutorial's requests for a hint. Each replaces the one before.
class TutorialMessagesModel : public Component {
public:
    static void Describe(Schema<TutorialMessagesModel>& schema);

    /// Where the text goes over a window, and over the HUD.
    Vec2 DefaultMessagePosition() const { return defaultMessagePosition; }
    Vec2 HUDMessagePosition() const { return hudMessagePosition; }
    static Vec2 GetPositionInCanvas(const RectTransform& element, Views::LayerID layer);

    void ShowMessage(const Views::TutorialMessagesViewData& hint, Views::LayerID layer) {
        OnShowMessage.Raise(hint, layer);
    }
    void HideMessage() { OnHideMessage.Raise(); }

    Event<const Views::TutorialMessagesViewData&, Views::LayerID> OnShowMessage;
    Event<> OnHideMessage;

private:
    Vec2 defaultMessagePosition, hudMessagePosition;
};

}  // namespace Veldra::Models
