#pragma once

#include <filesystem>
#include <string_view>

/// What the build system decided. Kept out of headers so that every preset compiles the same code.
namespace Veldra::BuildInfo {

std::string_view Version();
bool IsDevelopment();
/// The shipped content, used unless `--content` names other.
std::filesystem::path ContentDirectory();

}  // namespace Veldra::BuildInfo
