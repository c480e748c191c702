#pragma once

#include <string>
#include <vector>

namespace Veldra {

/// What a player would frown at in the interface as it stands, one line for each: texts that leave their box or are
/// too small to read, and controls that are off the screen or too small for a finger.
std::vector<std::string> AuditInterface();

}  // namespace Veldra
