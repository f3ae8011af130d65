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
#include "puzzle/board/PuzzleBase.h"
#include "puzzle/board/PuzzleColumn.h"

namespace Qel::Puzzle {

namespace {

constexpr float kWobble = 9.f;
constexpr int kWobbleFrames = 2;
constexpr int kStaggerModulo = 10;
constexpr float kReelStart = -400.f;
constexpr float kReelEnd = 100.f;
constexpr int kReelFrames = 30;
constexpr int kReelStagger = 6;
// A curve steep enough that the change's first key holds the full size until it snaps.
constexpr int32_t kHoldCurve = 50;

std::unique_ptr<AnimationProc> MakeAnim(uint32_t keys, bool loop, bool suspended) {
    auto anim = std::make_unique<AnimationProc>(keys, true, loop, 0);
    if (suspended) anim->Suspend();
    return anim;
}

// Runs a non-looping animation to its end at once.
void RunToEnd(AnimationProc& anim) {
    anim.Resume();
    for (uint32_t i = 0; i < 4096 && !anim.IsEndAnimation(); ++i) anim.Process();
}

bool KeptOutOfRuns(BlockType t) {
    return t == BlockTypeClay || t == BlockTypeOjama || t == BlockTypeHard ||
           t == BlockTypeRoulette;
}

}  // namespace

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
    for (auto& reel : roulettePos) reel = MakeAnim(2, true, false);
    for (int i = 0; i < kShakeKeys; ++i)
        shakeAnim2->SetFrame(i, i % 2 == 0 ? kWobble : -kWobble, kWobbleFrames);
}

PuzzleBlock::~PuzzleBlock() = default;

void PuzzleBlock::DescribeProperties(eng::PropertyTable& t) {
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

PuzzleBase* PuzzleBlock::Board() const {
    return Parent ? Parent->Parent : nullptr;
}

void PuzzleBlock::Initialize(PuzzleColumn* parent, BlockType type, bool /*bSkill*/, float x,
                             float y, eng::GameObject* parentObj) {
    srcPos = dstPos = ofs = {};
    bSearch = bSlide = bUnion = enable = isNutrient = IsTarget = false;
    unionTarget_ = nullptr;
    unionFrames_ = 0;
    m_bNutrientSet = {};
    for (auto& burst : nutrientScaleEffect) burst.Stop();
    rouletteCount = 0;
    ResetRoulette();

    Parent = parent;
    info = BlockInfo{};
    info.type = type;
    info.pos = {x, y};
    if (parentObj) basePos = parentObj->LocalPosition().XY();
    m_pBlockSprite = _window;
    m_pMonsterTexture = _monster;
    m_pSkillLabel = _skillLabel;
    if (m_pSkillLabel) m_pSkillLabel->gameObject()->SetActive(false);
    gameObject()->SetLocalPosition({x, y, 0});
    gameObject()->SetLocalScale({1, 1, 1});
    if (m_pBlockSprite) m_pBlockSprite->gameObject()->SetLocalScale({1, 1, 1});

    setType(type);
    RunToEnd(*scaleAnim);

    Touchable = Slidable = Clashable = Droppable = true;
    gameObject()->SetActive(true);
    setEnable(true);
}

// --- Nutrient ---

void NutrientScaleEffect::Begin(eng::Vec2 from, eng::Vec2 to, eng::Vec2 scaleFrom,
                                eng::Vec2 scaleTo, int frames) {
    from_ = from;
    to_ = to;
    scaleFrom_ = scaleFrom;
    scaleTo_ = scaleTo;
    frames_ = std::max(frames, 1);
    frame_ = 0;
    drawing_ = true;
}

void NutrientScaleEffect::Process() {
    if (!drawing_) return;
    // One frame at full size after the growth, so the last step is seen.
    if (frame_ >= frames_)
        drawing_ = false;
    else
        ++frame_;
}

float NutrientScaleEffect::Progress() const {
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

void PuzzleBlock::setIsNutrient(bool on) {
    if (on && !isNutrient) ++nutrientMarkStarts_;
    isNutrient = on;
}

void PuzzleBlock::BeginNutrientBurst(int slot, eng::Vec2 from, eng::Vec2 to, eng::Vec2 scaleFrom,
                                     eng::Vec2 scaleTo, int frames) {
    if (slot < 0 || slot >= static_cast<int>(nutrientScaleEffect.size())) return;
    nutrientScaleEffect[static_cast<size_t>(slot)].Begin(from, to, scaleFrom, scaleTo, frames);
    m_bNutrientSet[static_cast<size_t>(slot)] = true;
}

// --- Type ---

void PuzzleBlock::ResetRoulette() {
    rouletteType = {BlockTypeLevel1, BlockTypeLevel1, BlockTypeLevel1, BlockTypeLevel1,
                    BlockTypeLevel5};
    rouletteCount = 0;
}

void PuzzleBlock::setType(BlockType type) {
    info.type = type;
    if (type == BlockTypeRoulette) ResetRoulette();
    if (type == BlockTypeRoulette) {
        for (size_t i = 0; i < roulettePos.size(); ++i) {
            AnimationProc& reel = *roulettePos[i];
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
    privateNextType = type;
}

void PuzzleBlock::setType(const PuzzleBlock& block) {
    const auto reels = block.rouletteType;
    const int count = block.rouletteCount;
    setType(block.info.type);
    if (block.info.type == BlockTypeRoulette) {
        rouletteType = reels;
        rouletteCount = count;
    }
}

void PuzzleBlock::StartChange(int wait) {
    IsChange = true;
    scaleAnim->SetFrame(0, 0.f, wait, kHoldCurve);
    scaleAnim->SetFrame(1, -0.9f, 10, 2);
    scaleAnim->SetFrame(2, 0.f, 0, 0);
    scaleAnim->SetFrame(3, 0.f, 0, 0);
    scaleAnim->SetForward();
    scaleAnim->Resume();
    changeWaitAnim->SetFrame(0, 0.f, wait + 2);
    changeWaitAnim->SetFrame(1, 0.f, 0);
    changeWaitAnim->SetForward();
    changeWaitAnim->Resume();
}

void PuzzleBlock::ChangeType(BlockType type, int wait) {
    privateNextType = type;
    StartChange(wait);
}

bool PuzzleBlock::ChangeHigherType(int wait) {
    StopTargetEffect();
    bool changed = false;
    switch (info.type) {
        case BlockTypeLevel1:
        case BlockTypeLevel2:
        case BlockTypeLevel3:
        case BlockTypeLevel4:
            ChangeType(static_cast<BlockType>(info.type + 1), wait);
            changed = true;
            break;
        case BlockTypeRoulette:
            if (rouletteCount <= 2) {
                rouletteType[static_cast<size_t>(rouletteCount)] = BlockTypeLevel5;
                ++rouletteCount;
            }
            return false;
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
    if (PuzzleBase* board = Board();
        changed && board && board->IsHeroTargeting() && board->IsTargetBlock(privateNextType))
        BeginTargetEffect();
    return changed;
}

void PuzzleBlock::SetMonsterTexture(BlockType type) {
    PuzzleBase* board = Board();
    if (IsMonsterBlockLevel(type) && board) {
        const int id = board->GetMonsterId(type);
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
    _monsterId = -1;
    if (m_pMonsterTexture) m_pMonsterTexture->SetTexture(std::shared_ptr<eng::Texture>{});
}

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

void PuzzleBlock::ChangeRoulette() {
    setType(RouletteCentreType());
}

// --- State ---

void PuzzleBlock::setStat(BlockStat stat) {
    info.stat = stat;
    if (stat == BlockStatNone || stat == BlockStatDrop) ofs.x = 0;
}

void PuzzleBlock::setEnable(bool on) {
    if (on == enable) return;
    enable = on;
    const float from = on ? kDisabledBrightness : 1.f;
    enableAnim->SetFrame(0, from, kEnableFadeFrames);
    enableAnim->SetFrame(1, on ? 1.f : kDisabledBrightness, 0);
    enableAnim->SetForward();
    enableAnim->Resume();
}

// --- Motion ---

void PuzzleBlock::BeginShake(float dstY, int shakeIndex, int shakeCount, int extentionIndex,
                             int extentionCount) {
    if (info.pos.y == dstY) return;
    setStat(BlockStatDropWait);
    constexpr int k = ShakeFrame / 8;
    shakeAnim->SetFrame(0, 0.f, k / 4);
    for (int i = 1; i <= 17; ++i) shakeAnim->SetFrame(i, i % 2 ? -kWobble : kWobble, k / 2);
    shakeAnim->SetFrame(18, kWobble, k / 4);
    shakeAnim->SetFrame(19, 0.f, 0);
    shakeAnim->SetForward();
    shakeAnim->Resume();

    PuzzleBase* board = Board();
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
        const int frames = static_cast<int>(std::ceil(30.f * extension)) + 36;
        extentionAnim->SetFrame(0, 0.f, frames);
        extentionAnim->SetFrame(1, 0.f, 0);
        extentionAnim->SetForward();
        extentionAnim->Resume();
    } else {
        extentionAnim->Suspend();
    }
    if (shakeIndex > 0) {
        shakeAnim->SetFrameIndex(shakeIndex);
        shakeAnim->SetFrameCount(shakeCount);
        if (extension > 0.f) {
            extentionAnim->SetFrameIndex(extentionIndex);
            extentionAnim->SetFrameCount(extentionCount);
        }
    }
    dstPos.y = dstY;
    if (board) {
        const int rows = static_cast<int>(std::fabs(info.pos.y - dstY) / PuzzleBase::blockSizeV);
        board->NotifyShakeBlock(36 + rows * 5);
    }
}

void PuzzleBlock::StopShake() {
    shakeAnim->SetForward();
    shakeAnim->Suspend();
    shakeWaitAnim->Suspend();
    shakeAnim2->Suspend();
    wobbleStartsNextFrame_ = false;
}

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
    const bool ended = moveAnim->IsEndAnimation();
    moveAnim->Process();
    info.pos.y = moveAnim->GetNowValue();
    if (!ended) return false;
    setStat(BlockStatNone);
    return true;
}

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

bool PuzzleBlock::Wait(float /*elapsedTime*/) {
    const bool ended = waitAnim->IsEndAnimation();
    waitAnim->Process();
    return ended;
}

void PuzzleBlock::BeginTouchAnim(bool bRoulette) {
    scaleAnim->SetFrame(0, 0.f, 2, 0);
    scaleAnim->SetFrame(1, bRoulette ? 1.1f : -0.3f, 2, 0);
    scaleAnim->SetFrame(2, 0.f, 0, 0);
    scaleAnim->SetFrame(3, 0.f, 0, 0);
    scaleAnim->SetForward();
    scaleAnim->Resume();
}

void PuzzleBlock::StopTouchAnim() {
    RunToEnd(*scaleAnim);
}

// --- Frame ---

void PuzzleBlock::BeginUnionEffect(const PuzzleBlock& dst, int interval) {
    unionTarget_ = &dst;
    unionFrames_ = 2 * interval;
    bUnion = unionFrames_ > 0;
}

void PuzzleBlock::Process(float /*elapsedTime*/, bool clear) {
    if (info.type == BlockTypeRoulette)
        for (auto& reel : roulettePos) reel->Process();
    if (!clear) {
        if (unionFrames_ > 0 && --unionFrames_ == 0) bUnion = false;
        for (auto& burst : nutrientScaleEffect) burst.Process();
        shakeAnim->Process();
        scaleAnim->Process();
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
        if (IsChange && scaleAnim->IsEndAnimation()) {
            IsChange = false;
            if (IsEndTypeChangeAnim) {
                if (PuzzleBase* board = Board()) board->SetSkillEnd();
            }
        }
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
                shakeAnim->SetFrameIndex(kShakeHoldKey);
                shakeAnim->SetFrameCount(0);
            }
        }
        if ((shakeAnim->IsEndAnimation() || shakeAnim->IsSuspend()) &&
            info.stat == BlockStatDropWait && Droppable) {
            ofs.x = 0;
            MoveTo(dstPos.y);
            shakeWaitAnim->Suspend();
            shakeAnim2->Suspend();
        }
    }
    if (!enableAnim->IsSuspend()) {
        enableAnim->Process();
        if (enableAnim->IsEndAnimation()) enableAnim->Suspend();
    }
}

void PuzzleBlock::Draw(float shakeOffsetX) {
    float brightness = 1.f;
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
    PlaceWidgets(shakeOffsetX, eng::Color(brightness, brightness, brightness, alpha));
}

void PuzzleBlock::PlaceWidgets(float shakeOffsetX, eng::Color colour) {
    if (m_pBlockSprite) {
        m_pBlockSprite->SetSpriteName(GetBlockSpriteName(info.type));
        m_pBlockSprite->SetColor(colour);
    }
    if (m_pMonsterTexture) m_pMonsterTexture->SetColor(colour);
    const float scale = 1.f + scaleAnim->GetNowValue();
    if (m_pBlockSprite) m_pBlockSprite->gameObject()->SetLocalScale({scale, scale, 1});
    if (!scaleAnim->IsEndAnimation()) return;
    gameObject()->SetLocalPosition({info.pos.x + ofs.x + shakeOffsetX, info.pos.y + ofs.y, 0});
    if (m_pBlockSprite) m_pBlockSprite->SetDepth(info.z + 10);
    if (m_pMonsterTexture) m_pMonsterTexture->SetDepth(info.z + 11);
    if (m_pSkillLabel) m_pSkillLabel->SetDepth(info.z + 12);
}

// --- Predicates ---

bool PuzzleBlock::IsClash() const {
    return Clashable && info.type != BlockTypeOjama && info.type != BlockTypeHard &&
           info.type != BlockTypeRoulette;
}

bool PuzzleBlock::IsGameOver() const {
    auto counts = [](BlockType t) { return t == BlockTypeOjama || t == BlockTypeHard; };
    return counts(info.type) || counts(privateNextType);
}

bool PuzzleBlock::IsConnect(bool bNext) const {
    return !KeptOutOfRuns(info.type) && (!bNext || !KeptOutOfRuns(privateNextType));
}

bool PuzzleBlock::IsDelete() const {
    return !info.isNext && info.stat != BlockStatWait && info.stat != BlockStatDrop;
}

bool PuzzleBlock::HitTest(const eng::GameObject* obj, bool touchInState) const {
    return !info.isNext && info.stat == BlockStatNone && touchInState && obj == gameObject();
}

void PuzzleBlock::CalcNutrient() {
    const int level = getNextType();
    if (!IsMonsterBlockLevel(level) || !useNutrient) return;
    const PuzzleBase* board = Board();
    const MonsterDef* def = MonsterDef::Instance();
    if (!board || !def) return;
    const int monsterId = board->GetMonsterId(level);
    const GameSaveData* save = GameSaveData::Instance();
    const int monsterLevel = save ? save->GetMonsterIDFromEquippedMonsterLevel(level) : 0;
    const auto* monsters = Domain::Core::GlobalData::Instance().MonsterEntity();
    const int rarity = monsters ? monsters->GetRarity(monsterId) : 0;
    if (def->CalcNutrientRate(libdef::g_random, level,
                              Domain::Monster::MonsterUtility::GetType(monsterId), rarity,
                              monsterLevel))
        setIsNutrient(true);
}

}  // namespace Qel::Puzzle
