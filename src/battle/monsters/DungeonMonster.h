// One slot of the monster grid: a monster of one block level on one side of the hero, born
// on the board, flying to its formation place, striking the hero, walking back, and dying
// under his blows. Slots are made once per battle and reused: a birth restarts a free slot's
// animations, a death marks it free. The scene object and its widgets are optional, so the
// slot's rules run without art.
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "masterdata/MasterCsvMonsterAnimation.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class GameObject;
namespace ui {
class TextureWidget;
}
}  // namespace eng
namespace Qel {
class AnimationInfo;
}

namespace Qel::Battle {

class DungeonMonsterList;
class EndlessDungeon;

// The sheet table's animations (MonsterAnimationAttackUp .. MonsterAnimationAll).
using Data::Master::Csv::MonsterAnimation;
using enum Data::Master::Csv::MonsterAnimation;

enum MonsterVoice : int {
    MonsterVoiceBorn = 0,
    MonsterVoiceAttack = 1,
    MonsterVoiceDamage = 2,
    MonsterVoiceDead = 3
};

class DungeonMonster {
public:
    enum MonsterDir : int { MonsterDirVert = 0, MonsterDirLeft = 1, MonsterDirRight = 2 };

    static constexpr float OBJECT_SCALE = 1.333333f;
    static constexpr int kFlightFrames = 18;
    static constexpr int kWalkBackFrames = 60;  // two seconds at 30 frames
    // The fade after death: the death sheet's length once the sheets join.
    static constexpr int kDeadFadeFrames = 15;
    // One play of an attack or death sheet, until the levels' sheets set their own lengths.
    static constexpr int kSpriteFrames = 12;

    // object: the slot's copy of the monster template (may be null).
    DungeonMonster(DungeonMonsterList* parent, int blockLv, int dir, int num, int monsterId,
                   int bonusDamage, eng::GameObject* object);

    // Birth of this slot: from src (board coordinates) to dst over the flight, after delay.
    void BeginAttackAnim(MonsterAnimation type, int damage, eng::Vec2 srcPos, eng::Vec2 dstPos,
                         bool reverse, int delay, EndlessDungeon* dungeon);
    // One hit on the hero, when the flight is over and attacks are on.
    void AttackTo(bool dead, bool stat);
    void Update(float elapsedTime);
    void Draw(bool forceUseMonsterZ);
    void ChangeAnim(MonsterAnimation type, EndlessDungeon* dungeon, bool play, bool loop,
                    bool direct, bool active);
    void BornTo(eng::Vec2 srcPos, eng::Vec2 dstPos);
    void MoveTo(eng::Vec2 srcPos, eng::Vec2 dstPos);
    void BeginDamage();
    int GetCaluculateAttackDamage(int damage) const;

    // The wait or the flight runs.
    bool IsBorn() const { return !_waitAnim.IsSuspend() || !_bornXAnim.IsSuspend(); }
    // Stands on the field: born and arrived, not dying.
    bool IsAttackAnim() const { return !IsBorn() && _animType != MonsterAnimationDead; }
    // Will strike at the next order: enabled, arrived, not dying.
    bool WillStrike() const { return _isEnable && IsAttackAnim(); }
    // Drawn: in flight, or standing with its cell inside the view; never while its level
    // has no sheet set.
    bool IsInScreen() const;

    int Id() const { return _id; }
    int Hp() const { return _hp; }
    int BlockLevel() const { return _blockLevel; }
    int PosIndex() const { return _posIndex; }
    int Dir() const { return _dir; }
    int BonusDamage() const { return _bonusDamage; }
    int AttackDamage() const { return _attackDamage; }
    bool IsEnable() const { return _isEnable; }
    bool IsReverse() const { return _isReverse; }
    bool BornEnd() const { return _bornEnd; }
    MonsterAnimation AnimType() const { return _animType; }
    eng::Vec3 Position() const { return _position; }
    float Shake() const { return _damageAnim.GetNowValue(); }
    bool IsShaking() const { return !_damageAnim.IsSuspend(); }
    eng::GameObject* Object() const;

    void SetAnimType(MonsterAnimation type) { _animType = type; }
    void SetDir(int dir) { _dir = dir; }
    void SetHP(int hp) { _hp = hp; }
    void SubHP() { --_hp; }
    void SetPosIndex(int index) { _posIndex = index; }

private:
    // The sprite animation has ended and does not loop (no animator: ended at once).
    bool SpriteEnded() const;
    void PlaySprite();
    void UpdateAttack();
    void GoBack();

    DungeonMonsterList* _parent;
    eng::Ref<eng::GameObject> _monsterObject;
    eng::Ref<eng::ui::TextureWidget> _monsterTexture;
    eng::Ref<AnimationInfo> _monsterAnimation;
    MonsterAnimation _animType = MonsterAnimationDead;
    int _dir;
    eng::Vec3 _position{0.f, 0.f, 1.f};
    int _id;
    int _bonusDamage;
    int _attackDamage = 0;
    int _hp = 3;
    int _blockLevel;
    int _posIndex = 0;
    bool _isEnable = false;
    bool _isReverse = false;
    bool _bornEnd = false;
    bool _loop = false;
    bool _frozen = false;
    int _spriteFrames = 0;
    AnimationProc _bornXAnim{2, true, false, 0};
    AnimationProc _bornYAnim{2, true, false, 0};
    AnimationProc _waitAnim{2, true, false, 0};
    AnimationProc _moveXAnim{2, true, false, 0};
    AnimationProc _moveYAnim{2, true, false, 0};
    AnimationProc _damageAnim{7, false, false, 0};
    AnimationProc _deadAnim{2, true, false, 0};
    EndlessDungeon* _dungeon = nullptr;

    friend class DungeonMonsterList;
};

}  // namespace Qel::Battle
