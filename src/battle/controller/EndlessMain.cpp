/*
 * Drives one battle from loading to the change of scene. Each call of process passes a row of
 * holds (pause, cut-in, item effect), runs the handler of the current state and then updates the
 * field, result, board and effects. Initialize and Loading have to come first, because the states
 * use the hero field without checking it. Board callbacks turn united blocks into monsters and
 * score, while hero callbacks pace speech, ailments and the loading of the next hero. Either a
 * spent clock or a jammed board sets _isGameOver, and that flag decides which exit StateFinish
 * takes.
 */
#include "battle/controller/EndlessMain.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "api/messages/ShopMessages.h"
#include "battle/controller/BattleDebugMenu.h"
#include "battle/controller/BattleParts.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/assets/ResourcesLoadManager.h"
#include "core/assets/TextureLoadManager.h"
#include "core/libdef.h"
#include "core/savedata/GameSaveData.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "domain/DecoEntity.h"
#include "domain/EventEntity.h"
#include "domain/EventKind.h"
#include "domain/GlobalData.h"
#include "domain/HeroEntity.h"
#include "domain/HeroList.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterSkillEntity.h"
#include "domain/MonsterUtility.h"
#include "domain/images/BundleTextures.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Assets.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "puzzle/PuzzleStartData.h"
#include "puzzle/board/PuzzleTutorialBlockDataManager.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel::Battle {

namespace {
using Puzzle::PuzzleSerializeFieldManager;
constexpr int kDecoFlatHeroTime = 1051;
constexpr int kDecoShareHeroTime = 1052;
constexpr const char* kLoadErrorCode = "0001";
constexpr const char* kErrorExitScene = "WorldMapNew";
const eng::Color kSpeechWhite{1, 1, 1, 1};
const eng::Color kSpeechRed{1, 0.125f, 0.125f, 1};
const eng::Color kSpeechYellow{1, 1, 0, 1};

Domain::Core::GlobalData& EndlessGlobals() {
    return Domain::Core::GlobalData::Instance();
}

// The scene's own garbage points: the engine's cache keeps weak handles, so forgetting the
// expired ones is the whole of a collection.
void CollectGarbage() {
    eng::Assets::UnloadUnusedAssets();
}
}  // namespace

EndlessMain::EndlessMain(PuzzleSerializeFieldManager* serializeFieldManager)
    : _puzzleSerializeFieldManager(serializeFieldManager), _heroWait(libdef::SECOND * 8) {
    _useItemCount.fill(0);
    _itemEffectCount.fill(0);
    eng::GameObject* layer =
        serializeFieldManager ? serializeFieldManager->GetBlockPanelEffectObj() : nullptr;
    // Created up front but left uninitialised until the first level 5 union, when
    // HandleDeleteBlock fetches its component. If the template yields no object, later code skips
    // the animation.
    if (eng::GameObject* anim = eng::Instantiate(kBlockDeleteTemplate, layer)) {
        anim->SetLocalPosition({647, 258, 0});
        anim->SetLocalScale({1, 1, 1});
        _blockDeleteAnimObject = anim;
    }
}

EndlessMain::~EndlessMain() {
    // The constructor put this object under the scene's effect layer, so the battle takes it away
    // again itself.
    if (_blockDeleteAnimObject) eng::Destroy(_blockDeleteAnimObject.Get());
    // The cut-in may outlive the battle; its hiding must not release a hold on a battle gone.
    if (_holdingCutIn) _holdingCutIn->SetHideAction(nullptr);
    // The hide action captures this, so it has to be detached before the object is gone.
    if (_holdingHeroCutIn) _holdingHeroCutIn->SetHideAction(nullptr);
    // Scripted blocks the lesson did not use must not reach the next battle.
    if (HasTutorialScript()) Puzzle::PuzzleTutorialBlockDataManager::Instance().Clear();
}

// --- Set-up ---

void EndlessMain::Initialize() {
    Setup(_puzzleSerializeFieldManager);
    PuzzleMain::Initialize();
    if (auto* heroes = EndlessGlobals().HeroEntity()) _heroList = heroes->GetHeroList();
    _isGameOver = false;
    _tutorialManager = TutorialManager::Instance();
    ChangeState(PuzzleStateInit);
    // Two frames used purely as a timer of _heroWait, eight seconds. StateGame runs it while the
    // hero walks down, and at its end makes him wait and resets it.
    _heroWaitAnimationProc = std::make_unique<AnimationProc>(2, true, false, 0);
    _heroWaitAnimationProc->SetFrame(0, 0.f, _heroWait);
    _heroWaitAnimationProc->SetFrame(1, 1.f, 0);
    if (_puzzleSerializeFieldManager) {
        _pauseSkillListUI = _puzzleSerializeFieldManager->GetPuzzlePauseSkillListUI();
        if (_pauseSkillListUI) _pauseSkillListUI->Initialize(this);
        if (BattleDebugMenu* debug = BattleDebugMenu::Attach(*_puzzleSerializeFieldManager)) {
            if (eng::GameObject* holder = _puzzleSerializeFieldManager->DebugMenuHolder())
                holder->SetActive(false);
            debug->Initialize();
            debug->ShowHeroLabels(false);
            debug->EnableButtons(false);
        }
    }
    // StateInit clears this again once loading has ended.
    if (_messageWindow) _messageWindow->Fixed = true;
    InitItem();
}

void EndlessMain::Loading() {
    _Loading();
    // Opened only by the pause: its buttons and rows stay out of the board's touches.
    if (_pausePanel) _pausePanel->gameObject()->SetActive(false);
    // Must run before the first call of process: IsLoading and the state handlers dereference
    // _dungeon directly.
    InitDungeon();
    if (_puzzleSerializeFieldManager)
        _dungeonMeter = _puzzleSerializeFieldManager->GetGuagePanelDungeonMeter();
    if (_dungeonMeter) _dungeonMeter->Initialize(this);
    // Comes after the meter has been fetched, because InitTime also gives the meter the current
    // hero's id.
    InitTime();
    InitResult();
    _cautionMask = std::make_unique<Puzzle::CautionMask>(_puzzleSerializeFieldManager);
    LoadingItem();
    InitZ();
    if (_puzzleSerializeFieldManager) {
        if (auto* cutIn = _puzzleSerializeFieldManager->GetHeroCutInEffect())
            cutIn->CreateHeroTexture();
    }
}

void EndlessMain::HandleChangeBlock(const std::vector<Puzzle::PuzzleBlock*>& changeList) {
    PromoteSurvivors(changeList);
}

void EndlessMain::HandleTouchBlock(Puzzle::PuzzleBlock* /*block*/) {
    AddScore(1);
}

// Runs once per deleted block group. Blocks that are not monsters add score and perhaps a nutrient
// count, then stop; monster blocks can also spawn monsters, feed the fever gauge and arm the level
// 5 effect.
void EndlessMain::HandleDeleteBlock(Puzzle::PuzzleBlock* block, int blockNum) {
    if (!block) return;
    AddScore(static_cast<uint32_t>(std::max(blockNum, 0)));
    if (!block->IsMonster()) {
        if (block->getIsNutrient()) ++_deleteNutrientBlockCount;
        return;
    }
    // The board reports a group before it counts it into the combo: c is the groups
    // already united in this chain.
    const int c = _puzzleBase ? _puzzleBase->GetComboCount() : 0;
    const int level = block->getType();
    // Earlier groups of the chain count toward the minimum. A group of exactly blockUnionMin
    // spawns 1 monster when c is 0 and 2 when c is 1; a group one block short spawns none at c = 0
    // but 1 at c = 1.
    if (blockNum + c >= Puzzle::PuzzleBase::blockUnionMin) {
        if (_feverManager) _feverManager->AddGaugeValue(c);
        const int monsterId = _puzzleBase ? _puzzleBase->GetMonsterId(level) : 0;
        BornMonster(monsterId, level, blockNum + c - Puzzle::PuzzleBase::blockUnionMin + 1,
                    block->getPos(), -1);
        // The null check on _blockDeleteManager makes this a one-time set-up, done with the
        // monster of the first level 5 union. ExecuteProcDragon starts the animation later.
        if (level == BlockTypeLevel5 && !_blockDeleteManager && _blockDeleteAnimObject) {
            _blockDeleteManager =
                _blockDeleteAnimObject->GetComponent<Puzzle::BlockLevel5DeleteAnim>();
            if (_blockDeleteManager)
                _blockDeleteManager->Initialize(
                    monsterId,
                    _puzzleBase ? _puzzleBase->GetMonsterTexture(BlockTypeLevel5) : nullptr);
        }
    }
    // Blocks that are level 5 or about to become it both qualify. Unlike the spawn test above, the
    // combo does not help here: blockNum alone must reach the minimum.
    const bool level5 =
        block->getType() == BlockTypeLevel5 || block->getNextType() == BlockTypeLevel5;
    if (blockNum >= Puzzle::PuzzleBase::blockUnionMin && level5 && _dungeon)
        _dungeon->m_bProcDragon = true;
}

// Sends monsters into the hero field. A playerIndex of -1 also brings the combo bonus, the monster
// count for the result and the first-creation cut-in; any other index stops after the spawn.
void EndlessMain::BornMonster(int monsterId, int blockType, int monsterCount, eng::Vec2 srcPos,
                              int playerIndex) {
    const int attack = Domain::Monster::MonsterUtility::GetPuzzleAttack(monsterId, -1);
    if (_dungeon)
        _dungeon->BeginBornAndAttack(monsterCount, monsterId, attack, srcPos.x, srcPos.y,
                                     IsFever());
    if (playerIndex != -1) return;
    const int combo = _puzzleBase ? _puzzleBase->GetComboCount() : 0;
    if (combo > 1) AddScoreComboBonus(combo, monsterCount);
    _monsterNum += static_cast<uint32_t>(std::max(monsterCount, 0));
    ShowFirstCreateCutIn(monsterId, blockType);
}

// Shows the cut-in if the effect finds it displayable for this monster and rarity. A missing
// monster table counts as rarity 0.
void EndlessMain::ShowFirstCreateCutIn(int monsterId, int blockType) {
    Puzzle::PuzzleMonsterFirstCreateEffect* cutIn =
        _puzzleSerializeFieldManager ? _puzzleSerializeFieldManager->GetMonsterFirstCreateEffect()
                                     : nullptr;
    const auto* monsters = EndlessGlobals().MonsterEntity();
    if (!cutIn || !cutIn->IsDisplayable(monsterId, monsters ? monsters->GetRarity(monsterId) : 0))
        return;
    if (cutIn->IsGameTimeStop()) {
        // Freezes process until the cut-in hides. The release is registered before Display and
        // Hide are called, so a hide that came at once would still lift the hold. The pointer is
        // kept for the destructor, which detaches the action.
        _isGamePause = true;
        cutIn->SetHideAction([this] { _isGamePause = false; });
        _holdingCutIn = cutIn;
    }
    cutIn->Display(monsterId, blockType);
    cutIn->Hide(2, true);
}

// Same hold as ShowFirstCreateCutIn, for the current hero. The index is checked against the roster
// first, since the name, id and rarity are all read by it.
void EndlessMain::DisplayHeroCutIn(bool isAttack) {
    Puzzle::PuzzleHeroCutInEffect* cutIn =
        _puzzleSerializeFieldManager ? _puzzleSerializeFieldManager->GetHeroCutInEffect() : nullptr;
    const int index = GetHeroIndex();
    if (!cutIn || !_heroList || index < 0 || index >= _heroList->GetNum()) return;
    const int id = GetHeroID(index);
    if (!cutIn->IsDisplayable(index, id, static_cast<int>(_heroList->GetRarityType(index)),
                              isAttack))
        return;
    if (cutIn->IsGameTimeStop()) {
        _isGamePause = true;
        cutIn->SetHideAction([this] { _isGamePause = false; });
        _holdingHeroCutIn = cutIn;
    }
    using namespace Data::Master::Csv;
    // isAttack picks the special attack animation, otherwise the death one; StateGame asks for the
    // latter when a boss falls.
    cutIn->ChangeHero(index, id, isAttack ? HeroAnimationAttackSp : HeroAnimationDead, false, true);
    cutIn->Display(isAttack, _heroList->GetName(index));
    cutIn->Hide(2, true);
}

// Maps the way a battle ended and the player's choices to a scene, without touching any state. The
// order of the tests is the priority: after a clear the Maou room beats the shop, after a game
// over the shop beats the room and both beat a retry. ExitKind::Exit skips all of these and goes
// to the event or the map.
EndlessMain::BattleExit EndlessMain::ChooseExit(ExitKind kind, const ExitFlags& f) {
    const int boxSizeUp = static_cast<int>(ShopMenuType::BoxSizeUp);
    if (kind == ExitKind::Clear) {
        if (f.gotoMaouRoom) return {"MainMenu", DispMenuMode::MaouRoomBox, 0, {}, false};
        if (f.gotoShop) return {"MainMenu", DispMenuMode::Shop, boxSizeUp, {}, false};
    } else if (kind == ExitKind::GameOver) {
        if (f.gotoShop) return {"MainMenu", DispMenuMode::Shop, f.gotoShopMenuType, {}, false};
        if (f.gotoMaouRoom) return {"MainMenu", DispMenuMode::MaouRoom, 0, {}, false};
        if (f.retry) return {"Introduction", {}, 0, {}, false};
    }
    // Reached when no result choice applied. An event battle returns to its event list; otherwise
    // a clear opens the map at the next stage and the other endings at the last one.
    if (f.event) return {"Event", {}, 0, {}, true};
    return {
        "WorldMapNew",
        {},
        0,
        kind == ExitKind::Clear ? DispDungeonMenuMode::NextStage : DispDungeonMenuMode::LastStage,
        false};
}

// Common end of all three Proc exits. _isFinish makes later process calls return at once and
// limits Draw to the message window.
void EndlessMain::LeaveBattle(ExitKind kind) {
    _AllRelease();
    _isFinish = true;
    ExitFlags flags;
    if (const EndlessResult* result = _endlessResult.get()) {
        flags.gotoMaouRoom = result->IsGotoMaouRoom();
        flags.gotoShop = result->IsGotoShop();
        flags.gotoShopMenuType = static_cast<int>(result->GetGotoShopMenuType());
        flags.retry = result->IsRetryMode();
    }
    GlobalVariable* global = GlobalVariable::Instance();
    const int eventKind = global ? global->GetEventKind() : 0;
    flags.event = eventKind == static_cast<int>(Domain::Event::EventKind::Guerrilla) ||
                  eventKind == static_cast<int>(Domain::Event::EventKind::Hierarchy);
    const BattleExit exit = ChooseExit(kind, flags);
    // The menu modes are stored in GlobalVariable before LoadScene, because this object does not
    // carry them into the next scene.
    if (global && exit.menuMode) global->SetDispMenuMode(*exit.menuMode, exit.shopType);
    if (global && exit.dungeonMode) global->SetDispDungeonMenuMode(*exit.dungeonMode);
    if (exit.eventSelection) {
        if (auto* events = EndlessGlobals().EventEntity())
            events->SetEventSelectData(PuzzleStartData::EventId, PuzzleStartData::LandNo + 1,
                                       PuzzleStartData::DungeonNo + 1);
    }
    SceneManager::LoadScene(exit.scene);
}

void EndlessMain::_AllRelease() {
    // Undoes the false that StateInit set when the battle began.
    GlobalVariable::SetMobileSleepMode(true);
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->ReleaseBGM();
        sound->ReleaseHeroVoice();
    }
    if (TextureLoadManager* textures = TextureLoadManager::Instance()) {
        for (TextureType type : {TextureType::TextureTypeMonster, TextureType::TextureTypeEffect,
                                 TextureType::TextureTypeHero, TextureType::TextureTypeSkill})
            textures->ReleaseTexture(type);
        textures->ReleaseEffectTexture();
    }
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) {
        bundles->UnloadAllAsset();
        // Kept bundles survive the sweep; the monsters' goes with the battle all the same.
        bundles->UnloadAsset("monster", true);
    }
    // The pictures decoded out of bundles (the heroes' and monsters' sheets and portraits)
    // are kept for as long as their bundle stays loaded, and the kept bundles stay for the
    // process: some fifty megabytes the next screens never show. Those the battle's widgets
    // still show go with them at the scene change; the rest is decoded again when asked for.
    Domain::Core::BundleTextures::Instance().ReleaseAll();
    // The battle's backdrops read through the picture cache, which the home clears on entry
    // but the stage list does not.
    ResourcesLoadManager::Clear();
    // Placed last so that handles which expired through the releases above are forgotten too.
    CollectGarbage();
    CollectGarbage();
}

void EndlessMain::ProcClear() {
    LeaveBattle(ExitKind::Clear);
}

void EndlessMain::ProcGameOver() {
    LeaveBattle(ExitKind::GameOver);
}

void EndlessMain::ProcExitGame() {
    LeaveBattle(ExitKind::Exit);
}

// Recounts before testing, since the jam test starts from _ojamaNum. _isGameOver is only ever
// raised here, so a later, better board does not take back a loss.
void EndlessMain::HandleStopBlockAll() {
    CountOjamaBlock();
    if (!_isGameOver) _isGameOver = IsGameOverByPuzzleBlock();
}

void EndlessMain::HandleSlideStop() {
    // No recount on a slide: the number from the last CountOjamaBlock is used.
    if (!_isGameOver) _isGameOver = IsGameOverByPuzzleBlock();
}

// Counts from zero each time. Blocks still queued as next, being deleted or waiting are left out,
// so the number covers the blocks that really fill the board.
void EndlessMain::CountOjamaBlock() {
    _ojamaNum = 0;
    if (!_puzzleBase) return;
    for (const auto& column : _puzzleBase->GetBlockColumnList())
        for (const Puzzle::PuzzleBlock* block : column->Blocks()) {
            const auto stat = block->getStat();
            if (!block->getIsNext() && stat != Puzzle::BlockStatDelete &&
                stat != Puzzle::BlockStatWait && block->IsGameOver())
                ++_ojamaNum;
        }
}

bool EndlessMain::IsGameOverByPuzzleBlock() const {
    if (!_puzzleBase) return false;
    const Puzzle::PuzzleBase& board = *_puzzleBase;
    // A cheap way out before the scan. With VertCount 8 and HorzCount 6, for example, the limit is
    // 7 * 6 - 3 = 39, so the scan starts at 40 obstructing blocks, when at most two of the 42
    // cells are left.
    if (_ojamaNum <= (board.VertCount - 1) * board.HorzCount - 3) return false;
    auto free = [&](int i, int j) {
        const Puzzle::PuzzleBlock* block = board.GetBlock(i, j);
        // An absent block counts as not free, so a gap cannot complete a run.
        return block && !block->IsGameOver();
    };
    const auto& columns = board.GetBlockColumnList();
    // Looking back along i and j is enough: three free blocks in line are found from the one with
    // the highest index.
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        for (int j = 0; j < columns[static_cast<size_t>(i)]->Count(); ++j) {
            const Puzzle::PuzzleBlock* b = board.GetBlock(i, j);
            if (b->IsGameOver() || b->getIsNext()) continue;
            // A free block with two free blocks to its left or below can still form a run.
            if (i >= 2 && free(i - 1, j) && free(i - 2, j)) return false;
            if (j >= 2 && free(i, j - 1) && free(i, j - 2)) return false;
        }
    }
    return true;
}

// A cross attack is resolved into one of its two arms by the parity of ojamaIndex: 0 gives
// TypeSpAtk_Vert6_L, 1 gives TypeSpAtk_Horz7_D. Other types pass through unchanged, and without a
// field the index counts as 0.
Domain::Hero::TypeSpecialAttack EndlessMain::GetTargetingSpecialAttack() const {
    using namespace Domain::Hero;
    if (_attackType != TypeSpAtk_Cross) return _attackType;
    const int index = _dungeon ? _dungeon->ojamaIndex : 0;
    return index % 2 != 0 ? TypeSpAtk_Horz7_D : TypeSpAtk_Vert6_L;
}

bool EndlessMain::IsTargetBlock(int blockType) const {
    using namespace Domain::Hero;
    if (_attackType < TypeSpAtk_BlockLv1 || _attackType > TypeSpAtk_BlockLv5) return false;
    // Relies on both enums running through their levels in the same order without gaps: an attack
    // two past TypeSpAtk_BlockLv1 targets BlockTypeLevel1 + 2.
    return blockType == BlockTypeLevel1 + (_attackType - TypeSpAtk_BlockLv1);
}

void EndlessMain::SetAbnormalTime(float time) {
    // Takes seconds and stores milliseconds: 2.5 becomes 2500. Sleep, palsy and poison share this
    // one counter, so setting a new ailment time replaces the one still running.
    _pauseTime = static_cast<int>(time * 1000.f);
}

// Counts the ailment down and returns true once less than one millisecond is left.
bool EndlessMain::HeroUpdateSleep(float elapsed) {
    _pauseTime -= static_cast<int>(elapsed);
    return _pauseTime < 1;
}

bool EndlessMain::HeroUpdatePalsy(float elapsed) {
    return HeroUpdateSleep(elapsed);
}

// Runs on the same counter as sleep but returns the time left, held at 0 or above, instead of a
// finished flag.
int EndlessMain::HeroUpdatePoison(float elapsed) {
    _pauseTime -= static_cast<int>(elapsed);
    return std::max(_pauseTime, 0);
}

// The order matters: the attack changes the board, so the obstructing blocks are recounted before
// the jam test, and dividing monsters join only if the battle is still open.
void EndlessMain::HeroFinishSpecialAttack() {
    PlaySe(static_cast<int>(SE_PUZZLE::SE_PUZZLE_HERO_OJAMA));
    ProcSpecialAttack();
    if (_puzzleBase) _puzzleBase->BeginShake();
    CountOjamaBlock();
    if (!_isGameOver) _isGameOver = IsGameOverByPuzzleBlock();
    if (!_isGameOver) MonsterDivision();
}

void EndlessMain::ProcSpecialAttack() {
    // A hero who has already fallen does not get his attack in.
    if (!_dungeon || _dungeon->getHitPoint() <= 0) return;
    _dungeon->ProcSpecialAttack(_attackType, IsHeroAttackHard());
    _dungeon->BeginMonsterDead(false);
    _dungeon->ResetAttackGauge(GetHeroTurn());
}

// Spawns monsters for each block level whose division passive is active, one more than the current
// combo count. They start from position 0, 0 and go through BornMonster with -1, so they count for
// score and result like monsters from a union.
void EndlessMain::MonsterDivision() {
    const auto* skills = EndlessGlobals().MonsterSkillEntity();
    if (!skills || !_puzzleBase) return;
    for (int level = 0; level < Puzzle::PuzzleBase::kBlockLevels; ++level) {
        if (!skills->PassiveSkill().GetMonsterDivision(level)) continue;
        BornMonster(_puzzleBase->GetMonsterId(level), level, _puzzleBase->GetComboCount() + 1,
                    {0, 0}, -1);
    }
}

// The animation plays if a level 5 union has set it up; the erasing happens either way.
void EndlessMain::ExecuteProcDragon() {
    if (_blockDeleteManager) _blockDeleteManager->StartAnimation();
    ExecuteSkillEraseOjyamaBlock(true);
}

void EndlessMain::ExecuteSkillEraseOjyamaBlock(bool bSelf) {
    if (!_puzzleBase) return;
    // Clay shares its value with BlockTypeLevelMax.
    const int erased =
        _puzzleBase->ForceClash(std::vector<BlockType>{BlockTypeClay, BlockTypeOjama});
    // One point per erased block, granted when the caller passes bSelf as true.
    if (bSelf) AddScore(static_cast<uint32_t>(erased));
}

void EndlessMain::InitStage(float x, float y) {
    // Without a tutorial manager the tutorial counts as ended, which selects the ordinary board.
    const bool tutorialEnded = !_tutorialManager || _tutorialManager->IsEndMainTutorial();
    _puzzleBase =
        BattleParts::Current().board(this, x, y, _puzzleSerializeFieldManager, !tutorialEnded);
    if (GameSaveData* save = GameSaveData::Instance()) {
        // Gives each block level its equipped monster before the board is initialised. Without
        // save data no monsters are added here.
        for (int level = 0; level < Puzzle::PuzzleBase::kBlockLevels; ++level)
            _puzzleBase->AddMonster(level, save->GetMonsterIDFromEquippedMonsterBlockLevel(level));
    }
    // Before the board's set-up, which lays the scripted blocks.
    SetupTutorialScript();
    _puzzleBase->Initialize();
    _puzzleBase->InitPuzzle();
    _puzzleBase->SetNutrient(true);

    if (_feverManager) {
        _feverManager->Initialize({
            .feverStart =
                [this] {
                    eng::Log::Info("###### Fever Start ######");
                    // Two separate holds. _isGamePause stops process altogether and can be lifted
                    // through the gamePause callback below, while _isFeverPauseTime keeps only the
                    // hero's clock still until feverEnd.
                    _isFeverPauseTime = true;
                    _isGamePause = true;
                    if (_dungeon) _dungeon->SetMonsterListAttack(false);
                    PlayFeverBGM();
                },
            .feverEndBegin =
                [this] {
                    // Passes on the damage total as fever begins to end, ahead of feverEnd, which
                    // restores the music, the clock and the monsters' attacks.
                    if (_feverManager)
                        _feverManager->SetTotalDamage(_dungeon ? _dungeon->GetFeverTotalDamage()
                                                               : 0);
                },
            .feverEnd =
                [this] {
                    eng::Log::Info("###### Fever End ######");
                    PlayFeverEndBGM();
                    _isFeverPauseTime = false;
                    _isGamePause = false;
                    if (_dungeon) _dungeon->SetIsMonsterAttack(true, true, true);
                },
            .gamePause = [this](bool hold) { _isGamePause = hold; },
        });
    }
}

void EndlessMain::InitDungeon() {
    // The first hero's hit points. StateClear refreshes the value for each later hero.
    _heroHP = GetHeroHitPoint(0);
    _dungeon = BattleParts::Current().heroField(this, Domain::Hero::HeroTypeHero, _heroHP,
                                                _puzzleSerializeFieldManager);
    _dungeon->DispHeroGauge(false);
    // Before the counter's first reset, which adds the passive attack frequency.
    StartPassiveSkill();
    // The counter starts from the board's turn until the first hero brings his own.
    _dungeon->ResetAttackGauge(Puzzle::PuzzleBase::heroTurn);
    _dungeon->AnimationChangeWalkHorz(isMirror);
}

void EndlessMain::InitTime() {
    // Restarts the current hero's clock; _totaltime is left alone and keeps the length of the
    // whole battle for the result.
    _time = 0;
    if (_dungeonMeter) _dungeonMeter->Initialize(GetHeroID(_heroIndex));
}

void EndlessMain::InitResult() {
    // The result is handed the raw board pointer, so InitStage must have built the board before
    // this runs.
    _endlessResult = std::make_unique<EndlessResult>(_puzzleBase.get(), _messageWindow.Get(),
                                                     _puzzleSerializeFieldManager);
    _endlessResult->SetStageText();
}

void EndlessMain::InitZ() {
    if (!_puzzleSerializeFieldManager) return;
    if (eng::GameObject* gauge = _puzzleSerializeFieldManager->GetGaugePanelObj())
        gauge->SetActive(true);
    if (_skillIconPanel) _skillIconPanel->SetActive(true);
}

// True until the monster textures, the hero and the monster list are all ready. A true from
// IsLoadAsync is read as finished, and a missing texture manager counts as finished too.
bool EndlessMain::IsLoading() const {
    TextureLoadManager* textures = TextureLoadManager::Instance();
    const bool monsterEffects = !textures || textures->IsLoadAsync(TextureType::TextureTypeMonster);
    return !monsterEffects || _dungeon->HeroLoading() != HeroLoadingEnd ||
           !_dungeon->IsMonsterListLoaded();
}

// Polled by StateRestart until it returns true. With loading at None it requests the texture for
// _heroIndex, then returns false until loading reaches End, and finally resets the hero with the
// hit points and turn that StateClear stored.
bool EndlessMain::InitializeHero() {
    const int loading = _dungeon->HeroLoading();
    if (loading == HeroLoadingNone) {
        _dungeon->CreateTexture(_heroIndex);
        return false;
    }
    if (loading != HeroLoadingEnd) return false;
    _dungeon->ResetHero(Domain::Hero::HeroTypeHero, _heroIndex, _heroHP, _initHeroTurn);
    _isInitHero = true;
    // A hold placed by the tutorial outlasts the change of hero.
    if (!_isTutorialPauseTime) _isPauseTime = false;
    _dungeon->SetAttackGuageAdd(1);
    InitTime();
    _isInitHero = false;
    return true;
}

// --- The frame ---

void EndlessMain::process(float elapsed) {
    if (_isFinish || _leftAfterError) return;
    if (_puzzleSerializeFieldManager) {
        // The portraits' load gives up through the hero loader, whose report StateInit acts on.
        auto* cutIn = _puzzleSerializeFieldManager->GetHeroCutInEffect();
        if (cutIn && !cutIn->IsLoaded() && !(_dungeon && _dungeon->IsLoadFailed())) return;
    }
    // The pause menu takes the whole frame: states, field and board all stand still.
    if (_isPause) {
        UpdatePause(elapsed);
        return;
    }
    // A cut-in, fever hold or skill animation freezes even the message window, which is advanced
    // further down.
    if (_isGamePause || (_puzzleSkill && _puzzleSkill->IsPlayAnim())) return;
    if (_isItemEffect) {
        UpdateItemEffect(elapsed);
        return;
    }
    // Before the state handlers, many of which wait for IsAdviceClosed, so that they see this
    // frame's message state.
    if (_messageWindow) _messageWindow->Process(elapsed);

    switch (_state) {
        case PuzzleStateInit:
            StateInit();
            break;
        case PuzzleStateStart:
            StateStart();
            break;
        case PuzzleStateStart2:
            StateStart2();
            break;
        case PuzzleStateRestart:
            StateRestart();
            break;
        case PuzzleStateGame:
            StateGame(elapsed);
            break;
        case PuzzleStateClear:
            StateClear();
            break;
        case PuzzleStateGameOverInit:
            StateGameOverInit();
            break;
        case PuzzleStateGameOverInit2:
            StateGameOverInit2();
            break;
        case PuzzleStateGameOver:
            StateGameOver();
            break;
        case PuzzleStateGameOverWait:
            StateGameOverWait();
            break;
        case PuzzleStateResult:
            StateResult();
            break;
        case PuzzleStateFinish:
            StateFinish();
            break;
        case PuzzleStateTutorialWait:
            StateTutorialWait(elapsed);
            break;
        case PuzzleStateTutorialMaouAdvice:
            StateTutorialMaouAdvice();
            break;
        case PuzzleStateTutorialTipsDisplay:
            StateTutorialTipsDisplay(elapsed);
            break;
        case PuzzleStateTutorialProgressSending:
            StateTutorialProgressSending();
            break;
        default:
            break;  // never entered
    }
    // StateInit may just have asked for the error scene; the battle that failed to load must not
    // be updated after that.
    if (_leftAfterError) return;
    UpdateTutorialProgress(elapsed);
    UpdateBase(elapsed);
}

void EndlessMain::UpdateBase(float elapsed) {
    // The hero field stops as soon as the result leaves its None phase, while the board and
    // effects below go on.
    if (_endlessResult && _endlessResult->GetPhase() == EndlessResult::ResultPhaseNone)
        _dungeon->Process(elapsed, false);
    if (_cautionMask) _cautionMask->Update(elapsed);
    if (_endlessResult) _endlessResult->Process(elapsed);
    if (_puzzleBase) _puzzleBase->Update(elapsed, _isClear);
    ProcessEffects();
    if (_puzzleSkill) _puzzleSkill->Update(elapsed, IsFever());
}

void EndlessMain::Draw() {
    if (_messageWindow) _messageWindow->Draw();
    if (_isFinish) return;
    if (_dungeon) _dungeon->Draw();
    if (_puzzleBase) _puzzleBase->Draw();
    // Battle effects disappear during a pause or hold. The flag turns false while an item effect
    // is playing.
    if (!_isPause && !_isGamePause) DrawEffects(!_isItemEffect);
    if (_endlessResult) _endlessResult->Draw();
    if (_cautionMask) _cautionMask->Draw();
}

// --- States ---

void EndlessMain::StateInit() {
    if (_dungeon->IsLoadFailed()) {
        // The loaders gave up on their own clock: say so once, then leave for the map.
        DialogBoxManager* dialog = eng::FindObjectOfType<DialogBoxManager>();
        if (!_loadErrorShown) {
            _loadErrorShown = true;
            eng::Log::Error("EndlessMain: the battle could not load");
            if (dialog) {
                dialog->Initialize();
                dialog->InitErrorMessage(std::string(kLoadErrorCode), 0, "");
            }
        }
        // With a dialog this waits for the player to close it; without one the map is loaded in
        // the same frame. _leftAfterError then stops process, so the scene is requested once.
        if (!dialog || dialog->IsEnd()) {
            _leftAfterError = true;
            SceneManager::LoadScene(kErrorExitScene);
        }
        return;
    }
    if (IsLoading()) return;

    _dungeon->InitializeHero(false, false);
    SetLabel(_dungeonNameLabel, PuzzleStartData::s_dungeonName);
    SetLabel(_stageNameLabel, PuzzleStartData::s_stageName);
    SetLabel(_hiScoreLabel, std::to_string(GetHiscore()));
    WriteHeroLabel();
    WriteTimeLabel();
    // A message still on screen keeps the battle in this state: the loading circle is shown and
    // the next frame tries again.
    if (!IsAdviceClosed()) {
        ShowLoadingCircle(true);
        if (_messageWindow) _messageWindow->Fixed = false;
        return;
    }
    if (_messageWindow) _messageWindow->Fixed = false;
    ShowLoadingCircle(false);
    bool scripted = false;
    if (_tutorialManager && !_tutorialManager->IsEndMainTutorial()) {
        _dungeon->SetAttackCount(TUTORIAL_HERO_ATTACK_COUNT);
        // False means no script step took over, and the usual stage greeting is shown instead.
        scripted = NextTutorialProgress();
    }
    // A script talks through its own steps.
    if (!scripted) BeginAdvice(GetMaouMsgStageStart());
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) {
        bundles->UnloadAsset("monster", true);
        bundles->UnloadAsset("hero", true);
    }
    CollectGarbage();
    CollectGarbage();
    FadeIn();
    PlayStartBGM();
    GlobalVariable::SetMobileSleepMode(false);
    ChangeState(PuzzleStateStart);
}

// Entered by the first hero and again by each later one through StateRestart. It moves the hero in
// until he reaches his waiting state and any speech is closed.
void EndlessMain::StateStart() {
    _dungeon->MoveHero();
    if (_dungeon->GetHeroState() != HeroStateWait || !IsAdviceClosed()) return;
    BeginStartLogo(libdef::SECOND / 2, true, true);
    if (!IsBoss()) PlayStageBGM();
    if (_infomationObject) _infomationObject->SetActive(true);
    if (passiveSkillUI) passiveSkillUI->SetDisp(true);
    _dungeon->BeginAttack(false, false);
    _dungeon->DispHeroGauge(true);
    // StateStart2 goes no further without this flag, and StateClear drops it when a hero falls.
    _isStart = true;
    if (_cautionMask) _cautionMask->Stop();
    // Ends the cleared signal that UpdateBase has been giving the board since the previous hero
    // fell.
    _isClear = false;
    ChangeState(PuzzleStateStart2);
}

void EndlessMain::StateStart2() {
    if (!_isStart) return;
    // A script step put off until the next hero had arrived continues here.
    if (_isTutorialRestartWait) {
        _isTutorialRestartWait = false;
        NextTutorialProgress();
    }
    ChangeState(PuzzleStateGame);
    eng::Log::Info(fmt::format("EndlessMain: game state, hero {} / {}", _heroIndex + 1, GAME_NUM));
    NotifyGameStart();
    if (_puzzleBase) {
        // Input comes back on here for every hero, since StateClear turned the board off.
        _puzzleBase->SetEnable(true);
        _puzzleBase->DropBlockAll();
        _puzzleBase->DeleteBlock();
    }
    // The first hero speaks here; HeroFinishMove lets the later ones speak.
    if (_heroIndex == 0) {
        _dungeon->SetMessage(GetHeroComment(), kSpeechWhite, 1, true);
        PlaySe(static_cast<int>(SE_PUZZLE::SE_PUZZLE_OPEN_DOOR));
    }
    _dungeon->SetHeroWaitMessage(this);
    _dungeon->BeginWalkDown();
    _dungeon->SetScroll(true);
    _dungeon->Open();
    if (_feverManager) {
        _feverManager->ResetFeverCount();
        _feverManager->SetFeverTimeStop(false);
    }
    PlayVoice(0);
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryClickCallback([this] { OnPauseButton(); });
}

void EndlessMain::StateGame(float elapsed) {
    if (_dungeon->GetHeroState() == HeroStateWalkDown && _heroWaitAnimationProc) {
        _heroWaitAnimationProc->Process();
        if (_heroWaitAnimationProc->IsEndAnimation()) {
            _dungeon->BeginWait(-1, true);
            _heroWaitAnimationProc->Reset();
        }
    }
    // The hero's own clock obeys the tutorial and fever holds; the total below runs on regardless.
    if (!_isPauseTime && !_isFeverPauseTime) _time += elapsed;
    _totaltime += elapsed;
    WriteTimeLabel();
    if (GetLeftTime() <= 0) _isGameOver = true;
    if (_dungeonMeter) _dungeonMeter->Process(elapsed, _time);

    // The board and the pause accept input only while the hero stands and the battle is not lost.
    const bool boardOn = !_dungeon->IsGaugeHpZero() && !_isGameOver;
    if (_puzzleBase) _puzzleBase->SetEnable(boardOn);
    if (boardOn) {
        ProcPause();
    } else if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) {
        escape->ResetAll();
    }

    // Tested ahead of the hero's fall, so if the time runs out in the very frame he drops, the
    // battle is lost.
    if (_isGameOver) {
        _dungeon->BeginMonsterDead(true);
        if (_puzzleBase) {
            _puzzleBase->ClearBlockTarget();
            _puzzleBase->SetEnable(false);
        }
        BeginGameOverLogo(libdef::SECOND / 2, true, false);
        PlayGameOverBGM();
        ChangeState(PuzzleStateGameOverInit);
        return;
    }
    if (!_dungeon->IsGaugeHpZero()) return;

    // The hero has fallen.
    if (IsBoss()) {
        BeginAdvice(GetMaouMsgBossDead());
    } else {
        const int r = libdef::g_random.GetI();
        // Picks one of MESSAGE_CLEAR_NUM consecutive texts, starting at kHeroDefeatTextId.
        BeginAdvice(Screen::Text(kHeroDefeatTextId + r % MESSAGE_CLEAR_NUM));
    }
    // Stays set until HeroIsDead clears it. StateClear waits for this speech to close.
    if (_messageWindow) _messageWindow->Fixed = true;
    ChangeState(PuzzleStateClear);
    // Fever time stands still between heroes; StateStart2 lets it run again.
    if (_feverManager) _feverManager->SetFeverTimeStop(true);
    if (IsBoss()) DisplayHeroCutIn(false);
    if (_puzzleBase) _puzzleBase->ClearBlockTarget();
    _dungeon->SetMessage(GetHeroMsgDead(), kSpeechRed, 5, true);
    _dungeon->StopTargetEffect();
    StopStartLogo();
    if (IsBoss()) {
        PlayClearBGM();
        BeginClearLogo(libdef::SECOND / 2, true, false);
    } else {
        // Set for ordinary heroes only, and handed to the board's Update until StateStart clears
        // it.
        _isClear = true;
        PlaySe(static_cast<int>(SE_PUZZLE::SE_PUZZLE_HERO_DEAD));
        // Shown for a fallen hero too: the clear state waits for the fallen hero's logo to
        // end, and a logo never begun never ends, so without it the battle would stop here.
        BeginStrikeLogo(libdef::SECOND / 2, true, false);
    }
    _dungeon->DispHeroGauge(false);
}

// Waits for the speech and then for the logo to end. A fallen boss leads to the result, any other
// hero to the loading of his successor.
void EndlessMain::StateClear() {
    _isStart = false;
    Puzzle::PuzzleLogoEffect* logo = IsBoss() ? _clearEffect.Get() : _strikeEffect.Get();
    // The logo is told to fade out only after the speech has closed, so the two leave in turn. A
    // missing logo does not hold the state up.
    if (!IsAdviceClosed()) return;
    if (logo) logo->IsAutoFadeOut = true;
    if (logo && !logo->IsEndEffect()) return;

    // Taken before _heroIndex moves on. The IsBoss near the end of this method is asked after the
    // step and concerns the next hero.
    _isDefeatBoss = IsBoss();
    if (_endlessResult) _endlessResult->SetStageText();
    // Capped at HERO_MAX_NUM, so the index may point past the roster; the getters check it with
    // HasHero.
    _heroIndex = std::min(_heroIndex + 1, HERO_MAX_NUM);
    WriteHeroLabel();
    if (_isDefeatBoss) {
        ChangeState(PuzzleStateResult);
        ChangeResultState(ResultStateClear);
        SetupResult();
        _isUpdateHero = false;
        if (_puzzleBase) _puzzleBase->SetEnable(false);
        if (_endlessResult) _endlessResult->FadeIn(this);
        return;
    }
    // Both values are kept for InitializeHero, which passes them to ResetHero once the new hero
    // has loaded.
    _heroHP = GetHeroHitPoint(_heroIndex);
    _initHeroTurn = GetHeroTurn(_heroIndex);
    ChangeState(PuzzleStateRestart);
    _isSkipBoss = false;
    _dungeon->SetHeroName(GetHeroLevelName());
    if (_puzzleBase) _puzzleBase->SetEnable(false);
    if (IsBoss()) {
        if (_cautionMask) _cautionMask->Start(0);
        _isCaution = true;
        PlayCautionBGM();
    }
}

void EndlessMain::StateRestart() {
    // An ordinary hero waits until the meter no longer shows the last one as enabled; HeroIsDead
    // switches that off. A boss skips this wait.
    if (!IsBoss() && _dungeonMeter && _dungeonMeter->isEnableHero()) return;
    if (!InitializeHero()) return;
    if (IsBoss()) {
        InputManager* input = InputManager::Instance();
        // Remembered in _isSkipBoss, so one touch keeps the skip in force on the following frames.
        if (input && input->IsTouch(TouchState::Begin)) _isSkipBoss = true;
        if (_isSkipBoss && _cautionMask) _cautionMask->Skip();
    }
    // A boss enters after his warning has ended, with his own music and a speech. The other branch
    // is the quiet entry of an ordinary hero; while a warning is still playing neither is taken.
    if (_isCaution && _cautionMask && _cautionMask->IsEndCaution()) {
        _dungeon->BeginWalkDown();
        PlayBossBGM();
        BeginAdvice(GetMaouMsgBossStart());
        ChangeState(PuzzleStateStart);
        _isCaution = false;
    } else if (!_isDefeatBoss && (!_cautionMask || _cautionMask->IsEndCaution())) {
        _dungeon->BeginWalkDown();
        PlayStageBGM();
        ChangeState(PuzzleStateStart);
    }
}

// One-time start of the hero's victory. It moves on at once so that the voice and speech are not
// repeated each frame.
void EndlessMain::StateGameOverInit() {
    ChangeResultState(ResultStateGameOver);
    PlayVoice(2);
    _dungeon->SetMessage(GetHeroMsgFind(), kSpeechYellow, 5, true);
    _dungeon->BeginWin();
    _dungeon->StopEntering();
    _dungeon->DispHeroGauge(false);
    ChangeState(PuzzleStateGameOverInit2);
}

void EndlessMain::StateGameOverInit2() {
    _dungeon->UpdateWin();
    InputManager* input = InputManager::Instance();
    // Touches are ignored until the victory animation has passed phase 0.
    if (_dungeon->PhaseWin() <= 0 || !input || !input->IsTouch()) return;
    ChangeState(PuzzleStateGameOver);
    if (_gameOverEffect) _gameOverEffect->IsAutoFadeOut = true;
    // The figures are filled in and sent before the result screen begins to fade in.
    SetupLoseResult();
    if (_endlessResult) _endlessResult->FadeIn(this);
}

void EndlessMain::StateGameOver() {
    _dungeon->UpdateWin();
    if (!IsAdviceClosed()) return;
    if (_gameOverEffect) _gameOverEffect->IsAutoFadeOut = true;
    // Lets StateGameOverWait go on with the hero's victory animation.
    _isUpdateHero = true;
    ChangeState(PuzzleStateGameOverWait);
}

void EndlessMain::StateGameOverWait() {
    if (_isUpdateHero) _dungeon->UpdateWin();
    // Leaves only after the game over logo has finished and the result screen has reached its
    // waiting phase.
    if ((_gameOverEffect && !_gameOverEffect->IsEndEffect()) || !_endlessResult ||
        _endlessResult->GetPhase() != EndlessResult::ResultPhaseWait)
        return;
    _dungeon->PartialClear();
    ChangeState(PuzzleStateFinish);
    FadeOut();
    StopMusic(1);
}

void EndlessMain::StateResult() {
    if (_isUpdateHero) _dungeon->UpdateWin();
    if (!_endlessResult || _endlessResult->GetPhase() != EndlessResult::ResultPhaseWait) return;
    if (_resultState == ResultStateClear || _resultState == ResultStateGameOver) {
        InputManager* input = InputManager::Instance();
        const bool touched = input && input->IsTouch(TouchState::Ended);
        // Any one of three things ends the screen: a released touch, a choice in the result's
        // dialog or the result's own end flag.
        if (!touched && !_endlessResult->IsDialogSelected() && !_endlessResult->m_bEnd) return;
    }
    _dungeon->PartialClear();
    // A won lesson was reported with the result's answer, and the result screen reached
    // its end only after that answer: the sending state passes on at once. A battle without
    // a script reports nothing and ends as any other.
    ChangeState(HasTutorialScript() && !_isGameOver ? PuzzleStateTutorialProgressSending
                                                    : PuzzleStateFinish);
    FadeOut();
    StopMusic(1);
}

void EndlessMain::StateFinish() {
    FadeTask* fade = FadeTask::Instance();
    // Holds the scene change until the fade started by the previous state covers the screen.
    // Without a FadeTask the battle leaves straight away.
    if (fade && !fade->isHide()) return;
    if (_isGameOver)
        ProcGameOver();
    else
        ProcClear();
}

// --- Helpers ---

bool EndlessMain::IsAdviceClosed() const {
    return !_messageWindow || _messageWindow->GetState() == MessageWindow::MessageStateNone;
}

// Fills in what a win and a loss have in common. The time is that of the whole battle, not of the
// last hero, and the power bonus depends on the rank, the dungeon and whether the battle was lost.
void EndlessMain::SetupResultFigures(int rank, bool gameOver) {
    EndlessResult* result = _endlessResult.get();
    if (!result) return;
    result->SetTime(_totaltime);
    result->SetRank(rank, GetPowerBonus(rank, PuzzleStartData::DungeonNo, gameOver));
    result->SetMonsterNum(static_cast<int>(_monsterNum));
    result->SetDeleteNutrientBlockNum(_deleteNutrientBlockCount);
    result->SetMaxCombo(_maxcombo);
    result->SetScore(static_cast<int>(_score));
    result->SetExp(0);
}

// The rank comes from the score by the roster's own table, or is D without a roster. Item uses are
// summed over all slots.
void EndlessMain::SetupResult() {
    const auto rank = _heroList ? _heroList->GetStageRank(_score) : Domain::Hero::ResultRank_D;
    SetupResultFigures(rank, false);
    if (EndlessResult* result = _endlessResult.get()) {
        int uses = 0;
        for (int count : _useItemCount) uses += count;
        result->SetItem(uses);
        result->SetSpawnMonsterNum(static_cast<int>(_monsterNum));
        // Has to be set before SendResult, which carries the lesson's report along with the
        // result.
        result->SetTutorialReport(_tutorialBoardNo);
        result->SendResult(false);
    }
}

// A loss is ranked Z whatever the score, and goes out without item uses or a tutorial report.
void EndlessMain::SetupLoseResult() {
    SetupResultFigures(Domain::Hero::ResultRank_Z, true);
    if (_endlessResult) _endlessResult->SendResult(false);
}

namespace {

// Replaces the first "%d" with the number: "+%d power" and 5 give "+5 power". Text without the
// mark comes back unchanged.
std::string WithPower(std::string text, int power) {
    const size_t at = text.find("%d");
    if (at != std::string::npos) text.replace(at, 2, std::to_string(power));
    return text;
}

}  // namespace

// Readies the message window for the result screen. True guarantees the window, the result and the
// text resource, all of which the two callers then use unchecked.
bool EndlessMain::PrepareResultAdvice() {
    if (!_messageWindow || !_endlessResult) return false;
    _messageWindow->ChangeWindowType(PuzzleMessage::WindowTypeResult);
    _messageWindow->SetDepth(EndlessResult::kAdviceDepth);
    _messageWindow->Fixed = false;
    return PuzzleTextResource::Instance() != nullptr;
}

TextID EndlessMain::ClearAdviceText(int rank) {
    // The rows run from SS down to D, so the lowest clear rank takes the last.
    static constexpr std::array<TextID, 6> kByRank{
        TextID::ID_MAOU_RESULT_D, TextID::ID_MAOU_RESULT_C, TextID::ID_MAOU_RESULT_B,
        TextID::ID_MAOU_RESULT_A, TextID::ID_MAOU_RESULT_S, TextID::ID_MAOU_RESULT_SS};
    // A rank two above D takes index 2, the B text. Ranks below D, such as an index of -1, fall
    // back to the D text, and those past the end to SS.
    const int at =
        std::clamp(rank - Domain::Hero::ResultRank_D, 0, static_cast<int>(kByRank.size()) - 1);
    return kByRank[static_cast<size_t>(at)];
}

void EndlessMain::FinishResultEffect() {
    if (!PrepareResultAdvice()) return;
    const PuzzleTextResource& texts = *PuzzleTextResource::Instance();
    BeginAdvice(WithPower(texts.Get(ClearAdviceText(_endlessResult->GetRank())),
                          _endlessResult->GetPower()));
}

void EndlessMain::SetMaouLoseAdvice() {
    if (!PrepareResultAdvice()) return;
    const PuzzleTextResource& texts = *PuzzleTextResource::Instance();
    // A spent clock gets its own text; a loss with time left, as from a jammed board, gets the
    // other.
    std::string advice = texts.Get(GetLeftTime() <= 0 ? kLoseNoTimeTextId : kLoseTimeLeftTextId);
    if (_heroList) {
        const std::string line =
            WithPower(_heroList->GetMsgStageGameOver(), _endlessResult->GetPower());
        // The stage's line goes on a new line below the general one, or stands alone if that is
        // empty.
        if (!line.empty()) advice += (advice.empty() ? "" : "\n") + line;
    }
    BeginAdvice(advice);
}

void EndlessMain::BeginAdvice(const std::string& text) {
    // Without a window the text is dropped, and IsAdviceClosed reports true, so no state waits for
    // it.
    if (_messageWindow)
        _messageWindow->BeginMessage(text, PuzzleMessage::FaceTypeMaou1, false, 30, false);
}

void EndlessMain::WriteHeroLabel() {
    SetLabel(_heroLabel, fmt::format("勇者 {} / {}", _heroIndex + 1, GAME_NUM));
}

void EndlessMain::WriteTimeLabel() {
    SetLabel(_timeLabel, TimeText(GetLeftTime()));
}

std::string EndlessMain::TimeText(float leftMs) {
    // Part seconds are cut off: 95900 ms reads 1:35, and the last 999 ms already read 0:00 though
    // the battle goes on.
    const int seconds = static_cast<int>(leftMs / 1000.f);
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

void EndlessMain::ShowLoadingCircle(bool show) {
    FadeTask* fade = FadeTask::Instance();
    if (!fade) return;
    if (show)
        fade->ShowCircleSprite(true);
    else
        fade->ReleaseCircleSprite();
}

void EndlessMain::FadeIn() {
    if (FadeTask* fade = FadeTask::Instance()) fade->fadein(kFadeMs, nullptr);
}

void EndlessMain::FadeOut() {
    if (FadeTask* fade = FadeTask::Instance()) fade->fadeout(kFadeMs, nullptr);
}

void EndlessMain::PlaySe(int index) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(index);
}

void EndlessMain::PlayVoice(int index) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayVoice(index);
}

// --- The clock ---

int EndlessMain::SumHeroTime(int rosterMs, float decoFlat, float decoShare, int walkSeconds) {
    const float additions = decoFlat + decoShare + static_cast<float>(walkSeconds) * 1000.f;
    return static_cast<int>(std::ceil(static_cast<float>(rosterMs) + additions));
}

int EndlessMain::GetHeroTime() const {
    const int rosterMs = _heroList && _heroList->GetNum() > 0 ? _heroList->GetTime(_heroIndex) : 0;
    float flat = 0, share = 0;
    if (auto* deco = EndlessGlobals().DecoEntity()) {
        flat = deco->GetSettingDecoSkillValue(kDecoFlatHeroTime, 0);
        // The roster time is passed along so that this bonus can be worked out from it; the flat
        // one above gets 0.
        share = deco->GetSettingDecoSkillValue(kDecoShareHeroTime, static_cast<float>(rosterMs));
    }
    // The walk bonus counts in whole seconds: 2900 ms becomes 2 and adds 2000.
    int walk = 0;
    if (auto* skills = EndlessGlobals().MonsterSkillEntity())
        walk = skills->PassiveSkill().GetHeroWalkTime() / 1000;
    return SumHeroTime(rosterMs, flat, share, walk);
}

float EndlessMain::GetLeftTime() const {
    // Worked out anew on each call, so a bonus that changes during the battle counts at once. It
    // stops at 0, the value StateGame takes as time up.
    return std::max(static_cast<float>(GetHeroTime()) - _time, 0.f);
}

// --- The roster ---

namespace {
// Guards the roster getters below against a missing list or an index past its end. They then
// answer with 0, an empty string or, for the level, 1.
bool HasHero(const Domain::Hero::HeroList* list, int index) {
    return list && index >= 0 && index < list->GetNum();
}
}  // namespace

int EndlessMain::GetHeroID(int index) const {
    return HasHero(_heroList, index) ? _heroList->GetId(index) : 0;
}

std::string EndlessMain::GetHeroName() const {
    return HasHero(_heroList, _heroIndex) ? _heroList->GetName(_heroIndex) : std::string();
}

int EndlessMain::GetHeroHitPoint() const {
    return GetHeroHitPoint(_heroIndex);
}

int EndlessMain::GetHeroHitPoint(int index) const {
    return HasHero(_heroList, index) ? _heroList->GetHitPoint(index) : 0;
}

int EndlessMain::GetHeroTurn() const {
    return GetHeroTurn(_heroIndex);
}

int EndlessMain::GetHeroTurn(int index) const {
    return HasHero(_heroList, index) ? _heroList->GetTurn(index) : 0;
}

bool EndlessMain::IsHeroAttackHard() const {
    return HasHero(_heroList, _heroIndex) && _heroList->IsSlillHard(_heroIndex);
}

int EndlessMain::GetHeroLevel() const {
    return HasHero(_heroList, _heroIndex) ? _heroList->GetLevel(_heroIndex) : 1;
}

std::string EndlessMain::GetHeroLevelName() const {
    // Yields "Lv.1" alone when there is no such hero, as the name is then empty.
    return GetHeroName() + "Lv." + std::to_string(GetHeroLevel());
}

std::string EndlessMain::GetHeroComment() const {
    return HasHero(_heroList, _heroIndex) ? _heroList->GetMsgStart(_heroIndex) : std::string();
}

std::string EndlessMain::GetHeroMsgDead() const {
    return HasHero(_heroList, _heroIndex) ? _heroList->GetMsgDead(_heroIndex) : std::string();
}

std::string EndlessMain::GetHeroMsgFind() const {
    return HasHero(_heroList, _heroIndex) ? _heroList->GetMsgFind(_heroIndex) : std::string();
}

std::string EndlessMain::GetMaouMsgStageStart() const {
    return _heroList ? _heroList->GetMsgStageStart() : std::string();
}

std::string EndlessMain::GetMaouMsgBossStart() const {
    return _heroList ? _heroList->GetMsgBossStart() : std::string();
}

std::string EndlessMain::GetMaouMsgBossDead() const {
    return _heroList ? _heroList->GetMsgBossDead(_heroList->GetDungeonNo(), _heroList->GetStageNo())
                     : std::string();
}

int EndlessMain::GetHiscore() {
    return PuzzleStartData::s_HiScore;
}

}  // namespace Qel::Battle

// --- What the hero field and its hero report ---

namespace Qel::Battle {

int EndlessMain::GetHeroRarityType() const {
    return HasHero(_heroList, _heroIndex) ? static_cast<int>(_heroList->GetRarityType(_heroIndex))
                                          : 0;
}

void EndlessMain::HeroFinishMove() {
    // The first hero has had his opening line in StateStart2, so he is skipped here.
    if (_heroIndex > 0) _dungeon->SetMessage(GetHeroComment(), kSpeechWhite, 1, true);
    _dungeon->BeginWait(-1, false);
}

void EndlessMain::HeroWaitToWalk() {
    // The idle line is for a hero with no monster before him, during play proper; in other states
    // it would cover their speeches.
    if (_dungeon->IsMonster() || _state != PuzzleStateGame) return;
    const std::string line =
        HasHero(_heroList, _heroIndex) ? _heroList->GetMsgWait(_heroIndex) : std::string();
    _dungeon->SetMessage(line, kSpeechWhite, -1, true);
}

void EndlessMain::HeroFinishSleep() {
    // Restarts the hero's clock after the ailment, unless the tutorial is holding it. Palsy ends
    // the same way.
    if (!_isTutorialPauseTime) _isPauseTime = false;
    _dungeon->BeginHeroAttack(this);
}

void EndlessMain::HeroFinishPalsy() {
    HeroFinishSleep();
}

void EndlessMain::BeginHeroBonus() {
    // Gives the field the same two parts, hero score and time score, that HeroIsDead adds to the
    // total.
    _dungeon->SetBonus(GetHeroScore(), GetTimeScore(_time));
}

void EndlessMain::HeroIsDead() {
    // The time is cut to whole milliseconds before it is scored.
    AddScore(static_cast<uint32_t>(GetHeroScore() + GetTimeScore(std::trunc(_time))));
    if (_messageWindow) _messageWindow->Fixed = false;
    if (_dungeonMeter) _dungeonMeter->SetDisableHero();
    // Back to None, so that the next InitializeHero call requests the following hero's texture
    // instead of reusing this one.
    _dungeon->SetHeroLoading(HeroLoadingNone);
}

}  // namespace Qel::Battle
