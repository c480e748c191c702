/*
 * Carries an inventory's record to and from the text of a saved game.
 */
#include "platform/inventory/inventory_saver.h"

#include "platform/inventory/inventory.h"

namespace Veldra {

VELDRA_TYPE(InventorySaver);

void InventorySaver::Describe(Schema<InventorySaver>& schema) {
    schema.Base<Saver>();
    schema.Link(VELDRA_MEMBER(InventorySaver, inventory)).Required();
}

std::string InventorySaver::RecordData() { return WriteRecord(inventory->Record()); }

void InventorySaver::ApplyData(const std::string& text) {
    // Text that does not parse leaves the inventory untouched; anything else replaces its saved
    // collections as a whole, through Restore.
    if (const auto record = Parse<InventoryRecord>(text)) inventory->Restore(*record);
}

bool InventorySaver::Reads(const std::string& text) const { return GivesFieldsOf<InventoryRecord>(text); }

}  // namespace Veldra
