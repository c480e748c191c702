/*
 * Shows a fixed or localised text, wrapped and shrunk to fit its rectangle. One layout serves
 * every measurement and the painting, so each wrapping replaces the last, and the measures record
 * what is still valid. A new text resets them all; painting first fits the layout to its rectangle
 * and then walks through its lines.
 */
#include "platform/ui/label.h"

#include "platform/localization/localization.h"
#include "platform/ui/ui_system.h"

namespace Veldra {
namespace {

/// Keeps a text on its line in a box that was sized for it, whatever the rounding.
constexpr float Slack = 0.5f;
constexpr float Unlimited = std::numeric_limits<float>::max();

}  // namespace

VELDRA_TYPE(Label);

void Label::Describe(Schema<Label>& schema) {
    schema.Base<Graphic>();
    schema.Field(VELDRA_MEMBER(Label, text));
    schema.Field(VELDRA_MEMBER(Label, key));
    schema.Field(VELDRA_MEMBER(Label, table));
    schema.Field(VELDRA_MEMBER(Label, size));
    schema.Field(VELDRA_MEMBER(Label, minSize));
    schema.Field(VELDRA_MEMBER(Label, bold));
    schema.Field(VELDRA_MEMBER(Label, wrap));
    schema.Field(VELDRA_MEMBER(Label, tags));
    schema.Field(VELDRA_MEMBER(Label, align));
    schema.Field(VELDRA_MEMBER(Label, outline));
}

void Label::OnEnable() {
    Graphic::OnEnable();
    Listen(Engine::Get<Localization>().OnSelectedLocaleChanged, this, &Label::Relabel);
    // The locale may have changed while the label was not listening.
    Relabel();
}

void Label::Check(ContentCheck& check) const {
    const std::string fault = key.empty() ? "" : CheckStringKey(check.GetContent(), table, key);
    if (!fault.empty()) check.Error(*this, "key", fault);
}

void Label::SetText(std::string_view value) {
    // Without this, the next change of locale would replace the given text.
    key.clear();
    Show(value);
}

void Label::SetKey(std::string_view tableName, std::string_view stringKey) {
    table = tableName;
    key = stringKey;
    Relabel();
}

void Label::Relabel() {
    if (!key.empty()) Show(Localize(table, key));
}

void Label::Show(std::string_view value) {
    // An unchanged text keeps its measures and causes no new layout.
    if (text == value) return;
    text = value;
    measures = {};
    Invalidate(UiChange::Layout);
}

TextLayout& Label::Parsed() {
    if (!measures.parsed) {
        layout.Parse(text, bold ? FontWeight::Bold : FontWeight::Regular, tags, Engine::Get<UiSystem>().Typeface());
        measures.parsed = true;
    }
    return layout;
}

int Label::CharacterCount() { return static_cast<int>(Parsed().Characters().size()); }

void Label::WrapAt(float fontSize, float width) {
    // The layout measures in shares of the font size: a width of 100 at size 20 becomes 5.025 with
    // the slack.
    Parsed().Wrap(wrap ? (width + Slack) / fontSize : Unlimited);
    // The lines no longer belong to the box that was fitted last, so FitInto must not trust them.
    measures.fittedBox.reset();
}

float Label::PreferredSize(int axis, float width) {
    if (axis == 0) {
        if (!measures.naturalWidth) {
            // Without a limit only line feeds end a line, so this is the widest line at full size.
            WrapAt(size, Unlimited);
            measures.naturalWidth = layout.Size().x * size;
        }
        return *measures.naturalWidth;
    }
    if (!measures.wrapped || measures.wrapped->x != width) {
        // The height is unlimited here, so the text shrinks only because of its width. The result
        // is never lower than one line at full size.
        FitInto({width, Unlimited});
        measures.wrapped = Vec2(width, std::max(layout.Size().y * measures.fittedSize, Fonts::LineHeight * size));
    }
    return measures.wrapped->y;
}

void Label::FitInto(Vec2 box) {
    if (measures.fittedBox == box) return;
    // Sizes fall by one until the text fits without splitting a word. With a size of 20 and a
    // minimum of 18, it tries 20, 19 and 18 and keeps the last even if that does not fit.
    for (measures.fittedSize = size;; measures.fittedSize -= 1) {
        WrapAt(measures.fittedSize, box.x);
        const Vec2 excess = layout.Size() * measures.fittedSize - box;
        measures.overflows = !text.empty() && std::max(excess.x, excess.y) > Slack;
        const bool fits = !measures.overflows && !layout.SplitsWord();
        if (fits || measures.fittedSize - 1 < std::max(minSize, 1.0f)) break;
    }
    // Set after the loop, because every WrapAt in it clears the box.
    measures.fittedBox = box;
}

float Label::FittedSize() {
    FitInto(Rectangle().Size());
    return measures.fittedSize;
}

bool Label::Overflows() {
    FitInto(Rectangle().Size());
    return measures.overflows;
}

void Label::Paint(const Painter& painter) {
    if (text.empty() || Alpha() <= 0) return;
    FitInto(painter.rect.Size());
    // All outlines come before the letters, so that none covers a neighbouring letter.
    if (outline.a > 0) PaintGlyphs(painter, true);
    PaintGlyphs(painter, false);
}

void Label::PaintGlyphs(const Painter& painter, bool outlines) {
    Fonts& fonts = Engine::Get<UiSystem>().Typeface();
    const float fontSize = measures.fittedSize;
    const int pixelSize = std::max(RoundToInt(fontSize * painter.pixelsPerUnit), 1);
    const float unitsPerPixel = 1 / painter.pixelsPerUnit;
    const Vec2 alignment = AlignPoint(align);
    const Vec2 box = painter.rect.Size();
    // The free height is shared out by the alignment: a text 60 high in a box of 100 starts 20
    // below the top at 0.5.
    const float top = painter.rect.max.y - (box.y - layout.Size().y * fontSize) * (1 - alignment.y);
    float baseline = top - Fonts::Ascent * fontSize;
    for (const TextLayout::Line& line : layout.Lines()) {
        // Only the start of a line is snapped to the pixels; the pen then moves by exact advances,
        // so rounding does not add up.
        Vec2 pen = painter.Snap({painter.rect.min.x + (box.x - line.width * fontSize) * alignment.x, baseline});
        // The index runs through the whole text, so the limit carries on from line to line, and
        // hidden characters keep their place in the layout.
        for (size_t index = line.begin; index < line.end && std::cmp_less(index, maxVisibleCharacters); ++index) {
            const TextLayout::Character& character = layout.Characters()[index];
            if (character.code > U' ') {
                const AtlasRegion& glyph =
                    painter.atlas.Glyph(fonts, character.code, character.weight, pixelSize, outlines);
                const Vec2 corner = pen + glyph.offset * unitsPerPixel;
                const Color fade = Colors::White.WithAlpha(Alpha());
                // A tag's colour replaces the label's but still fades with its alpha.
                const Color ink = character.color ? *character.color * fade : GetColor();
                // The outline fades with the square of the alpha, so at 0.5 it keeps a quarter of
                // its opacity and shows less through the letters.
                painter.Quad({corner, corner + glyph.size * unitsPerPixel}, glyph,
                             outlines ? outline * fade * fade : ink);
            }
            pen.x += character.advance * fontSize;
        }
        baseline -= Fonts::LineHeight * fontSize;
    }
}

}  // namespace Veldra
