// One hero of a battle as the corridor beside the board shows him: his sprite with its sheet
// animations, the status effects over it (sleep, poison, paralysis, hits, flame, hearts), the
// attack effect flying from it, and the small state machine that plays the right animation
// for waiting, walking, attacking, sleeping, dying and lying as bones. It decides nothing of
// the battle: the hero field and the controller tell it what to begin, and it reports back
// when an animation they wait for has ended. The hero field steps it once a frame with the
// elapsed milliseconds; it draws at the end of that step.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/heroes/HeroAnimTexture.h"
#include "battle/heroes/HeroEffect.h"
#include "domain/HeroKinds.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Sprite.h"
#include "ui/anim/AnimationInfo.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class GameObject;
}
namespace Qel::Domain::Hero {
class HeroList;
}

namespace Qel::Battle {

class DungeonParent;
class EndlessDungeon;

enum HeroState {
    HeroStateStop = 0,
    HeroStateWait = 1,
    HeroStateWalkDown = 2,
    HeroStateWalkUp = 3,
    HeroStateWalkHorz = 4,
    HeroStateAttackUp = 5,
    HeroStateAttackDown = 6,
    HeroStateAttackHorz = 7,
    HeroStateDead = 8,
    HeroStateWin = 9,
    HeroStateSpecialAttack = 10,
    HeroStateSleep = 11,
    HeroStateSleeping = 12,
    HeroStateWake = 13,
    HeroStateBone = 14,
    HeroStateMax = 15,
};

enum HeroLoadingState { HeroLoadingNone = 0, HeroLoadingRun = 1, HeroLoadingEnd = 2 };

enum HeroAttackDir {
    HeroAttackUp = 0,
    HeroAttackDown = 1,
    HeroAttackLeft = 2,
    HeroAttackRight = 3
};

class DungeonHero {
public:
    using HeroType = Domain::Hero::HeroType;
    using TexturePtr = HeroAnimTexture::TexturePtr;

    // The countdown to the attack effect, in updates.
    class Booking {
    public:
        void SetBooking(int remaining) {
            _remaining = remaining;
            _isBooking = true;
        }
        void ResetBooking() {
            _remaining = 0;
            _isBooking = false;
        }
        bool IsBooking() const { return _isBooking; }
        // False when not booked; else one update less, true once none is left.
        bool RemainingExit() {
            if (!_isBooking) return false;
            return --_remaining < 1;
        }

    private:
        int _remaining = 0;
        bool _isBooking = false;
    };

    static constexpr int kWaitMin = 30;
    static constexpr int kWaitSpread = 120;
    static constexpr int kAfterAttackWait = 20;
    static constexpr int kBoneAfter = 12;
    static constexpr int kHearts = 4;
    static constexpr int kHeartStagger = 4;
    static constexpr float kSleepEffectY = 24.f;
    static constexpr int kVoiceWalk = 1;
    static constexpr int kVoiceDead = 8;

    DungeonHero(EndlessDungeon* owner, HeroType type);
    ~DungeonHero();

    void Init(EndlessDungeon* owner, HeroType type, Domain::Hero::HeroList* heroList,
              int initDetailed);

    // --- Wiring to the corridor's objects ---
    void SetTargetHeroObject(eng::GameObject* heroObject, eng::Vec3 scale,
                             eng::ui::TextureWidget* texture, float depth, AnimationInfo* anime);
    void SetTargetHeroTextureDepth(float depth);
    void SetHeroAttackObject(eng::GameObject* attackObject, AnimationInfo* anime,
                             eng::ui::TextureWidget* texture);
    void SetHeroEffect(HeroEffect* heroEffect);
    void AddStateEffect(eng::GameObject* effectObject, eng::ui::TextureWidget* texture,
                        AnimationInfo* anime);
    void AddStateEffectHeart(eng::GameObject* effectObject);
    void SetRarityAnime(AnimationInfo* anime) { _rarityAnime = anime; }
    void AddHeroTexture(std::unique_ptr<HeroAnimTexture> heroTexture);
    HeroAnimTexture* GetHeroTexture(int index) const;
    void ReleaseHeroTexture();
    void AddAttackEffectTexture(std::unique_ptr<HeroAnimTexture> heroTexture);
    void ClearAttackEffectTexture(bool isTrimExcess);

    // --- Reads and plain writes ---
    HeroType Type() const { return _heroType; }
    HeroState State() const { return _heroState; }
    float X() const { return _x; }
    float Y() const { return _y; }
    eng::GameObject* TargetHeroObject() const;
    eng::ui::TextureWidget* TargetHeroTexture() const;
    void SetHeroState(HeroState state) { _heroState = state; }
    void SetPosX(float x) { _x = x; }
    void SetPosY(float y) { _y = y; }
    void SetRarityType(int type) { _heroRarityType = type; }
    int RarityType() const { return _heroRarityType; }
    void SetWakeWalk(bool value) { _isWakeWalk = value; }
    bool IsPoison() const { return _isPoison; }
    bool IsParalyze() const { return _isParalyze; }
    bool IsDead() const { return _heroState == HeroStateDead || _heroState == HeroStateBone; }
    bool IsSleep() const {
        return _heroState == HeroStateSleep || _heroState == HeroStateSleeping ||
               _heroState == HeroStateWake;
    }
    bool IsAbnormal() const { return IsSleep() || _isParalyze || _isPoison; }
    bool IsAttackEffect() const;
    bool IsLoaded() const { return true; }
    float Correction() const { return _correction; }
    float WaitCount() const { return _waitCount; }
    bool IsFrozen() const { return _hasStartEffects; }
    int PoisonDamageLeft() const { return _poisonDamage; }
    int StateEffectCount() const { return static_cast<int>(_stateEffects.size()); }

    // The battle controller told of the wait, the defeat and the special attack's end.
    DungeonParent* Parent = nullptr;
    DungeonParent* Parent2 = nullptr;
    DungeonParent* Parent3 = nullptr;

    // --- Commands ---
    // Plays an animation of sheet set 0; change 1 also takes state as the hero's state.
    void AnimationChange(bool flag, bool loop, int direct, int change, int anime, int state,
                         bool elapsed);
    void BeginWalkDown();
    void BeginWalkUp();
    void BeginWalkHorz(bool isLeft);
    // count -1: a pause of 30 to 149 frames; bWalk: walk on after the wait animation.
    void BeginWait(int count, bool bWalk);
    bool BeginAttack(HeroAttackDir dir, EndlessDungeon* endlessDungeon);
    void BeginSpecialAttack(DungeonParent* endlessMain);
    bool BeginDead(DungeonParent* endlessMain);
    void BeginWin();
    void WinInit();
    void BeginSleep();
    void BeginWake();
    void SetParalyze(bool isParalyze);
    // percent: share of the roster's hit points; time in seconds.
    void SetPoison(bool isPoison, float percent = 0.f, float time = 0.f);
    void SetHeart(bool isHeart);
    bool BeginDamage(float resist);
    void BeginFlameDamage();
    void BeginShake();
    void ResetDamage();
    void AllAnimationStop();
    void AllAnimationStart();
    void UpdateAnimationFlag(bool playFlag);
    bool IsStartEffectRecord() const { return _hasStartEffects; }
    void ClearStartEffectRecord() { _hasStartEffects = false; }

    // Once a frame with the elapsed milliseconds; draws at its end.
    void Process(float elapsedTime);

private:
    static constexpr int kEffects = 12;  // eight states and the four heart copies
    static constexpr int kRecordedStates = 7;

    void Draw();
    void EffectAnimationSet(int state, int end, bool loop);
    void EffectAnimationStart(int index, int sheet, bool loop);
    void EffectAnimationEnd(int index);
    void EffectAnimationEndAll();
    bool IsEffectRunning(int index) const;
    void RemainingAttackEffectAnimation();
    void AttackEffectAnimation();
    void ProcessPoison(float elapsedTime);
    void ProcessState(float elapsedTime);
    void PlayVoice(int index);
    int RandomWait() const;
    // The controller of the owning field, if any.
    DungeonParent* OwnerParent() const;
    // Lowers the controller's status clock; true when it has run out.
    bool LowerPauseTime(float elapsedTime);
    eng::GameObject* StateEffectObject(int index) const;

    std::vector<std::unique_ptr<HeroAnimTexture>> _heroTexture;
    std::vector<std::unique_ptr<HeroAnimTexture>> _attackEffectTexture;
    Domain::Hero::HeroList* _heroList = nullptr;
    HeroType _heroType = Domain::Hero::HeroTypeHero;
    HeroState _heroState = HeroStateStop;
    int _heroRarityType = 0;
    float _x = 0.f, _y = 0.f;
    EndlessDungeon* _owner = nullptr;
    bool _isAttack = false;
    bool _isPoison = false;
    bool _isHeart = false;
    bool _isParalyze = false;
    EndlessDungeon* _dungeon = nullptr;
    eng::Ref<eng::GameObject> _targetHeroObject;
    eng::Ref<eng::ui::TextureWidget> _targetHeroTexture;
    eng::Ref<AnimationInfo> _targetHeroAnime;
    std::vector<eng::Ref<eng::GameObject>> _stateEffects;
    std::vector<eng::Ref<eng::GameObject>> _stateEffectHearts;
    std::vector<eng::Ref<eng::ui::TextureWidget>> _stateEffectTextures;
    std::vector<eng::Ref<AnimationInfo>> _stateEffectAnimes;
    eng::Ref<eng::GameObject> _heroAttackObject;
    eng::Ref<HeroEffect> _heroEffect;
    eng::Ref<eng::ui::TextureWidget> _heroAttackTexture;
    eng::Ref<AnimationInfo> _heroAttackAnime;
    eng::Ref<AnimationInfo> _rarityAnime;
    int _poisonDamage = 0;
    int _poisonDamageMax = 0;
    int _abnormalTime = 0;
    float _correction = 1.f;
    float _waitCount = 0.f;
    bool _isStartHeroAttack = false;
    // The freeze record: which effect animators ran when the hero was frozen.
    bool _hasStartEffects = false;
    std::array<bool, kEffects> _isStartEffects{};
    std::unique_ptr<AnimationProc> _shakeAnime;
    std::array<std::unique_ptr<AnimationProc>, kHearts> _heartAnimes;
    HeroAttackDir _attackDir = HeroAttackDown;
    Booking _booking;
    bool _isWakeWalk = false;
};

}  // namespace Qel::Battle
