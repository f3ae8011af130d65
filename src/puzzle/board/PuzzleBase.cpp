/*
 * Builds the block board, feeds it new types and plays it one frame at a time. InitPuzzle must
 * come first: it fills the columns and gives each a drop list and an erase list under the same
 * index. Step then runs blocks, erase waits and falls, looks for matches once something has
 * landed, reports combo end and standstill, and reads touch last. A dig or slide marks a block as
 * deleted and a match fills the erase lists; the following frames work these lists off. Matching
 * after a landing and touch need the board enabled.
 */
#include "puzzle/board/PuzzleBase.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/TouchIconManager.h"
#include "core/sound/SoundManager.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "puzzle/board/BoardDigest.h"
#include "puzzle/board/PuzzleMain.h"
#include "puzzle/effects/BlockEffects.h"
#include "puzzle/effects/PuzzleEffectManager.h"
#include "puzzle/scene/PuzzleSerializeFieldManager.h"
#include "puzzle/scene/PuzzleTask.h"

namespace Qel::Puzzle {

namespace {
constexpr int kBoardShakeKeys = 20;
// The option index the slide threshold starts from when no options are stored.
constexpr int kDefaultSlideParam = 10;
}  // namespace

PuzzleBase::PuzzleBase(PuzzleMain* main, float x, float y, PuzzleSerializeFieldManager* registry,
                       bool tutorial)
    : Parent(main),
      registry_(registry),
      x_(x),
      y_(y),
      tutorial_(tutorial),
      shakeAnim(std::make_unique<AnimationProc>(kBoardShakeKeys, true, false, 0)) {
    shakeAnim->Suspend();
    stopList.Parent = deleteList.Parent = this;
    constexpr size_t kAll = blockCountH * (blockCountV + 1);
    for (PuzzleBlockStopList* list : {&stopList, &deleteList})
        for (PuzzleBlockList* l : {&list->blocks, &list->vertList, &list->horzList, &list->delList,
                                   &list->changeList, &list->unionList})
            l->reserve(kAll);
}

PuzzleBase::~PuzzleBase() = default;

void PuzzleBase::AddMonster(int level, int monsterId) {
    if (level < 0 || level >= kBlockLevels) return;
    monsterIDs[static_cast<size_t>(level)] = monsterId;
    // Monster 0 is a real monster (the first a player owns); only an empty slot has none.
    _monsterTextures[static_cast<size_t>(level)] =
        monsterId >= 0 ? Domain::Monster::MonsterLoadTexture::Instance().LoadTexture(monsterId)
                      : nullptr;
}

void PuzzleBase::Initialize() {
    InitializeTutorial();
    ojamaRate = 10;
    skillBlockAppearCount.fill(0);
}

void PuzzleBase::SetNutrient(bool on) {
    useNutrient = on;
    for (const auto& column : columnList)
        for (PuzzleBlock* block : column->Blocks()) block->useNutrient = on;
}

// --- Building ---

void PuzzleBase::InitPuzzle() {
    InitPuzzle(registry_ ? registry_->GetBlockPanelObj() : nullptr);
}

void PuzzleBase::InitPuzzle(eng::GameObject* blockPanel) {
    // The types come before the rates, because SetupBlockRate reads the list made here and rolls
    // the preview from it. Both run before the panel test, so the supply works even when no board
    // is built.
    SetupUseBlock();
    SetupBlockRate();
    m_pBlockPanel = blockPanel;
    m_pInputMng = InputManager::Instance();
    if (!blockPanel) {
        eng::Log::Error("PuzzleBase: no block panel; the board stays empty");
        return;
    }
    columnList.clear();
    // Asked once per board: a scene without the manager says so once and plays on plain.
    PuzzleEffectManager* effects = PuzzleEffectManager::Instance();
    // One list per column under the column's own index; the frame loops index both by that number
    // without a range test.
    dropList.assign(static_cast<size_t>(HorzCount), PuzzleBlockDropList{});
    eraseList.assign(static_cast<size_t>(HorzCount), PuzzleBlockEraseList{});
    for (int c = 0; c < HorzCount; ++c) {
        dropList[static_cast<size_t>(c)].Parent = this;
        dropList[static_cast<size_t>(c)].blocks.reserve(static_cast<size_t>(VertCount));
        eraseList[static_cast<size_t>(c)].Parent = this;
        eraseList[static_cast<size_t>(c)].blocks.reserve(static_cast<size_t>(VertCount));
        auto* columnObj = eng::GameObject::Create(std::to_string(c), blockPanel);
        columnObj->SetLocalPosition({0, 0, 0});
        columnObj->SetLocalScale({1, 1, 1});
        auto column = std::make_unique<PuzzleColumn>(this, c, VertCount);
        for (int r = 0; r < VertCount; ++r) {
            eng::GameObject* obj = eng::Instantiate(PuzzleBlock::kTemplate, columnObj);
            PuzzleBlock* block = obj ? obj->GetComponent<PuzzleBlock>() : nullptr;
            if (!block) {
                eng::Log::Error("PuzzleBase: the block template has no PuzzleBlock");
                // Finished columns go as well, so the frame loops have nothing to run over instead
                // of a partly built board.
                columnList.clear();
                return;
            }
            obj->SetName(std::to_string(r));
            block->Initialize(column.get(), BlockTypeLevel1, false, GetBlockPosX(c),
                              GetBlockPosY(r), columnObj);
            block->MakeEffects(effects);
            column->AddBlock(block, false);
            // Each block starts the same distance above its cell, so the spacing within the column
            // holds: with six rows the lift is seven block heights.
            block->setY(GetBlockPosY(r) + blockSizeV * static_cast<float>(VertCount + 1));
            block->setIsNext(r == VertCount - 1);
        }
        columnList.push_back(std::move(column));
    }
    MakeSlideEffects(effects);
    offsetX = 0;
    shakeAnim->Suspend();
    InitBlock();
    SetEnable(false);
}

// --- Supply ---

void PuzzleBase::SetupUseBlock() {
    // Bounds are running totals out of 100: the shares are 40, 30, 20 and 10.
    SetUseBlock({{BlockTypeLevel1, 40},
                 {BlockTypeLevel2, 70},
                 {BlockTypeLevel3, 90},
                 {BlockTypeLevel4, 100}});
}

// Bounds must rise in list order, since the roll takes the first one above it. SetupBlockRate has
// to run afterwards: the roll reads blockRateTable, which is not rebuilt here.
void PuzzleBase::SetUseBlock(const std::vector<std::pair<BlockType, int>>& rates) {
    useBlockList.clear();
    useBlockDic.clear();
    for (const auto& [type, bound] : rates) {
        useBlockList.push_back(type);
        useBlockDic[type] = bound;
    }
}

void PuzzleBase::SetupBlockRate() {
    blockRateTable.clear();
    for (BlockType type : useBlockList) blockRateTable.push_back(useBlockDic[type]);
    blockTypePreview.clear();
    blockTypePreview.reserve(kPreviewCount + 1);
    for (int i = 0; i < kPreviewCount; ++i) blockTypePreview.push_back(_GetNextBlockType());
}

BlockType PuzzleBase::_GetNextBlockType() {
    // With bounds 40, 70, 90 and 100, a roll of 39 gives the first type, 40 the second and 95 the
    // fourth.
    const int v = libdef::g_random.GetI() % 100;
    for (size_t i = 0; i < useBlockList.size() && i < blockRateTable.size(); ++i)
        if (blockRateTable[i] > v) return useBlockList[i];
    return useBlockList.empty() ? BlockTypeLevel1 : useBlockList.back();
}

BlockType PuzzleBase::RandBlockType() {
    if (useBlockList.empty()) return BlockTypeLevel1;
    const auto n = static_cast<int32_t>(useBlockList.size());
    // Picks by list position and ignores the bounds, so a rare type comes as often as a common
    // one.
    return useBlockList[static_cast<size_t>(libdef::g_random.GetI() % n)];
}

BlockType PuzzleBase::NextBlockType(BlockType t) {
    // One type in the list can never differ: take it rather than loop for ever.
    if (useBlockList.size() < 2) return RandBlockType();
    BlockType r;
    // Each refused pick uses up another number of the shared generator, so the draws per call
    // vary; a change here shifts the rest of a replayed game.
    do r = RandBlockType();
    while (r == t);
    return r;
}

BlockType PuzzleBase::NextBlockType(BlockType t1, BlockType t2) {
    // Two different types to avoid need a third in the list, or the loop would not end; otherwise
    // only t1 is avoided and t2 may come back.
    const bool fewer = useBlockList.size() < (t1 == t2 ? 2u : 3u);
    if (fewer) return NextBlockType(t1);
    BlockType r;
    do r = RandBlockType();
    while (r == t1 || r == t2);
    return r;
}

BlockType PuzzleBase::GetNextBlockType(PuzzleBlock* /*block*/) {
    if (blockTypePreview.empty()) return _GetNextBlockType();
    // The front is handed out and a fresh roll joins the back, so the queue keeps its length and a
    // new roll is used kPreviewCount calls later.
    const BlockType type = blockTypePreview.front();
    blockTypePreview.erase(blockTypePreview.begin());
    blockTypePreview.push_back(_GetNextBlockType());
    return type;
}

// --- Queries ---

PuzzleBlock* PuzzleBase::GetBlock(int x, int y) const {
    const PuzzleColumn* column = GetBlockColumn(x);
    if (!column || y < 0 || y >= column->Count()) return nullptr;
    return column->Get(y);
}

PuzzleColumn* PuzzleBase::GetBlockColumn(int x) const {
    if (x < 0 || x >= static_cast<int>(columnList.size())) return nullptr;
    return columnList[static_cast<size_t>(x)].get();
}

int PuzzleBase::GetMonsterId(int level) const {
    if (level < 0 || level >= kBlockLevels) return 0;
    // One empty slot makes the answer 0 for each level: with ids that start 5, -1, level 0 gives 0
    // and not 5.
    for (int id : monsterIDs)
        if (id < 0) return 0;
    return monsterIDs[static_cast<size_t>(level)];
}

std::shared_ptr<eng::Texture> PuzzleBase::GetMonsterTexture(int level) const {
    if (level < 0 || level >= kBlockLevels) return nullptr;
    return _monsterTextures[static_cast<size_t>(level)];
}

void PuzzleBase::SetEnable(bool value) {
    if (value == enable_) return;
    enable_ = value;
    for (const auto& column : columnList)
        for (PuzzleBlock* block : column->Blocks()) block->setEnable(value);
}

void PuzzleBase::SetDisp(bool on) {
    if (!m_pBlockPanel) return;
    // The panel that draws the blocks: the block panel's own, else the nearest above it.
    if (auto* panel = m_pBlockPanel->GetComponentInParent<eng::ui::Panel>())
        panel->SetAlpha(on ? 1.f : 0.f);
}

void PuzzleBase::Reset() {
    TouchCount = 0;
    // Called rather than setting the count to 0, so that Parent hears of a combo that is cut off.
    ResetComboCount();
    comboMaxCount = 0;
    stopList.Clear();
    for (auto& list : dropList) list.blocks.clear();
    for (auto& list : eraseList) list.blocks.clear();
}

void PuzzleBase::ClearBlockTarget() {
    for (const auto& column : columnList)
        for (PuzzleBlock* block : column->Blocks()) block->StopTargetEffect();
}

// --- What blocks ask ---

int PuzzleBase::TakeShakeDelay() {
    // Spreads the shakes within a frame: the first call gets 0, the second kShakeDelayStep, the
    // third twice that. Step starts the count over.
    const int delay = shakeDelay_;
    shakeDelay_ += kShakeDelayStep;
    return delay;
}

void PuzzleBase::NotifyShakeBlock(int frames) {
    if (Parent) Parent->HandleShakeBlock(frames);
}

void PuzzleBase::NotifyWaitBlock() {
    if (Parent) Parent->HandleWaitBlock();
}

bool PuzzleBase::IsHeroTargeting() const {
    return Parent && Parent->IsHeroTargeting();
}

bool PuzzleBase::IsTargetBlock(BlockType type) const {
    return Parent && Parent->IsTargetBlock(type);
}

void PuzzleBase::PlaySe(SE_PUZZLE se) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(se);
}

// --- Tutorial helpers ---

void PuzzleBase::SetBlockAllLock(bool isLock) {
    for (const auto& column : columnList)
        for (PuzzleBlock* block : column->Blocks()) {
            block->SetTouchLock(isLock);
            block->SetSlideLock(isLock);
        }
}

void PuzzleBase::SetBlockTouchLock(int x, int y, bool isLock) {
    if (PuzzleBlock* block = GetBlock(x, y)) block->SetTouchLock(isLock);
}

void PuzzleBase::SetBlockSlideLock(int x, int y, bool isLock) {
    if (PuzzleBlock* block = GetBlock(x, y)) block->SetSlideLock(isLock);
}

void PuzzleBase::SetBlockDropAllLock(bool isLock) {
    for (const auto& column : columnList)
        for (PuzzleBlock* block : column->Blocks()) block->Droppable = !isLock;
}

void PuzzleBase::SetBlockDisplayTouchGuid(int x, int y, std::function<void()> deleteAction) {
    PuzzleBlock* block = GetBlock(x, y);
    if (!block) return;
    block->SetDisplayTouchGuid(registry_ ? registry_->GetTutorialTouchGuideTemplate() : nullptr,
                               std::move(deleteAction));
}

void PuzzleBase::SetBlockDisplaySlideGuid(int x, int y, std::function<void()> deleteAction) {
    PuzzleBlock* block = GetBlock(x, y);
    if (!block) return;
    block->SetDisplaySlideGuid(registry_ ? registry_->GetTutorialSlideGuideTemplate() : nullptr,
                               std::move(deleteAction));
}

// --- Falling ---

void PuzzleBase::DropBlockAll() {
    for (size_t c = 0; c < columnList.size(); ++c) columnList[c]->CreateDropList(dropList[c], true);
}

bool PuzzleBase::AnyShaking(bool droppableOnly) const {
    for (const auto& column : columnList)
        for (const PuzzleBlock* block : column->Blocks())
            if (block->IsShaking() && (!droppableOnly || block->Droppable)) return true;
    return false;
}

void PuzzleBase::DropBlock() {
    if (!AnyShaking(true)) {
        if (Parent) Parent->HandleSlideStop();
        return;
    }
    for (const auto& column : columnList) {
        for (PuzzleBlock* block : column->Blocks()) {
            block->StopShake();
            // A matched block keeps blinking and a dug one waits for its recycling: only
            // what shakes or falls comes to rest before the columns are rebuilt.
            if (block->IsShaking() || block->getStat() == BlockStatDrop)
                block->setStat(BlockStatNone);
            // The next mark is taken from each block and given to the column's top alone, since a
            // slide can have changed the top.
            block->setIsNext(false);
        }
        if (PuzzleBlock* top = column->Top()) top->setIsNext(true);
    }
    for (size_t c = 0; c < columnList.size(); ++c)
        columnList[c]->CreateDropList(dropList[c], false);
}

// --- The frame step ---

void PuzzleBase::Update(float elapsedTime, bool clear) {
    Step(clear);
    // Sent from here, not from Step, so that the early return on clear is followed by a digest
    // too.
    BoardDigest::Notify(*this);
    (void)elapsedTime;
}

void PuzzleBase::Step(bool clear) {
    if (clear) {
        UpdateBlocks(true);
        return;
    }
    if (!shakeAnim->IsSuspend()) {
        shakeAnim->Process();
        offsetX = shakeAnim->GetNowValue();
        if (shakeAnim->IsEndAnimation()) {
            shakeAnim->Suspend();
            offsetX = 0;
        }
    }
    // Starts over each frame, or the delays from TakeShakeDelay would grow without end.
    shakeDelay_ = 0;
    UpdateBlocks(false);
    int moving = 0;
    // Erase waits come before falls, so blocks released here start to fall in the same frame. Both
    // calls add the drop lists to moving: three blocks in mid-fall give 6, so the number serves to
    // tell motion from rest.
    UpdateErasePend(moving);
    int stopNum = 0;
    UpdateDropBlock(moving, stopNum);
    if (stopNum > 0 && enable_) {
        for (size_t c = 0; c < columnList.size(); ++c) {
            const PuzzleColumn& column = *columnList[c];
            for (int y = 0; y < column.Count(); ++y) {
                PuzzleBlock* block = column.Get(y);
                if (block->getStat() == BlockStatDrop && block->InPlace(column.CellY(y)))
                    block->setStat(BlockStatNone);
            }
        }
        // A found match sets moving to the number of erasing blocks, which keeps the combo going
        // below. The slide marks stay up through the match and go only after it.
        DeleteBlock(moving);
        for (const auto& column : columnList)
            for (PuzzleBlock* block : column->Blocks()) block->bSlide = false;
        stopList.Clear();
    }
    if (moving == 0 && comboCount >= 1) ResetComboCount();
    // Sent once per standstill: for moving values 3, 0, 0 it goes out on the second frame only.
    if (moving == 0 && nDropOld > 0 && Parent) Parent->HandleStopBlockAll();
    nDropOld = moving;
    CheckNutrientEnd();
    CheckSkillEnd();
    for (auto& ghost : slideEffect)
        if (PuzzleSlideEffect* g = ghost.Get()) g->Process(0.f);
    if (enable_) UpdateTouch();
}

void PuzzleBase::UpdateBlocks(bool clear) {
    nDrowWait_ = 0;
    for (const auto& columnPtr : columnList) {
        PuzzleColumn& column = *columnPtr;
        // Shared by the whole column: the shake values noted for the first block that catches up
        // serve the ones above it, which keeps them in step.
        bool noted = false;
        std::array<int, 4> key{};
        // From the bottom up, as each block is compared with the one below after that one has been
        // brought up to date.
        for (int y = 0; y < column.Count(); ++y) {
            PuzzleBlock* block = column.Get(y);
            if (!clear && y >= 1 && CheckBlockPassing(column, y, noted, key)) {
                ++nDrowWait_;
                continue;
            }
            block->Process(0.f, clear);
            if (block->IsShaking()) ++nDrowWait_;
        }
    }
}

bool PuzzleBase::CheckBlockPassing(PuzzleColumn& column, int y, bool& noted,
                                   std::array<int, 4>& key) {
    PuzzleBlock* block = column.Get(y);
    const PuzzleBlock* below = column.Get(y - 1);
    if (block->getStat() != BlockStatDrop || !below->IsShaking()) return false;
    // Still more than a block height apart, so nothing touches yet. At or below it the block is
    // set exactly on top: with a height of 100, a gap of 90 becomes 100.
    if (block->getY() - below->getY() > blockSizeV) return false;
    block->setY(below->getY() + blockSizeV);
    if (!noted) {
        key = {below->GetShakeIndex(), below->GetShakeFrame(), below->GetExtentionIndex(),
               below->GetExtentionFrame()};
        noted = true;
    }
    block->BeginShake(column.CellY(y), key[0], key[1], key[2], key[3]);
    return true;
}

void PuzzleBase::UpdateErasePend(int& moving) {
    for (size_t c = 0; c < columnList.size(); ++c) {
        PuzzleBlockEraseList& erase = eraseList[c];
        // DoWait runs only on a list with blocks in it; once it answers false, the column turns
        // the erase list into a new drop list.
        if (!erase.blocks.empty() && !erase.DoWait(0.f))
            columnList[c]->CreateDropList(erase, dropList[c]);
        moving += static_cast<int>(dropList[c].blocks.size() + erase.blocks.size());
    }
}

void PuzzleBase::UpdateDropBlock(int& moving, int& stopNum) {
    for (size_t c = 0; c < columnList.size(); ++c) {
        PuzzleBlockDropList& drop = dropList[c];
        if (drop.blocks.empty()) continue;
        drop.DoDrop(0.f);
        // Once the list has landed, its blocks go to stopList and the column builds the list anew;
        // blocks that are still falling then move on in this frame, without a frame's pause.
        if (drop.AllLanded()) {
            PuzzleColumn& column = *columnList[c];
            column.GetBlockStopList(drop, stopList);
            column.CreateDropList(drop, false);
            for (PuzzleBlock* block : drop.blocks)
                if (block->getStat() == BlockStatDrop) block->Move(0.f);
            // With 5 blocks in stopList and 2 in the rebuilt drop list, 3 are added. stopList is
            // not emptied between columns, so stopNum can count a block again; Step tests it only
            // against zero.
            const int rested =
                static_cast<int>(stopList.blocks.size()) - static_cast<int>(drop.blocks.size());
            if (rested > 0) stopNum += rested;
        }
        moving += static_cast<int>(drop.blocks.size());
    }
}

// --- Matching ---

void PuzzleBase::DeleteBlock(int& nDrop) {
    deleteList.blocks.clear();
    for (const auto& column : columnList)
        for (PuzzleBlock* block : column->Blocks()) {
            block->bSearch = false;
            deleteList.blocks.push_back(block);
        }
    // Without a match nDrop keeps the caller's value; with one it is replaced, not added to.
    if (!deleteList.DeleteBlock(columnList, stopList)) return;
    nDrop = BeginErase();
}

int PuzzleBase::BeginErase() {
    int erasing = 0;
    for (size_t c = 0; c < columnList.size() && c < eraseList.size(); ++c) {
        columnList[c]->CreateEraseList(eraseList[c].blocks, true);
        erasing += static_cast<int>(eraseList[c].blocks.size());
    }
    return erasing;
}

void PuzzleBase::AddComboCount(int n) {
    comboCount += n;
    // The first match of a chain stays silent: a count of 1 returns here and is not recorded in
    // comboMaxCount either.
    if (comboCount < 2) return;
    if (Parent) Parent->HandleStartCombo(comboCount, 1200, 60);
    if (comboCount > comboMaxCount) {
        comboMaxCount = comboCount;
        if (Parent) Parent->SetMaxCombo(comboCount);
    }
}

void PuzzleBase::ResetComboCount() {
    // Sent before the count is zeroed, so Parent gets the final number; a count of 1 is reported
    // too.
    if (comboCount >= 1 && Parent) Parent->HandleStopCombo(comboCount);
    comboCount = 0;
}

int PuzzleBase::ForceClash(const std::vector<BlockType>& types) {
    deleteList.blocks.clear();
    for (const auto& column : columnList)
        for (PuzzleBlock* block : column->Blocks())
            if (std::find(types.begin(), types.end(), block->getType()) != types.end())
                deleteList.blocks.push_back(block);
    return ForceClash(deleteList.blocks);
}

int PuzzleBase::ForceClash(const std::vector<PuzzleBlock*>& blocks) {
    int count = 0;
    for (PuzzleBlock* block : blocks) {
        // A blinking block is already in its erase list: listing it again would recycle
        // it twice.
        if (!block || block->getStat() == BlockStatWait) continue;
        block->setStat(BlockStatDelete);
        ForceClashEffect(block);
        ++count;
    }
    BeginErase();
    return count;
}

void PuzzleBase::ForceClashEffect(PuzzleBlock* block) {
    if (block) block->BeginClashEffect();
}

// --- Touch ---

int PuzzleBase::ColumnOf(const PuzzleBlock& block) const {
    for (size_t c = 0; c < columnList.size(); ++c)
        if (columnList[c].get() == block.Parent) return static_cast<int>(c);
    return -1;
}

void PuzzleBase::ReleaseTouchBlock() {
    touchBlock = nullptr;
}

void PuzzleBase::UpdateTouch() {
    InputManager* input = m_pInputMng.Get();
    if (!input) return;
    eng::GameObject* obj = input->RayTouchObject();
    const bool began = input->IsTouch(TouchState::Begin);
    const bool ended = input->IsTouch(TouchState::Ended);
    const bool moved = input->IsTouch(TouchState::Moved);

    if (!touchBlock) {
        if (obj && began) {
            PuzzleColumnFor(
                [&](int, int, PuzzleBlock& block) {
                    if (block.IsChange || !block.Touchable || !block.HitTest(obj, true))
                        return true;
                    touchBlock = &block;
                    return false;
                },
                false);
            if (touchBlock) {
                touchBlock->BeginTouchAnim(false);
                if (TouchIconManager* icon = TouchIconManager::Instance()) icon->ShowTouchIcon();
                touchStartPos_ = input->GetTouchPos().XY();
            }
        }
    } else if (ended && touchBlock->HitTest(obj, true)) {
        UpdateTouchBlockEnd();
    } else {
        const eng::GameObject* over = obj ? obj : touchBlock->gameObject();
        const bool overIt = touchBlock->HitTest(over, began || moved);
        // While something shakes, the finger may leave the block and still hold it, which a
        // sideways slide needs. With all still, leaving it lets go.
        if (touchBlock->getStat() != BlockStatNone || (!AnyShaking(false) && !overIt) || ended)
            ReleaseTouchBlock();
    }
    if (touchBlock) UpdateSlide(*touchBlock);
    // Tested again because UpdateSlide may have let the block go. A touch that begins without a
    // held block makes waiting columns fall if touchDrop is set.
    if (!touchBlock && began && touchDrop) DropBlock();
}

void PuzzleBase::UpdateTouchBlockEnd() {
    if (!enable_ || !touchBlock) return;
    PuzzleBlock& block = *touchBlock;
    const int c = ColumnOf(block);
    if (block.IsClash() && !block.IsTouchLock()) {
        // Waiting blocks are settled before this one is marked, as DropBlock rebuilds the columns'
        // drop lists from the states it finds.
        DropBlock();
        if (Parent) Parent->HandleTouchBlock(&block);
        if (block.getIsNutrient()) {
            ProcNutrient(&block);
            m_bNutrientTouch = true;
            PlaySe(SE_PUZZLE::SE_PUZZLE_BLOCK_NUTRIENT);
        }
        AdvanceSkillCounters();
        // Marked as deleted before the column builds its drop list, so the list is made with the
        // block already on its way out.
        block.setStat(BlockStatDelete);
        block.BeginClashEffect();
        if (c >= 0)
            columnList[static_cast<size_t>(c)]->CreateDropListAtTouch(
                dropList[static_cast<size_t>(c)]);
        ++TouchCount;
        if (Parent) Parent->SetTouchCount(TouchCount);
        PlaySe(SE_PUZZLE::SE_PUZZLE_DIG);
    } else if (block.getType() == BlockTypeRoulette) {
        block.BeginTouchAnim(true);
        // The new type can match where it stands, so the search runs at once instead of waiting
        // for a landing.
        block.ChangeRoulette();
        DeleteBlock();
        PlaySe(SE_PUZZLE::SE_PUZZLE_ROULETTE);
    } else if (block.Touchable && !block.IsTouchLock() && !block.IsSlideLock()) {
        PlaySe(SE_PUZZLE::SE_PUZZLE_DIG_NG);
    }
    ReleaseTouchBlock();
}

void PuzzleBase::UpdateSlide(PuzzleBlock& block) {
    eng::Vec3 drag;
    if (!enable_ || !PuzzleTask::IsDrag(drag)) return;
    // IsDrag has already answered true: a drag on a block that cannot slide lets it go, so lifting
    // the finger no longer digs it.
    if (!block.IsSlide()) {
        ReleaseTouchBlock();
        return;
    }
    // Sliding is open only while some block shakes; otherwise the hold simply goes on.
    if (!AnyShaking(false) || block.IsSlideLock()) return;
    const GlobalVariable* global = GlobalVariable::Instance();
    const float threshold =
        static_cast<float>(global ? global->GetSlideParam() : kDefaultSlideParam);
    // The threshold must be exceeded: at 10, a drag of -10 does nothing and -12 slides left.
    if (std::fabs(drag.x) <= threshold) return;
    const int c = ColumnOf(block);
    const bool left = drag.x < 0;
    const PuzzleColumn* side = GetBlockColumn(left ? c - 1 : c + 1);
    // c is tested by itself because -1 and a drag to the right would find column 0.
    if (c < 0 || !side || !CheckSideBlock(*side, block)) return;
    SlideBlock(block, c, left);
}

bool PuzzleBase::CheckSideBlock(const PuzzleColumn& column, const PuzzleBlock& block) const {
    // The side column needs a free gap: with a height of 100, a block at 200 fits when each
    // neighbour sits at 100 or lower, or at 300 or higher. An empty column passes here, and
    // SlideBlock refuses it.
    return std::all_of(column.Blocks().begin(), column.Blocks().end(), [&](const PuzzleBlock* b) {
        return std::fabs(b->getY() - block.getY()) >= blockSizeV;
    });
}

// No block is handed from one column to the other. The target's top block takes on the dragged
// block's type and height at the gap, while the dragged block is marked as deleted in its own
// column.
void PuzzleBase::SlideBlock(PuzzleBlock& block, int c, bool bLeft) {
    const int n = bLeft ? c - 1 : c + 1;
    PuzzleColumn* target = GetBlockColumn(n);
    PuzzleColumn* own = GetBlockColumn(c);
    if (!target || !own || target->Count() == 0) return;
    int index = -1;
    if (target->Get(0)->getY() > block.getY()) {
        index = 0;
    } else {
        // Finds the first gap around the block's height: at heights 0, 100 and 400, a block at 250
        // gets index 2. Above the top block no gap is found, index stays -1 and the slide is
        // dropped.
        for (int i = 1; i < target->Count(); ++i) {
            if (target->Get(i)->getY() > block.getY() &&
                target->Get(i - 1)->getY() < block.getY()) {
                index = i;
                break;
            }
        }
    }
    if (index < 0 || !enable_) return;

    PuzzleBlock* filler = target->Top();
    target->MoveBlock(filler, index);
    filler->setY(block.getY());
    filler->setType(block);
    filler->setIsNutrient(block.getIsNutrient());
    // The filler was the column's top; DropBlock marks the new top when it rebuilds the columns.
    filler->setIsNext(false);
    filler->bSlide = true;
    filler->StopShake();
    filler->setStat(BlockStatNone);
    BeginSlideEffect(block, *filler);
    block.StopTargetEffect();
    filler->StopTargetEffect();
    if (IsHeroTargeting() && IsTargetBlock(filler->getType())) filler->BeginTargetEffect();

    block.StopShake();
    block.setStat(BlockStatDelete);
    own->CreateDropListAtTouch(dropList[static_cast<size_t>(c)]);
    target->CreateDropListAtTouch(dropList[static_cast<size_t>(n)]);
    DropBlock();
    ReleaseTouchBlock();
}

// --- Slide ghosts ---

void PuzzleBase::MakeSlideEffects(PuzzleEffectManager* effects) {
    if (!effects) return;
    eng::GameObject* group = effects->GetEffectGroup("Slide");
    for (int i = 0; i < SLIDEEFFECT_NUM; ++i) {
        eng::GameObject* obj = effects->GetEffectObject(EffectType::Slide, true);
        if (!obj) return;
        if (group) obj->SetParent(group);
        obj->SetName(fmt::format("SlideEffect_{:02d}", i));
        obj->SetLocalPosition({0, 0, 0});
        obj->SetLocalScale({1, 1, 1});
        PuzzleSlideEffect* ghost = obj->GetComponent<PuzzleSlideEffect>();
        slideEffect[static_cast<size_t>(i)] = ghost;
        if (ghost) ghost->Initialize();
    }
}

void PuzzleBase::ChangeTargetEffect(int frames) {
    for (const auto& column : columnList)
        for (PuzzleBlock* block : column->Blocks()) block->ChangeTargetEffect(frames);
}

void PuzzleBase::BeginSlideEffect(const PuzzleBlock& src, const PuzzleBlock& dst) {
    // Takes the first idle ghost; when all are drawing, the slide goes ahead without one.
    for (auto& ref : slideEffect) {
        PuzzleSlideEffect* ghost = ref.Get();
        if (!ghost || ghost->IsDraw) continue;
        ghost->Begin(src, dst);
        return;
    }
}

// --- Drawing ---

void PuzzleBase::Draw() {
    if (Parent && Parent->IsPause()) return;
    for (const auto& column : columnList) {
        for (PuzzleBlock* block : column->Blocks()) {
            block->setZ(static_cast<float>(PuzzleMain::Z_PUZZLE_BLOCK));
            // The board shake is added only when drawing, so the positions used for the landing
            // and sliding tests are untouched.
            block->Draw(offsetX);
        }
    }
    for (auto& ghost : slideEffect)
        if (PuzzleSlideEffect* g = ghost.Get()) g->Draw();
}

}  // namespace Qel::Puzzle
