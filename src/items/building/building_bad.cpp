/*
 * Registers the sleepable piece's component and makes its restore rate required.
 */
#include "items/building/building_bad.h"

namespace Veldra {

VELDRA_TYPE(BuildingBad);

void BuildingBad::Describe(Schema<BuildingBad>& schema) {
    schema.Field(VELDRA_MEMBER(BuildingBad, healthRestoreRate)).Required();
}

}  // namespace Veldra
