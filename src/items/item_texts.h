#pragma once

#include <string>

namespace Veldra {

class ItemDefinition;

/// In the selected language; the definition's own name for an item without the attribute "LocName".
const std::string& LocalizedItemName(const ItemDefinition& definition);

}  // namespace Veldra
