#pragma once

#include <optional>
#include <string>
#include <string_view>

/// MS-NRBF streams whose root object is one string: the form of the saved game in the cloud. Bytes are held in strings.
namespace Veldra::Nrbf {

/// Nothing when the text is too long for the format.
std::optional<std::string> WriteString(std::string_view text);
/// Nothing unless the bytes are exactly a header, the root string and the end record. No other type is ever built.
std::optional<std::string> ReadString(std::string_view bytes);

}  // namespace Veldra::Nrbf
