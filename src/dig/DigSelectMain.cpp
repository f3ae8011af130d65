/*
 * Keeps what the four cards show and derives the team's marks from it. UpdateHeroData changes one
 * card, then has the type match, the recipe match and the pre-registration check worked out again
 * from all four cards. The order inside that matters, because the recipe match overwrites the
 * label texts which the type match compares.
 */
#include "dig/DigSelectMain.h"

#include <algorithm>
#include <vector>

#include "domain/BoxEntryModel.h"
#include "domain/NewRecipeEntity.h"

namespace Qel {

void DigSelectMain::Initialize() {
    _cards.fill(Card{});
    _heroIndex = -1;
    _requiredHeroCount = 1;
    _recipeId = _sendRecipeId = 0;
    _opensPreRegisterNotice = false;
}

int DigSelectMain::GetPlacedHeroCount() const {
    return static_cast<int>(
        std::count_if(_cards.begin(), _cards.end(), [](const Card& c) { return c.isSet; }));
}

// A null hero empties the card, and a card number outside 0 to 3 is ignored.
void DigSelectMain::UpdateHeroData(const Hero* hero, int card) {
    if (card < 0 || card >= kCardCount) return;
    Card& c = _cards[card];
    c.isSet = hero != nullptr;
    if (hero) {
        c.heroId = hero->heroId;
        c.typeText = hero->typeName;
        c.skillText = c.shownSkillText = hero->digSkillName;
    } else {
        // The skill label keeps its text, hidden with the hero part.
        c.heroId = 0;
        c.typeText.clear();
        c.skillText.clear();
    }
    SetRainbow();
    ChangeCheckDialogWithPreRegisterRecipeHero();
}

bool DigSelectMain::CheckTypeMatching() const {
    const Card& first = _cards[0];
    if (first.shownSkillText == Domain::Box::BoxEntryModel::kNoSkillName) return false;
    for (int i = 1; i < kCardCount; ++i)
        if (_cards[i].typeText != first.typeText ||
            _cards[i].shownSkillText != first.shownSkillText)
            return false;
    return true;
}

// A hero standing on two cards counts once: with 5 and 9 in the recipe, the cards 5, 5, 9 give 2.
int DigSelectMain::GetRecipeExistedHeroNum(const Domain::Recipe::NewRecipe& recipe) const {
    std::vector<int> found;
    for (const Card& c : _cards)
        if (std::find(found.begin(), found.end(), c.heroId) == found.end() &&
            recipe.IsRecipeExistHeroId(c.heroId))
            found.push_back(c.heroId);
    return static_cast<int>(found.size());
}

bool DigSelectMain::CheckNewRecipeMatching() {
    const int hit = GetPlacedHeroCount();
    std::vector<int> ids;
    for (const Card& c : _cards) ids.push_back(c.heroId);
    const std::optional<Domain::Recipe::NewRecipe> recipe = _recipes.FindRecipeOfTeam(ids);
    if (!recipe) {
        _recipeId = _sendRecipeId = 0;
        return false;
    }
    // _recipeId is kept for the box's recipe frames even when GetMatchedRecipeId disagrees;
    // _sendRecipeId is set only when both name the same recipe, so a start sends no recipe that is
    // merely found.
    _recipeId = recipe->RecipeId();
    if (_recipes.GetMatchedRecipeId(ids) != _recipeId) {
        _sendRecipeId = 0;
        return false;
    }
    const std::string text = recipe->GetSuccessRateText(hit);
    for (Card& c : _cards) {
        c.shownSkillText = text;
        c.skillFontSize = kSkillTextRecipeFontSize;
    }
    _sendRecipeId = _recipeId;
    return true;
}

void DigSelectMain::SetRainbow() {
    // Types first, so a previous match's recipe texts may still be compared.
    const bool typeMatch = CheckTypeMatching();
    const bool recipeMatch = CheckNewRecipeMatching();
    for (Card& c : _cards) {
        // Puts back the hero's own skill name and size after an earlier recipe match. It has to
        // come before the rainbow test, which reads the text finally shown.
        if (!recipeMatch) {
            c.shownSkillText = c.skillText;
            c.skillFontSize = kSkillTextDefaultFontSize;
        }
        c.isRainbow = (typeMatch || recipeMatch) &&
                      c.shownSkillText != Domain::Box::BoxEntryModel::kNoSkillName;
    }
}

void DigSelectMain::ChangeCheckDialogWithPreRegisterRecipeHero() {
    const std::optional<Domain::Recipe::NewRecipe> recipe = _recipes.GetPreRegisterRecipe();
    const int n = recipe ? GetRecipeExistedHeroNum(*recipe) : 0;
    // With all four heroes the recipe is complete and the normal confirmation opens; with none the
    // notice does not concern the team.
    _opensPreRegisterNotice = n >= 1 && n <= 3;
}

}  // namespace Qel
