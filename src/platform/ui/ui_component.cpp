/*
 * Finds anchor points for alignments, reads edge distances, and passes components' changes on to
 * UiSystem.
 */
#include "platform/ui/ui_component.h"

#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace Veldra {

Vec2 AlignPoint(Align align) {
    // The enum runs by rows from the top left: Right is 5, so column 2 and row 1 give (1, 0.5).
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) * 0.5f;
}

void Codec<Insets>::Read(Reader& reader, const Json& json, Insets& insets) {
    if (json.Items().size() == 4) {
        Vec4 edges;
        reader.Read(json, edges);
        insets = {{edges[0], edges[3]}, {edges[2], edges[1]}};
    } else {
        reader.Read(json, insets.leftBottom);
        insets.rightTop = insets.leftBottom;
    }
}

RectTransform& UiComponent::Rectangle() const { return RectTransform::Of(Owner()); }

void UiComponent::Invalidate(UiChange change) const {
    // Structure passes even from an inactive object, as a disabled component must still drop out
    // of the gathered tree.
    if (change == UiChange::Structure || Owner().ActiveInHierarchy()) Engine::Get<UiSystem>().Invalidate(change);
}

}  // namespace Veldra
