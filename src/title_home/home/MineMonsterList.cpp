/*
 * Loads the equipped monsters' pictures and voices over many frames, puts their walkers on spawn
 * cells of the mine, and then steps, draws and answers taps on them. Init stores the host and the
 * mine view and has to run before CreateList, which makes the two standing figures at once and
 * leaves the walkers to a routine. That routine awaits the effect sheets and voices of a monster
 * before it builds the walkers that use them. The loadEnd flag joins the two halves: Process and
 * Draw return at once until the routine has set it.
 */
#include "title_home/home/MineMonsterList.h"

#include <algorithm>

#include "core/CRandom.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/ResourcesLoadManager.h"
#include "core/assets/TextureLoadManager.h"
#include "core/libdef.h"
#include "core/savedata/GameSaveData.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/TouchIconManager.h"
#include "core/sound/SoundManager.h"
#include "domain/MonsterAnimTexture.h"
#include "domain/MonsterEffectSheets.h"
#include "domain/MonsterImageUtility.h"
#include "domain/MonsterKinds.h"
#include "domain/MonsterUtility.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Assets.h"
#include "engine/ui/Sprite.h"
#include "title_home/home/MinePanelManager.h"
#include "ui/anim/AnimationInfo.h"
#include "ui/anim/SpriteAnimationClass.h"

namespace Qel {

using Domain::Monster::MonsterUtility;
using enum Data::Master::Csv::MonsterAnimation;

namespace {

using EffectSheet = Domain::Monster::MonsterEffectSheet;
// References keep the array type, so std::size can still count the entries when
// CreateEffectTexture builds its table.
constexpr auto& kLongFlames = Domain::Monster::kLongFlameSheets;
constexpr auto& kFlames = Domain::Monster::kFlameSheets;
constexpr auto& kWaters = Domain::Monster::kWaterSheets;
constexpr auto& kMandras = Domain::Monster::kMandraSheets;

// GetTexturePath numbers the sheets in this order, so moving an entry changes which sheet comes
// first in a monster's list.
constexpr MonsterAnimation kWalkerAnimations[] = {MonsterAnimationAttackLR, MonsterAnimationWalkUp,
                                                  MonsterAnimationWalkLR, MonsterAnimationWalkDown};

void DefaultSheetLoader(int monsterId, int sheetNo, MineMonsterList::SheetCallback done) {
    Domain::Monster::MonsterLoadTexture::Instance().LoadAnimationTextureAsync(
        monsterId, sheetNo, nullptr, false, std::move(done));
}

}  // namespace

// Returns the static by reference: assigning to the result replaces the loader for every later
// CreateMonsterList, not for one list alone.
MineMonsterList::SheetLoader& MineMonsterList::SheetLoaderForTests() {
    static SheetLoader loader = DefaultSheetLoader;
    return loader;
}

// Constructor and destructor are defined here because the header only forward-declares classes it
// holds in unique_ptr, and deleting those needs their full types.
MineMonsterList::MineMonsterList() = default;
MineMonsterList::~MineMonsterList() = default;

void MineMonsterList::Init(MineHost* pMainMenu, MinePanelManager* pMineMng) {
    m_pMainMenu = pMainMenu;
    m_pMineMng = pMineMng;
    id = 0;
    IsAttack = true;
}

// The first matching test wins, so the order must stay the same as in the family table of
// CreateEffectTexture; otherwise a monster that passes two tests would be filled in one list and
// looked up in another. The returned list can still be empty while the load runs.
const MineMonsterList::Sheets* MineMonsterList::EffectSheetsOf(int monsterId) const {
    if (MonsterUtility::IsLongDragonEffect(monsterId)) return &_effTextureLongFlames;
    if (MonsterUtility::IsDragonEffect(monsterId)) return &_effTextureFlames;
    if (MonsterUtility::IsWaterEffect(monsterId)) return &_effTextureWaters;
    if (MonsterUtility::IsMandraEffect(monsterId)) return &_effTextureMandras;
    return nullptr;
}

std::unique_ptr<SpriteAnimationClass> MineMonsterList::MakeFigure(eng::GameObject* parent,
                                                                  const char* name,
                                                                  const char* texture, int cells,
                                                                  eng::Vec2 grid, BlockPos stand,
                                                                  float dy) {
    eng::GameObject* obj = eng::Instantiate(MineMonster::kTemplate, parent);
    if (!obj) return nullptr;
    obj->SetName(name);
    auto figure = std::make_unique<SpriteAnimationClass>(
        obj, ResourcesLoadManager::Load(texture, 0), cells, 4, grid, true, 60, true);
    // A stand with -1 in either coordinate means the map has no place for the figure: it is still
    // returned, but neither positioned nor begun. Otherwise the 32 moves it to the middle of a 64
    // wide cell. Stand {3, 2} with dy -6 gives x = 3 * 64 + 32 = 224 and y = -128 - 6 = -134.
    if (stand.x != -1 && stand.y != -1) {
        figure->SetPosition({stand.x * 64.f + 32.f, -stand.y * 64.f + dy, 0});
        figure->SetColliderSize({80, 80});
        figure->Begin();
    }
    return figure;
}

void MineMonsterList::_MaouLoad() {
    eng::GameObject* parent = m_pMineMng ? m_pMineMng->Owner().Find("Block") : nullptr;
    if (!parent) {
        eng::Log::Error("MineMonsterList: no block panel for the figures");
        return;
    }
    // A parent was found, so m_pMineMng is known to be set here and needs no second check.
    maouData =
        MakeFigure(parent, "Maou", kMaouTexture, 10, {5, 2}, m_pMineMng->GetMaouAppearPos(), 0.f);
    musumeData = MakeFigure(parent, "Musume", kMusumeTexture, 14, {7, 2},
                            m_pMineMng->GetMusumeAppearPos(), -6.f);
    // Process compares a tap with the other figure alone, so this one has no use for a collider.
    if (musumeData) musumeData->SetColliderEnable(false);
}

void MineMonsterList::CreateList() {
    _MaouLoad();
    if (TextureLoadManager* textures = TextureLoadManager::Instance()) {
        GameSaveData* save = GameSaveData::Instance();
        // Levels that are not read stay -1; without save data MonsterLoadInit still runs, with
        // five times -1.
        int ids[5] = {-1, -1, -1, -1, -1};
        for (int level = 0; level < 5 && save; ++level)
            ids[level] = save->GetMonsterIDFromEquippedMonsterBlockLevel(level);
        textures->MonsterLoadInit(ids[0], ids[1], ids[2], ids[3], ids[4], false);
    }
    StartRoutine(CreateMonsterList());
}

// Gives the distinct sheet numbers the walker animations need, keyed 0, 1, 2 in order of first
// use. If the four animations answer 3, 1, 3, 2, the result is {0: 3, 1: 1, 2: 2}, so a shared
// sheet is loaded once.
std::map<int, int> MineMonsterList::GetTexturePath(int textureId) {
    std::map<int, int> sheets;
    for (MonsterAnimation a : kWalkerAnimations) {
        const int no = Domain::Monster::MonsterImageUtility::GetAnimInfoNum(textureId, a);
        const bool known = std::any_of(sheets.begin(), sheets.end(),
                                       [no](const auto& kv) { return kv.second == no; });
        if (!known) sheets[static_cast<int>(sheets.size())] = no;
    }
    return sheets;
}

eng::Routine MineMonsterList::CreateMonsterList() {
    // The effect sheets are read again below from the built-in pictures, so a load that
    // never reports its end only delays the walkers, it does not keep them away.
    for (int frame = 0; frame < kEffectLoadWaitFrames; ++frame) {
        // Fetched again on each pass, since the manager can be gone after a frame; a missing
        // manager ends the wait as well.
        TextureLoadManager* textures = TextureLoadManager::Instance();
        if (!textures || textures->IsLoadAsync(TextureType::TextureTypeMonster)) break;
        if (frame + 1 == kEffectLoadWaitFrames)
            eng::Log::Warning("MineMonsterList: the effect pictures did not finish loading");
        co_await eng::NextFrame{};
    }
    // The clean-up stands ahead of the loop so that it cannot drop the sheets and voices the loop
    // is about to load.
    if (AssetBundleManager* bundles = AssetBundleManager::Instance())
        bundles->UnloadAsset("monster", true);
    eng::Assets::UnloadUnusedAssets();
    if (SoundManager* sound = SoundManager::Instance()) sound->CleanMonsterSE();

    GameSaveData* save = GameSaveData::Instance();
    eng::GameObject* parent = m_pMineMng ? m_pMineMng->Owner().Find("Block") : nullptr;
    const std::vector<BlockPos> spawn =
        m_pMineMng ? m_pMineMng->GetMonsterAppearTable() : std::vector<BlockPos>{};
    if (spawn.empty()) eng::Log::Warning("MineMonsterList: the map has no spawn cell");
    for (int level = 0; level < 5; ++level) {
        const int monsterId = save ? save->GetMonsterIDFromEquippedMonsterBlockLevel(level) : -1;
        // A short party reports -1 for its empty levels: nothing walks for them. The id 0 is
        // a monster of its own (the first of the sample table).
        if (monsterId == SaveDataMonster::kNoMonster) continue;
        id = monsterId;
        // A monster equipped twice walks for its first level only. With the party 7, 9, 7 and two
        // empty levels, 7 gets five walkers from level 0, 9 gets four from level 1, and the second
        // 7 is skipped.
        if (idMap.count(monsterId)) continue;
        const int index = static_cast<int>(idMap.size());
        idMap[monsterId] = index;
        const int textureId =
            Domain::Monster::MonsterLoadTexture::Instance().GetTextureId(monsterId);
        std::vector<std::shared_ptr<eng::Texture>> sheetList;
        for (const auto& [key, sheetNo] : GetTexturePath(textureId)) {
            // Two layers tell two answers apart: an empty optional means the loader has not called
            // back yet, a null texture inside it means there is no such sheet. The callback shares
            // ownership, so its target exists whenever it fires, even during the call itself.
            auto arrived = std::make_shared<std::optional<std::shared_ptr<eng::Texture>>>();
            SheetLoaderForTests()(monsterId, sheetNo,
                                  [arrived](std::shared_ptr<eng::Texture> t) { *arrived = t; });
            while (!arrived->has_value()) co_await eng::NextFrame{};
            sheetList.push_back(**arrived);
        }
        auto data = std::make_unique<MonsterAnimTexture>(0, std::move(sheetList), textureId,
                                                         MonsterAnimationAll, 0, 0, 0, 2);
        co_await CreateEffectTexture(monsterId);
        co_await LoadMonsterSE(monsterId);
        // Level 0 makes five walkers numbered 5 down to 1, level 4 makes one. The test for an
        // empty table also keeps the modulo below from dividing by zero.
        for (int num = 5 - level; num >= 1 && !spawn.empty(); --num) {
            // Cells are drawn independently, so several walkers may start on the same one. The
            // unsigned cast keeps the index inside the table even for a negative random number.
            const BlockPos cell =
                spawn[static_cast<size_t>(libdef::g_random.GetI()) % spawn.size()];
            auto walker =
                std::make_unique<MineMonster>(parent, this, level, num, monsterId, cell.x, cell.y);
            walker->SetEffectTexture();
            walker->IndexSp = index;
            if (eng::ui::TextureWidget* tex = walker->Texture())
                tex->SetTexture(data->AnimeTexture());
            if (AnimationInfo* a = walker->Animator())
                a->ChangeTexture(false, false, 0, data->GetTexCount(), data->GetAnimSpeed(),
                                 data->GetTerritorySize(), data->GetHVNum(), true,
                                 walker->Texture(), data->GetStartPos().x, data->GetStartPos().y);
            walker->BornEffect();
            monsterData.push_back(std::move(walker));
        }
        // Stored for the life of the list because the walkers show this object's texture; moving
        // the unique_ptr does not move the object itself.
        _monsterTextures.push_back(std::move(data));
    }
    // Also reached with an empty party or no spawn cells, so whoever waits for IsLoadEnd gets an
    // answer. Stepping and drawing are open from here, one frame before the random walks begin.
    loadEnd = true;
    co_await eng::NextFrame{};
    for (auto& walker : monsterData) walker->BeginRandomWalk();
}

eng::Routine MineMonsterList::CreateEffectTexture(int monsterId) {
    struct Family {
        bool (*test)(int);
        Sheets* list;
        const EffectSheet* sheets;
        size_t count;
    };
    const Family families[] = {
        {&MonsterUtility::IsLongDragonEffect, &_effTextureLongFlames, kLongFlames,
         std::size(kLongFlames)},
        {&MonsterUtility::IsDragonEffect, &_effTextureFlames, kFlames, std::size(kFlames)},
        {&MonsterUtility::IsWaterEffect, &_effTextureWaters, kWaters, std::size(kWaters)},
        {&MonsterUtility::IsMandraEffect, &_effTextureMandras, kMandras, std::size(kMandras)},
    };
    for (const Family& f : families) {
        if (!f.test(monsterId)) continue;
        // The sheets belong to the family, not to the monster: a second monster of the same family
        // finds the list filled and adds nothing.
        if (!f.list->empty()) co_return;
        for (size_t i = 0; i < f.count; ++i) {
            const EffectSheet& s = f.sheets[i];
            f.list->push_back(std::make_unique<MonsterTexture>(
                0, s.path, monsterId, MonsterAnimationAll, s.cells, s.columns, s.rows, s.interval));
            // One sheet per frame spreads the cost of the load.
            co_await eng::NextFrame{};
        }
        co_return;
    }
}

eng::Routine MineMonsterList::LoadMonsterSE(int monsterId) {
    for (int voice = 0; voice < 4; ++voice) {
        // Asked again after every frame: the sound manager may have gone with a restart.
        if (SoundManager* sound = SoundManager::Instance())
            if (auto name = MonsterUtility::GetSoundName(monsterId, voice))
                sound->LoadMonsterSE(*name);
        co_await eng::NextFrame{};
    }
}

bool MineMonsterList::IsMonster() const {
    return GetMonsterAtFirst() != nullptr;
}

// Goes by creation order, so an enabled walker of the lowest equipped level comes first. The list
// keeps ownership of the result.
MineMonster* MineMonsterList::GetMonsterAtFirst() const {
    for (const auto& walker : monsterData)
        if (walker->IsEnable()) return walker.get();
    return nullptr;
}

void MineMonsterList::Process(float elapsedTime) {
    if (!loadEnd || _isGachaScene) return;
    InputManager* input = InputManager::Instance();
    if (!m_bBlur && m_bDisp && input && input->GetState() == TouchState::Ended) {
        eng::GameObject* touched = input->RayTouchObject();
        // A tap on this figure ends the call even when the advice window is already open, so the
        // walkers are not stepped in that frame.
        if (touched && maouData && touched == maouData->GetObject()) {
            if (m_pMainMenu && !m_pMainMenu->IsAdviceWindow()) m_pMainMenu->ShowAdviceWindow();
            return;
        }
        for (auto& walker : monsterData) {
            if (!touched || walker->Object() != touched) continue;
            // A walker already attacking ignores the tap, yet the search still stops at it.
            if (!walker->IsAttackAnim()) {
                walker->AttackTo(0, 0);
                if (SoundManager* sound = SoundManager::Instance())
                    if (auto name = MonsterUtility::GetSoundName(
                            walker->GetId(), static_cast<int>(MonsterVoice::Attack)))
                        sound->PlayMonsterSE(*name);
                if (TouchIconManager* icon = TouchIconManager::Instance()) icon->ShowTouchIcon();
            }
            break;
        }
    }
    for (auto& walker : monsterData)
        if (walker->IsEnable()) walker->Update(elapsedTime);
}

// Unlike Process, this does not look at the gacha-scene flag, so walkers in that scene are drawn
// while standing still.
void MineMonsterList::Draw() {
    if (!loadEnd) return;
    for (auto& walker : monsterData)
        if (walker->IsEnable()) walker->Draw(false);
}

}  // namespace Qel
