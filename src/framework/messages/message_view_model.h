#pragma once

#include <string>

#include "framework/models/models_holder.h"

namespace Veldra {

enum class MessageColor { White, Green, Red };

}  // namespace Veldra

namespace Veldra::Models {

/// Requests for one-line notices on the HUD. The text comes localised, and is dropped while nothing shows messages.
class MessageViewModel : public Component {
public:
    void ShowMessage(const std::string& message, MessageColor color) { OnShowMessage.Raise(message, color); }

    Event<const std::string&, MessageColor> OnShowMessage;
};

}  // namespace Veldra::Models
