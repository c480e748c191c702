#pragma once

#include <optional>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace Veldra {

/// The side from which a partly filled shape grows; the radial ones start at the top.
enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

/// How a sprite meets a rectangle of other proportions.
enum class SpriteFit { Contain, Cover, Stretch };

/// A tinted sprite or, without one, a box with rounded corners and a border. Either can be partly filled.
class Image : public Graphic {
public:
    static void Describe(Schema<Image>& schema);

    const Sprite* GetSprite() const { return sprite; }
    /// An image that is given no sprite shows nothing, rather than a box.
    void SetSprite(const Sprite* value);
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { Change(fillAmount, std::isnan(amount) ? 0 : Clamp01(amount)); }

    void Paint(const Painter& painter) override;

private:
    void PaintWhole(const Painter& painter) const;
    void PaintSprite(const Painter& painter) const;
    void PaintBox(const Painter& painter) const;

    const Sprite* sprite = nullptr;
    bool spriteOnly = false;
    SpriteFit fit = SpriteFit::Contain;
    /// The width of a sprite's rim that is not stretched, in the picture's own units.
    float slice = 0;
    float radius = 0;
    float border = 0;
    Color borderColor;
    /// Multiplies the colour towards the bottom of a box.
    Color gradient;
    /// Blurs the edge of a box inwards, for shadows and glows.
    float softness = 0;
    FillFrom fillFrom = FillFrom::Left;
    float fillAmount = 1;
};

}  // namespace Veldra
