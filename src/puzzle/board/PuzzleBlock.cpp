/*
 * Runs one block of the board: its type and type changes, its shake, fall and erase blink, and the
 * marks and bursts shown on it. The Begin methods and MoveTo mostly load key frames, and the
 * per-frame calls play them. Process steps the shake, scaling, changes and effects, swaps the type
 * partway through a change and starts the fall once the shake is over, while Move and Wait step
 * the fall and the blink and tell their caller when these end. Draw then turns the state in info
 * and the animation values into positions, colours and depths. The board is reached through the
 * parent column, and both it and the effects may be absent, in which case the state and timing
 * still run.
 */
#include "puzzle/board/PuzzleBlock.h"

#include <algorithm>
#include <cmath>

#include "core/libdef.h"
#include "core/savedata/GameSaveData.h"
#include "domain/GlobalData.h"
#include "domain/MonsterDef.h"
#include "domain/MonsterEntity.h"
#include "domain/MonsterUtility.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "puzzle/BlockClashEffect.h"
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleColumn.h"
#include "puzzle/effects/BlockEffects.h"
#include "puzzle/effects/BlockMarkEffects.h"
#include "puzzle/effects/FrameAnimation.h"
#include "puzzle/effects/PuzzleEffectManager.h"
#include "puzzle/ui/TutorialGuide.h"

namespace Qel::Puzzle {

namespace {

// The wobble swings this many pixels to each side and holds each side for kWobbleFrames frames.
constexpr float kWobble = 9.f;
constexpr int kWobbleFrames = 2;
// Wobble delays wrap at this value, so a stagger of 0, 3, 6, 9, 12 becomes 0, 3, 6, 9, 2 and no
// block waits longer than 9 frames.
constexpr int kStaggerModulo = 10;
// A reel travels 500 pixels in 30 frames, so a stagger of 6 frames sets neighbouring reels exactly
// 100 pixels apart. Changing one of these four values alone breaks that spacing.
constexpr float kReelStart = -400.f;
constexpr float kReelEnd = 100.f;
constexpr int kReelFrames = 30;
constexpr int kReelStagger = 6;
// A curve steep enough that the change's first key holds the full size until it snaps.
constexpr int32_t kHoldCurve = 50;

// The marks draw over the block's own widgets (z + 10 to z + 12), the nearer the later
// they were added: nutrient and roulette blinks, then the change beam, then the ghost.
constexpr float kMarkDepth = 12.4f;
constexpr float kChangeDepth = 12.6f;
constexpr float kUnionDepth = 12.9f;
constexpr int kBarrierDepth = 20;
constexpr float kNutrientMin = 64.f / 255.f;
constexpr int kNutrientInterval = 30;
constexpr float kBurstAlpha = 128.f / 255.f;
// The length of bursts started by BeginNutrientScaleEffect. Bursts from the board's rules bring
// their own.
constexpr int kBlockBurstFrames = 10;
constexpr float kRouletteMin = 0.5f;
constexpr int kRouletteInterval = 6;
// A quarter of a block: how far a twinkle sits from the centre.
constexpr float kTwinkleOffset = PuzzleBase::blockSizeH / 4.f;
// Twinkle delays are drawn below this value, so from 0 to 29.
constexpr int kTwinkleDelays = 30;

// The animations created suspended are the ones Process steps only after an IsSuspend test, so an
// unused one has no effect.
std::unique_ptr<AnimationProc> MakeAnim(uint32_t keys, bool loop, bool suspended) {
    auto anim = std::make_unique<AnimationProc>(keys, true, loop, 0);
    if (suspended) anim->Suspend();
    return anim;
}

// Runs a non-looping animation to its end at once.
void RunToEnd(AnimationProc& anim) {
    anim.Resume();
    // The step limit ends the loop even for an animation that never reports its end.
    for (uint32_t i = 0; i < 4096 && !anim.IsEndAnimation(); ++i) anim.Process();
}

// These types never take part in a run. IsConnect asks this for the present type and, on request,
// for the pending one.
bool KeptOutOfRuns(BlockType t) {
    return t == BlockTypeClay || t == BlockTypeOjama || t == BlockTypeHard ||
           t == BlockTypeRoulette;
}

}  // namespace

// Two animations make up the shake: shakeAnim runs once and times it, while shakeAnim2 loops and
// gives the visible wobble. The values of scaleAnim are offsets from full size, so 0 means
// unscaled.
PuzzleBlock::PuzzleBlock()
    : moveAnim(MakeAnim(2, false, false)),
      waitAnim(MakeAnim(4, false, false)),
      shakeAnim(MakeAnim(kShakeKeys, false, false)),
      shakeAnim2(MakeAnim(kShakeKeys, true, true)),
      shakeWaitAnim(MakeAnim(2, false, true)),
      scaleAnim(MakeAnim(4, false, false)),
      changeWaitAnim(MakeAnim(2, false, true)),
      extentionAnim(MakeAnim(2, false, true)),
      enableAnim(MakeAnim(2, false, true)) {
    // The reels loop and get their keys from setType when the block becomes a roulette.
    for (auto& reel : roulettePos) reel = MakeAnim(2, true, false);
    // The wobble keys are loaded once, as BeginShake only starts this animation and never rewrites
    // it.
    for (int i = 0; i < kShakeKeys; ++i)
        shakeAnim2->SetFrame(i, i % 2 == 0 ? kWobble : -kWobble, kWobbleFrames);
}

PuzzleBlock::~PuzzleBlock() = default;

void PuzzleBlock::DescribeProperties(eng::PropertyTable& t) {
    // These are the references found by name, which Initialize copies into the members the rest of
    // the class uses.
    t.Ref("_window", &PuzzleBlock::_window);
    t.Ref("_monster", &PuzzleBlock::_monster);
    t.Ref("_skillLabel", &PuzzleBlock::_skillLabel);
}

const char* PuzzleBlock::GetBlockSpriteName(int type) {
    switch (type) {
        case BlockTypeLevel1:
            return "BlockGreen";
        case BlockTypeLevel2:
            return "BlockBlue";
        case BlockTypeLevel3:
            return "BlockRed";
        case BlockTypeLevel4:
            return "BlockSkyBlue";
        case BlockTypeLevel5:
            return "BlockPurple";
        case BlockTypeClay:
            return "BlockSoil";
        case BlockTypeOjama:
            return "BlockOjyama";
        case BlockTypeHard:
            return "BlockHard";
        case BlockTypeRoulette:
            return "BlockRoulette";
        default:
            return "";
    }
}

// Null while the block belongs to no column, so the callers check the answer.
PuzzleBase* PuzzleBlock::Board() const {
    return Parent ? Parent->Parent : nullptr;
}

void PuzzleBlock::Initialize(PuzzleColumn* parent, BlockType type, bool /*bSkill*/, float x,
                             float y, eng::GameObject* parentObj) {
    // A block can be set up again after use, so state from its earlier life is cleared here,
    // running bursts and a union ghost's target included.
    srcPos = dstPos = ofs = {};
    bSearch = bSlide = bUnion = enable = isNutrient = IsTarget = false;
    unionTarget_ = nullptr;
    unionFrames_ = 0;
    m_bNutrientSet = {};
    for (auto& burst : nutrientScaleEffect) burst.Stop();
    rouletteCount = 0;
    ResetRoulette();

    // The column must be set before setType, which asks the board behind it for the monster
    // picture.
    Parent = parent;
    info = BlockInfo{};
    info.type = type;
    info.pos = {x, y};
    // Effects are not placed relative to the panel, so its offset is kept for EffectPos to add.
    if (parentObj) basePos = parentObj->LocalPosition().XY();
    m_pBlockSprite = _window;
    m_pMonsterTexture = _monster;
    m_pSkillLabel = _skillLabel;
    if (m_pSkillLabel) m_pSkillLabel->gameObject()->SetActive(false);
    gameObject()->SetLocalPosition({x, y, 0});
    gameObject()->SetLocalScale({1, 1, 1});
    if (m_pBlockSprite) m_pBlockSprite->gameObject()->SetLocalScale({1, 1, 1});

    setType(type);
    // PlaceWidgets moves the block only when no scaling runs, so the animation is run out here to
    // let the first draw place it.
    RunToEnd(*scaleAnim);

    Touchable = Slidable = Clashable = Droppable = true;
    gameObject()->SetActive(true);
    // The flag was cleared above, so this call counts as a change and the block fades in from the
    // disabled brightness.
    setEnable(true);
}

// --- Nutrient ---

void NutrientScaleEffect::Begin(eng::Vec2 from, eng::Vec2 to, eng::Vec2 scaleFrom,
                                eng::Vec2 scaleTo, int frames) {
    from_ = from;
    to_ = to;
    scaleFrom_ = scaleFrom;
    scaleTo_ = scaleTo;
    // At least one frame, so that Progress has a divisor and the burst is seen.
    frames_ = std::max(frames, 1);
    frame_ = 0;
    drawing_ = true;
}

// With 10 frames, ten calls bring frame_ to 10 and the eleventh ends the drawing. CheckNutrientEnd
// waits for that end.
void NutrientScaleEffect::Process() {
    if (!drawing_) return;
    // One frame at full size after the growth, so the last step is seen.
    if (frame_ >= frames_)
        drawing_ = false;
    else
        ++frame_;
}

float NutrientScaleEffect::Progress() const {
    // Frame 5 of 10 gives 0.5. A burst with no length counts as complete instead of dividing by
    // zero.
    return frames_ > 0 ? static_cast<float>(frame_) / static_cast<float>(frames_) : 1.f;
}

eng::Vec2 NutrientScaleEffect::Position() const {
    const float t = Progress();
    return {from_.x + (to_.x - from_.x) * t, from_.y + (to_.y - from_.y) * t};
}

eng::Vec2 NutrientScaleEffect::Scale() const {
    const float t = Progress();
    return {scaleFrom_.x + (scaleTo_.x - scaleFrom_.x) * t,
            scaleFrom_.y + (scaleTo_.y - scaleFrom_.y) * t};
}

void PuzzleBlock::BeginNutrientBurst(int slot, eng::Vec2 from, eng::Vec2 to, eng::Vec2 scaleFrom,
                                     eng::Vec2 scaleTo, int frames) {
    // A slot outside the array is ignored, and no end will be reported for it.
    if (slot < 0 || slot >= static_cast<int>(nutrientScaleEffect.size())) return;
    nutrientScaleEffect[static_cast<size_t>(slot)].Begin(from, to, scaleFrom, scaleTo, frames);
    // The flag and the timer are set even where no picture exists for the burst, so the board's
    // wait for its end does not depend on the effects.
    m_bNutrientSet[static_cast<size_t>(slot)] = true;
    if (BlockBlinkEffect* burst = nutrientBurstEffect[static_cast<size_t>(slot)].Get())
        StartBurst(*burst, from, to, scaleFrom, scaleTo, frames);
}

// --- Type ---

void PuzzleBlock::ResetRoulette() {
    // The first three reels can be raised to Level5 by ChangeHigherType, one per promotion. After
    // three promotions four reels show Level5 and one still Level1.
    rouletteType = {BlockTypeLevel1, BlockTypeLevel1, BlockTypeLevel1, BlockTypeLevel1,
                    BlockTypeLevel5};
    rouletteCount = 0;
}

// Switches the type at once, while ChangeType does it with an animation. A roulette gets fresh
// reels, and the pending type is brought into line at the end.
void PuzzleBlock::setType(BlockType type) {
    info.type = type;
    // The blink follows the type: a block that becomes a roulette later blinks too.
    if (BlockBlinkEffect* blink = ruletteEffect.Get()) {
        blink->Stop();
        if (type == BlockTypeRoulette) blink->Begin(0.f, 0.f, kRouletteInterval, true);
    }
    if (type == BlockTypeRoulette) ResetRoulette();
    if (type == BlockTypeRoulette) {
        for (size_t i = 0; i < roulettePos.size(); ++i) {
            AnimationProc& reel = *roulettePos[i];
            // The run from start to end loops, so a reel leaving at 100 comes in again at -400.
            reel.SetFrame(0, kReelStart, kReelFrames);
            reel.SetFrame(1, kReelEnd, 0);
            reel.SetForward();
            // Reel k starts (4 - k) x 6 frames in: reel 0 at the centre, the others 100
            // pixels apart below it.
            reel.SetFrameCount(static_cast<int32_t>(s_rouletteNum - 1 - i) * kReelStagger);
            reel.Resume();
        }
    }
    SetMonsterTexture(type);
    if (m_pBlockSprite && info.stat != BlockStatWait)
        m_pBlockSprite->SetSpriteName(GetBlockSpriteName(type));
    // With both types equal nothing is pending, which IsGameOver and IsConnect rely on when they
    // look at the coming type.
    privateNextType = type;
}

void PuzzleBlock::setType(const PuzzleBlock& block) {
    // The reels are read before setType resets them, so they survive even when the block given is
    // this one. Only their types and the count are copied, and the reels' motion starts afresh.
    const auto reels = block.rouletteType;
    const int count = block.rouletteCount;
    setType(block.info.type);
    if (block.info.type == BlockTypeRoulette) {
        rouletteType = reels;
        rouletteCount = count;
    }
}

// With a wait of 10 the block snaps to a tenth of its size after about 10 frames and is back at
// full size about 10 frames later. The type is swapped two frames after the snap, while the block
// is still small, which hides the switch of picture.
void PuzzleBlock::StartChange(int wait) {
    IsChange = true;
    scaleAnim->SetFrame(0, 0.f, wait, kHoldCurve);
    scaleAnim->SetFrame(1, -0.9f, 10, 2);
    scaleAnim->SetFrame(2, 0.f, 0, 0);
    scaleAnim->SetFrame(3, 0.f, 0, 0);
    scaleAnim->SetForward();
    scaleAnim->Resume();
    // This timer only marks the moment of the swap. IsChange stays set until scaleAnim ends, so
    // the change outlasts it.
    changeWaitAnim->SetFrame(0, 0.f, wait + 2);
    changeWaitAnim->SetFrame(1, 0.f, 0);
    changeWaitAnim->SetForward();
    changeWaitAnim->Resume();
}

// The block keeps its old type until Process sees the wait end. A second call before that replaces
// the pending type and starts the wait again.
void PuzzleBlock::ChangeType(BlockType type, int wait) {
    privateNextType = type;
    StartChange(wait);
}

// Answers true when a type change has begun. A roulette answers false even when one of its reels
// was raised, because its own type stays.
bool PuzzleBlock::ChangeHigherType(int wait) {
    // The mark belongs to the old type. It is started again at the end if the new type is a target
    // too.
    StopTargetEffect();
    bool changed = false;
    switch (info.type) {
        case BlockTypeLevel1:
        case BlockTypeLevel2:
        case BlockTypeLevel3:
        case BlockTypeLevel4:
            // Adding one depends on the level types being consecutive values in order.
            ChangeType(static_cast<BlockType>(info.type + 1), wait);
            changed = true;
            break;
        case BlockTypeRoulette:
            // The count is also the index of the next reel to raise, so it stops after reels 0, 1
            // and 2.
            if (rouletteCount <= 2) {
                rouletteType[static_cast<size_t>(rouletteCount)] = BlockTypeLevel5;
                ++rouletteCount;
            }
            return false;
        // Ojama becomes Clay first and Clay becomes Level1, so an Ojama block needs two promotions
        // to become a level block.
        case BlockTypeOjama:
            ChangeType(BlockTypeClay, wait);
            return true;
        case BlockTypeClay:
            ChangeType(BlockTypeLevel1, wait);
            changed = true;
            break;
        default:
            return false;
    }
    // The test uses the pending type, since info.type still holds the old one during the wait.
    if (PuzzleBase* board = Board();
        changed && board && board->IsHeroTargeting() && board->IsTargetBlock(privateNextType))
        BeginTargetEffect();
    return changed;
}

void PuzzleBlock::SetMonsterTexture(BlockType type) {
    PuzzleBase* board = Board();
    if (IsMonsterBlockLevel(type) && board) {
        const int id = board->GetMonsterId(type);
        // The picture is fetched only when the monster differs from the one shown, so repeated
        // calls with the same monster cost nothing.
        if (id != _monsterId) {
            _monsterId = id;
            if (m_pMonsterTexture) {
                m_pMonsterTexture->SetTexture(board->GetMonsterTexture(type));
                m_pMonsterTexture->gameObject()->SetLocalScale({1, 1, 1});
                m_pMonsterTexture->MakePixelPerfect();
            }
        }
        return;
    }
    // Forgetting the id makes the block load its picture again when it next becomes a monster's
    // level.
    _monsterId = -1;
    if (m_pMonsterTexture) m_pMonsterTexture->SetTexture(std::shared_ptr<eng::Texture>{});
}

// Picks the reel nearest to offset 0. With reels at -330, -230, -130, -30 and 70 the one at -30
// wins. At equal distance the lower index wins, and Level1 is the answer if no reel is nearer than
// 100.
BlockType PuzzleBlock::RouletteCentreType() const {
    BlockType best = BlockTypeLevel1;
    float bestDistance = kReelEnd;
    for (size_t i = 0; i < roulettePos.size(); ++i) {
        const float d = std::fabs(roulettePos[i]->GetNowValue());
        if (d < bestDistance) {
            bestDistance = d;
            best = rouletteType[i];
        }
    }
    return best;
}

// The roulette settles on what it shows at this moment, at once and without the wait of a normal
// change.
void PuzzleBlock::ChangeRoulette() {
    setType(RouletteCentreType());
}

// --- State ---

void PuzzleBlock::setStat(BlockStat stat) {
    info.stat = stat;
    // A block at rest or falling must stand straight in its column, so what is left of the wobble
    // is dropped.
    if (stat == BlockStatNone || stat == BlockStatDrop) ofs.x = 0;
    // Deletion ends a tutorial guide on this block. The guide is hidden and its action runs once,
    // the touch guide's before the slide guide's.
    if (stat != BlockStatDelete) return;
    for (auto [guide, action] :
         {std::pair{&_tutorialTouchGuideObject, &_tutorialTouchGuideDeleteAction},
          std::pair{&_tutorialSlideGuideObject, &_tutorialSlideGuideDeleteAction}}) {
        // Taken first: the action may show a new guide on this very block.
        std::function<void()> run = std::move(*action);
        *action = nullptr;
        if (eng::GameObject* shown = guide->Get()) shown->SetActive(false);
        if (run) run();
    }
}

void PuzzleBlock::SetDisplayTouchGuid(const eng::GameObject* guideTemplate,
                                      std::function<void()> action) {
    ShowTutorialGuide(_tutorialTouchGuideObject, &Owner(), guideTemplate, true);
    // A new action replaces one still waiting, which then never runs.
    _tutorialTouchGuideDeleteAction = std::move(action);
}

void PuzzleBlock::SetDisplaySlideGuid(const eng::GameObject* guideTemplate,
                                      std::function<void()> action) {
    ShowTutorialGuide(_tutorialSlideGuideObject, &Owner(), guideTemplate, true);
    _tutorialSlideGuideDeleteAction = std::move(action);
}

void PuzzleBlock::setEnable(bool on) {
    // Setting the same value again must not restart the fade.
    if (on == enable) return;
    enable = on;
    // The fade starts from the far end and not from the present brightness, so a switch in the
    // middle of a fade jumps.
    const float from = on ? kDisabledBrightness : 1.f;
    enableAnim->SetFrame(0, from, kEnableFadeFrames);
    enableAnim->SetFrame(1, on ? 1.f : kDisabledBrightness, 0);
    enableAnim->SetForward();
    enableAnim->Resume();
}

// --- Motion ---

void PuzzleBlock::BeginShake(float dstY, int shakeIndex, int shakeCount, int extentionIndex,
                             int extentionCount) {
    // A block already at its target has nothing to fall and keeps its state.
    if (info.pos.y == dstY) return;
    setStat(BlockStatDropWait);
    // Whole-number division is applied twice, so a ShakeFrame under 32 would leave the first and
    // last keys without a frame.
    constexpr int k = ShakeFrame / 8;
    shakeAnim->SetFrame(0, 0.f, k / 4);
    for (int i = 1; i <= 17; ++i) shakeAnim->SetFrame(i, i % 2 ? -kWobble : kWobble, k / 2);
    shakeAnim->SetFrame(18, kWobble, k / 4);
    shakeAnim->SetFrame(19, 0.f, 0);
    shakeAnim->SetForward();
    shakeAnim->Resume();

    PuzzleBase* board = Board();
    // The board hands out a growing delay, so blocks that start to shake in one frame wobble one
    // after another. Without a board the wobble starts at once.
    const int delay = (board ? board->TakeShakeDelay() : 0) % kStaggerModulo;
    shakeAnim2->SetForward();
    wobbleStartsNextFrame_ = false;
    if (delay == 0) {
        shakeWaitAnim->Suspend();
        shakeAnim2->Resume();
    } else {
        // The wobble starts in the frame after the delay's last, so delays of 0, 3 and 6
        // wobble exactly 0, 3 and 6 frames apart.
        shakeWaitAnim->SetFrame(0, 0.f, delay);
        shakeWaitAnim->SetFrame(1, 0.f, 0);
        shakeWaitAnim->SetForward();
        shakeWaitAnim->Resume();
        shakeAnim2->Suspend();
    }

    const float extension = board ? board->GetFallExtension() : 0.f;
    if (extension > 0.f) {
        // An extension of 0.5 seconds gives 15 + 36 = 51 frames. Process holds the shake at one
        // key for that time, which puts off the fall.
        const int frames = static_cast<int>(std::ceil(30.f * extension)) + 36;
        extentionAnim->SetFrame(0, 0.f, frames);
        extentionAnim->SetFrame(1, 0.f, 0);
        extentionAnim->SetForward();
        extentionAnim->Resume();
    } else {
        extentionAnim->Suspend();
    }
    // A block that joins a running shake takes over its key and frame, and those of the extension
    // too, so that both fall together. An index of 0 leaves the shake at its start.
    if (shakeIndex > 0) {
        shakeAnim->SetFrameIndex(shakeIndex);
        shakeAnim->SetFrameCount(shakeCount);
        if (extension > 0.f) {
            extentionAnim->SetFrameIndex(extentionIndex);
            extentionAnim->SetFrameCount(extentionCount);
        }
    }
    // Only the height is stored here. Process passes it to MoveTo when the shake is over.
    dstPos.y = dstY;
    if (board) {
        const int rows = static_cast<int>(std::fabs(info.pos.y - dstY) / PuzzleBase::blockSizeV);
        // The battle is told how long this will take: a drop of 200 units is 2 rows, so 36 + 10 =
        // 46 frames.
        board->NotifyShakeBlock(36 + rows * 5);
    }
}

// Process treats a suspended shake as a finished one, so a droppable block still waiting falls in
// its next Process. This is how a drop can be brought forward.
void PuzzleBlock::StopShake() {
    shakeAnim->SetForward();
    shakeAnim->Suspend();
    shakeWaitAnim->Suspend();
    shakeAnim2->Suspend();
    wobbleStartsNextFrame_ = false;
}

// The time grows with the distance: 100 units take 5 frames and 300 take 15. The result is cut
// down to whole frames, so 250 units take 12.
void PuzzleBlock::MoveTo(float y) {
    // dropSpeed 3; speeds 0, 1 and 2 would take 30, 20 and 10 frames a row.
    constexpr float framesPerRow = 5.f;
    const int n =
        static_cast<int>(std::fabs(y - info.pos.y) / PuzzleBase::blockSizeV * framesPerRow);
    srcPos = info.pos;
    dstPos = {info.pos.x, y};
    setStat(BlockStatDrop);
    moveAnim->SetFrame(0, info.pos.y, n);
    moveAnim->SetFrame(1, y, 0);
    moveAnim->SetForward();
    moveAnim->Resume();
}

bool PuzzleBlock::Move(float /*elapsedTime*/) {
    // The end is read before the step, so true comes one call after the last position was reached
    // and the landing position is seen for a frame.
    const bool ended = moveAnim->IsEndAnimation();
    moveAnim->Process();
    info.pos.y = moveAnim->GetNowValue();
    if (!ended) return false;
    // The block comes to rest here, which makes it touchable again for HitTest.
    setStat(BlockStatNone);
    return true;
}

// Starts the erase blink: brightness goes 1, 0.25, 1, 0.25 with 3 frames a step, 9 in all. From
// now on IsDelete answers false, so the block is not deleted twice.
void PuzzleBlock::BeginWait() {
    setStat(BlockStatWait);
    constexpr int frames = PuzzleBase::deleteWait;
    waitAnim->SetFrame(0, 1.f, frames);
    waitAnim->SetFrame(1, 0.25f, frames);
    waitAnim->SetFrame(2, 1.f, frames);
    waitAnim->SetFrame(3, 0.25f, 0);
    waitAnim->SetForward();
    waitAnim->Resume();
    if (PuzzleBase* board = Board()) board->NotifyWaitBlock();
}

// Like Move it answers true one call after the end, but it leaves the state as it is, so the
// caller must act on the answer.
bool PuzzleBlock::Wait(float /*elapsedTime*/) {
    const bool ended = waitAnim->IsEndAnimation();
    waitAnim->Process();
    return ended;
}

// A short pulse of 4 frames, down to 0.7 of the size, or up to 2.1 for a roulette. It shares
// scaleAnim with the type change, so starting it replaces the keys of a change still running.
void PuzzleBlock::BeginTouchAnim(bool bRoulette) {
    scaleAnim->SetFrame(0, 0.f, 2, 0);
    scaleAnim->SetFrame(1, bRoulette ? 1.1f : -0.3f, 2, 0);
    scaleAnim->SetFrame(2, 0.f, 0, 0);
    scaleAnim->SetFrame(3, 0.f, 0, 0);
    scaleAnim->SetForward();
    scaleAnim->Resume();
}

// Goes straight to the end, since an animation stopped halfway would leave the block scaled and
// keep PlaceWidgets from moving it.
void PuzzleBlock::StopTouchAnim() {
    RunToEnd(*scaleAnim);
}

// --- Frame ---

// bUnion follows the ghost only from the block's own frame on, so within the pass that
// began it the block still joins a crossing run.
void PuzzleBlock::BeginUnionEffect(const PuzzleBlock& dst, int interval) {
    // A ghost in flight is not redirected, so the first target stays until it has ended.
    if (UnionShows()) return;
    unionTarget_ = &dst;
    if (BlockUnionEffect* ghost = unionEffect.Get()) {
        ghost->Begin(*this, dst, interval);
        return;
    }
    // Without the effect templates the block keeps the ghost's time alone.
    unionFrames_ = 2 * interval;
}

// The effect decides when there is one, and the frame counter stands in only where there is none.
bool PuzzleBlock::UnionShows() const {
    if (const BlockUnionEffect* ghost = unionEffect.Get()) return ghost->IsDraw;
    return unionFrames_ > 0;
}

// Steps this block by one frame, with a fixed step that does not use the elapsed time. With clear
// set only the reels and the enable fade move, and shakes, changes and effects stand still.
void PuzzleBlock::Process(float /*elapsedTime*/, bool clear) {
    if (info.type == BlockTypeRoulette)
        for (auto& reel : roulettePos) reel->Process();
    if (!clear) {
        if (unionFrames_ > 0) --unionFrames_;
        for (auto& burst : nutrientScaleEffect) burst.Process();
        if (BlockUnionEffect* ghost = unionEffect.Get()) ghost->Process(0.f);
        bUnion = UnionShows();
        shakeAnim->Process();
        scaleAnim->Process();
        // The start is put off by one frame through this flag: the frame that ends the delay sets
        // it, and the next one starts the wobble.
        if (wobbleStartsNextFrame_) {
            wobbleStartsNextFrame_ = false;
            shakeAnim2->Resume();
        } else if (!shakeWaitAnim->IsSuspend()) {
            shakeWaitAnim->Process();
            if (shakeWaitAnim->IsEndAnimation()) {
                shakeWaitAnim->Suspend();
                wobbleStartsNextFrame_ = true;
            }
        }
        if (!shakeAnim2->IsSuspend()) shakeAnim2->Process();
        // The change is over when the block is back at full size, which is later than the swap of
        // type. For a change marked by a skill the board is told, and its CheckSkillEnd then runs
        // the match pass.
        if (IsChange && scaleAnim->IsEndAnimation()) {
            IsChange = false;
            if (IsEndTypeChangeAnim) {
                if (PuzzleBase* board = Board()) board->SetSkillEnd();
            }
        }
        // The wait ends while the block is still small, and the pending type becomes the real one.
        if (!changeWaitAnim->IsSuspend()) {
            changeWaitAnim->Process();
            if (changeWaitAnim->IsEndAnimation()) {
                changeWaitAnim->Suspend();
                setType(privateNextType);
            }
        }
        if (!shakeAnim2->IsSuspend()) ofs.x = shakeAnim2->GetNowValue();
        if (!extentionAnim->IsSuspend()) {
            extentionAnim->Process();
            if (extentionAnim->IsEndAnimation()) {
                extentionAnim->Suspend();
            } else {
                // Setting the shake back to the hold key each frame keeps it from ending while the
                // extension runs. The keys after it play once the extension is over.
                shakeAnim->SetFrameIndex(kShakeHoldKey);
                shakeAnim->SetFrameCount(0);
            }
        }
        // The fall begins when the shake has ended or was suspended by StopShake. A block that may
        // not drop keeps waiting in this state and is asked again each frame.
        if ((shakeAnim->IsEndAnimation() || shakeAnim->IsSuspend()) &&
            info.stat == BlockStatDropWait && Droppable) {
            ofs.x = 0;
            MoveTo(dstPos.y);
            shakeWaitAnim->Suspend();
            shakeAnim2->Suspend();
        }
        ProcessEffects();
    }
    // Outside the clear test, so blocks still fade while a defeated hero is cleared away.
    if (!enableAnim->IsSuspend()) {
        enableAnim->Process();
        if (enableAnim->IsEndAnimation()) enableAnim->Suspend();
    }
}

void PuzzleBlock::Draw(float shakeOffsetX) {
    float brightness = 1.f;
    // The order sets which brightness wins: a running fade first, then the dimming of next and
    // disabled blocks, then the erase blink. Next blocks take no part in the fade and stay dim.
    if (!enableAnim->IsSuspend() && !info.isNext)
        brightness = enableAnim->GetNowValue();
    else if (info.isNext || !enable)
        brightness = kDimBrightness;
    else if (info.stat == BlockStatWait)
        brightness = waitAnim->GetNowValue();
    // Matched blocks vanish while their union ghosts fly; a matched Level5 visibly blinks.
    const float alpha = info.stat == BlockStatWait && info.type != BlockTypeLevel5 ? 0.f : 1.f;
    drawnBrightness_ = brightness;
    drawnAlpha_ = alpha;
    const eng::Color colour(brightness, brightness, brightness, alpha);
    PlaceWidgets(shakeOffsetX, colour);
    DrawEffects(colour, shakeOffsetX);
}

void PuzzleBlock::PlaceWidgets(float shakeOffsetX, eng::Color colour) {
    if (m_pBlockSprite) {
        m_pBlockSprite->SetSpriteName(GetBlockSpriteName(info.type));
        m_pBlockSprite->SetColor(colour);
    }
    if (m_pMonsterTexture) m_pMonsterTexture->SetColor(colour);
    // The animation holds an offset, so -0.3 draws the block at 0.7 of its size.
    const float scale = 1.f + scaleAnim->GetNowValue();
    if (m_pBlockSprite) m_pBlockSprite->gameObject()->SetLocalScale({scale, scale, 1});
    // While the block scales, its position and depths stay as last set, and they are brought up to
    // date when the scaling ends.
    if (!scaleAnim->IsEndAnimation()) return;
    gameObject()->SetLocalPosition({info.pos.x + ofs.x + shakeOffsetX, info.pos.y + ofs.y, 0});
    if (m_pBlockSprite) m_pBlockSprite->SetDepth(info.z + 10);
    if (m_pMonsterTexture) m_pMonsterTexture->SetDepth(info.z + 11);
    if (m_pSkillLabel) m_pSkillLabel->SetDepth(info.z + 12);
    // A tutorial guide follows the block's own depth, so it always lies over it.
    for (eng::GameObject* guide :
         {_tutorialTouchGuideObject.Get(), _tutorialSlideGuideObject.Get()}) {
        if (!guide || !guide->ActiveSelf()) continue;
        // Each widget of the guide lies 0.1 above the one before it, so the guide keeps its own
        // drawing order.
        float depth = info.z + 13;
        for (eng::ui::Widget* widget : guide->GetComponentsInChildren<eng::ui::Widget>())
            widget->SetDepth(depth += 0.1f);
    }
}

// --- Predicates ---

bool PuzzleBlock::IsClash() const {
    // Clay passes along with the level types, though KeptOutOfRuns bars it from runs.
    return Clashable && info.type != BlockTypeOjama && info.type != BlockTypeHard &&
           info.type != BlockTypeRoulette;
}

// The pending type counts as well as the present one. An Ojama block changing to Clay therefore
// still counts until the swap.
bool PuzzleBlock::IsGameOver() const {
    auto counts = [](BlockType t) { return t == BlockTypeOjama || t == BlockTypeHard; };
    return counts(info.type) || counts(privateNextType);
}

// With bNext the coming type must be fit for a run too: a block about to turn from a level into
// Ojama connects without bNext but not with it.
bool PuzzleBlock::IsConnect(bool bNext) const {
    return !KeptOutOfRuns(info.type) && (!bNext || !KeptOutOfRuns(privateNextType));
}

// A block shaking before its fall can still be deleted, but one that is falling or already
// blinking away cannot.
bool PuzzleBlock::IsDelete() const {
    return !info.isNext && info.stat != BlockStatWait && info.stat != BlockStatDrop;
}

bool PuzzleBlock::HitTest(const eng::GameObject* obj, bool touchInState) const {
    // Only a block at rest can be touched, so a shaking or falling one does not react.
    return !info.isNext && info.stat == BlockStatNone && touchInState && obj == gameObject();
}

// Decides by chance whether the block carries a nutrient, by its level and its monster's type,
// rarity and level. It can only set the mark and never takes one away.
void PuzzleBlock::CalcNutrient() {
    const int level = getNextType();
    if (!IsMonsterBlockLevel(level) || !useNutrient) return;
    const PuzzleBase* board = Board();
    const MonsterDef* def = MonsterDef::Instance();
    if (!board || !def) return;
    const int monsterId = board->GetMonsterId(level);
    const GameSaveData* save = GameSaveData::Instance();
    // Without save data the monster counts as level 0, and without monster data its rarity as 0,
    // so the chance is still worked out.
    const int monsterLevel = save ? save->GetMonsterIDFromEquippedMonsterLevel(level) : 0;
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    const int rarity = monsters ? monsters->GetRarity(monsterId) : 0;
    // The draw comes from the shared generator, so adding or skipping a call shifts what is drawn
    // after it.
    if (def->CalcNutrientRate(libdef::g_random, level,
                              Domain::Monster::MonsterUtility::GetType(monsterId), rarity,
                              monsterLevel))
        setIsNutrient(true);
}

// --- Marks and effects ---

namespace {

// Answers null when the manager has no such effect or the object lacks the component, and the
// block then goes without it.
template <class T>
T* Make(PuzzleEffectManager& effects, EffectType type) {
    eng::GameObject* obj = effects.GetEffect(type);
    return obj ? obj->GetComponent<T>() : nullptr;
}

// Min and Max bound the blink's alpha. Giving the same value for both, as the bursts do, keeps it
// steady.
BlockBlinkEffect* MakeBlink(PuzzleEffectManager& effects, const char* sprite, float min,
                            float max = BlockBlinkEffect::kDefaultMax) {
    BlockBlinkEffect* blink = Make<BlockBlinkEffect>(effects, EffectType::BlockBlink);
    if (!blink) return nullptr;
    blink->Initialize(sprite);
    blink->Min = min;
    blink->Max = max;
    return blink;
}

// Shows a mark while it should and while it plays, at depth and with the block's colour;
// its own alpha stays.
template <class Mark>
bool ShowMark(Mark* mark, bool shown, float depth, eng::Color colour) {
    if (!mark) return false;
    const bool on = shown && mark->IsDraw;
    // The object is switched on or off at each draw, so a mark that has stopped disappears without
    // further clean-up.
    mark->Owner().SetActive(on);
    if (!on) return false;
    mark->color = eng::Color(colour.r, colour.g, colour.b, mark->color.a);
    if (eng::ui::Sprite* sprite = mark->Sprite()) sprite->SetDepth(depth);
    return true;
}

}  // namespace

void PuzzleBlock::MakeEffects(PuzzleEffectManager* effects) {
    // Without a manager the block keeps its state and timing but shows no marks, which is why each
    // effect is tested before use.
    if (!effects) return;
    nutrientEffect = MakeBlink(*effects, "puz_block_nutrient", kNutrientMin);
    for (auto& twinkle : twinkleEffect) {
        twinkle = Make<BlockTwinkleEffect>(*effects, EffectType::Twinkle);
        if (twinkle) twinkle->Initialize();
    }
    for (auto& burst : nutrientBurstEffect) {
        burst = MakeBlink(*effects, "puz_block_nutrient", kBurstAlpha, kBurstAlpha);
        // Bursts grow, so they use the ScaleBegin and ScaleFinish that StartBurst sets.
        if (burst) burst->IsScale = true;
    }
    targetEffect = Make<BlockBrightEffect>(*effects, EffectType::BlockBright);
    if (targetEffect) targetEffect->Initialize("puz_block_target_b");
    ruletteEffect = MakeBlink(*effects, "puz_block_roulette_effect", kRouletteMin, 1.f);
    if (ruletteEffect) ruletteEffect->Begin(0.f, 0.f, kRouletteInterval, true);

    // One burst per block, reused dig after dig.
    if (eng::GameObject* scrap = effects->GetEffectObject(EffectType::Scrap, true)) {
        if (eng::GameObject* group = effects->GetEffectGroup("ScrapList")) scrap->SetParent(group);
        scrap->SetName("Scrap");
        scrap->SetLocalPosition({0, 0, 0});
        scrap->SetLocalScale({1, 1, 1});
        scrap->SetActive(true);
        clashEffect = scrap->GetComponent<BlockClashEffect>();
        if (BlockClashEffect* clash = clashEffect.Get()) clash->Initialize();
    }

    changeEffect = Make<BlockChangeEffect>(*effects, EffectType::BlockChange);
    if (BlockChangeEffect* change = changeEffect.Get()) change->Initialize();
    unionEffect = Make<BlockUnionEffect>(*effects, EffectType::Union);
    if (BlockUnionEffect* ghost = unionEffect.Get()) ghost->Initialize();

    if (eng::GameObject* obj = effects->GetEffectObject(EffectType::BlockBarrier, true)) {
        // The barrier hangs under the block's own object and moves along with it, while the marks
        // get their position from DrawEffects.
        obj->SetParent(gameObject());
        obj->SetLocalPosition({0, 0, 0});
        obj->SetLocalScale({1, 1, 1});
        obj->SetActive(true);
        barrierEffect = obj->GetComponent<FrameAnimation>();
        if (FrameAnimation* barrier = barrierEffect.Get()) {
            barrier->Initialize({}, 20, 5, 4, 2, true, kBLENDTYPE_ALPHA);
            barrier->Setup(2, true, false);
            // Hidden until SetBarrier switches it on.
            barrier->SetDisp(false);
        }
    }
}

// The block's position with its wobble, plus the panel's offset, as effects are not children of
// the panel.
eng::Vec2 PuzzleBlock::EffectPos() const {
    return {info.pos.x + ofs.x + basePos.x, info.pos.y + ofs.y + basePos.y};
}

void PuzzleBlock::BeginTargetEffect() {
    // The flag is set even without a picture, since it is part of the block's state.
    IsTarget = true;
    if (BlockBrightEffect* mark = targetEffect.Get()) {
        const eng::Vec2 at = EffectPos();
        mark->Begin(at.x, at.y, true);
    }
}

void PuzzleBlock::StopTargetEffect() {
    IsTarget = false;
    if (BlockBrightEffect* mark = targetEffect.Get()) mark->Stop();
}

void PuzzleBlock::ChangeTargetEffect(int frames) {
    if (BlockBrightEffect* mark = targetEffect.Get()) mark->ChangeRotInterval(frames);
}

void PuzzleBlock::setIsNutrient(bool on) {
    // Counts only changes from off to on, though a repeated call with true starts the blink and
    // twinkles again and draws four new values.
    if (on && !isNutrient) ++nutrientMarkStarts_;
    isNutrient = on;
    BlockBlinkEffect* blink = nutrientEffect.Get();
    if (!on) {
        if (blink) blink->Stop();
        for (auto& twinkle : twinkleEffect)
            if (twinkle) twinkle->Stop();
        return;
    }
    const eng::Vec2 at = EffectPos();
    if (blink) blink->Begin(at.x, at.y, kNutrientInterval, true);
    // The star pair sits on one diagonal, which and how late each starts drawn here, in
    // this order, so that a seeded battle replays the same.
    auto& random = libdef::g_random;
    // Offsets of 25 and 25 put the first star at (+25, -25) and the second at (-25, +25), so the
    // two face each other across the centre. The draws are made even when the block has no
    // twinkles.
    const float ox = random.GetI() % 2 == 0 ? kTwinkleOffset : -kTwinkleOffset;
    const float oy = random.GetI() % 2 == 0 ? kTwinkleOffset : -kTwinkleOffset;
    const int delay1 = random.GetI() % kTwinkleDelays;
    const int delay2 = random.GetI() % kTwinkleDelays;
    if (BlockTwinkleEffect* t = twinkleEffect[0].Get())
        t->Begin(at.x, at.y, ox, -oy, TwinkleType::Type1, delay1);
    if (BlockTwinkleEffect* t = twinkleEffect[1].Get())
        t->Begin(at.x, at.y, -ox, oy, TwinkleType::Type2, delay2);
}

// Uses the second burst when the first is missing or busy, and restarts it if that one is busy
// too. No m_bNutrientSet flag is raised, so CheckNutrientEnd does not wait for this burst.
bool PuzzleBlock::BeginNutrientScaleEffect(eng::Vec2 src, eng::Vec2 dst, eng::Vec2 scale) {
    BlockBlinkEffect* burst = nutrientBurstEffect[0].Get();
    if (!burst || burst->IsDraw) burst = nutrientBurstEffect[1].Get();
    if (!burst) return false;
    StartBurst(*burst, src, dst, {1.f, 1.f}, scale, kBlockBurstFrames);
    return true;
}

// Equal start and end points make the burst grow in place, and otherwise it travels while it
// grows.
void PuzzleBlock::StartBurst(BlockBlinkEffect& burst, eng::Vec2 src, eng::Vec2 dst,
                             eng::Vec2 scaleFrom, eng::Vec2 scaleTo, int frames) {
    burst.ScaleBegin = scaleFrom;
    burst.ScaleFinish = scaleTo;
    if (src.x == dst.x && src.y == dst.y)
        burst.Begin(src.x, src.y, frames, false);
    else
        burst.Begin(src.x, src.y, dst.x, dst.y, frames);
}

void PuzzleBlock::BeginClashEffect() {
    // The count goes up even when there is no effect to show.
    ++clashEffects_;
    BlockClashEffect* clash = clashEffect.Get();
    if (!clash) return;
    const eng::Vec2 at = EffectPos();
    // The block has a single burst for all its digs, so one still playing is ended before it
    // starts anew.
    clash->FourceEffectEnd();
    clash->Begin(at.x, at.y);
}

void PuzzleBlock::BeginChangeEffect(float srcX, float srcY) {
    BlockChangeEffect* change = changeEffect.Get();
    if (!change) return;
    const eng::Vec2 dst = EffectPos();
    // The source is passed as an offset from this block, followed by the block's own position.
    change->Begin(srcX - dst.x, srcY - dst.y, dst.x, dst.y);
}

void PuzzleBlock::SetBarrier(bool on) {
    if (on == barrier_) return;
    barrier_ = on;
    if (FrameAnimation* barrier = barrierEffect.Get()) barrier->SetDisp(on);
}

// The nutrient and target marks stop moving on a deleted block. Its bursts and the dig effect go
// on, as they have to play to their end after the deletion.
void PuzzleBlock::ProcessEffects() {
    const bool deleting = info.stat == BlockStatDelete;
    if (isNutrient && !deleting) {
        if (BlockBlinkEffect* blink = nutrientEffect.Get()) blink->Process(0.f);
        for (auto& twinkle : twinkleEffect)
            if (twinkle) twinkle->Process(0.f);
    }
    for (auto& burst : nutrientBurstEffect)
        if (burst && burst->IsDraw) burst->Process(0.f);
    if (IsTarget && !deleting)
        if (BlockBrightEffect* mark = targetEffect.Get()) mark->Process(0.f);
    if (info.type == BlockTypeRoulette)
        if (BlockBlinkEffect* blink = ruletteEffect.Get()) blink->Process(0.f);
    if (BlockClashEffect* clash = clashEffect.Get()) clash->Process(0.f);
    if (FrameAnimation* barrier = barrierEffect.Get()) barrier->Process();
    if (BlockChangeEffect* change = changeEffect.Get()) change->Process(0.f);
}

void PuzzleBlock::DrawEffects(eng::Color colour, float shakeOffsetX) {
    const eng::Vec2 at{EffectPos().x + shakeOffsetX, EffectPos().y};
    const float base = scaleAnim->IsEndAnimation() ? info.z : 0.f;
    // Marks on a deleted or erasing block are hidden at once, whatever their own animation is
    // doing.
    const bool settled = info.stat != BlockStatDelete && info.stat != BlockStatWait;
    const float scale = 1.f + scaleAnim->GetNowValue();
    if (BlockBlinkEffect* blink = nutrientEffect.Get();
        ShowMark(blink, isNutrient && settled, base + kMarkDepth, colour)) {
        blink->X = at.x;
        blink->Y = at.y;
        blink->Draw();
        blink->Owner().SetLocalScale({scale, scale, 1.f});
    }
    for (auto& ref : twinkleEffect) {
        BlockTwinkleEffect* twinkle = ref.Get();
        if (!ShowMark(twinkle, isNutrient && settled, base + kMarkDepth, colour)) continue;
        twinkle->X = at.x;
        twinkle->Y = at.y;
        twinkle->Draw();
    }
    // Bursts are shown in any state, because the nutrient that starts one may itself be going
    // away.
    for (auto& ref : nutrientBurstEffect)
        if (BlockBlinkEffect* burst = ref.Get(); ShowMark(burst, true, base + kMarkDepth, colour))
            burst->Draw();
    // The mark also needs a type that a hero may convert now, so it stays hidden on a block that
    // is not, even with IsTarget set.
    if (BlockBrightEffect* mark = targetEffect.Get();
        ShowMark(mark, IsTarget && IsHeroTarget() && settled, base + kMarkDepth, colour)) {
        mark->X = at.x;
        mark->Y = at.y;
        mark->Draw();
    }
    if (BlockBlinkEffect* blink = ruletteEffect.Get();
        ShowMark(blink, info.type == BlockTypeRoulette, base + kMarkDepth, colour)) {
        blink->X = at.x;
        blink->Y = at.y;
        blink->Draw();
    }
    if (BlockClashEffect* clash = clashEffect.Get(); clash && clash->IsUse()) {
        clash->color = colour;
        clash->Draw();
    }
    // The depth starts from the block's own z, not from base, so the barrier keeps its place above
    // the block while it scales.
    if (FrameAnimation* barrier = barrierEffect.Get(); barrier && barrier_) {
        barrier->Z = info.z + static_cast<float>(kBarrierDepth);
        barrier->Draw();
    }
    if (BlockChangeEffect* change = changeEffect.Get(); change && change->IsDraw) {
        change->color = colour;
        change->Z = base + kChangeDepth;
        change->Draw();
    }
    if (BlockUnionEffect* ghost = unionEffect.Get(); ghost && ghost->IsDraw) {
        ghost->color = colour;
        ghost->Z = base + kUnionDepth;
        ghost->Draw();
    }
}

// This and the accessors below answer null where MakeEffects has not provided the effect.
BlockClashEffect* PuzzleBlock::ClashEffect() const {
    return clashEffect.Get();
}
BlockBlinkEffect* PuzzleBlock::NutrientEffect() const {
    return nutrientEffect.Get();
}
// The index is not checked, so it must lie within the array, as in NutrientBurstEffect.
BlockTwinkleEffect* PuzzleBlock::TwinkleEffect(int i) const {
    return twinkleEffect[static_cast<size_t>(i)].Get();
}
BlockBlinkEffect* PuzzleBlock::NutrientBurstEffect(int i) const {
    return nutrientBurstEffect[static_cast<size_t>(i)].Get();
}
BlockBrightEffect* PuzzleBlock::TargetEffect() const {
    return targetEffect.Get();
}
BlockBlinkEffect* PuzzleBlock::RuletteEffect() const {
    return ruletteEffect.Get();
}
FrameAnimation* PuzzleBlock::BarrierEffect() const {
    return barrierEffect.Get();
}

}  // namespace Qel::Puzzle
