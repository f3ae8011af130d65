// The board of 7 columns by 5 rows with a row of next blocks above, as the battle steps it:
// it owns the 42 blocks, the per-column lists, the supply of block types, the frame step
// that moves and lands blocks, touch handling (holding, digging, sliding, the touch-drop)
// and drawing. Everything that happens on it reaches the battle only through the hooks of
// PuzzleMain. The match pass and the stage set-ups join through the virtual operations.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/sound/SePuzzle.h"
#include "engine/Ref.h"
#include "puzzle/board/PuzzleColumn.h"

namespace eng {
class GameObject;
class Texture;
}  // namespace eng

namespace Qel {
class InputManager;
}

namespace Qel::Puzzle {

class PuzzleMain;
class PuzzleSerializeFieldManager;
class PuzzleSlideEffect;
class PuzzleEffectManager;

class PuzzleBase {
public:
    static constexpr int blockCountH = 7;
    static constexpr int blockCountV = 5;
    static constexpr int kWidth = blockCountH;
    static constexpr int kHeight = blockCountV;
    static constexpr float blockSizeH = 100.f;
    static constexpr float blockSizeV = 100.f;
    static constexpr float kBlockSize = blockSizeH;
    static constexpr int kBlockLevels = 5;
    static constexpr int blockUnionMin = 3;
    static constexpr int dropSpeed = 3;
    static constexpr int deleteWait = 3;
    static constexpr bool touchDrop = true;
    static constexpr int heroTurn = 10;
    static constexpr int kPreviewCount = blockCountH * 5;
    static constexpr int kShakeDelayStep = 3;
    static constexpr int SLIDEEFFECT_NUM = 15;

    // tutorial: the main tutorial's scripted board (StageTutorial) instead of a stage's
    // (Stage1).
    PuzzleBase(PuzzleMain* main, float x, float y, PuzzleSerializeFieldManager* registry,
               bool tutorial);
    virtual ~PuzzleBase();
    PuzzleBase(const PuzzleBase&) = delete;
    PuzzleBase& operator=(const PuzzleBase&) = delete;

    // --- Set-up, in this order ---
    // The monster shown on blocks of a level (0 to 4) and its block picture.
    virtual void AddMonster(int level, int monsterId);
    virtual void Initialize();
    // Builds the 42 blocks under the registry's block panel.
    virtual void InitPuzzle();
    // The same under the given panel (tests build the board without the battle scene).
    void InitPuzzle(eng::GameObject* blockPanel);
    virtual void SetNutrient(bool on);

    // --- The stage's parts (base behaviour in the comment) ---
    // Nothing.
    virtual void InitializeTutorial() {}
    // Level1 to Level4 with bounds 40, 70, 90, 100.
    virtual void SetupUseBlock();
    // Nothing.
    virtual void SetupFeverUseBlock() {}
    // The first type of the preview queue, which is refilled with a fresh draw.
    virtual BlockType GetNextBlockType(PuzzleBlock* block);
    // Calls InitBlockRandom.
    virtual void InitBlock() { InitBlockRandom(); }
    // Nothing.
    virtual void InitBlockRandom() {}
    // A block entering a column as its next block, after its drawn type: the tutorial board
    // gives it its scripted type and mark. Nothing (false) on other boards.
    virtual bool SetTutorialBlock(PuzzleBlock* /*block*/) { return false; }
    // The match pass over the whole board; nDrop becomes the count of blocks now erasing
    // when something united. The battle calls it at play start, the frame step after a
    // landing.
    virtual void DeleteBlock(int& nDrop);
    void DeleteBlock() {
        int nDrop = 0;
        DeleteBlock(nDrop);
    }
    // Forced deletion (skills): every block of the listed types, next blocks included, or
    // the given blocks, erases without a group, a union or a combo. Answers the count.
    int ForceClash(const std::vector<BlockType>& types);
    int ForceClash(const std::vector<PuzzleBlock*>& blocks);
    void ForceClashEffect(PuzzleBlock* block);

    // --- Nutrients, skill counters, target marks, shake ---
    // The burst of a dug nutrient block: the blocks around it rise one level, more of them
    // the higher its level; next blocks never do.
    void ProcNutrient(PuzzleBlock* nutrientBlock);
    // The nutrient skill: count blocks (all when 0 or more than there are), neither next
    // nor Hard, picked at random, rise one level.
    void ProcRandomNutrient(int count);
    bool NutrientTouch() const { return m_bNutrientTouch; }
    void SetNutrientTouch(bool on) { m_bNutrientTouch = on; }
    // Digs counted towards each level's monster skill (0 to 4), capped by the skill's turn.
    virtual void SetSkillBlockAppearCount(int level);
    void SetSkillBlockAppearCount(int level, int n);
    virtual int GetSkillBlockAppearCount(int level) const;
    // The counter at rate (at most 1) of the turn, plus the set decoration's boosts, rounded
    // up.
    void UpdateSkillBlockAppearCount(int level, float rate);
    virtual void ClearBlockTarget();
    // The blocks a hero's special attack may convert (neither Ojama nor Hard).
    int CountTargetBlock(bool containNext) const;

    // --- Per frame ---
    // clear: a defeated hero is being cleared away; only reels and enable fades advance.
    virtual void Update(float elapsedTime, bool clear);
    virtual void Draw();

    // --- Queries and settings ---
    virtual void SetEnable(bool value);
    virtual bool IsEnable() const { return enable_; }
    bool getEnable() const { return enable_; }
    void setEnable(bool value) { SetEnable(value); }
    void SetDisp(bool on);
    PuzzleBlock* GetBlock(int x, int y) const;
    PuzzleColumn* GetBlockColumn(int x) const;
    const std::vector<std::unique_ptr<PuzzleColumn>>& GetBlockColumnList() const {
        return columnList;
    }
    float GetBlockPosX(int column) const { return x_ + blockSizeH * static_cast<float>(column); }
    float GetBlockPosY(int row) const { return y_ + blockSizeV * static_cast<float>(row); }
    int GetMonsterId(int level) const;
    std::shared_ptr<eng::Texture> GetMonsterTexture(int level) const;
    int GetComboCount() const { return comboCount; }
    // Raises the combo; from 2 on the battle hears of it and the highest combo follows.
    void AddComboCount(int n);
    // Ends the chain, reporting it when a combo ran.
    void ResetComboCount();
    int GetComboMaxCount() const { return comboMaxCount; }
    int GetTouchCount() const { return TouchCount; }
    const std::vector<BlockType>& GetPreview() const { return blockTypePreview; }
    PuzzleBlock* GetTouchBlock() const { return touchBlock; }
    PuzzleMain* GetParent() const { return Parent; }
    void Reset();

    // --- Block supply ---
    void SetupBlockRate();
    BlockType _GetNextBlockType();
    BlockType RandBlockType();
    BlockType NextBlockType(BlockType t);
    BlockType NextBlockType(BlockType t1, BlockType t2);
    // The types and cumulative bounds the supply draws from, in order.
    void SetUseBlock(const std::vector<std::pair<BlockType, int>>& rates);

    // --- Falling ---
    // Play start: every block falls to its cell at once.
    virtual void DropBlockAll();
    // The touch-drop: every shaking block falls at once.
    void DropBlock();

    // --- Tutorial helpers ---
    void SetBlockAllLock(bool isLock);
    void SetBlockTouchLock(int x, int y, bool isLock);
    void SetBlockSlideLock(int x, int y, bool isLock);
    void SetBlockDropAllLock(bool isLock);
    // The registry's dig or slide pointer on the block at (x, y); deleteAction runs when
    // that block is next deleted.
    void SetBlockDisplayTouchGuid(int x, int y, std::function<void()> deleteAction);
    void SetBlockDisplaySlideGuid(int x, int y, std::function<void()> deleteAction);

    // --- What blocks ask of the board ---
    // The stagger of wobbles starting in one frame: the next delay, then one step on.
    int TakeShakeDelay();
    void ResetShakeDelay() { shakeDelay_ = 0; }
    // Passive fall extension plus the decoration's, in seconds (set by the battle).
    float GetFallExtension() const { return fallExtension_; }
    void SetFallExtension(float seconds) { fallExtension_ = seconds; }
    void NotifyShakeBlock(int frames);
    void NotifyWaitBlock();
    bool IsHeroTargeting() const;
    bool IsTargetBlock(BlockType type) const;
    void SetSkillEnd() { m_bSkillEnd = true; }
    // The board shake after a hero's special attack: 36 frames swinging 10 pixels each side.
    void BeginShake();
    float ShakeOffsetX() const { return offsetX; }
    bool IsBoardShaking() const { return !shakeAnim->IsSuspend(); }
    // The blocks shaking and moving as the last frame step counted them.
    int ShakingCount() const { return nDrowWait_; }
    int MovingCount() const { return nDropOld; }

    // The turn time, in frames, of every block's target mark.
    void ChangeTargetEffect(int frames);
    // The first idle slide ghost of the board's 15 flies from src to dst; with all busy
    // the slide shows none.
    void BeginSlideEffect(const PuzzleBlock& src, const PuzzleBlock& dst);
    PuzzleSlideEffect* SlideEffect(int i) const {
        return slideEffect[static_cast<size_t>(i)].Get();
    }

    // The origin and edges, in panel units.
    float ColumnX(int column) const { return GetBlockPosX(column); }
    float OriginX() const { return x_; }
    float OriginY() const { return y_; }
    bool IsTutorialBoard() const { return tutorial_; }
    int Monster(int level) const { return monsterIDs[static_cast<size_t>(level)]; }
    bool IsNutrient() const { return useNutrient; }

    int TouchCount = 0;
    int VertCount = blockCountV + 1;
    int HorzCount = blockCountH;
    int ojamaRate = 10;
    bool useNutrient = false;
    bool m_bNutrientTouch = false;
    bool m_bNutrientEnd = false;
    bool m_bSkillEnd = false;

protected:
    // The battle's sounds go through here so a test board can listen.
    virtual void PlaySe(SE_PUZZLE se);
    // The turn count of the active skill of the monster equipped for a level, 0 without one.
    virtual int GetSkillTurnCount(int level) const;
    // Walks every block column by column, each from the bottom; a visitor answering false
    // ends its column when next is set, else the whole walk.
    template <class Visitor>
    void PuzzleColumnFor(Visitor&& visitor, bool next) const;

    std::vector<BlockType> useBlockList;
    std::map<BlockType, int> useBlockDic;
    std::vector<int> blockRateTable;
    std::vector<BlockType> blockTypePreview;
    int comboCount = 0;
    int comboMaxCount = 0;

private:
    // The frame step without its report to the digest.
    void Step(bool clear);
    void UpdateBlocks(bool clear);
    void UpdateErasePend(int& moving);
    void UpdateDropBlock(int& moving, int& stopNum);
    // Catch-up: a falling block reaching a shaking one below joins its shake.
    bool CheckBlockPassing(PuzzleColumn& column, int y, bool& noted, std::array<int, 4>& key);
    void UpdateTouch();
    void UpdateTouchBlockEnd();
    void UpdateSlide(PuzzleBlock& block);
    bool CheckSideBlock(const PuzzleColumn& column, const PuzzleBlock& block) const;
    void SlideBlock(PuzzleBlock& block, int c, bool bLeft);
    void ReleaseTouchBlock();
    int ColumnOf(const PuzzleBlock& block) const;
    bool AnyShaking(bool droppableOnly) const;
    bool AnyFalling() const;
    // Every dig moves each level's skill counter one towards its turn count.
    void AdvanceSkillCounters();
    void RefreshSkillButtons();
    // Frame step 9: a match pass once the nutrient bursts or skill changes are over.
    void CheckNutrientEnd();
    void CheckSkillEnd();
    // The blocks a nutrient of this level promotes, in promotion order, next blocks left out.
    void NutrientTargets(const PuzzleBlock& nutrient, int column, int index,
                         std::vector<PuzzleBlock*>& out);
    void BeginNutrientBursts(PuzzleBlock& nutrient, int column, int index);
    void MakeSlideEffects(PuzzleEffectManager* effects);
    // Every deleted block joins its column's erase list and blinks; answers how many erase.
    int BeginErase();

    PuzzleMain* Parent;
    PuzzleSerializeFieldManager* registry_;
    // Taken when the board is built, as the battle's other services are.
    eng::Ref<InputManager> m_pInputMng;
    float x_, y_;
    bool tutorial_;
    bool enable_ = false;
    eng::Ref<eng::GameObject> m_pBlockPanel;
    std::vector<std::unique_ptr<PuzzleColumn>> columnList;
    std::vector<PuzzleBlockDropList> dropList;
    std::vector<PuzzleBlockEraseList> eraseList;
    PuzzleBlockStopList stopList, deleteList;
    std::array<int, kBlockLevels> skillBlockAppearCount{};
    std::vector<PuzzleBlock*> nutrientWork_;
    PuzzleBlock* touchBlock = nullptr;
    eng::Vec2 touchStartPos_;
    int nDropOld = 0;
    int nDrowWait_ = 0;
    int shakeDelay_ = 0;
    float fallExtension_ = 0.f;
    float offsetX = 0.f;
    std::unique_ptr<AnimationProc> shakeAnim;
    std::array<int, kBlockLevels> monsterIDs{-1, -1, -1, -1, -1};
    std::array<std::shared_ptr<eng::Texture>, kBlockLevels> _monsterTextures;
    std::array<eng::Ref<PuzzleSlideEffect>, SLIDEEFFECT_NUM> slideEffect;
};

template <class Visitor>
void PuzzleBase::PuzzleColumnFor(Visitor&& visitor, bool next) const {
    for (size_t c = 0; c < columnList.size(); ++c) {
        const PuzzleColumn& column = *columnList[c];
        for (int y = 0; y < column.Count(); ++y) {
            if (!visitor(static_cast<int>(c), y, *column.Get(y))) {
                if (next) break;
                return;
            }
        }
    }
}

}  // namespace Qel::Puzzle
