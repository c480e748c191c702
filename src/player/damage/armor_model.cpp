/*
 * Registers the armour rule as a model; the header does the arithmetic.
 */
#include "player/damage/armor_model.h"

namespace Veldra::Models {

VELDRA_MODEL(ArmorModel, armorModel);

}  // namespace Veldra::Models
