#pragma once

#include <string>
#include <string_view>

namespace Veldra {

/// The SHA-256 digest of the text's bytes as 64 upper-case hexadecimal digits.
std::string Sha256Hex(std::string_view text);

}  // namespace Veldra
