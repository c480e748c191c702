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

/// The tutorial's requests for a hint. Each replaces the one before. The forms without a message position put the
/// words where hints over a window go. All points are local to the layer named, and the highlighted element may be
/// none. It is also where the lessons, which are no components, run what waits across frames.
class TutorialMessagesModel : public Component {
public:
    static void Describe(Schema<TutorialMessagesModel>& schema);

    /// Where the text goes over a window, and over the HUD.
    Vec2 DefaultMessagePosition() const { return defaultMessagePosition; }
    Vec2 HUDMessagePosition() const { return hudMessagePosition; }
    static Vec2 GetPositionInCanvas(const RectTransform& element, Views::LayerID layer);

    void ShowMessage(const std::string& message, Views::LayerID layer, bool showBackground,
                     RectTransform* highlightedElement) {
        ShowMessage(message, defaultMessagePosition, layer, showBackground, highlightedElement);
    }
    void ShowMessage(const std::string& message, Vec2 messagePosition, Views::LayerID layer, bool showBackground,
                     RectTransform* highlightedElement) {
        OnShowMessage.Raise(message, messagePosition, layer, showBackground, highlightedElement);
    }

    void ShowMessageWithPointer(const std::string& message, Vec2 pointerPosition, Views::LayerID layer,
                                bool showBackground, RectTransform* highlightedElement) {
        ShowMessageWithPointer(message, defaultMessagePosition, pointerPosition, layer, showBackground,
                               highlightedElement);
    }
    void ShowMessageWithPointer(const std::string& message, Vec2 messagePosition, Vec2 pointerPosition,
                                Views::LayerID layer, bool showBackground, RectTransform* highlightedElement) {
        OnShowMessageWithPointer.Raise(message, messagePosition, pointerPosition, layer, showBackground,
                                       highlightedElement);
    }

    void ShowDragMessage(const std::string& message, Vec2 dragStartPosition, Vec2 dragEndPosition, Views::LayerID layer,
                         bool showBackground, RectTransform* highlightedElement) {
        ShowDragMessage(message, defaultMessagePosition, dragStartPosition, dragEndPosition, layer, showBackground,
                        highlightedElement);
    }
    void ShowDragMessage(const std::string& message, Vec2 messagePosition, Vec2 dragStartPosition, Vec2 dragEndPosition,
                         Views::LayerID layer, bool showBackground, RectTransform* highlightedElement) {
        OnShowDragMessage.Raise(message, messagePosition, dragStartPosition, dragEndPosition, layer, showBackground,
                                highlightedElement);
    }

    void HideMessage() { OnHideMessage.Raise(); }

    /// (message, messagePosition, layer, showBackground, highlightedElement)
    Event<const std::string&, Vec2, Views::LayerID, bool, RectTransform*> OnShowMessage;
    /// (message, messagePosition, pointerPosition, layer, showBackground, highlightedElement)
    Event<const std::string&, Vec2, Vec2, Views::LayerID, bool, RectTransform*> OnShowMessageWithPointer;
    /// (message, messagePosition, dragStartPosition, dragEndPosition, layer, showBackground, highlightedElement)
    Event<const std::string&, Vec2, Vec2, Vec2, Views::LayerID, bool, RectTransform*> OnShowDragMessage;
    Event<> OnHideMessage;

private:
    Vec2 defaultMessagePosition, hudMessagePosition;
};

}  // namespace Veldra::Models
