/*
 * Draws the recipe book from the recipe entity and answers the taps on its heroes. An answer from
 * the server first updates the entity, then the panel walks the entity's recipes and draws one
 * card for each, reusing the card that already carries the same recipe id. A card fills its hero
 * cells, and a cell's tap goes back through the panel to the one detail window they all share.
 * Between draws, cards and cells keep recipe ids and not pointers, since the entity's list may
 * move its recipes. Initialize has to run before the first tap, as it ties the detail window to
 * the panel.
 */
#include "monster_room/books/RecipeBookPanel.h"

#include <fmt/format.h>

#include "api/ApiController.h"
#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "ui/CellList.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel::Room {

namespace {
using Domain::Core::GlobalData;

// A null root, a missing child and a missing component all give null, so a layout may lack a part;
// the code that uses the part checks for it.
template <class T>
T* RecipeAt(eng::GameObject* root, const char* path) {
    eng::GameObject* o = root ? root->Find(path) : nullptr;
    return o ? o->GetComponent<T>() : nullptr;
}

void SetRecipeText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}

// Calls SetActive only on a real change, so drawing a card again doesn't switch its parts
// needlessly.
void ShowRecipePart(eng::GameObject* o, bool shown) {
    if (o && o->ActiveSelf() != shown) o->SetActive(shown);
}

void TintCaptured(const eng::Ref<eng::ui::TextureWidget>& texture, bool captured) {
    if (eng::ui::TextureWidget* t = texture.Get())
        t->SetColor(captured ? eng::Color::White() : eng::Color::Black());
}

// A null recipe counts as not captured, so a hero whose recipe can't be found is drawn black.
bool Captured(const NewRecipe* recipe, int heroId) {
    return recipe && recipe->IsCapturedHero(heroId);
}
}  // namespace

// --- RecipeHero ---

RecipeHero::RecipeHero(eng::GameObject* obj) : obj_(obj) {
    _heroTexture = RecipeAt<eng::ui::TextureWidget>(obj, "Image");
    // The button sits on the cell itself, not on a child.
    if (obj) _heroButton = obj->GetComponent<eng::ui::Button>();
}

void RecipeHero::Initialize(RecipeBookPanel* panel, int heroId, const NewRecipe* newRecipe) {
    SetActive(true);
    _recipeBookPanel = panel;
    _heroId = heroId;
    // Kept as an id and looked up again at each use. Without a recipe it is 0.
    _recipeId = newRecipe ? newRecipe->RecipeId() : 0;
    if (eng::ui::Button* b = _heroButton.Get()) {
        // A card is drawn again on later visits. Without the clear, each draw would add one more
        // handler, and after three visits a single tap would run three times.
        b->onClick.Clear();
        b->onClick.Add([this] { OnClickHeroButton(); });
    }
    SetHero();
}

void RecipeHero::SetActive(bool isActive) {
    ShowRecipePart(obj_.Get(), isActive);
}

void RecipeHero::SetHero() {
    if (!_recipeBookPanel) return;
    // The picture loads for a hero not captured too; the tint alone hides it.
    _recipeBookPanel->LoadHeroImageTextureAsync(_heroId, _heroTexture.Get(), false);
    TintCaptured(_heroTexture, Captured(RecipeBookPanel::FindRecipe(_recipeId), _heroId));
}

void RecipeHero::OnClickHeroButton() {
    // The recipe is looked up at the tap, so the window shows the capture state of that moment and
    // not that of the last draw.
    if (_recipeBookPanel)
        _recipeBookPanel->CallbackShowHeroDetail(_heroId, RecipeBookPanel::FindRecipe(_recipeId));
}

// --- MaouRoomRecipeObject ---

MaouRoomRecipeObject::MaouRoomRecipeObject(eng::GameObject* obj) : obj_(obj) {
    _monsterTexture = RecipeAt<eng::ui::TextureWidget>(obj, "Monster");
    _monsterNoneLabel = obj ? obj->Find("MonsterNone") : nullptr;
    _titleLabel = RecipeAt<eng::ui::Label>(obj, "Title");
    _recipeIdLabel = RecipeAt<eng::ui::Label>(obj, "RecipeId");
    // Room for all the cells up front. The click handlers capture a cell's address, so this vector
    // must not grow or shrink once Initialize has run.
    _recipeHeros.reserve(kHeroCells);
    // Looks for Heroes/Hero0 to Heroes/Hero3. A missing one still gets a cell around null, which
    // keeps the indexes in step with the heroes.
    for (int i = 0; i < kHeroCells; ++i)
        _recipeHeros.emplace_back(obj ? obj->Find(fmt::format("Heroes/Hero{}", i)) : nullptr);
}

// Draws the whole card, or hides it when there is no recipe.
void MaouRoomRecipeObject::Initialize(RecipeBookPanel* panel, const NewRecipe* newRecipe) {
    if (!newRecipe) {
        ShowRecipePart(obj_.Get(), false);
        return;
    }
    _recipeBookPanel = panel;
    // SetMonster and SetHeros read the recipe through this pointer without a check, so they may
    // run only between here and the reset below. It is dropped afterwards because the entity's
    // list can move the recipe.
    _newRecipe = newRecipe;
    recipeId_ = newRecipe->RecipeId();
    SetMonster();
    SetHeros();
    _newRecipe = nullptr;
}

void MaouRoomRecipeObject::SetMonster() {
    std::string name = "???";
    const bool succeeded = _newRecipe->IsRecipeSucceeded();
    ShowRecipePart(_monsterTexture.Get() ? &_monsterTexture->Owner() : nullptr, succeeded);
    ShowRecipePart(_monsterNoneLabel.Get(), !succeeded);
    if (succeeded) {
        if (_recipeBookPanel)
            _recipeBookPanel->LoadMonsterImageTextureAsync(_newRecipe->MonsterId(),
                                                           _monsterTexture.Get(), false);
        if (const auto* monsters = GlobalData::Instance().MonsterEntity())
            name = monsters->GetMonsterName(_newRecipe->MonsterId());
    }
    SetTitle(name);
    SetRecipeId(_newRecipe->RecipeId());
}

// Cell 0 holds the key hero; the other three follow in the recipe's order.
void MaouRoomRecipeObject::SetHeros() {
    SetHero(_newRecipe->KeyHeroId(), 0);
    SetHero(_newRecipe->HeroId1(), 1);
    SetHero(_newRecipe->HeroId2(), 2);
    SetHero(_newRecipe->HeroId3(), 3);
}

void MaouRoomRecipeObject::SetHero(int heroId, int index) {
    if (index < 0 || index >= static_cast<int>(_recipeHeros.size())) return;
    RecipeHero& cell = _recipeHeros[static_cast<size_t>(index)];
    // An id below 1 marks an empty slot. A recipe with a key hero, two more heroes and 0 as the
    // last id shows cells 0 to 2 and hides cell 3, which Initialize shows again if a later draw
    // has a hero for it.
    if (heroId < 1)
        cell.SetActive(false);
    else
        cell.Initialize(_recipeBookPanel, heroId, _newRecipe);
}

void MaouRoomRecipeObject::SetTitle(const std::string& monsterName) {
    SetRecipeText(_titleLabel, monsterName + "のレシピ");
}

void MaouRoomRecipeObject::SetRecipeId(int recipeId) {
    // Pads to at least three digits: 7 gives No.007, and 1234 stays No.1234.
    SetRecipeText(_recipeIdLabel, fmt::format("No.{:03d}", recipeId));
}

// --- RecipeHeroDetail ---

RecipeHeroDetail::RecipeHeroDetail(eng::GameObject* obj) : obj_(obj) {
    _heroTexture = RecipeAt<eng::ui::TextureWidget>(obj, "Window/Hero");
    _nameLabel = RecipeAt<eng::ui::Label>(obj, "Window/Name");
    _rankLabel = RecipeAt<eng::ui::Label>(obj, "Window/Rank");
    _levelLabel = RecipeAt<eng::ui::Label>(obj, "Window/Level");
    _jobLabel = RecipeAt<eng::ui::Label>(obj, "Window/Job");
    _habitatLabel = RecipeAt<eng::ui::Label>(obj, "Window/Habitat");
    _maskButton = RecipeAt<eng::ui::Button>(obj, "Mask");
}

// Ties the window to the panel it loads pictures through, and makes a tap on the mask close it.
void RecipeHeroDetail::Initialize(RecipeBookPanel* panel) {
    _recipeBookPanel = panel;
    if (eng::ui::Button* mask = _maskButton.Get()) {
        mask->onClick.Clear();
        mask->onClick.Add([this] { OnClickHeroDetailCallback(); });
        // The mask darkens the room behind the window; a press must not change it.
        mask->tint = false;
    }
}

// Fills every label on each call, because one window serves all the heroes and would otherwise
// keep text of the hero shown before.
void RecipeHeroDetail::SetHeroDetail(int heroId, const NewRecipe* newRecipe) {
    if (_recipeBookPanel)
        _recipeBookPanel->LoadHeroImageTextureAsync(heroId, _heroTexture.Get(), false);
    const auto* heroes = GlobalData::Instance().HeroEntity();
    const bool captured = Captured(newRecipe, heroId);
    TintCaptured(_heroTexture, captured);
    // The real texts need both a captured hero and the hero entity; otherwise the question marks
    // stand in.
    if (captured && heroes) {
        SetRecipeText(_nameLabel, heroes->GetName(heroId));
        SetRecipeText(_rankLabel, heroes->GetHeroRarityTypeStr(heroId));
        SetRecipeText(_levelLabel, std::to_string(heroes->GetLv(heroId)));
        SetRecipeText(_jobLabel, heroes->GetJobText(heroId));
    } else {
        SetRecipeText(_nameLabel, "???");
        SetRecipeText(_rankLabel, "?");
        SetRecipeText(_levelLabel, "?");
        SetRecipeText(_jobLabel, "??");
    }
    // Even a hero not captured tells where it can be met.
    SetRecipeText(_habitatLabel,
                  (heroes ? heroes->GetEncounterPlaceName(heroId) : std::string()) + "のようだ");
}

void RecipeHeroDetail::OnClickHeroDetailCallback() {
    if (IsShown()) SetShown(false);
}

void RecipeHeroDetail::SetShown(bool shown) {
    ShowRecipePart(obj_.Get(), shown);
}

// False also when the layout has no window. It reads the window's own active state, not that of
// its parents.
bool RecipeHeroDetail::IsShown() const {
    return obj_.Get() && obj_->ActiveSelf();
}

// --- RecipeBookPanel ---

RecipeBookPanel::RecipeBookPanel(eng::GameObject* baseObj, std::function<bool()> liveness)
    : liveness_(std::move(liveness)) {
    _cardParent = baseObj;
    if (eng::GameObject* list = baseObj ? baseObj->Find("ItemListPanel") : nullptr) {
        _scrollView = list->GetComponent<eng::ui::ScrollView>();
        _itemListGrid = list->Find("Grid");
    }
    _nonRecipe = baseObj ? baseObj->Find("NonRecipe") : nullptr;
    // Made even when the layout lacks the window, so the panel can call it without a check.
    _recipeHeroDetail =
        std::make_unique<RecipeHeroDetail>(baseObj ? baseObj->Find("RecipeHeroDetail") : nullptr);
}

RecipeBookPanel::~RecipeBookPanel() = default;

// The pointer is good only until the entity's recipes next change; keep the id and call this again
// instead of storing it.
const NewRecipe* RecipeBookPanel::FindRecipe(int recipeId) {
    const auto* entity = GlobalData::Instance().NewRecipeEntity();
    return entity ? entity->NewRecipes().Find(recipeId) : nullptr;
}

// The one place that clears the mark set by CallbackShowHeroDetail.
void RecipeBookPanel::Initialize() {
    _recipeHeroDetail->Initialize(this);
    _recipeHeroDetail->SetShown(false);
    ShowRecipePart(_nonRecipe.Get(), false);
    _isShowNotCapturedHeroDetail = false;
}

void RecipeBookPanel::CollectionNewRecipeDataDownload() {
    // Cleared before the send, so the loading phase waits for this answer and doesn't pass on an
    // earlier one.
    answered_ = false;
    API::Controller::ApiController::Send<API::Controller::ApiKind::No::CollectionNewRecipeData>(
        [this, live = liveness_](Answer& answer) {
            // The check is a copy held by the callback, asked before the panel is touched, since
            // the panel may be gone by then. An empty check counts as alive.
            if (!live || live()) EndApiCollectionNewRecipeData(&answer);
        });
}

void RecipeBookPanel::EndApiCollectionNewRecipeData(const Answer* answer) {
    // Without an answer the mark stays false, and the loading phase goes on waiting.
    if (!answer) return;
    // The entity has to take the new recipes first, because the cards are drawn from it and not
    // from the answer.
    if (auto* entity = GlobalData::Instance().NewRecipeEntity())
        entity->UpdateNewRecipes(answer->newRecipes);
    InitNewRecipeBookPanel(true);
    // Set last, so whoever polls it finds the cards already drawn.
    answered_ = true;
}

bool RecipeBookPanel::IsExistRecipeObject(int recipeId) const {
    for (const auto& card : _recipeObjects)
        if (card->RecipeID() == recipeId) return true;
    return false;
}

// Draws the known recipes and makes cards only for those that have none. Cards are never removed
// here. With 5 recipes known and 3 cards from the last visit, 3 are drawn again and 2 are made.
void RecipeBookPanel::InitNewRecipeBookPanel(bool loading) {
    const auto* entity = GlobalData::Instance().NewRecipeEntity();
    const int count = entity ? entity->NewRecipes().GetNewRecipeNum() : 0;
    for (int i = 0; i < count; ++i) {
        const NewRecipe* recipe = entity->NewRecipes().FindByIndex(i);
        if (!recipe) continue;
        // A card already shown is drawn again, so a recipe succeeded or a hero captured since
        // the last visit shows.
        MaouRoomRecipeObject* card = nullptr;
        for (const auto& c : _recipeObjects)
            if (c->RecipeID() == recipe->RecipeId()) card = c.get();
        if (!card) {
            // Kept by recipe, not by place, so a visit makes only the recipes new since the
            // last; named by recipe id, so a card is found by the recipe it shows.
            eng::GameObject* obj = ui::MakeCell(kCardTemplate, _itemListGrid.Get(),
                                                fmt::format("{:03d}", recipe->RecipeId()));
            // Ends the loop, as the cards that follow would come from the same template and grid.
            if (!obj) break;
            _recipeObjects.push_back(std::make_unique<MaouRoomRecipeObject>(obj));
            card = _recipeObjects.back().get();
        }
        card->Initialize(this, recipe);
    }
    if (eng::ui::ScrollView* view = _scrollView.Get()) view->ResetPosition();
    // New cards get their place in the grid only now, after the loop has added them all.
    if (eng::GameObject* grid = _itemListGrid.Get())
        if (auto* g = grid->GetComponent<eng::ui::Grid>()) g->Reposition();
    // Goes by the number of known recipes, so a missing entity also shows the part for an empty
    // book.
    ShowRecipePart(_nonRecipe.Get(), count == 0);
    // The answer's path passes true and so leaves the wait icon up.
    if (!loading) Screen::HideWaitIcon();
}

// Always reports done, so the screen's update phase goes on in its first run. The elapsed time
// isn't used.
bool RecipeBookPanel::UpdateNewRecipeBookPanel(float) {
    Screen::UpdateWaitIcon();
    return true;
}

// Cells and the detail window load through the panel's one loader. Without a texture widget
// nothing is loaded.
void RecipeBookPanel::LoadHeroImageTextureAsync(int heroId, eng::ui::TextureWidget* texture,
                                                bool isResetScale) {
    if (texture) _localLoadTexture.LoadHeroTextureAsync(heroId, texture, isResetScale, nullptr);
}

void RecipeBookPanel::LoadMonsterImageTextureAsync(int monsterId, eng::ui::TextureWidget* texture,
                                                   bool isResetScale) {
    if (texture)
        _localLoadTexture.LoadMonsterTextureAsync(monsterId, texture, isResetScale, nullptr);
}

// The recipe may be null, which shows the hero as not captured. The pointer is used only during
// this call.
void RecipeBookPanel::CallbackShowHeroDetail(int heroId, const NewRecipe* newRecipe) {
    _recipeHeroDetail->SetShown(true);
    _recipeHeroDetail->SetHeroDetail(heroId, newRecipe);
    const TutorialManager* tutorial = TutorialManager::Instance();
    // Marks, for the lesson that asks, that a hero not captured was opened before the main
    // tutorial ended. Closing the window doesn't clear it.
    if (tutorial && !tutorial->IsEndMainTutorial() && !Captured(newRecipe, heroId))
        _isShowNotCapturedHeroDetail = true;
}

}  // namespace Qel::Room
