#pragma once

#include "platform/storage/saver.h"

namespace Veldra {

class Inventory;

/// Keeps an inventory's items, with their own attribute values, in the saved game.
class InventorySaver : public Saver {
public:
    static void Describe(Schema<InventorySaver>& schema);

    std::string RecordData() override;
    void ApplyData(const std::string& text) override;
    bool Reads(const std::string& text) const override;

private:
    Ref<Inventory> inventory;
};

}  // namespace Veldra
