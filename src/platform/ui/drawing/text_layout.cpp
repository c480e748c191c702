/*
 * Decodes UTF-8 into measured characters and groups these into lines. Parse has to come first and
 * drops the old lines, because lines are index ranges into the characters; Wrap can then be
 * repeated for other widths without parsing again, and Size reports on the latest wrapping.
 */
#include "platform/ui/drawing/text_layout.h"

#include <bit>

namespace Veldra {
namespace {

constexpr char32_t Replacement = U'\uFFFD';

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // One leading bit marks a continuation byte without a lead. Only this byte is consumed, so
    // decoding resumes at the next.
    if (length == 1 || length > 4) return Replacement;
    char32_t code = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The offending byte stays in the text, since it may start a character of its own.
        if (text.empty() || std::countl_one(static_cast<uint8_t>(text.front())) != 1) return Replacement;
        // The bytes C3 A9 start with 3 and add 0x29, which gives 0xE9.
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

struct TagState {
    bool bold = false;
    std::optional<Color> color;

    /// Applies and removes the tag that `text` starts with, if it is one.
    bool Take(std::string_view& text) {
        constexpr std::string_view ColorTag = "color=";
        const size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close == std::string_view::npos) return false;
        const std::string_view tag = text.substr(1, close - 1);
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "/color") {
            // Colours do not nest: one closing tag returns to the text's own colour, however many
            // were opened.
            color.reset();
        } else if (tag.starts_with(ColorTag)) {
            color = ReadColor(tag.substr(ColorTag.size()));
        } else {
            // The text is left untouched here, so the bracket is then read as an ordinary
            // character.
            return false;
        }
        text.remove_prefix(close + 1);
        return true;
    }

    static std::optional<Color> ReadColor(std::string_view value) {
        if (value == "red") return Color{0.94f, 0.42f, 0.36f};
        if (value == "green") return Color{0.56f, 0.82f, 0.42f};
        if (value == "yellow") return Color{0.97f, 0.8f, 0.33f};
        if (value == "white") return Colors::White;
        return Color::Parse(value);
    }
};

}  // namespace

void TextLayout::Parse(std::string_view utf8, FontWeight weight, bool readTags, Fonts& fonts) {
    characters.clear();
    lines.clear();
    TagState tags;
    while (!utf8.empty()) {
        if (readTags && tags.Take(utf8)) continue;
        const char32_t code = TakeCodePoint(utf8);
        const FontWeight ownWeight = tags.bold ? FontWeight::Bold : weight;
        // Control characters take no room but stay in the list, because AddLine needs to see the
        // line feeds.
        characters.push_back({code, code < U' ' ? 0 : fonts.Advance(code, ownWeight), ownWeight, tags.color});
    }
}

void TextLayout::Wrap(float maxWidth) {
    lines.clear();
    splitsWord = false;
    // Each call consumes at least one character, even if that is wider than the line, so this ends
    // for any width.
    for (size_t begin = 0; begin < characters.size();) begin = AddLine(begin, maxWidth);
}

size_t TextLayout::AddLine(size_t begin, float maxWidth) {
    // The line without its trailing blanks; upToBreak is the same as of the last place where it
    // may break.
    Line visible{begin, begin, 0};
    Line upToBreak = visible;
    size_t afterBreak = begin;
    float pen = 0;
    for (size_t index = begin; index < characters.size(); ++index) {
        const char32_t code = characters[index].code;
        if (code == U'\n') {
            lines.push_back(visible);
            return index + 1;
        }
        pen += characters[index].advance;
        if (code != U' ') {
            // With advances of 1 and a width of 4, "ab cd" overflows at the d: the line "ab" is
            // stored and the next one starts at the c.
            if (pen > maxWidth && visible.end > begin) {
                const bool canBreak = upToBreak.end > begin;
                splitsWord |= !canBreak;
                lines.push_back(canBreak ? upToBreak : visible);
                return canBreak ? afterBreak : index;
            }
            visible = {begin, index + 1, pen};
        }
        // A hyphen after a blank or at the start of the line, as in "-5", stays with what follows
        // it.
        const bool joinsWords = code == U'-' && index > begin && characters[index - 1].code != U' ';
        if (code == U' ' || joinsWords) {
            upToBreak = visible;
            afterBreak = index + 1;
        }
    }
    lines.push_back(visible);
    return characters.size();
}

Vec2 TextLayout::Size() const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    // A text without lines is still one line high.
    return {width, static_cast<float>(std::max<size_t>(lines.size(), 1)) * Fonts::LineHeight};
}

}  // namespace Veldra
