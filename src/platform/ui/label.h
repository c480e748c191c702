#pragma once

#include <limits>
#include <string>
#include <string_view>

#include "platform/ui/drawing/text_layout.h"
#include "platform/ui/graphic.h"

namespace Veldra {

/// A text that wraps in its rectangle, and shrinks when that is not enough.
class Label : public Graphic {
public:
    static constexpr int AllCharacters = std::numeric_limits<int>::max();

    static void Describe(Schema<Label>& schema);

    const std::string& Text() const { return text; }
    /// Replaces the text or key that the label had. Setting the same text again costs nothing.
    void SetText(std::string_view value);
    /// Shows a localised string, and follows changes of the language.
    void SetKey(std::string_view tableName, std::string_view stringKey);

    /// Characters as shown, without tags.
    int CharacterCount();
    int MaxVisibleCharacters() const { return maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { Change(maxVisibleCharacters, count); }

    float FontSize() const { return size; }
    /// The font size after shrinking.
    float FittedSize();
    /// Whether the text is too much for its rectangle even at `minSize`.
    bool Overflows();

    void Paint(const Painter& painter) override;
    float PreferredSize(int axis, float width) override;

protected:
    void OnEnable() override;
    void Check(ContentCheck& check) const override;

private:
    void Relabel();
    void Show(std::string_view value);
    TextLayout& Parsed();
    void WrapAt(float fontSize, float width);
    void FitInto(Vec2 box);
    void PaintGlyphs(const Painter& painter, bool outlines);

    std::string text;
    std::string key;
    std::string table = "UI Table";
    float size = 32;
    float minSize = 18;
    bool bold = false;
    bool wrap = true;
    bool tags = true;
    Align align = Align::Left;
    Color outline = Colors::Clear;
    int maxVisibleCharacters = AllCharacters;

    /// Worked out from the text, and dropped when it changes.
    struct Measures {
        bool parsed = false;
        std::optional<float> naturalWidth;
        /// A width and the height that the text takes in it.
        std::optional<Vec2> wrapped;
        /// The box for which `layout` holds the lines.
        std::optional<Vec2> fittedBox;
        float fittedSize = 0;
        bool overflows = false;
    };
    TextLayout layout;
    Measures measures;
};

}  // namespace Veldra
