#pragma once

#include <span>
#include <string_view>

#include "framework/views/view_ids.h"

namespace Veldra::Views {

/// One row of the view table. Classes go by their registered names, so the table depends on no view's header.
struct ViewConfigData {
    ViewConfigID viewConfigID;
    ViewID viewID;
    std::string_view view;
    /// Empty for a view without a controller.
    std::string_view controller;
    LayerID layerID;
};

/// The fixed table of every way to show a view.
class ViewsMapper {
public:
    static std::span<const ViewConfigData> Datas();
    /// None for an id without a row.
    static const ViewConfigData* GetConfigData(ViewConfigID id);
};

}  // namespace Veldra::Views
