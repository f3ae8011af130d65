// The recipe entity: the recipes the player has discovered, as the recipe book's answers
// reported them, and recipes of the master that the player has not discovered yet.
#pragma once

#include <optional>
#include <vector>

#include "domain/MasterTableRef.h"
#include "domain/NewRecipe.h"

namespace Qel::Domain::Recipe {

class NewRecipeEntity {
public:
    static constexpr int PreRegisterRecipeId = 24;

    const NewRecipeList& NewRecipes() const { return _newRecipes; }

    // From the answer's records; an absent array or record changes nothing.
    template <class Response>
    void UpdateNewRecipe(const Response* response) {
        if (response) _newRecipes.UpdateNewRecipe(NewRecipeReport::From(*response));
    }
    template <class Response>
    void UpdateNewRecipe(const Response& response) {
        _newRecipes.UpdateNewRecipe(NewRecipeReport::From(response));
    }
    template <class Response>
    void UpdateNewRecipes(const std::optional<std::vector<Response>>& responses) {
        if (responses) UpdateNewRecipes(*responses);
    }
    template <class Response>
    void UpdateNewRecipes(const std::vector<Response>& responses) {
        for (const Response& r : responses) UpdateNewRecipe(r);
    }

    // The discovered recipe, else a fresh one from the master (not added to the list),
    // else nothing. A fresh one is a copy: changes to it do not reach the list.
    std::optional<NewRecipe> GetMasterNewRecipe(int recipeId) const;
    std::optional<NewRecipe> GetMasterNewRecipeByKeyHero(int heroId) const;
    std::optional<NewRecipe> GetPreRegisterRecipe() const {
        return GetMasterNewRecipe(PreRegisterRecipeId);
    }
    bool IsPreRegisterRecipeHero(int heroId) const;
    // The recipe of the first hero that is a recipe's key hero (0 for empty places are
    // skipped), or nothing.
    std::optional<NewRecipe> FindRecipeOfTeam(const std::vector<int>& heroIds) const;
    // The id of the recipe the team forms, else 0: at least two heroes, the key hero among
    // them, every hero belonging to the recipe and none twice. Empty places (0) are no heroes.
    int GetMatchedRecipeId(const std::vector<int>& heroIds) const;

    bool HoldsMasterTable() const { return _masterCsvNewRecipe.IsHeld(); }

private:
    NewRecipeList _newRecipes;
    QEL_MASTER_TABLE_REF(MasterCsvNewRecipe) _masterCsvNewRecipe;
};

}  // namespace Qel::Domain::Recipe
