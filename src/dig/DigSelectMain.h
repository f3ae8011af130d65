// The main page of the hero-team selection as the cards show it: which hero stands on each
// of the four cards, whether the team is marked (four heroes of one type and dig skill, or a
// whole recipe team), the recipe id a start sends, whether the start button is enabled and
// whether it opens the pre-registration notice instead of the confirmation.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "domain/NewRecipe.h"

namespace Qel {

namespace Domain::Recipe {
class NewRecipeEntity;
}

class DigSelectMain {
public:
    static constexpr int kCardCount = 4;
    static constexpr int kSkillTextDefaultFontSize = 24;
    static constexpr int kSkillTextRecipeFontSize = 18;

    // What a card shows of its hero.
    struct Hero {
        int heroId = 0;
        std::string typeName;
        std::string digSkillName;  // "なし" for none
    };
    struct Card {
        bool isSet = false;
        int heroId = 0;
        std::string typeText;
        std::string skillText;       // the hero's dig skill name, empty when empty
        std::string shownSkillText;  // the skill label: the skill name or the recipe's text
        int skillFontSize = kSkillTextDefaultFontSize;
        bool isRainbow = false;
    };

    explicit DigSelectMain(const Domain::Recipe::NewRecipeEntity& recipes) : _recipes(recipes) {}

    // At each opening of a slot.
    void Initialize();
    // Fills or empties a card, then marks the team and picks the start button's target.
    void UpdateHeroData(const Hero* hero, int card);

    const Card& CardAt(int card) const { return _cards[card]; }
    int GetPlacedHeroCount() const;
    bool IsSetHeroListMax() const { return GetPlacedHeroCount() == kCardCount; }
    bool IsStartEnabled() const { return GetPlacedHeroCount() >= _requiredHeroCount; }
    void SetRequiredHeroCount(int count) { _requiredHeroCount = count; }
    // True when the team holds one to three of the pre-registration recipe's heroes.
    bool OpensPreRegisterNotice() const { return _opensPreRegisterNotice; }
    int RecipeId() const { return _recipeId; }
    int SendRecipeId() const { return _sendRecipeId; }
    int HeroIndex() const { return _heroIndex; }
    void SetHeroIndex(int card) { _heroIndex = card; }

    bool CheckTypeMatching() const;
    bool CheckNewRecipeMatching();
    // The distinct hero ids of the cards that belong to the recipe.
    int GetRecipeExistedHeroNum(const Domain::Recipe::NewRecipe& recipe) const;

private:
    void SetRainbow();
    void ChangeCheckDialogWithPreRegisterRecipeHero();

    const Domain::Recipe::NewRecipeEntity& _recipes;
    std::array<Card, kCardCount> _cards{};
    int _heroIndex = -1;
    int _requiredHeroCount = 1;
    int _recipeId = 0;
    int _sendRecipeId = 0;
    bool _opensPreRegisterNotice = false;
};

}  // namespace Qel
