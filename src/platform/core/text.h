#pragma once

#include <string>
#include <string_view>

namespace Veldra {

/// Without the white space at either end.
std::string_view Trim(std::string_view text);
inline bool IsBlank(std::string_view text) { return Trim(text).empty(); }

/// These change the ASCII letters only, whatever the language.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// At most the first `count` characters of a UTF-8 text.
std::string_view FirstCharacters(std::string_view text, size_t count);

}  // namespace Veldra
