#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/ui/drawing/fonts.h"

namespace Veldra {

/// A text as characters and lines. It understands <b>…</b> and <color=#RRGGBB>…</color>; other brackets are shown.
/// Measures are in shares of the font size, so that one parse serves every size.
class TextLayout {
public:
    struct Character {
        char32_t code;
        float advance;
        FontWeight weight;
        std::optional<Color> color;
    };
    struct Line {
        size_t begin, end;
        float width;
    };

    void Parse(std::string_view utf8, FontWeight weight, bool readTags, Fonts& fonts);
    /// Breaks at blanks and after hyphens, and inside a word only if it is wider than a line.
    void Wrap(float maxWidth);

    const std::vector<Character>& Characters() const { return characters; }
    const std::vector<Line>& Lines() const { return lines; }
    Vec2 Size() const;
    bool SplitsWord() const { return splitsWord; }

private:
    /// Adds the line that starts at `begin`, and answers where the next one starts.
    size_t AddLine(size_t begin, float maxWidth);

    std::vector<Character> characters;
    std::vector<Line> lines;
    bool splitsWord = false;
};

}  // namespace Veldra
