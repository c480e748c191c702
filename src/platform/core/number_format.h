#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Veldra {

/// Writes a number in one of these formats:
/// - "N0", "N2"...: that many decimals, with commas between thousands;
/// - "0", "#", "00", "0.00", "0.##"...: each 0 is a digit that is always written, each # one that is dropped when
///   it is a leading or trailing zero;
/// - "": the general form, as short as the value allows.
/// A float is first rounded to 7 significant digits (a double to 15) and then half away from zero, so the result is
/// what a person would expect from the decimal they typed. Zero never carries a sign.
std::string FormatNumber(float value, std::string_view format = "");
std::string FormatNumber(double value, std::string_view format = "");
std::string FormatInteger(int64_t value, std::string_view format = "");
std::string FormatNumber(std::integral auto value, std::string_view format = "") {
    return FormatInteger(static_cast<int64_t>(value), format);
}

/// Reads a finite decimal number; surrounding white space, a sign and an exponent are allowed.
std::optional<double> ParseNumber(std::string_view text);
/// Reads a whole number that fits an int; surrounding white space and a sign are allowed.
std::optional<int> ParseInt(std::string_view text);

/// A value for a placeholder of `FormatText`. Numbers take the general form.
struct TextArgument {
    TextArgument(std::string text) : text(std::move(text)) {}
    TextArgument(std::string_view text) : text(text) {}
    TextArgument(const char* text) : text(text) {}
    template <class Number>
        requires std::is_arithmetic_v<Number>
    TextArgument(Number number) : text(FormatNumber(number)) {}

    std::string text;
};

/// Replaces "{0}", "{1}"... with the arguments, and "{{" and "}}" with single braces. Patterns come from
/// translations, so anything else in braces is left as written instead of failing.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<TextArgument> arguments);

template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... arguments) {
    return FillPlaceholders(pattern, {TextArgument(arguments)...});
}

}  // namespace Veldra
