/*
 * Case changes build a new string, while trimming and cutting return views into the caller's text,
 * which must outlive them.
 */
#include "platform/core/text.h"

namespace Veldra {
namespace {

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    constexpr int LetterCount = 26;
    std::string shifted(text);
    for (char& letter : shifted) {
        // 'C' becomes 'C' - 'A' + 'a' = 'c'. The bytes of multi-byte UTF-8 characters lie outside
        // both letter ranges and pass unchanged.
        if (letter >= fromA && letter < fromA + LetterCount) letter = static_cast<char>(letter - fromA + toA);
    }
    return shifted;
}

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view WhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string_view FirstCharacters(std::string_view text, size_t count) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the first byte of a character counts: "éa" with a count of 1 is cut at i = 2, after
        // both bytes of the é.
        if (!ContinuesCharacter(text[i]) && seen++ == count) return text.substr(0, i);
    }
    return text;
}

}  // namespace Veldra
