#pragma once

#include <string>

namespace Veldra {

/// The built-in tester list, as JSON text.
std::string TesterDefault();

/// Whether the tester list of either analytics service names this player or this device. A tester's purchases are
/// kept out of the figures.
bool IsTesterForFirebase();

}  // namespace Veldra
