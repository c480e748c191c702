#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Veldra {

/// Makes exactly the first `count` rows active, cloning row 0 beside itself until there are enough.
template <class RowComponent>
void ShowClonedRows(std::vector<Ref<RowComponent>>& rows, size_t count) {
    while (!rows.empty() && rows.size() < count) {
        rows.push_back(&Instantiate(*rows.front(), rows.front()->Owner().Parent()));
    }
    for (size_t index = 0; index < rows.size(); ++index) rows[index]->Owner().SetActive(index < count);
}

}  // namespace Veldra
