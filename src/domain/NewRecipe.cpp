/*
 * Joins a recipe's master row with what the server reported of it, and keeps the discovered
 * recipes in a list. Reports enter through UpdateNewRecipe, which refreshes the entry with the
 * same id or appends a new one. The Find methods return pointers into the list's vector, so they
 * must not be kept across an update that may append.
 */
#include "domain/NewRecipe.h"

#include <algorithm>

#include "core/assets/PuzzleTextResource.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Recipe {

// The row is a plain pointer into the table, so _table must be set first and held as long as
// _master is used.
NewRecipe::NewRecipe(const NewRecipeReport& response)
    : _table(Data::Master::Csv::MasterCsvManager::Instance().MasterCsvNewRecipe()),
      _master(_table ? _table->Find(response.recipeId) : nullptr),
      _recipeId(response.recipeId) {
    SetNewRecipe(response);
}

// Replaces the captured heroes instead of adding to them. The id is not compared, so the caller
// must pass a report of this same recipe.
void NewRecipe::SetNewRecipe(const NewRecipeReport& response) {
    _capturedHeroIDList = response.heroIds;
    _isRecipeSucceeded = response.isSuccess;
}

bool NewRecipe::IsCapturedHero(int heroId) const {
    return std::find(_capturedHeroIDList.begin(), _capturedHeroIDList.end(), heroId) !=
           _capturedHeroIDList.end();
}

bool NewRecipe::IsRecipeExistHeroId(int heroId) const {
    if (!_master || heroId == 0) return false;
    return heroId == KeyHeroId() || heroId == HeroId1() || heroId == HeroId2() ||
           heroId == HeroId3();
}

float NewRecipe::GetSuccessRate(int heroNum) const {
    switch (heroNum) {
        case 1:
            return SuccessRate1();
        case 2:
            return SuccessRate2();
        case 3:
            return SuccessRate3();
        case 4:
            return SuccessRate4();
        default:
            return 0.f;
    }
}

std::string NewRecipe::GetSuccessRateText(int heroNum) const {
    const float rate = GetSuccessRate(heroNum);
    // The limits belong to the better caption: 40 gives 1344 and 80 gives 1343. A hero count
    // outside 1 to 4 has rate 0 and gets 1345.
    const int id = rate < 40.f ? 1345 : (rate < 80.f ? 1344 : 1343);
    const PuzzleTextResource* texts = PuzzleTextResource::Instance();
    return texts ? texts->Get(id) : std::string();
}

void NewRecipeList::UpdateNewRecipe(const NewRecipeReport& response) {
    if (NewRecipe* known = FindMutable(response.recipeId))
        known->SetNewRecipe(response);
    else
        SetNewRecipe(response);
}

void NewRecipeList::UpdateNewRecipes(const std::vector<NewRecipeReport>& responses) {
    for (const auto& r : responses) UpdateNewRecipe(r);
}

// Appends without looking for the id; UpdateNewRecipe is the way in that avoids duplicates.
void NewRecipeList::SetNewRecipe(const NewRecipeReport& response) {
    _newRecipes.emplace_back(response);
}

NewRecipe* NewRecipeList::FindMutable(int recipeId) {
    for (auto& r : _newRecipes) {
        if (r.RecipeId() == recipeId) return &r;
    }
    return nullptr;
}

const NewRecipe* NewRecipeList::Find(int recipeId) const {
    // The cast only reuses the search, which changes nothing.
    return const_cast<NewRecipeList*>(this)->FindMutable(recipeId);
}

const NewRecipe* NewRecipeList::FindByIndex(int index) const {
    return index >= 0 && index < GetNewRecipeNum() ? &_newRecipes[static_cast<size_t>(index)]
                                                   : nullptr;
}

const NewRecipe* NewRecipeList::FindByKeyHero(int heroId) const {
    for (const auto& r : _newRecipes) {
        if (r.IsKeyHero(heroId)) return &r;
    }
    return nullptr;
}

}  // namespace Qel::Domain::Recipe
