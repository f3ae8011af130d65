#include "domain/NewRecipeEntity.h"

namespace Qel::Domain::Recipe {

std::optional<NewRecipe> NewRecipeEntity::GetMasterNewRecipe(int recipeId) const {
    if (const NewRecipe* known = _newRecipes.Find(recipeId)) return *known;
    const auto* table = _masterCsvNewRecipe.Get();
    const auto* row = table ? table->Find(recipeId) : nullptr;
    if (!row) return std::nullopt;
    return NewRecipe(_masterCsvNewRecipe.Share(), row);
}

std::optional<NewRecipe> NewRecipeEntity::GetMasterNewRecipeByKeyHero(int heroId) const {
    if (const NewRecipe* known = _newRecipes.FindByKeyHero(heroId)) return *known;
    const auto* table = _masterCsvNewRecipe.Get();
    const auto* row = table ? table->FindsByKeyHero(heroId) : nullptr;
    if (!row) return std::nullopt;
    return NewRecipe(_masterCsvNewRecipe.Share(), row);
}

bool NewRecipeEntity::IsPreRegisterRecipeHero(int heroId) const {
    const auto recipe = GetPreRegisterRecipe();
    return recipe && recipe->IsRecipeExistHeroId(heroId);
}

}  // namespace Qel::Domain::Recipe
