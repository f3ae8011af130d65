/*
 * Finds recipes for an id, a key hero or a whole team, preferring the discovered recipe with its
 * reported captures over the bare master row. Results are copies, so they stay valid when the list
 * changes.
 */
#include "domain/NewRecipeEntity.h"

#include <algorithm>

namespace Qel::Domain::Recipe {

std::optional<NewRecipe> NewRecipeEntity::GetMasterNewRecipe(int recipeId) const {
    if (const NewRecipe* known = _newRecipes.Find(recipeId)) return *known;
    const auto* table = _masterCsvNewRecipe.Get();
    const auto* row = table ? table->Find(recipeId) : nullptr;
    if (!row) return std::nullopt;
    // Share passes on ownership of the table, which keeps row valid inside the returned recipe.
    return NewRecipe(_masterCsvNewRecipe.Share(), row);
}

std::optional<NewRecipe> NewRecipeEntity::GetMasterNewRecipeByKeyHero(int heroId) const {
    if (const NewRecipe* known = _newRecipes.FindByKeyHero(heroId)) return *known;
    const auto* table = _masterCsvNewRecipe.Get();
    const auto* row = table ? table->FindsByKeyHero(heroId) : nullptr;
    if (!row) return std::nullopt;
    return NewRecipe(_masterCsvNewRecipe.Share(), row);
}

// Team order decides: the first hero who is some recipe's key hero wins, and later ones are not
// tried.
std::optional<NewRecipe> NewRecipeEntity::FindRecipeOfTeam(const std::vector<int>& heroIds) const {
    for (int id : heroIds)
        if (id != 0)
            if (auto recipe = GetMasterNewRecipeByKeyHero(id)) return recipe;
    return std::nullopt;
}

// Needs at least two different heroes, all in the recipe; empty places are skipped. For recipe 7
// with key hero 10 and partner 11, {11, 0, 10} gives 7 if 11 is no key hero, while {10, 0}, {10,
// 10} and {10, 20} give 0.
int NewRecipeEntity::GetMatchedRecipeId(const std::vector<int>& heroIds) const {
    const std::optional<NewRecipe> recipe = FindRecipeOfTeam(heroIds);
    if (!recipe) return 0;
    std::vector<int> heroes;
    for (int id : heroIds) {
        if (id == 0) continue;
        if (!recipe->IsRecipeExistHeroId(id)) return 0;
        if (std::find(heroes.begin(), heroes.end(), id) != heroes.end()) return 0;
        heroes.push_back(id);
    }
    return heroes.size() >= 2 ? recipe->RecipeId() : 0;
}

bool NewRecipeEntity::IsPreRegisterRecipeHero(int heroId) const {
    const auto recipe = GetPreRegisterRecipe();
    return recipe && recipe->IsRecipeExistHeroId(heroId);
}

}  // namespace Qel::Domain::Recipe
