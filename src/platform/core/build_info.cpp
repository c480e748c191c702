/*
 * Answers with values that the build passes in as macros at compile time.
 */
#include "platform/core/build_info.h"

namespace Veldra::BuildInfo {

std::string_view Version() { return VELDRA_VERSION; }
bool IsDevelopment() { return VELDRA_DEVELOPMENT; }
std::filesystem::path ContentDirectory() { return VELDRA_CONTENT_DIR; }

}  // namespace Veldra::BuildInfo
