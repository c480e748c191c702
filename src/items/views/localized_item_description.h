#pragma once

#include "platform/inventory/views/item_description.h"

namespace Veldra::Views {

/// The description panel, in the selected language.
class LocalizedItemDescription : public ItemDescription {
public:
    static void Describe(Schema<LocalizedItemDescription>& schema);

    /// Raised after every fill.
    Event<> OnSetValueEvent;

private:
    void OnSetValue() override;

    std::string m_locNameAttributeName = "LocName";
    std::string m_localizationTableName = "Items Table";
};

}  // namespace Veldra::Views
