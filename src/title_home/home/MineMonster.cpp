/*
 * Runs one walker of the mine through a loop of pause, walk and new plan, with a detour for
 * attacks. BeginRandomWalk draws a target cell, sets the pose and arms the pause and the move;
 * Update counts out the pause, moves Position until the leg ends and plans again, and Draw copies
 * Position to the object. AttackTo swaps in the attack pose and starts the effect, and Update
 * restores the stored pose once the attack animation and any dragon fire have ended.
 * SetEffectTexture has to run before an attack can show an effect.
 */
#include "title_home/home/MineMonster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/CRandom.h"
#include "core/libdef.h"
#include "domain/MonsterAnimTexture.h"
#include "domain/MonsterUtility.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Sprite.h"
#include "title_home/home/MineMonsterList.h"
#include "title_home/home/MinePanelManager.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel {

using Domain::Monster::MonsterUtility;
using enum Data::Master::Csv::MonsterAnimation;

namespace {

void ShowMinePart(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* o = obj.Get()) o->SetActive(on);
}

AnimationInfo* AnimatorOf(const eng::Ref<eng::GameObject>& obj) {
    return obj ? obj->GetComponent<AnimationInfo>() : nullptr;
}

void SetLocalX(const eng::Ref<eng::GameObject>& obj, float x, const eng::Vec3& yz) {
    if (eng::GameObject* o = obj.Get()) o->SetLocalPosition({x, yz.y, yz.z});
}

eng::Vec3 LocalOf(const eng::Ref<eng::GameObject>& obj) {
    return obj ? obj->LocalPosition() : eng::Vec3{};
}

// Two keys: from held for frames, then to.
void Arm(AnimationProc& a, float from, int frames, float to) {
    a.PlayTwoKeys(from, frames, to);
}

}  // namespace

// --- Dragon fire ---

EffectMineDragonFlame::EffectMineDragonFlame(const std::vector<eng::Ref<eng::GameObject>>& objects,
                                             MineMonster* walker)
    : m_pMineMonster(walker) {
    // Objects 0 to 2 go to group a, 3 and 4 to b, 5 and 6 to c; further ones are left out.
    for (size_t i = 0; i < objects.size() && i < 7; ++i)
        (i < 3 ? flameAnim_a : i < 5 ? flameAnim_b : flameAnim_c).push_back(objects[i]);
    const auto& sheets = walker->List()->EffTextureFlames();
    const float w = sheets.empty() ? 0.f : sheets.front()->GetTexSize().x;
    // The offsets are multiples of the first sheet's width: w = 100 puts the groups at -110, -200
    // and -290. Without sheets w is 0 and the groups share one x.
    const float xs[3] = {-1.1f * w, -1.1f * w - 0.9f * w, -1.1f * w - 1.8f * w};
    const std::vector<eng::Ref<eng::GameObject>>* groups[3] = {&flameAnim_a, &flameAnim_b,
                                                               &flameAnim_c};
    for (int g = 0; g < 3; ++g) {
        if (groups[g]->empty()) continue;
        const eng::Vec3 first = LocalOf(groups[g]->front());
        for (const auto& obj : *groups[g]) SetLocalX(obj, xs[g], first);
    }
    dispAnim.Suspend();
}

void EffectMineDragonFlame::Begin(MineMonster* walker) {
    m_pMineMonster = walker;
    // -1 matches no step, so the first Update sees step 0 as a change and shows its object.
    animFrame = -1;
    // Key k carries the value k, so the value Update reads is the step number. The holds add up to
    // 3 + 3 + 3 + 2 + 1 + 2 = 14 frames, and key 6 only marks the end.
    static constexpr int kHold[7] = {3, 3, 3, 2, 1, 2, 0};
    for (int k = 0; k < 7; ++k) dispAnim.SetFrame(k, static_cast<float>(k), kHold[k]);
    dispAnim.SetForward();
    dispAnim.Resume();
    // The first false is view: the effect objects are given their sheets but hidden, and Update
    // turns them on step by step.
    m_pMineMonster->ChangeEfAnim(m_pMineMonster->List()->EffTextureFlames(), false, true, false,
                                 false, 1);
}

void EffectMineDragonFlame::Update(float elapsedTime) {
    if (dispAnim.IsSuspend()) return;
    dispAnim.Process(elapsedTime);
    const int frame = static_cast<int>(dispAnim.GetNowValue());
    if (frame != animFrame) {
        animFrame = frame;
        // Per step, the objects it shows: group (a, b, c) and index in the group.
        struct Piece {
            int group;
            size_t index;
        };
        // Step 3 shows b[1] and c[0] together, which are objects 4 and 5 of the list. The steps
        // only switch objects on; this class switches them off through Begin.
        static const std::vector<Piece> kShown[6] = {{{0, 0}},         {{0, 1}}, {{1, 0}},
                                                     {{1, 1}, {2, 0}}, {{0, 2}}, {{2, 1}}};
        const std::vector<eng::Ref<eng::GameObject>>* groups[3] = {&flameAnim_a, &flameAnim_b,
                                                                   &flameAnim_c};
        if (frame >= 0 && frame < 6)
            for (const Piece& p : kShown[frame])
                if (p.index < groups[p.group]->size())
                    ShowMinePart((*groups[p.group])[p.index], true);
    }
    if (dispAnim.IsEndAnimation()) {
        if (AnimationInfo* a = m_pMineMonster->Animator()) {
            a->AnimationFlag = false;
            a->loopAnime = false;
        }
        // IsDragonAttackOver takes this suspension as the end of the fire; without it the walker
        // would stay in its attack pose.
        dispAnim.Suspend();
    }
}

// --- Long-dragon fire ---

EffectMineLongDragonFlame::EffectMineLongDragonFlame(
    const std::vector<eng::Ref<eng::GameObject>>& objects, MineMonster* walker)
    : m_pMineMonster(walker) {
    if (!objects.empty()) firstAnim = objects[0];
    if (objects.size() > 1) secondAnim = objects[1];
    waitAnim.Suspend();
    dispAnim.Suspend();
}

void EffectMineLongDragonFlame::Begin(float srcPos_x, float /*srcPos_y*/, float dstPos_x,
                                      float /*dstPos_y*/, bool direct) {
    const eng::ui::TextureWidget* picture = m_pMineMonster->Texture();
    // Both sheets start half a picture width to the left: a width of 200 gives c = -100.
    const float c = -0.5f * (picture ? picture->Width() : 0.f);
    const eng::Vec3 yz = LocalOf(firstAnim);
    SetLocalX(firstAnim, c, yz);
    SetLocalX(secondAnim, c, yz);
    Arm(waitAnim, 0.f, 36, 0.f);
    // The slide ends at dstPos_x if the test holds and otherwise stays at c. With c = -100, direct
    // false and dstPos_x = -10, a srcPos_x of 50 gives -50 < -10 and an end of -10, while 300
    // gives 200, which fails, and an end of -100.
    const float end = direct ? (dstPos_x < srcPos_x - c ? dstPos_x : c)
                             : (srcPos_x + c < dstPos_x ? dstPos_x : c);
    Arm(dispAnim, c, 5, end);
    m_pMineMonster->ChangeEfAnim(m_pMineMonster->List()->EffTextureLongFlames(), false, false,
                                 false, false, 1);
    // ChangeEfAnim reaches only as many objects as there are sheets, so the two are hidden here
    // whatever that number is.
    ShowMinePart(firstAnim, false);
    ShowMinePart(secondAnim, false);
}

void EffectMineLongDragonFlame::Update(float elapsedTime) {
    if (waitAnim.IsSuspend() && dispAnim.IsSuspend()) return;
    // dispAnim is not advanced during the delay, so the slide keeps its full length and begins on
    // the call after the one that shows the first sheet.
    if (!waitAnim.IsSuspend()) {
        waitAnim.Process(elapsedTime);
        if (!waitAnim.IsEndAnimation()) return;
        waitAnim.Suspend();
        ShowMinePart(firstAnim, true);
        if (AnimationInfo* a = AnimatorOf(firstAnim)) a->Restart(), a->AnimationFlag = true;
        return;
    }
    dispAnim.Process(elapsedTime);
    AnimationInfo* first = AnimatorOf(firstAnim);
    // A missing object or animator counts as ended, so the change to the second sheet does not
    // wait for it.
    const bool firstEnded = !first || first->IsEndAnimation();
    // The first sheet follows the slide until its animation ends. The call that finds it ended
    // shows the second sheet, and from the next call on that one moves instead. The slide is not
    // restarted, so the second sheet picks it up at its current value.
    if (firstEnded && secondAnim && secondAnim->ActiveSelf()) {
        SetLocalX(secondAnim, dispAnim.GetNowValue(), LocalOf(secondAnim));
    } else {
        SetLocalX(firstAnim, dispAnim.GetNowValue(), LocalOf(firstAnim));
        if (firstEnded) {
            ShowMinePart(secondAnim, true);
            if (AnimationInfo* a = AnimatorOf(secondAnim)) {
                a->loopAnime = true;
                a->Restart();
                a->AnimationFlag = true;
            }
        }
    }
    if (dispAnim.IsEndAnimation()) {
        dispAnim.Suspend();
        ShowMinePart(secondAnim, false);
    }
}

// --- Walker ---

MineMonster::WalkPlan MineMonster::PlanWalk(const MinePanelManager& mine, BlockPos from,
                                            CRandom& random) {
    // A cell with no free step keeps this default: the walker stays where it is with code 2, and
    // only the pause is drawn.
    WalkPlan plan{from, 2, 0};
    const std::vector<BlockPos> steps = mine.GetMineWalkDir(from.x, from.y, false);
    if (!steps.empty()) {
        const int count = static_cast<int>(steps.size());
        const BlockPos step = steps[(random.GetI() + 1) % count];
        const int length = mine.GetMineWalkLength(from.x, from.y, step.x, step.y);
        // The length is a divisor, so GetMineWalkLength must give at least 1 for each step
        // GetMineWalkDir offers. A length of 4 and a draw of 6 give 6 % 4 + 1 = 3 cells.
        const int n = random.GetI() % length + 1;
        plan.next = {from.x + n * step.x, from.y + n * step.y};
        plan.code = MinePanelManager::GetWalkDir(step.x, step.y);
    }
    plan.wait = random.GetI() % 10;
    return plan;
}

MineMonster::Facing MineMonster::FacingFor(int code, MonsterDir dir) {
    // Codes 2 and 4 keep the mirroring only if the leg just before had code 1, the one case that
    // stores MonsterDirLeft. Codes 1, 4, 2 in a row give mirrored true, true, false, because code
    // 4 stores MonsterDirVert.
    const bool wasRight = dir == MonsterDirLeft;
    switch (code) {
        case 1:
            return {MonsterAnimationWalkLR, true, MonsterDirLeft};
        case 2:
            return {MonsterAnimationWalkUp, wasRight, MonsterDirDown};
        case 4:
            return {MonsterAnimationWalkDown, wasRight, MonsterDirVert};
        default:
            return {MonsterAnimationWalkLR, false, MonsterDirDown};
    }
}

MineMonster::MineMonster(eng::GameObject* parentObject, MineMonsterList* list, int blockLv, int num,
                         int monsterId, int x, int y)
    : m_pMineMonsterList(list), Id(monsterId), BlockLevel(blockLv) {
    eng::GameObject* obj = eng::Instantiate(kTemplate, parentObject);
    MonsterObj = obj;
    if (obj) {
        obj->SetName("MonsterLv" + std::to_string(blockLv) + "-" + std::to_string(num));
        obj->SetLocalPosition({0, 0, 0});
        obj->SetLocalScale({1, 1, 1});
        obj->SetActive(false);
        MonsterTex = obj->GetComponent<eng::ui::TextureWidget>();
        touchCollider = obj->GetComponent<eng::BoxCollider2D>();
        anim = obj->GetComponent<AnimationInfo>();
    }
    if (eng::ui::TextureWidget* tex = MonsterTex.Get()) {
        tex->SetColor(eng::Color::White());
        tex->SetDepth(static_cast<float>(blockLv + MineMonsterList::kWalkerDepth));
    }
    // Update reads a suspended waitAnim as a pause that is over and skips a suspended bornAnim, so
    // without BornEffect there is no fade.
    for (AnimationProc* a : {&waitAnim, &moveXAnim, &moveYAnim, &bornAnim}) a->Suspend();
    SetBlockPos(x, y);
}

MineMonster::~MineMonster() = default;

// Sets the cell and its position together. During a walk only Position moves, and blockPos stays
// the start cell until the leg ends.
void MineMonster::SetBlockPos(int x, int y) {
    blockPos = {x, y};
    Position = MinePanelManager::GetMinePos(blockPos);
}

void MineMonster::SetEffectTexture() {
    const MineMonsterList::Sheets* sheets = m_pMineMonsterList->EffectSheetsOf(Id);
    eng::GameObject* obj = MonsterObj.Get();
    if (sheets && obj)
        for (size_t i = 0; i < sheets->size(); ++i) {
            // From the template rather than a clone of the walker, which by then holds the
            // effect objects made before.
            eng::GameObject* eff = eng::Instantiate(kTemplate, obj);
            // Stopping rather than skipping keeps object i paired with sheet i, which ChangeEfAnim
            // relies on.
            if (!eff) break;
            eff->SetName("Eff" + std::to_string(i));
            eff->SetActive(false);
            eff->SetLocalPosition({0, 0, 0});
            eff->SetLocalScale({1, 1, 1});
            // A copy of the walker carries no touch box of its own: taps find the walker.
            if (auto* box = eff->GetComponent<eng::BoxCollider2D>()) box->SetEnabled(false);
            if (auto* tex = eff->GetComponent<eng::ui::TextureWidget>())
                tex->SetTexture((*sheets)[i]->AnimeTexture());
            MonsterEfObjList.emplace_back(eff);
        }
    // This has to follow the loop, because both constructors copy their references out of
    // MonsterEfObjList and would not see objects added later.
    if (MonsterUtility::IsLongDragonEffect(Id))
        effectLongFlame = std::make_unique<EffectMineLongDragonFlame>(MonsterEfObjList, this);
    else if (MonsterUtility::IsDragonEffect(Id))
        effectFlame = std::make_unique<EffectMineDragonFlame>(MonsterEfObjList, this);
}

void MineMonster::BornEffect() {
    Arm(bornAnim, 0.f, libdef::FADE_TIME, 1.f);
    if (eng::ui::TextureWidget* tex = MonsterTex.Get()) tex->SetAlpha(bornAnim.GetNowValue());
}

void MineMonster::ChangeAnim(MonsterAnimation type, bool loop, bool horizontal, bool active) {
    AnimType = type;
    // Set before the index check, so Update and Draw run even if IndexSp names no texture set; the
    // picture then stays as it was.
    Enable = true;
    const auto& textures = m_pMineMonsterList->MonsterTextures();
    if (IndexSp < 0 || IndexSp >= static_cast<int>(textures.size())) return;
    MonsterAnimTexture& data = *textures[static_cast<size_t>(IndexSp)];
    // The data belongs to the list and is shared, so it is switched to type before anything is
    // read from it, and the reads follow in the same call.
    data.ChangeData(type);
    eng::ui::TextureWidget* tex = MonsterTex.Get();
    if (tex) tex->SetTexture(data.AnimeTexture());
    if (AnimationInfo* a = anim.Get()) {
        a->ActiveFlag = active;
        a->ChangeTextureNoDirect(true, loop, horizontal, data.GetTexCount(), data.GetAnimSpeed(),
                                 data.GetTerritorySize(), data.GetHVNum(), true, tex,
                                 data.GetStartPos().x, data.GetStartPos().y);
    }
    // The touch box is at least 40 on each side, so a 30 by 64 picture gets a 40 by 64 box.
    if (eng::BoxCollider2D* box = touchCollider.Get())
        box->SetSize({std::max(data.GetTexSize().x, 40.f), std::max(data.GetTexSize().y, 40.f)});
}

void MineMonster::BeginRandomWalk() {
    nextBlockPos = blockPos;
    const WalkPlan plan = PlanWalk(*m_pMineMonsterList->Mine(), blockPos, libdef::g_random);
    nextBlockPos = plan.next;
    // nowDir still holds the direction of the previous leg here, which FacingFor needs for the
    // vertical walks.
    const Facing facing = FacingFor(plan.code, nowDir);
    nowDir = facing.nowDir;
    ChangeAnim(facing.anim, true, facing.mirrored, true);
    waitAnim.Reset();
    Arm(waitAnim, 0.f, plan.wait, 1.f);
    IsReverse = facing.mirrored;
    if (eng::GameObject* obj = MonsterObj.Get()) {
        obj->SetLocalPosition({Position.x, Position.y, obj->LocalPosition().z});
        obj->SetActive(true);
    }
    // The move is armed already, but Update does not advance it until the pause is over.
    MoveTo(blockPos, nextBlockPos);
}

void MineMonster::MoveTo(BlockPos src, BlockPos dst) {
    const eng::Vec3 p = MinePanelManager::GetMinePos(src);
    const eng::Vec3 q = MinePanelManager::GetMinePos(dst);
    // A leg runs along one axis, so the larger difference is its length in cells: (2, 3) to (5, 3)
    // gives d = 3 and 6 * FPS frames. Both axes get the same frames and so end together. Staying
    // put gives d = 0 and zero frames.
    const int d = std::max(std::abs(dst.x - src.x), std::abs(dst.y - src.y));
    const int frames = libdef::FPS * 2 * d;
    moveXAnim.Reset();
    moveYAnim.Reset();
    Arm(moveXAnim, p.x, frames, q.x);
    Arm(moveYAnim, p.y, frames, q.y);
}

bool MineMonster::IsWalking() const {
    return AnimType == MonsterAnimationWalkUp || AnimType == MonsterAnimationWalkLR ||
           AnimType == MonsterAnimationWalkDown;
}

bool MineMonster::IsDragonAttackOver() const {
    if (!MonsterUtility::IsDragon(Id)) return true;
    if (effectFlame) return effectFlame->IsSuspend();
    if (effectLongFlame) return effectLongFlame->IsSuspend();
    // A dragon without fire of its own would otherwise keep its attack pose for good.
    return true;
}

void MineMonster::Update(float elapsedTime) {
    if (!Enable) return;
    eng::ui::TextureWidget* tex = MonsterTex.Get();
    if (!bornAnim.IsEndAnimation() && !bornAnim.IsSuspend()) {
        bornAnim.Process(elapsedTime);
        const float alpha = bornAnim.IsEndAnimation() ? 1.f : bornAnim.GetNowValue();
        if (tex) tex->SetAlpha(alpha);
    }
    if (waitAnim.IsSuspend()) {
        if (IsWalking()) {
            moveXAnim.Process(elapsedTime);
            moveYAnim.Process(elapsedTime);
            if (moveXAnim.IsEndAnimation() && moveYAnim.IsEndAnimation()) {
                SetBlockPos(nextBlockPos.x, nextBlockPos.y);
                BeginRandomWalk();
            }
            // If BeginRandomWalk has just run, the move timers belong to the new leg, and this
            // reads its start, the cell just reached.
            Position = {moveXAnim.GetNowValue(), moveYAnim.GetNowValue(), 1.f};
        } else if (AnimType == MonsterAnimationAttackUp || AnimType == MonsterAnimationAttackLR) {
            AnimationInfo* a = anim.Get();
            // The move timers stand still during an attack, so once the pose is back the walk goes
            // on from where it stopped.
            if ((!a || a->IsEndAnimation()) && IsDragonAttackOver()) {
                AnimType = backAnimType;
                ChangeAnim(backAnimType, true, IsReverse, true);
            }
        }
    } else {
        waitAnim.Process(elapsedTime);
        if (waitAnim.IsEndAnimation()) waitAnim.Suspend();
    }
    // This sits outside the pause branch, so fire started during a pause burns at once. It also
    // comes after the pose check, so the end of the fire is noticed by the next Update.
    if (effectLongFlame && MonsterUtility::IsLongDragonEffect(Id)) {
        if (!effectLongFlame->IsSuspend()) effectLongFlame->Update(elapsedTime);
    } else if (effectFlame && MonsterUtility::IsDragonEffect(Id) && !effectFlame->IsSuspend()) {
        effectFlame->Update(elapsedTime);
    }
}

void MineMonster::Draw(bool /*forceUseMonsterZ*/) {
    if (!Enable) return;
    if (eng::GameObject* obj = MonsterObj.Get())
        obj->SetLocalPosition({Position.x + 32.f, Position.y, Position.z});
    if (eng::ui::TextureWidget* tex = MonsterTex.Get()) {
        // The depth is the row counted from y = 0, so walkers further from it get a greater depth:
        // y = -130 gives 130 / 64 = 2.03 and depth 2.
        const float depth = std::floor(std::fabs(Position.y) / 64.f);
        if (tex->Depth() != depth) tex->SetDepth(depth);
    }
}

void MineMonster::AttackTo(int /*x*/, int /*y*/) {
    // A second tap while the pause still runs must not make the attack the pose to go back to.
    if (IsWalking()) backAnimType = AnimType;
    AnimType = MonsterAnimationAttackLR;
    // The attack must not loop, since Update waits for its end before going back to the walk.
    // IsReverse keeps the side of the current leg.
    ChangeAnim(MonsterAnimationAttackLR, false, IsReverse, true);
    if (MonsterUtility::IsLongDragonEffect(Id)) {
        if (effectLongFlame)
            effectLongFlame->Begin(Position.x, Position.y, IsReverse ? -80.f : -10.f, 0.f,
                                   IsReverse);
    } else if (MonsterUtility::IsDragonEffect(Id)) {
        if (effectFlame) effectFlame->Begin(this);
    } else if (MonsterUtility::IsWaterEffect(Id)) {
        if (m_pMineMonsterList->IsAttack)
            ChangeEfAnim(m_pMineMonsterList->EffTextureWaters(), true, true, false, false, 1);
    } else if (MonsterUtility::IsMandraEffect(Id)) {
        if (m_pMineMonsterList->IsAttack)
            ChangeEfAnim(m_pMineMonsterList->EffTextureMandras(), true, true, false, false, 1);
    }
}

void MineMonster::ChangeEfAnim(const std::vector<std::unique_ptr<MonsterTexture>>& efList,
                               bool view, bool flag, bool loop, bool active, int direct) {
    // Objects and sheets are paired by index; those left over on either side are not touched.
    for (size_t i = 0; i < MonsterEfObjList.size() && i < efList.size(); ++i) {
        eng::GameObject* obj = MonsterEfObjList[i].Get();
        if (!obj) continue;
        obj->SetActive(view);
        const MonsterTexture& sheet = *efList[i];
        auto* tex = obj->GetComponent<eng::ui::TextureWidget>();
        if (tex) tex->SetTexture(sheet.AnimeTexture());
        if (AnimationInfo* a = obj->GetComponent<AnimationInfo>()) {
            a->ActiveFlag = active;
            a->ChangeTexture(flag, loop, direct, sheet.GetTexCount(), sheet.GetAnimSpeed(),
                             sheet.GetTerritorySize(), sheet.GetHVNum(), true, tex, 0, 0);
        }
    }
}

bool MineMonster::IsAttackAnim() const {
    // An attack tapped during the pause is reported only once the pause has run out.
    return waitAnim.IsSuspend() &&
           (AnimType == MonsterAnimationAttackUp || AnimType == MonsterAnimationAttackLR);
}

int MineMonster::GetHeight() const {
    const auto& textures = m_pMineMonsterList->MonsterTextures();
    if (IndexSp < 0 || IndexSp >= static_cast<int>(textures.size())) return 0;
    return static_cast<int>(textures[static_cast<size_t>(IndexSp)]->GetTexSize().y);
}

}  // namespace Qel
