/*
 * Turns numbers into text and back. To be written, a finite value becomes a `Decimal`, which
 * `Write` trims and gives plain or exponent form, and which `WriteFixed` rounds and lays out.
 * Rounding works on decimal digits, so the double 2.675, stored in binary as slightly less, still
 * gives 2.68 in the format "0.00". Parsing rests on `ParseWhole`, which also serves the count
 * after N and the placeholder indices.
 */
#include "platform/core/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace Veldra {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
// The largest int64_t has 19 digits, so an integer in the general form never gets an exponent.
constexpr int IntegerDigits = 19;
/// The general form turns to an exponent when this many zeros would follow the point.
constexpr int MostLeadingZeros = 4;

/// The value 0.`digits` times ten to the power of `point`.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 12.5 has the digits 125 and point 2; 0.05 has the digit 5 and point -1.
    int point = 0;

    int Size() const { return static_cast<int>(digits.size()); }
    char DigitAt(int index) const { return index >= 0 && index < Size() ? digits[index] : '0'; }

    void Normalize() {
        digits.erase(digits.find_last_not_of('0') + 1);
        // Resetting clears the sign too, so -0.001 in two decimals becomes 0.00.
        if (digits.empty()) *this = {};
    }

    void RoundToDecimals(int decimals) {
        // 12.345 in two decimals keeps 2 + 2 digits; the next is 5, so 1234 becomes 1235. A
        // negative count reads a zero and rounds down.
        const int kept = point + decimals;
        if (kept >= Size()) return;
        const bool roundsUp = DigitAt(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (roundsUp) Increment();
        Normalize();
    }

    void Increment() {
        // Trailing nines turn to zeros, which are not stored. 9.99 in one decimal leaves 99 at
        // point 1, which becomes 1 at point 2: 10.
        digits.erase(digits.find_last_not_of('9') + 1);
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }
};

struct Layout {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool groupsThousands = false;
};

int CountOf(std::string_view text, char character) { return static_cast<int>(std::ranges::count(text, character)); }

Layout ReadLayout(std::string_view format) {
    if (format.starts_with('N')) {
        const int decimals = std::clamp(ParseInt(format.substr(1)).value_or(2), 0, DoubleDigits);
        return {.minDecimals = decimals, .maxDecimals = decimals, .groupsThousands = true};
    }
    // Without a point the fraction starts at the end and is empty; `substr` would throw for npos.
    const size_t point = std::min(format.find('.'), format.size());
    const std::string_view fraction = format.substr(point);
    return {.minWholeDigits = CountOf(format.substr(0, point), '0'),
            .minDecimals = CountOf(fraction, '0'),
            .maxDecimals = CountOf(fraction, '0') + CountOf(fraction, '#')};
}

std::string WriteFixed(Decimal number, const Layout& layout) {
    number.RoundToDecimals(layout.maxDecimals);
    std::string text = number.negative ? "-" : "";
    for (int left = std::max(number.point, layout.minWholeDigits); left > 0; --left) {
        text += number.DigitAt(number.point - left);
        // A comma follows when a multiple of three whole digits remains: in 1234567 at `left` 7
        // and 4.
        if (layout.groupsThousands && left > 1 && left % 3 == 1) text += ',';
    }
    const int decimals = std::max(layout.minDecimals, number.Size() - number.point);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += number.DigitAt(number.point + i);
    return text;
}

std::string Write(Decimal number, int precision, std::string_view format) {
    number.Normalize();
    if (!format.empty()) return WriteFixed(number, ReadLayout(format));

    const Layout everyDigit{.maxDecimals = precision + MostLeadingZeros};
    if (number.point > -MostLeadingZeros && number.point <= precision) return WriteFixed(number, everyDigit);
    // The float 12345678 has the digits 1234568 and point 8; with the point moved to 1 it reads
    // 1.234568E+07.
    const int exponent = std::exchange(number.point, 1) - 1;
    return fmt::format("{}E{:+03}", WriteFixed(number, everyDigit), exponent);
}

std::string WriteReal(double value, int precision, std::string_view format) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), precision - 1);
    const size_t exponentAt = scientific.find('e');
    // The point is one more than the exponent, because the digits stand behind "0.": 5e-01 has
    // point 0.
    Decimal number{value < 0, scientific.substr(0, exponentAt), std::stoi(scientific.substr(exponentAt + 1)) + 1};
    std::erase(number.digits, '.');
    return Write(std::move(number), precision, format);
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    constexpr std::string_view Space = " \t\r\n";
    text.remove_prefix(std::min(text.find_first_not_of(Space), text.size()));
    text = text.substr(0, text.find_last_not_of(Space) + 1);
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string FormatNumber(float value, std::string_view format) { return WriteReal(value, FloatDigits, format); }

std::string FormatNumber(double value, std::string_view format) { return WriteReal(value, DoubleDigits, format); }

std::string FormatInteger(int64_t value, std::string_view format) {
    Decimal number{value < 0, std::to_string(value)};
    // Taking the sign off the text avoids negating the lowest int64_t, which would overflow.
    std::erase(number.digits, '-');
    number.point = number.Size();
    return Write(std::move(number), IntegerDigits, format);
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::optional<double> value = ParseWhole<double>(text);
    // `from_chars` also reads "inf" and "nan".
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) { return ParseWhole<int>(text); }

// Inserted text is not scanned again, so braces within an argument stay as they are.
std::string FillPlaceholders(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        // In "{{0}}" this tries to read "{0", which is no number, so the doubled brace is written
        // as one.
        const int index = close == std::string_view::npos ? -1 : ParseInt(pattern.substr(1, close - 1)).value_or(-1);
        if (index >= 0 && index < std::ssize(arguments)) {
            text += arguments.begin()[index].text;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace Veldra
