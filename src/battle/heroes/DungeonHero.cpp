/*
 * Drives one hero through a state machine: the Begin methods choose a state and its sprite sheet,
 * and Process moves on from there once an animation or a clock has run out. Each frame Process
 * takes poison first, then the shake, the booked attack effect, the state and finally Draw, which
 * places the sprites. Results go back to the dungeon's controller as calls such as HeroFinishSleep
 * or HeroIsDead. Sleep, paralysis and poison are all timed by the one pause clock that controller
 * holds. Between AllAnimationStop and AllAnimationStart, Process does nothing.
 */
#include "battle/heroes/DungeonHero.h"

#include <cmath>

#include "battle/heroes/DungeonParent.h"
#include "battle/heroes/EndlessDungeon.h"
#include "battle/heroes/HeroEffect.h"
#include "core/assets/AnimTextureInfo.h"
#include "core/libdef.h"
#include "domain/HeroTypeUtility.h"
#include "engine/Display.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "masterdata/MasterCsvHeroAnimation.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Battle {

namespace {
using namespace Data::Master::Csv;
using Domain::Hero::HeroTypeMaou;
using Domain::Hero::HeroTypeUtility;

// Facing of the sprite-sheet animator: 1 draws the sheet as it is, 0 mirrors it.
constexpr int kFacing = 1;
constexpr int kMirrored = 0;
// Places 14 apart, balanced about 0, which SetHeart uses as local x.
constexpr float kHeartX[DungeonHero::kHearts] = {-21.f, -7.f, 7.f, 21.f};
// The shake's keys: (offset, frames to the next key).
constexpr float kShake[5][2] = {{0, 1}, {3, 2}, {-3, 2}, {3, 1}, {0, 0}};

void SetHeroLocalX(eng::GameObject* o, float x) {
    eng::Vec3 p = o->LocalPosition();
    p.x = x;
    o->SetLocalPosition(p);
}
}  // namespace

DungeonHero::DungeonHero(EndlessDungeon* owner, HeroType type) {
    Init(owner, type, nullptr, 1);
    BeginWalkDown();
    _booking.ResetBooking();
    _isWakeWalk = false;
}

DungeonHero::~DungeonHero() = default;

// Clears the state and the links to the dungeon. The shake and heart animations are built only
// when initDetailed is 1; with another value the present ones stay, and the code using them checks
// for null.
void DungeonHero::Init(EndlessDungeon* owner, HeroType type, Domain::Hero::HeroList* /*heroList*/,
                       int initDetailed) {
    _heroState = HeroStateStop;
    _waitCount = 0;
    _heroRarityType = 0;
    _isAttack = _isPoison = _isHeart = _isParalyze = false;
    Parent = Parent2 = Parent3 = nullptr;
    _dungeon = nullptr;
    _owner = owner;
    _heroType = type;
    // The hero sheets are drawn for the UI root's 720 by 1280; a screen of another aspect
    // moves the effects by this much.
    const eng::Vec2 screen = eng::Display::VirtualSize();
    // A 720 by 1280 screen gives 1; 720 by 1440 gives 1440 * 720 / (720 * 1280) = 1.125.
    _correction = screen.y * static_cast<float>(libdef::UI_ROOT_WIDTH) /
                  (screen.x * static_cast<float>(libdef::UI_ROOT_HEIGHT));
    if (initDetailed != 1) return;
    _shakeAnime = std::make_unique<AnimationProc>(5, false, false, 0);
    for (int i = 0; i < 5; ++i)
        _shakeAnime->SetFrame(i, kShake[i][0], static_cast<int32_t>(kShake[i][1]));
    // Ended until the first shake: a new one may start at once.
    _shakeAnime->SetFrameIndex(5);
    // These serve as plain delays: both values are 0, and EffectAnimationSet fills in the first
    // key's wait. While suspended, Draw passes over them.
    for (auto& heart : _heartAnimes) {
        heart = std::make_unique<AnimationProc>(2, true, false, 0);
        heart->SetFrame(0, 0.f, 0);
        heart->SetFrame(1, 0.f, 0);
        heart->Suspend();
    }
}

// --- Wiring ---

void DungeonHero::SetTargetHeroObject(eng::GameObject* heroObject, eng::Vec3 scale,
                                      eng::ui::TextureWidget* texture, float depth,
                                      AnimationInfo* anime) {
    _targetHeroObject = heroObject;
    if (heroObject) heroObject->SetLocalScale(scale);
    _targetHeroTexture = texture;
    if (texture) texture->SetDepth(depth);
    _targetHeroAnime = anime;
    _rarityAnime = nullptr;
}

void DungeonHero::SetTargetHeroTextureDepth(float depth) {
    if (auto* t = _targetHeroTexture.Get()) t->SetDepth(depth);
}

void DungeonHero::SetHeroAttackObject(eng::GameObject* attackObject, AnimationInfo* anime,
                                      eng::ui::TextureWidget* texture) {
    _heroAttackObject = attackObject;
    _heroAttackAnime = anime;
    _heroAttackTexture = texture;
}

void DungeonHero::SetHeroEffect(HeroEffect* heroEffect) {
    _heroEffect = heroEffect;
    if (heroEffect) heroEffect->Initialize();
}

// The three lists share one index, the effect id, with the hearts following from
// HeroEffectStateMax, so the order of calls decides which effect is which. EffectAnimationStart
// checks the index against the objects alone, so an entry has to go into all three lists even when
// a part of it is null.
void DungeonHero::AddStateEffect(eng::GameObject* effectObject, eng::ui::TextureWidget* texture,
                                 AnimationInfo* anime) {
    _stateEffects.emplace_back(effectObject);
    _stateEffectTextures.emplace_back(texture);
    _stateEffectAnimes.emplace_back(anime);
}

// A list for placement only: SetHeart positions these objects, while showing and animating the
// hearts goes through the _stateEffects entries from HeroEffectStateMax on.
void DungeonHero::AddStateEffectHeart(eng::GameObject* effectObject) {
    _stateEffectHearts.emplace_back(effectObject);
}

void DungeonHero::AddHeroTexture(std::unique_ptr<HeroAnimTexture> heroTexture) {
    _heroTexture.push_back(std::move(heroTexture));
}

// Slot 0 is the sheet the hero's own animations come from. An index out of range and a released
// slot both give null.
HeroAnimTexture* DungeonHero::GetHeroTexture(int index) const {
    return index >= 0 && index < static_cast<int>(_heroTexture.size())
               ? _heroTexture[static_cast<size_t>(index)].get()
               : nullptr;
}

// Frees the sheets but keeps the slots, so indices stay put and GetHeroTexture answers null for
// them.
void DungeonHero::ReleaseHeroTexture() {
    for (auto& t : _heroTexture) t.reset();
}

// Order matters: AttackEffectAnimation takes entry 0 for a downward attack and entry 1 for a
// sideways one.
void DungeonHero::AddAttackEffectTexture(std::unique_ptr<HeroAnimTexture> heroTexture) {
    _attackEffectTexture.push_back(std::move(heroTexture));
}

void DungeonHero::ClearAttackEffectTexture(bool isTrimExcess) {
    _attackEffectTexture.clear();
    if (isTrimExcess) _attackEffectTexture.shrink_to_fit();
}

eng::GameObject* DungeonHero::TargetHeroObject() const {
    return _targetHeroObject.Get();
}

eng::ui::TextureWidget* DungeonHero::TargetHeroTexture() const {
    return _targetHeroTexture.Get();
}

bool DungeonHero::IsAttackEffect() const {
    return HeroTypeUtility::HasAttackEffect(_heroType);
}

DungeonParent* DungeonHero::OwnerParent() const {
    return _owner ? _owner->GetParent() : nullptr;
}

void DungeonHero::PlayVoice(int index) {
    if (_owner) _owner->PlayHeroVoice(index);
}

int DungeonHero::RandomWait() const {
    return kWaitMin + libdef::g_random.GetI() % kWaitSpread;
}

// Takes the elapsed milliseconds off the controller's pause clock and tells whether it has run
// out. The fraction is dropped: with 40 left, 16.7 elapsed writes back 24 and returns false.
// Without a controller the answer is false, so a status waiting on it does not end by itself.
bool DungeonHero::LowerPauseTime(float elapsedTime) {
    DungeonParent* p = OwnerParent();
    if (!p) return false;
    const int left = p->PauseTime() - static_cast<int>(elapsedTime);
    p->SetPauseTimeMs(left);
    return left <= 0;
}

// --- Animations ---

void DungeonHero::AnimationChange(bool flag, bool loop, int direct, int change, int anime,
                                  int state, bool elapsed) {
    // Without a hero object nothing changes, not even the state. With one, the state is stored
    // first (when change is 1), so a missing sheet, texture or animator costs only the picture and
    // the state machine still moves on.
    if (!_targetHeroObject) return;
    if (change == 1) _heroState = static_cast<HeroState>(state);
    HeroAnimTexture* sheet = GetHeroTexture(0);
    eng::ui::TextureWidget* tex = _targetHeroTexture.Get();
    AnimationInfo* animator = _targetHeroAnime.Get();
    if (!sheet || !tex || !animator) return;
    // Has to come first: the texture, start position, cell count and speed used below are read
    // from the sheet after this choice of animation.
    sheet->ChangeData(anime, state);
    tex->SetTexture(sheet->AnimeTex());
    animator->m_bElapsedTime = elapsed;
    const eng::Vec2 start = sheet->GetStartPos();
    animator->ChangeTexture(flag, loop, direct, sheet->GetTexCount(), sheet->GetAnimSpeed(),
                            sheet->GetTerritorySize(), sheet->GetHVNum(), true, tex, start.x,
                            start.y);
}

void DungeonHero::BeginWalkDown() {
    if (IsDead()) return;
    AnimationChange(true, true, kFacing, 1, HeroAnimationWalkDown, HeroStateWalkDown, true);
}

// Changes the state alone; the sheet on show stays.
void DungeonHero::BeginWalkUp() {
    _heroState = HeroStateWalkUp;
}

void DungeonHero::BeginWalkHorz(bool isLeft) {
    AnimationChange(true, true, isLeft ? kFacing : kMirrored, 1, HeroAnimationWalkHorz,
                    HeroStateWalkHorz, true);
}

// Refused during a wait, whose count would otherwise begin again, and during paralysis, which is
// timed only in HeroStateWalkDown. A count of -1 draws a random wait. bWalk is kept in _isAttack,
// which ProcessState reads when the wait is over: true walks on, false waits another random time.
void DungeonHero::BeginWait(int count, bool bWalk) {
    if (_heroState == HeroStateWait || IsDead() || _isParalyze) return;
    AnimationChange(true, false, kFacing, 1, HeroAnimationStop, HeroStateWait, true);
    if (bWalk) PlayVoice(kVoiceWalk);
    // ProcessState subtracts 1 a frame and tests for exactly 0, which works on a float because
    // whole numbers are stored.
    _waitCount = static_cast<float>(count == -1 ? RandomWait() : count);
    if (_heroType == HeroTypeMaou) _waitCount = 0;
    _isAttack = bWalk;
}

// Returns false and changes nothing while a downward, sideways or special attack is running.
// Otherwise the dungeon is kept for ProcessState, which asks its HeroFinishAttack at the end of a
// downward or sideways swing whether to strike again.
bool DungeonHero::BeginAttack(HeroAttackDir dir, EndlessDungeon* endlessDungeon) {
    if (_heroState == HeroStateAttackDown || _heroState == HeroStateAttackHorz ||
        _heroState == HeroStateSpecialAttack || IsDead())
        return false;
    switch (dir) {
        case HeroAttackUp:
            AnimationChange(true, false, kFacing, 1, HeroAnimationAttackUp, HeroStateAttackUp,
                            true);
            break;
        case HeroAttackDown:
            AnimationChange(true, false, kFacing, 1, HeroAnimationAttackDown, HeroStateAttackDown,
                            true);
            break;
        case HeroAttackLeft:
        case HeroAttackRight:
            AnimationChange(true, false, dir == HeroAttackLeft ? kFacing : kMirrored, 1,
                            HeroAnimationAttackHorz, HeroStateAttackHorz, true);
            break;
    }
    // Set before the booking below, which reads the direction to pick its timing. An upward attack
    // books no effect.
    _attackDir = dir;
    if (dir != HeroAttackUp) RemainingAttackEffectAnimation();
    _dungeon = endlessDungeon;
    return true;
}

// Drops a booked attack effect and hides one already on show, so that neither plays over the
// special attack. Parent3 is told when the animation ends.
void DungeonHero::BeginSpecialAttack(DungeonParent* endlessMain) {
    if (_heroState == HeroStateSpecialAttack || IsDead()) return;
    AnimationChange(true, false, kFacing, 1, HeroAnimationAttackSp, HeroStateSpecialAttack, true);
    if (auto* o = _heroAttackObject.Get()) o->SetActive(false);
    _booking.ResetBooking();
    Parent3 = endlessMain;
}

// Answers false for a null controller, while IsInitHero holds, and when he is dead already, so one
// death pays the hero bonus once. The bones and the HeroIsDead report follow later from
// ProcessState.
bool DungeonHero::BeginDead(DungeonParent* endlessMain) {
    if (!endlessMain || endlessMain->IsInitHero() || IsDead()) return false;
    AnimationChange(true, false, kFacing, 1, HeroAnimationDead, HeroStateDead, true);
    PlayVoice(kVoiceDead);
    endlessMain->BeginHeroBonus();
    EffectAnimationEndAll();
    // The wait counter is reused to count frames after the death animation, so it has to start
    // from 0.
    _waitCount = 0;
    Parent2 = endlessMain;
    return true;
}

void DungeonHero::BeginWin() {
    AnimationChange(true, false, kFacing, 1, HeroAnimationWin, HeroStateWin, true);
}

void DungeonHero::WinInit() {
    SetPoison(false);
    SetHeart(false);
    BeginWalkDown();
}

// First step of a chain that ProcessState carries on: Sleep plays out, Sleeping loops until the
// pause clock runs out, Wake plays out, then he walks and HeroFinishSleep is called.
void DungeonHero::BeginSleep() {
    if (IsDead()) return;
    AnimationChange(true, false, kFacing, 1, HeroAnimationSleep, HeroStateSleep, true);
}

void DungeonHero::BeginWake() {
    if (IsDead()) return;
    AnimationChange(true, false, kFacing, 1, HeroAnimationWake, HeroStateWake, true);
}

// --- Statuses ---

void DungeonHero::SetParalyze(bool isParalyze) {
    _isParalyze = isParalyze;
    if (isParalyze) {
        if (DungeonParent* p = OwnerParent()) p->SetPauseTime(true);
        // Paralysis is timed only in HeroStateWalkDown, so he is put there first. That call also
        // sets the walk animation playing, hence the flag is cleared after it to hold him still.
        BeginWalkDown();
        if (auto* a = _targetHeroAnime.Get()) a->SetAnimationFlag(false);
        EffectAnimationSet(HeroEffectParalyze, 0, true);
        return;
    }
    if (DungeonParent* p = OwnerParent()) p->HeroFinishPalsy();
    if (auto* a = _targetHeroAnime.Get()) a->SetAnimationFlag(true);
    EffectAnimationSet(HeroEffectParalyze, 1, false);
}

void DungeonHero::SetPoison(bool isPoison, float percent, float time) {
    // A second poison while one is active is ignored, its percent and time included.
    if (isPoison == _isPoison) return;
    _isPoison = isPoison;
    if (!isPoison) {
        EffectAnimationSet(HeroEffectPoison, 1, false);
        return;
    }
    DungeonParent* p = OwnerParent();
    const int hp = p ? p->GetHeroHitPoint() : 0;
    // percent is a fraction and the result is rounded up: 0.25 of 130 hit points is 32.5 and
    // becomes 33. Without a controller the hit points count as 0, and so does the damage.
    _poisonDamage = _poisonDamageMax =
        static_cast<int>(std::ceil(static_cast<float>(hp) * percent));
    // Seconds become milliseconds, 3 to 3000. ProcessPoison measures the controller's pause clock
    // against this total; the clock itself is not started here.
    _abnormalTime = static_cast<int>(time * 1000.f);
    EffectAnimationSet(HeroEffectPoison, 0, true);
    HeroAnimTexture* sheet = GetHeroTexture(0);
    if (eng::GameObject* o = StateEffectObject(HeroEffectPoison); o && sheet) {
        eng::Vec3 pos = o->LocalPosition();
        pos.y = sheet->GetStopTexSize().y / 4.f;
        o->SetLocalPosition(pos);
    }
}

void DungeonHero::SetHeart(bool isHeart) {
    if (isHeart == _isHeart) return;
    _isHeart = isHeart;
    if (!isHeart) {
        EffectAnimationSet(HeroEffectHeart, 1, false);
        return;
    }
    EffectAnimationSet(HeroEffectHeart, 0, true);
    eng::GameObject* heart = StateEffectObject(HeroEffectHeart);
    const auto* tex = heart ? heart->GetComponent<eng::ui::TextureWidget>() : nullptr;
    // The texture on the HeroEffectHeart entry gives the height of the row; without one the hearts
    // sit at 0.
    const float y = tex ? tex->Height() : 0.f;
    for (size_t i = 0; i < _stateEffectHearts.size() && i < kHearts; ++i)
        if (auto* o = _stateEffectHearts[i].Get()) o->SetLocalPosition({kHeartX[i], y, 0.f});
}

// --- Status effects ---

eng::GameObject* DungeonHero::StateEffectObject(int index) const {
    return index >= 0 && index < static_cast<int>(_stateEffects.size())
               ? _stateEffects[static_cast<size_t>(index)].Get()
               : nullptr;
}

// Running means shown and still playing. ResetDamage hides effects without touching their
// animators, so the flag alone would not tell.
bool DungeonHero::IsEffectRunning(int index) const {
    if (index < 0 || index >= static_cast<int>(_stateEffectAnimes.size())) return false;
    const AnimationInfo* a = _stateEffectAnimes[static_cast<size_t>(index)].Get();
    const eng::GameObject* o = StateEffectObject(index);
    return a && o && o->ActiveSelf() && a->AnimationFlag;
}

// index is the slot to play in, sheet the picture to load. They differ only for the hearts, whose
// slots all share the HeroEffectHeart sheet.
void DungeonHero::EffectAnimationStart(int index, int sheet, bool loop) {
    eng::GameObject* o = StateEffectObject(index);
    AnimTextureInfo* info = _heroEffect ? _heroEffect->GetStateEffect(sheet) : nullptr;
    if (!o || !info) return;
    auto* tex = _stateEffectTextures[static_cast<size_t>(index)].Get();
    auto* anim = _stateEffectAnimes[static_cast<size_t>(index)].Get();
    if (tex) tex->SetTexture(info->AnimeTex);
    if (anim)
        anim->ChangeTexture(true, loop, kFacing, info->GetMaxIndex(), info->GetAnimSpeed(),
                            info->GetTerritorySize(), info->GetHVNum(), true, tex, 0.f, 0.f);
    o->SetActive(true);
}

void DungeonHero::EffectAnimationEnd(int index) {
    if (index >= 0 && index < static_cast<int>(_stateEffectAnimes.size()))
        if (auto* a = _stateEffectAnimes[static_cast<size_t>(index)].Get()) a->Reset();
    if (eng::GameObject* o = StateEffectObject(index)) o->SetActive(false);
}

// An end of 1 stops the effect, another value starts it. HeroEffectHeart is spread over its own
// slots, each with a delay.
void DungeonHero::EffectAnimationSet(int state, int end, bool loop) {
    if (!_targetHeroObject || !_heroEffect) return;
    if (state != HeroEffectHeart) {
        if (end == 1)
            EffectAnimationEnd(state);
        else
            EffectAnimationStart(state, state, loop);
        return;
    }
    for (int i = 0; i < kHearts; ++i) {
        const int index = HeroEffectStateMax + i;
        if (end == 1) {
            EffectAnimationEnd(index);
            if (_heartAnimes[i]) _heartAnimes[i]->Suspend();
            continue;
        }
        EffectAnimationStart(index, HeroEffectHeart, loop);
        // Each heart waits its turn, hidden, so the four come up one after the other.
        if (eng::GameObject* o = StateEffectObject(index)) o->SetActive(false);
        if (auto& delay = _heartAnimes[i]) {
            // Heart i waits kHeartStagger * i frames: none for the first, twice the stagger for
            // the third. Draw steps the delay and shows the heart when it ends.
            delay->SetFrame(0, 0.f, kHeartStagger * i);
            delay->Reset();
            delay->Resume();
        }
    }
}

void DungeonHero::EffectAnimationEndAll() {
    for (int i = 0; i <= HeroEffectFlame; ++i) EffectAnimationEnd(i);
    for (int i = 0; i < kHearts; ++i) EffectAnimationEnd(HeroEffectStateMax + i);
}

// --- Hits ---

void DungeonHero::BeginShake() {
    // A hit during a shake does not start it over. The keys are written again below because
    // ResetDamage may have flattened them.
    if (!_shakeAnime || !_shakeAnime->IsEndAnimation()) return;
    for (int i = 0; i < 5; ++i)
        _shakeAnime->SetFrame(i, kShake[i][0], static_cast<int32_t>(kShake[i][1]));
    _shakeAnime->Reset();
    _shakeAnime->Resume();
}

bool DungeonHero::BeginDamage(float resist) {
    BeginShake();
    if (_heroType == HeroTypeMaou) return false;
    const int effect = resist == 1.f  ? HeroEffectDamage
                       : resist < 1.f ? HeroEffectBarrier
                                      : HeroEffectCrit;
    // An effect still playing is left to finish, so quick hits do not keep throwing it back to its
    // start.
    if (!IsEffectRunning(effect)) EffectAnimationSet(effect, 0, false);
    return true;
}

void DungeonHero::BeginFlameDamage() {
    if (!IsEffectRunning(HeroEffectFlame)) EffectAnimationSet(HeroEffectFlame, 0, false);
}

void DungeonHero::ResetDamage() {
    // Draw keeps adding the shake's current value to the hero's x, so zeroing the keys is what
    // brings him back to his place.
    if (_shakeAnime)
        for (int i = 0; i < 5; ++i) _shakeAnime->SetFrame(i, 0.f, 0);
    for (int e : {HeroEffectDamage, HeroEffectBarrier, HeroEffectCrit, HeroEffectFlame})
        if (eng::GameObject* o = StateEffectObject(e)) o->SetActive(false);
}

// --- The attack effect ---

void DungeonHero::RemainingAttackEffectAnimation() {
    if (!IsAttackEffect()) return;
    _booking.SetBooking(
        HeroTypeUtility::GetEffectAnimTiming(_heroType, _attackDir == HeroAttackDown) + 1);
}

void DungeonHero::AttackEffectAnimation() {
    if (!IsAttackEffect() || !_booking.IsBooking()) return;
    if (!_booking.RemainingExit()) return;
    // Cleared before playing, so one booking plays once; a repeated swing books again from
    // ProcessState.
    _booking.ResetBooking();
    const size_t entry = _attackDir == HeroAttackDown ? 0 : 1;
    HeroAnimTexture* sheet =
        entry < _attackEffectTexture.size() ? _attackEffectTexture[entry].get() : nullptr;
    auto* tex = _heroAttackTexture.Get();
    auto* anim = _heroAttackAnime.Get();
    if (sheet && tex && anim) {
        tex->SetTexture(sheet->AnimeTex());
        anim->ChangeTexture(true, false, kFacing, sheet->GetTexCount(), sheet->GetAnimSpeed(),
                            sheet->GetTerritorySize(), sheet->GetHVNum(), true, tex, 0.f, 0.f);
    }
    // Draw runs later in the same Process and moves the object to the offset for the attack's
    // direction.
    if (auto* o = _heroAttackObject.Get()) o->SetActive(true);
}

// --- Freezing ---

void DungeonHero::AllAnimationStop() {
    // What was running is recorded at the first stop only. A second stop would find the flags
    // already off, record nothing as running, and leave those effects frozen after
    // AllAnimationStart.
    if (!_hasStartEffects) {
        _hasStartEffects = true;
        const AnimationInfo* attack = _heroAttackAnime.Get();
        _isStartHeroAttack = attack && attack->AnimationFlag;
        _isStartEffects.fill(false);
        for (int i = 0; i < kRecordedStates; ++i) _isStartEffects[i] = IsEffectRunning(i);
        for (int i = 0; i < kHearts; ++i)
            _isStartEffects[HeroEffectStateMax + i] = IsEffectRunning(HeroEffectStateMax + i);
    }
    UpdateAnimationFlag(false);
}

void DungeonHero::UpdateAnimationFlag(bool playFlag) {
    // Without a record there is nothing to act on, so a start with no stop before it has no
    // effect.
    if (!_hasStartEffects) return;
    for (size_t i = 0; i < _isStartEffects.size() && i < _stateEffectAnimes.size(); ++i)
        if (_isStartEffects[i])
            if (auto* a = _stateEffectAnimes[i].Get()) a->SetAnimationFlag(playFlag);
    if (_isStartHeroAttack)
        if (auto* a = _heroAttackAnime.Get()) a->SetAnimationFlag(playFlag);
    if (auto* a = _rarityAnime.Get()) a->SetAnimationFlag(playFlag);
    if (auto* a = _targetHeroAnime.Get()) a->SetAnimationFlag(playFlag);
}

void DungeonHero::AllAnimationStart() {
    // The record is dropped last, because UpdateAnimationFlag returns early without it.
    UpdateAnimationFlag(true);
    _hasStartEffects = false;
}

// --- The update ---

void DungeonHero::ProcessPoison(float elapsedTime) {
    // Poison acts only while he waits or walks down. In other states its effect is hidden, and
    // this method leaves both the clock and the damage still owed alone.
    const bool acts =
        (_heroState == HeroStateWait || _heroState == HeroStateWalkDown) && _isPoison && _owner;
    eng::GameObject* effect = StateEffectObject(HeroEffectPoison);
    if (!acts) {
        if (effect) effect->SetActive(false);
        return;
    }
    if (effect) effect->SetActive(true);
    DungeonParent* p = OwnerParent();
    if (!p) return;
    // A poison of no duration (or a clock that has run out) deals what is left at once.
    if (LowerPauseTime(elapsedTime) || _abnormalTime <= 0) {
        const int rest = _poisonDamage;
        _poisonDamage = _poisonDamageMax = _abnormalTime = 0;
        _owner->PoisonDamage(rest);
        SetPoison(false);
        return;
    }
    // The damage still owed shrinks with the clock, and the difference is dealt now. With 33 over
    // 3000 ms and 2000 ms left, 33 * 2000 / 3000 = 22 is owed, so 11 has been dealt by then.
    // Rounding up holds fractions back; the rest paid out above makes the total exactly 33.
    const int owed = static_cast<int>(
        std::ceil(static_cast<double>(_poisonDamageMax) * p->PauseTime() / _abnormalTime));
    if (_poisonDamage > owed) {
        const int slice = _poisonDamage - owed;
        _poisonDamage = owed;
        _owner->PoisonDamage(slice);
    }
}

void DungeonHero::ProcessState(float elapsedTime) {
    const AnimationInfo* anim = _targetHeroAnime.Get();
    // Without an animator there is nothing to wait for.
    const bool ended = !anim || anim->IsEndAnimation();
    switch (_heroState) {
        case HeroStateWait:
            // A count of 3 reaches 0 on the third frame, which swaps in the waiting animation and
            // tells Parent. The return leaves the end test below to a later frame, since ended was
            // read before the swap. Passing 0 for change keeps the state as it is.
            if (_waitCount > 0) {
                _waitCount -= 1;
                if (_waitCount == 0) {
                    AnimationChange(true, false, kFacing, 0, HeroAnimationWait, HeroStateWait,
                                    false);
                    if (Parent) Parent->HeroWaitToWalk();
                    return;
                }
            }
            if (_waitCount == 0 && (!_targetHeroAnime || _targetHeroAnime->IsEndAnimation())) {
                if (_isAttack)
                    BeginWalkDown();
                else
                    _waitCount = static_cast<float>(RandomWait());
            }
            break;
        case HeroStateWalkDown:
            if (_isParalyze && _owner && OwnerParent() && LowerPauseTime(elapsedTime))
                SetParalyze(false);
            break;
        case HeroStateAttackDown:
        case HeroStateAttackHorz:
            if (!ended) break;
            // A true answer means another swing: the same animation runs again and its effect is
            // booked anew.
            if (_dungeon && _dungeon->HeroFinishAttack()) {
                if (auto* a = _targetHeroAnime.Get()) {
                    a->Restart();
                    a->SetAnimationFlag(true);
                }
                RemainingAttackEffectAnimation();
            } else {
                BeginWait(kAfterAttackWait, false);
                // Has to follow BeginWait, which has just stored false. Passing true there would
                // also make him walk on afterwards, but would play the walking voice.
                _isAttack = true;
            }
            break;
        case HeroStateDead:
            if (!ended) break;
            // The test comes before the increment: if kBoneAfter were 30, the bones would appear
            // on the 32nd frame after the animation's end.
            if (_waitCount++ > kBoneAfter) {
                AnimationChange(true, false, kFacing, 1, HeroAnimationMax, HeroStateBone, true);
                // AnimationChange stores no state once the hero object is gone; setting it here
                // lets the HeroIsDead report come all the same.
                _heroState = HeroStateBone;
            }
            break;
        case HeroStateSpecialAttack:
            if (!ended) break;
            // The report goes out while the state is still HeroStateSpecialAttack, so a
            // BeginAttack made from it returns false. Wait is set afterwards whatever the report
            // did.
            if (Parent3) Parent3->HeroFinishSpecialAttack();
            _heroState = HeroStateWait;
            break;
        case HeroStateSleep:
            if (!ended) break;
            AnimationChange(true, true, kFacing, 1, HeroAnimationSleeping, HeroStateSleeping, true);
            EffectAnimationSet(HeroEffectSleep, 0, true);
            // The clock starts only now, so the time spent falling asleep does not count towards
            // the sleep.
            if (DungeonParent* p = OwnerParent()) p->SetPauseTime(true);
            break;
        case HeroStateSleeping:
            // The sleep's own clock: the poison's duration has no say in it.
            if (LowerPauseTime(elapsedTime)) {
                BeginWake();
                EffectAnimationSet(HeroEffectSleep, 1, false);
            }
            break;
        case HeroStateWake:
            if (!ended) break;
            // Awake, he leaves the sleep before the report: the controller's answer is a
            // counter-attack that a sleeping hero refuses, and the report comes only once.
            BeginWalkDown();
            if (DungeonParent* p = OwnerParent()) p->HeroFinishSleep();
            break;
        case HeroStateBone:
            // Parent2 is cleared before the call, so the death is reported once even if the call
            // leads back here. Process still runs Draw on this hero afterwards, so he must outlive
            // the report.
            if (Parent2) {
                DungeonParent* parent = Parent2;
                Parent2 = nullptr;
                parent->HeroIsDead();
            }
            break;
        default:
            break;
    }
}

void DungeonHero::Process(float elapsedTime) {
    if (_hasStartEffects) return;
    ProcessPoison(elapsedTime);
    // In other states the shake is not stepped and holds its current offset until he waits or
    // walks down again.
    if (_shakeAnime && (_heroState == HeroStateWait || _heroState == HeroStateWalkDown))
        _shakeAnime->Process(elapsedTime);
    AttackEffectAnimation();
    ProcessState(elapsedTime);
    Draw();
}

void DungeonHero::Draw() {
    eng::GameObject* hero = _targetHeroObject.Get();
    if (hero && _heroType != HeroTypeMaou)
        SetHeroLocalX(hero, _x + (_shakeAnime ? _shakeAnime->GetNowValue() : 0.f));
    // EffectAnimationEndAll hides the hearts but leaves their delays running; stopping here keeps
    // them from coming up over a dead hero.
    if (IsDead()) return;
    if (_isHeart) {
        for (int i = 0; i < kHearts; ++i) {
            auto& delay = _heartAnimes[i];
            if (!delay || delay->IsSuspend()) continue;
            delay->Process();
            if (!delay->IsEndAnimation()) continue;
            delay->Suspend();
            if (eng::GameObject* o = StateEffectObject(HeroEffectStateMax + i)) o->SetActive(true);
        }
    }
    // Below only the attack effect and the sleep effect are placed, so a hero with neither has
    // nothing left to do.
    if (!IsAttackEffect() && _heroState != HeroStateSleeping) return;
    eng::GameObject* target = nullptr;
    eng::Vec2 at;
    if (_heroState == HeroStateAttackDown) {
        const eng::Vec2 off = HeroTypeUtility::GetEffectAnimOffestDown(_heroType);
        target = _heroAttackObject.Get();
        // The offset's y counts downwards, hence the sign. With an offset of (10, 40) and a
        // correction of 1.125 the effect goes to (10, -45); the sideways attack scales and negates
        // x too, giving (-11.25, -45).
        at = {off.x, -off.y * _correction};
    } else if (_heroState == HeroStateAttackHorz) {
        const eng::Vec2 off = HeroTypeUtility::GetEffectAnimOffsetHorizontal(_heroType);
        target = _heroAttackObject.Get();
        at = {-off.x * _correction, -off.y * _correction};
    } else if (_heroState == HeroStateSleeping) {
        target = StateEffectObject(HeroEffectSleep);
        if (target) at = {target->LocalPosition().x, kSleepEffectY};
    }
    if (target) target->SetLocalPosition({at.x, at.y, target->LocalPosition().z});
}

}  // namespace Qel::Battle
