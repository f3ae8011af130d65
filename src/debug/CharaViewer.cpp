/*
 * Runs a debug screen that shows the animations of one hero or monster side by side and steps
 * through the master tables. Update drives a state machine: after the fade-in, ChangeChara clears
 * the screen and starts the texture load, Change waits for the loader, and LoadHero or LoadMonster
 * fills the cells and hands over to Wait. From there a button leads back to ChangeChara, while a
 * menu choice leads to FadeOut and End. The mode and the position, counted from 1, decide which
 * character CurrentId names. The viewer owns the animation sheets; the cells only point at them.
 */
#include "debug/CharaViewer.h"

#ifdef QEL_DEBUG_TOOLS

#include <fmt/format.h>

#include "battle/heroes/DungeonHero.h"
#include "battle/heroes/HeroAnimTexture.h"
#include "core/assets/TextureLoadManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/StandaloneSceneStartupManager.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/HeroUtility.h"
#include "domain/MonsterAnimTexture.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterImageUtility.h"
#include "domain/images/HeroLoadTexture.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonsterAnimation.h"
#include "title_home/title/TitleScene.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleButton.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Debug {

namespace {
constexpr const char* kCharaCamera = "UI Root/Camera";
constexpr int kNormalRarity = 0;  // the roster's rarity for the viewed hero
// Names, texts and the Button values used as indices share one order. The first two buttons are
// named after the mode they are used in and labelled with the mode they lead to: "Monster" reads
// 勇者 and switches to heroes.
constexpr const char* kCharaButtonNames[] = {"Monster", "Hero",    "Left",    "Right",
                                             "Left10",  "Right10", "Left100", "Right100"};
constexpr const char* kCharaButtonTexts[] = {"勇者", "魔物", "-1",   "+1",
                                             "-10",  "+10",  "-100", "+100"};
// The position in the table is the animation number that LoadHero passes to ChangeData. A caption
// left out at the end would still compile but leave a null pointer, which must not reach SetName.
constexpr const char* kHeroCaptions[CharaViewer::kHeroAnimations] = {
    "待機",       "歩き（下）", "歩き（上）",   "歩き（横）", "攻撃（下）",
    "攻撃（横）", "攻撃（上）", "攻撃（特殊）", "死亡",       "勝利",
    "眠い",       "寝てる",     "起きる",       "立ち絵"};
constexpr const char* kMonsterCaptions[CharaViewer::kMonsterAnimations] = {
    "攻撃（縦）", "攻撃（横）", "死亡", "歩き（上）", "歩き（横）", "歩き（下）"};

Domain::Hero::HeroEntity* Heroes() {
    return Domain::Core::GlobalData::Instance().HeroEntity();
}
Domain::Monster::MonsterEntity* Monsters() {
    return Domain::Core::GlobalData::Instance().MonsterEntity();
}

// Plays the cell's sheet looping from the animation data's current area.
template <class Data>
void PlayCell(DebugCharaItem& cell, const Data& data) {
    // The getters describe the animation last selected with ChangeData, so the caller has to
    // select it before each call. That is how one data object can serve a whole row of cells.
    if (AnimationInfo* anim = cell.GetHeroAnim())
        anim->ChangeTexture(true, true, 0, data.GetTexCount(), data.GetAnimSpeed(),
                            data.GetTerritorySize(), data.GetHVNum(), true, cell.GetCharaSprite(),
                            data.GetStartPos().x, data.GetStartPos().y);
}
}  // namespace

// --- DebugCharaItem ---

void DebugCharaItem::Initialize() {
    // A missing child leaves its references null, and the setters below then skip that part.
    eng::GameObject* sprite = Owner().Find("Sprite");
    m_pCharaSpriteObj = eng::Ref<eng::GameObject>(sprite);
    m_pCharaSprite = sprite ? sprite->GetComponent<eng::ui::TextureWidget>() : nullptr;
    m_pHeroAnimInfo = sprite ? sprite->GetComponent<AnimationInfo>() : nullptr;
    eng::GameObject* name = Owner().Find("Name");
    m_pCharaName = name ? name->GetComponent<eng::ui::Label>() : nullptr;
}

// Both directions stop the running animation and overwrite the name, so SetName and PlayCell have
// to come after SetEnable(true), as in the load routines.
void DebugCharaItem::SetEnable(bool on) {
    if (eng::GameObject* sprite = m_pCharaSpriteObj.Get()) sprite->SetActive(on);
    if (AnimationInfo* anim = m_pHeroAnimInfo.Get()) anim->SetAnimationFlag(false);
    SetName(on ? "" : "---");
    // Switching off goes further and drops the texture and both sheet pointers. The viewer can
    // then destroy the sheets without a cell still pointing at them.
    if (on) return;
    if (eng::ui::TextureWidget* sprite = m_pCharaSprite.Get())
        sprite->SetTexture(std::shared_ptr<eng::Texture>());
    m_pMonsterTex = nullptr;
    m_pHeroTex = nullptr;
}

// The pointer is borrowed: the viewer keeps the object alive for as long as the cell shows it.
// Passing null clears the pointer but leaves the sprite's texture as it was.
void DebugCharaItem::SetMonsterTexture(MonsterAnimTexture* tex) {
    m_pMonsterTex = tex;
    if (eng::ui::TextureWidget* sprite = m_pCharaSprite.Get(); sprite && tex)
        sprite->SetTexture(tex->AnimeTexture());
}

void DebugCharaItem::SetHeroTexture(Battle::HeroAnimTexture* tex) {
    m_pHeroTex = tex;
    if (eng::ui::TextureWidget* sprite = m_pCharaSprite.Get(); sprite && tex)
        sprite->SetTexture(tex->AnimeTex());
}

void DebugCharaItem::SetName(const std::string& name) {
    if (eng::ui::Label* label = m_pCharaName.Get()) label->SetText(name);
}

// --- CharaViewer ---

eng::Vec2 CharaViewer::CellPosition(int i) {
    // Four cells to a row, filled from the top left. Cell 0 lies at (-210, 130); cell 5 is column
    // 1 of row 1 and lies at (-70, -50).
    return {140.f * static_cast<float>(i % 4) - 210.f, -180.f * static_cast<float>(i / 4) + 130.f};
}

// Positions run from 1 to count. A step past an end lands on the opposite end rather than carrying
// the remainder over: with 30 heroes, -10 from position 5 gives -5 and so 30, and +10 from 25
// gives 1. With an empty table the result can be 0 or 1, and CurrentId answers 0 for both.
int CharaViewer::StepHero(int position, int step, int count) {
    const int next = position + step;
    if (next < 1) return count;
    if (next > count) return 1;
    return next;
}

// Wraps like StepHero, then walks on one position at a time in the direction of the step until it
// meets an enabled monster. With five ids, +10 from position 4 overshoots to 14 and becomes 1; if
// that one is disabled, 2 is tried next.
int CharaViewer::StepMonster(int position, int step, const std::vector<int>& ids,
                             const std::function<bool(int)>& isEnable) {
    const int count = static_cast<int>(ids.size());
    // Without this return, the wrapping below would look up an id in an empty table.
    if (count == 0) return position;
    const int direction = step < 0 ? -1 : 1;
    int next = position + step;
    // At most one visit of every position: a table without an enabled monster ends here.
    for (int tried = 0; tried <= count; ++tried) {
        if (next < 1) next = count;
        if (next > count) next = 1;
        if (isEnable(ids[static_cast<size_t>(next - 1)])) return next;
        next += direction;
    }
    // No monster is enabled, so the position does not move.
    return position;
}

const char* CharaViewer::HeroCaption(int animation) {
    return animation >= 0 && animation < kHeroAnimations ? kHeroCaptions[animation] : "";
}

const char* CharaViewer::MonsterCaption(int animation) {
    return animation >= 0 && animation < kMonsterAnimations ? kMonsterCaptions[animation] : "";
}

CharaViewer::CharaViewer() = default;
CharaViewer::~CharaViewer() = default;

// Turns the position into an id: position 3 is element 2 of the current mode's table. The answer
// is 0 when the position lies outside the table, which covers an empty one.
int CharaViewer::CurrentId() const {
    const std::vector<int>& ids = m_eSelectMode == Mode::Hero ? _heroIds : _monsterIds;
    return m_iCharaIndex >= 1 && m_iCharaIndex <= static_cast<int>(ids.size())
               ? ids[static_cast<size_t>(m_iCharaIndex - 1)]
               : 0;
}

void CharaViewer::Awake() {
    // When this yields true, Update does nothing for this object, so not even Initialize runs.
    detoured_ = StandaloneSceneStartupManager::StartStandalone();
}

// Meant to run once: the id tables are appended to, so a second run would list every character
// twice. Setting FadeIn at the end keeps Update from coming back here.
void CharaViewer::Initialize() {
    if (InputManager* input = InputManager::Instance()) input->Initialize();
    eng::GameObject* camera = TitleScene::FindPath(kCharaCamera);
    m_pMenuInfoMng = InitViewerMenuBar(camera, nullptr);
    BindViewerButtons(camera, m_pButtonList, kCharaButtonNames, kCharaButtonTexts);
    for (int i = 0; i < kCellCount; ++i) {
        eng::GameObject* obj =
            camera ? eng::Instantiate(DebugCharaItem::kTemplate, camera) : nullptr;
        DebugCharaItem* cell = obj ? obj->GetComponent<DebugCharaItem>() : nullptr;
        // A failed cell is logged and its slot stays null; the loops over the cells test for that,
        // so the other animations still appear.
        if (!cell) {
            eng::Log::Error("CharaViewer: no cell from " + std::string(DebugCharaItem::kTemplate));
            continue;
        }
        // The number is padded to two digits, as in Chara05.
        obj->SetName(fmt::format("Chara{:02}", i));
        const eng::Vec2 at = CellPosition(i);
        obj->SetLocalPosition({at.x, at.y, 0.f});
        obj->SetLocalScale({1.f, 1.f, 1.f});
        cell->Initialize();
        m_pCharaList[static_cast<size_t>(i)] = eng::Ref<DebugCharaItem>(cell);
    }
    m_pCharaID = TitleScene::ComponentAt<eng::ui::Label>(camera, "NoLabel");
    m_pCharaRare = TitleScene::ComponentAt<eng::ui::Label>(camera, "RareLabel");
    m_pCharaName = TitleScene::ComponentAt<eng::ui::Label>(camera, "CharaLabel");
    m_pCharaIconMonster = TitleScene::ComponentAt<eng::ui::TextureWidget>(camera, "MonsterIcon");
    m_pCharaIconHero = TitleScene::ComponentAt<eng::ui::TextureWidget>(camera, "HeroIcon");
    // Ids are collected in table order, gaps and all, so the buttons step through table positions
    // and not through id values.
    const auto& tables = Data::Master::Csv::MasterCsvManager::Instance();
    if (auto heroes = tables.MasterCsvHero())
        for (int i = 0; i < heroes->GetDataNum(); ++i)
            _heroIds.push_back(heroes->FindByIndex(i)->heroID);
    if (auto monsters = tables.MasterCsvMonster())
        for (int i = 0; i < monsters->GetDataNum(); ++i)
            _monsterIds.push_back(monsters->FindByIndex(i)->monsterID);
    if (FadeTask* fade = FadeTask::Instance()) {
        fade->Initialize(kCharaCamera);
        fade->fadein(kFadeMs, nullptr);
    }
    m_eState = State::FadeIn;
}

void CharaViewer::DisableCells() {
    for (auto& ref : m_pCharaList)
        if (DebugCharaItem* cell = ref.Get()) cell->SetEnable(false);
}

// Expects mode and position to be set already, since CurrentId reads both. It only requests the
// load; the Change state notices when it is done.
void CharaViewer::ChangeChara() {
    ReleaseViewerTextures();
    const int id = CurrentId();
    TextureLoadManager* textures = TextureLoadManager::Instance();
    if (m_eSelectMode == Mode::Hero) {
        // The roster holds the hero the load routine shows.
        auto* heroes = Heroes();
        if (Domain::Hero::HeroList* roster = heroes ? heroes->GetHeroList() : nullptr)
            roster->CreateHeroList(kNormalRarity, id, true);
        if (textures) textures->HeroLoadInit(1, false);
    } else if (textures) {
        textures->MonsterLoadInit(id, false);
    }
    // The position is shown while loading, for example No.3. The load routine replaces it with the
    // id and the texture id.
    if (eng::ui::Label* label = m_pCharaID.Get())
        label->SetText("No." + std::to_string(m_iCharaIndex));
    if (eng::ui::Label* label = m_pCharaRare.Get()) label->SetText("");
    if (eng::ui::Label* label = m_pCharaName.Get()) label->SetText("Loading...");
    // This has to happen before the load routine resets the old sheets, because the cells still
    // point at them.
    DisableCells();
    // Input stays blocked until the loader is idle, so a second change cannot start in the middle
    // of a load.
    EnableViewerButtons(m_pButtonList, false);
    // Rearms the extra frame that a hero waits in the Change state.
    m_iLoadIndex = 0;
    m_eState = State::Change;
}

// Runs as a coroutine while the state is Loading. Buttons are handled only in Wait, so mode and
// position cannot change across the co_await and the id stays valid. Each way out has to set Wait,
// or the screen would remain in Loading.
eng::Routine CharaViewer::LoadMonster() {
    m_iLoadIndex = 0;
    const int id = CurrentId();
    Domain::Monster::MonsterEntity* monsters = Monsters();
    const int textureId = monsters ? monsters->GetTextureId(id) : 0;
    if (eng::ui::Label* label = m_pCharaID.Get())
        label->SetText(fmt::format("ID.{} : TextureID.{}", id, textureId));
    std::string stars;
    // One star per rarity step, so rarity 3 gives ★★★; without the monster data the label stays
    // empty.
    for (int i = 0, n = monsters ? monsters->GetRarity(id) : 0; i < n; ++i) stars += "★";
    if (eng::ui::Label* label = m_pCharaRare.Get()) label->SetText(stars);
    const std::string name = monsters ? monsters->GetMonsterName(id) : std::string();
    if (eng::ui::Label* label = m_pCharaName.Get()) label->SetText(name + "\n");
    eng::Log::Info(fmt::format("CharaViewer: monster {} {}", id, name));
    if (eng::ui::TextureWidget* icon = m_pCharaIconHero.Get())
        icon->SetTexture(std::shared_ptr<eng::Texture>());
    if (eng::ui::TextureWidget* icon = m_pCharaIconMonster.Get()) {
        // Blanks the previous picture first, so it is not shown beside the new name while the icon
        // loads.
        icon->SetTexture(std::shared_ptr<eng::Texture>());
        Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(id, icon, false, nullptr);
    }
    monsterTex_.reset();
    // Stepping skips disabled monsters, but switching to monster mode goes straight to position 1
    // without asking. If that one is disabled, its texts appear and the cells stay off.
    if (monsters && monsters->IsEnable(id)) {
        auto sheets = std::make_shared<std::vector<std::shared_ptr<eng::Texture>>>();
        eng::Routine load = LoadViewerSheets(
            DistinctSheets(kMonsterAnimations,
                           [textureId](int a) {
                               return Domain::Monster::MonsterImageUtility::GetAnimInfoNum(
                                   textureId, a);
                           }),
            [id](int no, auto done) {
                Domain::Monster::MonsterLoadTexture::Instance().LoadAnimationTextureAsync(
                    id, no, nullptr, false, std::move(done));
            },
            sheets);
        // The sheets vector is filled during this wait, so it may be moved from only afterwards.
        co_await std::move(load);
        monsterTex_ = std::make_unique<MonsterAnimTexture>(1, std::move(*sheets), textureId,
                                                           MonsterAnimationAll, 0, 0, 0, 2);
        for (int i = 0; i < kMonsterAnimations; ++i) {
            DebugCharaItem* cell = m_pCharaList[static_cast<size_t>(i)].Get();
            if (!cell) continue;
            // The order matters: ChangeData selects the area that PlayCell reads, and SetEnable
            // blanks the name that SetName then fills.
            monsterTex_->ChangeData(i);
            cell->SetEnable(true);
            cell->SetMonsterTexture(monsterTex_.get());
            cell->SetName(MonsterCaption(i));
            PlayCell(*cell, *monsterTex_);
        }
    }
    // Only the button that leaves the current mode.
    if (PuzzleButton* b = m_pButtonList[static_cast<int>(Button::Monster)].Get()) b->Init(true);
    if (PuzzleButton* b = m_pButtonList[static_cast<int>(Button::Hero)].Get()) b->Init(false);
    m_eState = State::Wait;
}

// Follows the same course as LoadMonster, with the same duty to end in Wait.
eng::Routine CharaViewer::LoadHero() {
    m_iLoadIndex = 0;
    const int id = CurrentId();
    Domain::Hero::HeroEntity* heroes = Heroes();
    const std::string textureId = heroes ? heroes->GetTextureId(id) : std::string();
    if (eng::ui::Label* label = m_pCharaID.Get())
        label->SetText(fmt::format("ID.{} : TextureID.{}", id, textureId));
    if (eng::ui::Label* label = m_pCharaRare.Get())
        label->SetText(Domain::Hero::HeroUtility::GetAbbreviateRarityName(
            static_cast<int>(Domain::Hero::HeroUtility::GetHeroRarityType(id))));
    const std::string name = heroes ? heroes->GetName(id) : std::string();
    if (eng::ui::Label* label = m_pCharaName.Get()) label->SetText(name + "\n");
    eng::Log::Info(fmt::format("CharaViewer: hero {} {}", id, name));
    if (eng::ui::TextureWidget* icon = m_pCharaIconMonster.Get()) {
        icon->SetTexture(std::shared_ptr<eng::Texture>());
        Domain::Hero::HeroLoadTexture::Instance().LoadTextureAsync(id, icon, false, nullptr);
    }
    heroTex_.reset();
    // The texture id above is a string for the label; this numeric one picks the sheets. A
    // negative number means there are none, and the cells then stay switched off.
    const int sheetId = Domain::Hero::HeroLoadTexture::Instance().GetTextureId(id);
    if (sheetId >= 0) {
        auto sheets = std::make_shared<std::vector<std::shared_ptr<eng::Texture>>>();
        eng::Routine load = LoadViewerSheets(
            Battle::HeroAnimTexture::SheetNumbers(sheetId),
            [id](int no, auto done) {
                Domain::Hero::HeroLoadTexture::Instance().LoadAnimationTextureAsync(
                    id, no, nullptr, false, std::move(done));
            },
            sheets);
        co_await std::move(load);
        heroTex_ = std::make_unique<Battle::HeroAnimTexture>(
            1, std::move(*sheets), sheetId, Data::Master::Csv::HeroAnimationMax, 0, 0, 0, 2);
        for (int i = 0; i < kHeroAnimations; ++i) {
            DebugCharaItem* cell = m_pCharaList[static_cast<size_t>(i)].Get();
            if (!cell) continue;
            heroTex_->ChangeData(i, Battle::HeroStateMax);
            cell->SetEnable(true);
            cell->SetHeroTexture(heroTex_.get());
            cell->SetName(HeroCaption(i));
            PlayCell(*cell, *heroTex_);
        }
    }
    // The mirror image of LoadMonster: here the Hero button stays active, as it leads to the
    // monsters.
    if (PuzzleButton* b = m_pButtonList[static_cast<int>(Button::Monster)].Get()) b->Init(false);
    if (PuzzleButton* b = m_pButtonList[static_cast<int>(Button::Hero)].Get()) b->Init(true);
    m_eState = State::Wait;
}

// Handles at most one press per frame. It returns right after ChangeChara, because the state has
// then left Wait and a further press would act on a character that is not loaded yet.
void CharaViewer::UpdateButtons() {
    for (int i = 0; i < static_cast<int>(Button::Max); ++i) {
        PuzzleButton* button = m_pButtonList[i].Get();
        if (!button || button->Process() != ButtonState::ButtonStateOK) continue;
        button->Reset();
        const auto which = static_cast<Button>(i);
        // Switching modes discards the old position, since it counts in the other table.
        if (which == Button::Monster) {
            m_eSelectMode = Mode::Hero;
            m_iCharaIndex = Domain::Hero::HeroList::GetHeroIndex(kNormalRarity);
        } else if (which == Button::Hero) {
            m_eSelectMode = Mode::Monster;
            m_iCharaIndex = 1;
        } else {
            static constexpr int kSteps[] = {-1, 1, -10, 10, -100, 100};
            // The step table starts at the Left button and follows the button order, so the second
            // step button, Right, takes element 1, which is +1. A new step button needs an entry
            // at the matching place.
            const int step = kSteps[i - static_cast<int>(Button::Left)];
            if (m_eSelectMode == Mode::Hero) {
                m_iCharaIndex = StepHero(m_iCharaIndex, step, static_cast<int>(_heroIds.size()));
            } else {
                Domain::Monster::MonsterEntity* monsters = Monsters();
                // Without the monster data no id counts as enabled, so StepMonster keeps the
                // position and the same monster is loaded again.
                m_iCharaIndex = StepMonster(m_iCharaIndex, step, _monsterIds, [monsters](int id) {
                    return monsters && monsters->IsEnable(id);
                });
            }
        }
        ChangeChara();
        return;
    }
}

void CharaViewer::Update() {
    if (detoured_) return;
    FadeTask* fade = FadeTask::Instance();
    TextureLoadManager* textures = TextureLoadManager::Instance();
    switch (m_eState) {
        case State::Init:
            Initialize();
            break;
        case State::FadeIn:
            // With no fade task there is nothing to wait for, and the first character is requested
            // at once.
            if (!fade || fade->isShow()) ChangeChara();
            break;
        case State::Change: {
            // A true result from IsLoadAsync is taken here to mean that the loader has finished,
            // not that it is busy.
            const bool idle = !textures || textures->IsLoadAsync();
            if (!idle) break;
            // A hero waits one frame more once the loader is idle.
            if (m_eSelectMode == Mode::Hero && m_iLoadIndex == 0) {
                // For a hero the first idle frame only sets this to 1; the next idle frame passes
                // the test and starts LoadHero.
                m_iLoadIndex = 1;
                break;
            }
            EnableViewerButtons(m_pButtonList, true);
            // Set before the routine starts. If the routine ran straight through to its end,
            // setting Loading afterwards would overwrite its Wait and the screen would stop
            // reacting.
            m_eState = State::Loading;
            StartRoutine(m_eSelectMode == Mode::Hero ? LoadHero() : LoadMonster());
            break;
        }
        case State::Wait:
            UpdateButtons();
            // UpdateButtons may just have started a new load. The state is tested again so that
            // the menu is not asked in that same frame and FadeOut cannot replace Change.
            if (m_eState == State::Wait &&
                TakeViewerMenuChoice(m_pMenuInfoMng.Get(), kFadeMs, m_eEndType))
                m_eState = State::FadeOut;
            break;
        case State::FadeOut:
            if (!fade || fade->isHide()) m_eState = State::End;
            break;
        case State::Loading:
            break;
        case State::End:
            // Textures are released before the scene is left, and the flag below keeps this step
            // from running a second time.
            ReleaseViewerTextures();
            LeaveViewer(m_eEndType);
            detoured_ = true;  // the scene is on its way out
            break;
    }
}

}  // namespace Qel::Debug

#endif
