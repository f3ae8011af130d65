// The recipe book: one card for each recipe the player has come to know, with the monster it
// makes once it has succeeded, its number, and the key hero with up to three more heroes, in
// colour when captured and black when not. A hero's tap opens a small detail window that,
// for a hero not captured, keeps everything but the place where it is met hidden.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "api/messages/BoxMessages.h"
#include "domain/NewRecipe.h"
#include "domain/images/LocalLoadTexture.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Button;
class Label;
class ScrollView;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel::Room {

class RecipeBookPanel;
using Domain::Recipe::NewRecipe;

class RecipeHero {
public:
    // obj: a hero cell with "Image" and its button on the cell itself.
    explicit RecipeHero(eng::GameObject* obj);
    void Initialize(RecipeBookPanel* panel, int heroId, const NewRecipe* newRecipe);
    void SetActive(bool isActive);
    void SetHero();
    void OnClickHeroButton();

    eng::GameObject* Object() const { return obj_.Get(); }
    eng::ui::TextureWidget* Texture() const { return _heroTexture.Get(); }
    eng::ui::Button* Button() const { return _heroButton.Get(); }
    int HeroId() const { return _heroId; }

private:
    eng::Ref<eng::GameObject> obj_;
    eng::Ref<eng::ui::TextureWidget> _heroTexture;
    eng::Ref<eng::ui::Button> _heroButton;
    int _heroId = 0;
    // The recipe by id: the entity's list may move its recipes as it grows.
    int _recipeId = 0;
    RecipeBookPanel* _recipeBookPanel = nullptr;
};

class MaouRoomRecipeObject {
public:
    static constexpr int kHeroCells = 4;
    // obj: one card made from the card template.
    explicit MaouRoomRecipeObject(eng::GameObject* obj);
    void Initialize(RecipeBookPanel* panel, const NewRecipe* newRecipe);
    void SetMonster();
    void SetHeros();
    void SetHero(int heroId, int index);
    void SetTitle(const std::string& monsterName);
    void SetRecipeId(int recipeId);
    int RecipeID() const { return recipeId_; }

    eng::GameObject* Object() const { return obj_.Get(); }
    eng::ui::TextureWidget* MonsterTexture() const { return _monsterTexture.Get(); }
    eng::GameObject* MonsterNoneLabel() const { return _monsterNoneLabel.Get(); }
    eng::ui::Label* TitleLabel() const { return _titleLabel.Get(); }
    eng::ui::Label* RecipeIdLabel() const { return _recipeIdLabel.Get(); }
    RecipeHero& Hero(int index) { return _recipeHeros[static_cast<size_t>(index)]; }

private:
    eng::Ref<eng::GameObject> obj_;
    eng::Ref<eng::ui::TextureWidget> _monsterTexture;
    eng::Ref<eng::GameObject> _monsterNoneLabel;
    eng::Ref<eng::ui::Label> _titleLabel, _recipeIdLabel;
    std::vector<RecipeHero> _recipeHeros;
    RecipeBookPanel* _recipeBookPanel = nullptr;
    const NewRecipe* _newRecipe = nullptr;  // only while it is drawn
    int recipeId_ = 0;
};

class RecipeHeroDetail {
public:
    // obj: the window, with "Mask" (its button) and "Window" holding the picture and labels.
    explicit RecipeHeroDetail(eng::GameObject* obj);
    void Initialize(RecipeBookPanel* panel);
    void SetHeroDetail(int heroId, const NewRecipe* newRecipe);
    void OnClickHeroDetailCallback();
    void SetShown(bool shown);
    bool IsShown() const;

    eng::ui::TextureWidget* Texture() const { return _heroTexture.Get(); }
    eng::ui::Label* Name() const { return _nameLabel.Get(); }
    eng::ui::Label* Rank() const { return _rankLabel.Get(); }
    eng::ui::Label* Level() const { return _levelLabel.Get(); }
    eng::ui::Label* Job() const { return _jobLabel.Get(); }
    eng::ui::Label* Habitat() const { return _habitatLabel.Get(); }
    eng::ui::Button* Mask() const { return _maskButton.Get(); }

private:
    eng::Ref<eng::GameObject> obj_;
    eng::Ref<eng::ui::TextureWidget> _heroTexture;
    eng::Ref<eng::ui::Label> _nameLabel, _rankLabel, _levelLabel, _jobLabel, _habitatLabel;
    eng::Ref<eng::ui::Button> _maskButton;
    RecipeBookPanel* _recipeBookPanel = nullptr;
};

class RecipeBookPanel {
public:
    using Answer = API::Response::Box::CollectionNewRecipeDataApiResponse;
    static constexpr const char* kCardTemplate = "Prefab/MaouRoom/MaouRoomRecipeObject";

    // baseObj: the panel's layout, with "ItemListPanel" ("Grid"), "NonRecipe" and
    // "RecipeHeroDetail". liveness: the callbacks of requests reach the panel only while it
    // answers true.
    RecipeBookPanel(eng::GameObject* baseObj, std::function<bool()> liveness);
    ~RecipeBookPanel();

    void Initialize();
    void CollectionNewRecipeDataDownload();
    void EndApiCollectionNewRecipeData(const Answer* answer);
    bool IsEndApiCollectionNewrecipeData() const { return answered_; }
    void InitNewRecipeBookPanel(bool loading);
    bool IsExistRecipeObject(int recipeId) const;
    bool UpdateNewRecipeBookPanel(float elapsedTime);
    void LoadHeroImageTextureAsync(int heroId, eng::ui::TextureWidget* texture, bool isResetScale);
    void LoadMonsterImageTextureAsync(int monsterId, eng::ui::TextureWidget* texture,
                                      bool isResetScale);
    void CallbackShowHeroDetail(int heroId, const NewRecipe* newRecipe);
    bool IsShowRecipeNotCapturedHeroDetail() const { return _isShowNotCapturedHeroDetail; }
    // The known recipe of that id in the recipe entity, null when none.
    static const NewRecipe* FindRecipe(int recipeId);

    int CardCount() const { return static_cast<int>(_recipeObjects.size()); }
    MaouRoomRecipeObject& Card(int i) { return *_recipeObjects[static_cast<size_t>(i)]; }
    eng::GameObject* NonRecipe() const { return _nonRecipe.Get(); }
    eng::GameObject* Grid() const { return _itemListGrid.Get(); }
    RecipeHeroDetail& Detail() { return *_recipeHeroDetail; }

private:
    eng::Ref<eng::GameObject> _cardParent, _itemListGrid, _nonRecipe;
    eng::Ref<eng::ui::ScrollView> _scrollView;
    std::unique_ptr<RecipeHeroDetail> _recipeHeroDetail;
    std::function<bool()> liveness_;
    bool answered_ = false;
    Domain::Core::LocalLoadTexture _localLoadTexture;
    std::vector<std::unique_ptr<MaouRoomRecipeObject>> _recipeObjects;
    bool _isShowNotCapturedHeroDetail = false;
};

}  // namespace Qel::Room
