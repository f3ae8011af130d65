// One block of the board: a component on an object made from "Prefab/UI/BlockSprite". It
// keeps its BlockInfo, the type it is turning into, its locks and the keyframe animations
// of its states (touch pulse, shake before a fall, fall, erase blink, type change, enable
// fade). The board moves it between states; the block advances its own animations once a
// frame in Process and pushes position, picture and colour to its widgets in Draw. All 42
// blocks live for the whole battle: a dug or matched block is re-typed as its column's
// next block.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "puzzle/board/BlockInfo.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class GameObject;
class PropertyTable;
}  // namespace eng
namespace eng::ui {
class Sprite;
class TextureWidget;
class Label;
}  // namespace eng::ui

namespace Qel {
class BlockClashEffect;
}

namespace Qel::Puzzle {

class PuzzleColumn;
class PuzzleBase;
class PuzzleEffectManager;
class BlockBlinkEffect;
class BlockBrightEffect;
class BlockTwinkleEffect;
class FrameAnimation;
class BlockChangeEffect;
class BlockUnionEffect;

// One nutrient burst: it leaves a place and reaches another within its frames while its
// scale (cells wide, cells high) grows. The block marks draw it; the board only asks
// whether it still draws, to know when a burst is over.
class NutrientScaleEffect {
public:
    void Begin(eng::Vec2 from, eng::Vec2 to, eng::Vec2 scaleFrom, eng::Vec2 scaleTo, int frames);
    void Process();
    void Stop() { drawing_ = false; }
    bool IsDrawing() const { return drawing_; }
    eng::Vec2 Position() const;
    eng::Vec2 Scale() const;
    eng::Vec2 TargetPosition() const { return to_; }
    eng::Vec2 TargetScale() const { return scaleTo_; }

private:
    float Progress() const;

    eng::Vec2 from_, to_, scaleFrom_, scaleTo_;
    int frames_ = 0;
    int frame_ = 0;
    bool drawing_ = false;
};

class PuzzleBlock : public eng::Component {
public:
    static constexpr const char* kTemplate = "Prefab/UI/BlockSprite";
    static constexpr int s_rouletteNum = 5;
    // The shake's length unit; one shake key lasts ShakeFrame / 8 frames.
    static constexpr int ShakeFrame = 32;
    // Next blocks and the disabled board are drawn this bright.
    static constexpr float kDimBrightness = 80.f / 255.f;
    static constexpr float kDisabledBrightness = 0.375f;
    static constexpr int kEnableFadeFrames = 15;
    static constexpr int kShakeKeys = 20;
    // The shake timer is held at this key while a fall extension runs.
    static constexpr int kShakeHoldKey = 16;

    PuzzleBlock();
    ~PuzzleBlock() override;
    static void DescribeProperties(eng::PropertyTable& t);

    // The sprite name of a type; the empty name for anything else.
    static const char* GetBlockSpriteName(int type);

    // Once, when the board is built: the block's column, its first type and cell, and the
    // column object whose drawing layer its widgets join. bSkill is always false.
    void Initialize(PuzzleColumn* parent, BlockType type, bool bSkill, float x, float y,
                    eng::GameObject* parentObj);

    // --- Type ---
    BlockType getType() const { return info.type; }
    BlockType getNextType() const { return privateNextType; }
    void setType(BlockType type);
    // Another block's type, with a roulette's reels.
    void setType(const PuzzleBlock& block);
    // The type switches wait + 2 frames later; the block shrinks and grows back meanwhile.
    void ChangeType(BlockType type, int wait);
    // One step up; whether the block changes.
    bool ChangeHigherType(int wait);
    void SetMonsterTexture(BlockType type);

    // --- State ---
    BlockStat getStat() const { return info.stat; }
    void setStat(BlockStat stat);
    bool getIsNext() const { return info.isNext; }
    void setIsNext(bool on) { info.isNext = on; }
    eng::Vec2 getPos() const { return info.pos; }
    float getX() const { return info.pos.x; }
    float getY() const { return info.pos.y; }
    void setY(float y) { info.pos.y = y; }
    float getZ() const { return info.z; }
    void setZ(float z) { info.z = z; }
    bool getEnable() const { return enable; }
    void setEnable(bool on);

    // --- Motion (the board decides when) ---
    // Shakes before falling to dstY; shakeIndex above 0 joins another block's shake at
    // that key. Nothing when the block is already at dstY.
    void BeginShake(float dstY, int shakeIndex = 0, int shakeCount = 0, int extentionIndex = 0,
                    int extentionCount = 0);
    void StopShake();
    void MoveTo(float y);
    // Advances the fall; true (and at rest) in the frame after it reached its height.
    bool Move(float elapsedTime);
    void BeginWait();
    // Advances the erase blink; true in the frame after it ended.
    bool Wait(float elapsedTime);
    void BeginTouchAnim(bool bRoulette);
    void StopTouchAnim();
    int GetShakeIndex() const { return shakeAnim->GetFrameIndex(); }
    int GetShakeFrame() const { return shakeAnim->GetFrameCount(); }
    void SetShakeIndex(int i) { shakeAnim->SetFrameIndex(i); }
    void SetShakeFrame(int n) { shakeAnim->SetFrameCount(n); }
    int GetExtentionIndex() const { return extentionAnim->GetFrameIndex(); }
    int GetExtentionFrame() const { return extentionAnim->GetFrameCount(); }
    // The target height of a pending or running fall.
    float DstY() const { return dstPos.y; }
    void SetDstY(float y) { dstPos.y = y; }

    // --- Frame ---
    void Process(float elapsedTime, bool clear);
    void Draw(float shakeOffsetX);

    // --- Marks ---
    void BeginTargetEffect();
    void StopTargetEffect();
    // The target mark's turn time in frames, from its next turn.
    void ChangeTargetEffect(int frames);
    // A half-transparent copy of this block flies to dst for 2 x interval frames; bUnion
    // takes its showing from the block's next frame on. Ignored while a copy still flies.
    void BeginUnionEffect(const PuzzleBlock& dst, int interval);
    // The type-change beam from (srcX, srcY) of the effect layer to this block.
    void BeginChangeEffect(float srcX, float srcY);
    const PuzzleBlock* UnionTarget() const { return UnionShows() ? unionTarget_ : nullptr; }
    bool UnionShows() const;
    // The scrap burst at the block; a burst still playing gives way at once. Counted for
    // whoever checks that a deletion burst.
    void BeginClashEffect();
    int ClashEffectCount() const { return clashEffects_; }
    bool getIsNutrient() const { return isNutrient; }
    // Begins or stops the nutrient blink and its two twinkles.
    void setIsNutrient(bool on);
    // How often the mark has been set on a block that lacked it.
    int NutrientMarkStarts() const { return nutrientMarkStarts_; }
    // Starts burst slot (0 or 1), drawn and flagged, so the board hears when it stopped.
    void BeginNutrientBurst(int slot, eng::Vec2 from, eng::Vec2 to, eng::Vec2 scaleFrom,
                            eng::Vec2 scaleTo, int frames);
    // The nutrient roll of a block of a monster level (its pending type): the chance of the
    // monster equipped for that level, drawn from the global generator. It only ever adds
    // the mark; other kinds and a board without nutrient rolls draw nothing.
    void CalcNutrient();

    // --- Effects (made at set-up from the scene's effect templates) ---
    // Makes the block's marks and effects; without a manager the block plays without them.
    void MakeEffects(PuzzleEffectManager* effects);
    // A nutrient burst over 10 frames from src to dst, growing to scale: the first burst
    // unless it is drawing, else the second. False when neither exists.
    bool BeginNutrientScaleEffect(eng::Vec2 src, eng::Vec2 dst, eng::Vec2 scale);
    // The barrier over a protected block, its sheet playing while set.
    void SetBarrier(bool on);
    bool HasBarrier() const { return barrier_; }
    BlockClashEffect* ClashEffect() const;
    BlockBlinkEffect* NutrientEffect() const;
    BlockTwinkleEffect* TwinkleEffect(int i) const;
    BlockBlinkEffect* NutrientBurstEffect(int i) const;
    BlockBrightEffect* TargetEffect() const;
    BlockBlinkEffect* RuletteEffect() const;
    FrameAnimation* BarrierEffect() const;
    BlockChangeEffect* ChangeEffect() const { return changeEffect.Get(); }
    BlockUnionEffect* UnionEffect() const { return unionEffect.Get(); }

    // --- Predicates ---
    bool IsClash() const;
    bool IsSlide() const { return Slidable && info.type != BlockTypeHard; }
    bool IsTouch() const { return Touchable; }
    bool IsTouchLock() const { return _isTouchLock; }
    bool IsSlideLock() const { return _isSlideLock; }
    void SetTouchLock(bool on) { _isTouchLock = on; }
    void SetSlideLock(bool on) { _isSlideLock = on; }
    // The tutorial's dig and slide pointers on the block; each runs its action once, when
    // the block is next deleted (dug, slid away or matched), and hides.
    void SetDisplayTouchGuid(const eng::GameObject* guideTemplate, std::function<void()> action);
    void SetDisplaySlideGuid(const eng::GameObject* guideTemplate, std::function<void()> action);
    eng::GameObject* TouchGuide() const { return _tutorialTouchGuideObject.Get(); }
    eng::GameObject* SlideGuide() const { return _tutorialSlideGuideObject.Get(); }
    bool IsMonster() const { return IsMonsterBlockLevel(info.type); }
    bool IsHeroTarget() const { return info.type != BlockTypeOjama && info.type != BlockTypeHard; }
    bool IsSkillTarget() const { return info.type != BlockTypeHard; }
    bool IsGameOver() const;
    bool IsConnect(bool bNext) const;
    bool IsDelete() const;
    bool CompareTypeTo(const PuzzleBlock& block) const {
        return privateNextType == block.privateNextType;
    }
    // Not next, at rest, the touch in the asked state (the caller checks it), and obj is
    // this block's own object.
    bool HitTest(const eng::GameObject* obj, bool touchInState) const;
    bool IsShaking() const { return info.stat == BlockStatDropWait; }
    bool InPlace(float cellY) const { return info.pos.y == cellY; }

    // --- Roulette ---
    // The type of the reel nearest the centre and strictly nearer than a block's height,
    // the lower reel on a tie; Level1 when no reel is that near.
    BlockType RouletteCentreType() const;
    // The tap: the block becomes the centre reel's type, with its monster picture.
    void ChangeRoulette();

    // --- Read-outs for the board, its digest and tests ---
    const BlockInfo& Info() const { return info; }
    eng::Vec2 Offset() const { return ofs; }
    // The brightness and alpha of the last Draw.
    float DrawnBrightness() const { return drawnBrightness_; }
    float DrawnAlpha() const { return drawnAlpha_; }
    bool IsWobbling() const { return !shakeAnim2->IsSuspend(); }
    float ReelPosition(int i) const { return roulettePos[static_cast<size_t>(i)]->GetNowValue(); }
    bool IsEnableFading() const { return !enableAnim->IsSuspend(); }
    eng::ui::Sprite* SpriteWidget() const { return m_pBlockSprite.Get(); }

    PuzzleColumn* Parent = nullptr;
    int rouletteCount = 0;
    std::array<BlockType, s_rouletteNum> rouletteType{};
    bool bSearch = false;
    bool bSlide = false;
    bool bUnion = false;
    bool IsChange = false;
    bool Touchable = true;
    bool Slidable = true;
    bool Clashable = true;
    bool Droppable = true;
    bool IsTarget = false;
    bool IsEndTypeChangeAnim = false;
    bool useNutrient = true;
    std::array<NutrientScaleEffect, 2> nutrientScaleEffect;
    std::array<bool, 2> m_bNutrientSet{};

private:
    PuzzleBase* Board() const;
    void ResetRoulette();
    void StartChange(int wait);
    void PlaceWidgets(float shakeOffsetX, eng::Color colour);
    void ProcessEffects();
    void DrawEffects(eng::Color colour, float shakeOffsetX);
    eng::Vec2 EffectPos() const;

    eng::Ref<eng::ui::Sprite> _window;
    eng::Ref<eng::ui::TextureWidget> _monster;
    eng::Ref<eng::ui::Label> _skillLabel;
    eng::Ref<eng::ui::Sprite> m_pBlockSprite;
    eng::Ref<eng::ui::TextureWidget> m_pMonsterTexture;
    eng::Ref<eng::ui::Label> m_pSkillLabel;

    BlockInfo info;
    BlockType privateNextType = BlockTypeLevel1;
    eng::Vec2 srcPos, dstPos, basePos, ofs;
    bool enable = false;
    bool isNutrient = false;
    bool _isTouchLock = false;
    bool _isSlideLock = false;
    eng::Ref<eng::GameObject> _tutorialTouchGuideObject, _tutorialSlideGuideObject;
    std::function<void()> _tutorialTouchGuideDeleteAction, _tutorialSlideGuideDeleteAction;
    int _monsterId = -1;
    // The stagger delay ended: the wobble runs from the next frame.
    bool wobbleStartsNextFrame_ = false;
    const PuzzleBlock* unionTarget_ = nullptr;
    int unionFrames_ = 0;
    int clashEffects_ = 0;
    static void StartBurst(BlockBlinkEffect& burst, eng::Vec2 src, eng::Vec2 dst,
                           eng::Vec2 scaleFrom, eng::Vec2 scaleTo, int frames);
    int nutrientMarkStarts_ = 0;
    bool barrier_ = false;

    eng::Ref<BlockBlinkEffect> nutrientEffect;
    std::array<eng::Ref<BlockTwinkleEffect>, 2> twinkleEffect;
    std::array<eng::Ref<BlockBlinkEffect>, 2> nutrientBurstEffect;
    eng::Ref<BlockBrightEffect> targetEffect;
    eng::Ref<BlockBlinkEffect> ruletteEffect;
    eng::Ref<BlockClashEffect> clashEffect;
    eng::Ref<FrameAnimation> barrierEffect;
    eng::Ref<BlockChangeEffect> changeEffect;
    eng::Ref<BlockUnionEffect> unionEffect;
    float drawnBrightness_ = 1.f;
    float drawnAlpha_ = 1.f;

    std::unique_ptr<AnimationProc> moveAnim, waitAnim, shakeAnim, shakeAnim2, shakeWaitAnim,
        scaleAnim, changeWaitAnim, extentionAnim, enableAnim;
    std::array<std::unique_ptr<AnimationProc>, s_rouletteNum> roulettePos;
};

}  // namespace Qel::Puzzle
