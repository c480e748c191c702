#pragma once

#include <string>

#include "platform/services/analytics_service.h"

namespace Veldra {

/// Sends one event to both analytics services, with the blanks, full stops and colons of its name as underscores.
void SendAnalyticsEvent(const std::string& name, const EventParameters& parameters = {});

}  // namespace Veldra
