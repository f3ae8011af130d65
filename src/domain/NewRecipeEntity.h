// The recipe entity: the recipes the player has unlocked, over the recipe table. This unit
// holds the creation state the domain holder relies on; the list arrives with the recipes.
#pragma once

#include "domain/MasterTableRef.h"

namespace Qel::Domain::Recipe {

class NewRecipeEntity {
public:
    bool HoldsMasterTable() const { return _masterCsvNewRecipe.IsHeld(); }

private:
    QEL_MASTER_TABLE_REF(MasterCsvNewRecipe) _masterCsvNewRecipe;
};

}  // namespace Qel::Domain::Recipe
