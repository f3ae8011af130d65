#include "battle/monsters/DungeonMonster.h"

#include <optional>

#include "battle/heroes/EndlessDungeon.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "engine/GameObject.h"
#include "engine/ui/Texture.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Battle {

namespace {
void Run(AnimationProc& anim, float from, float to, int frames) {
    anim.PlayTwoKeys(from, frames, to);
}
// Advances a running animation one step; true in the step it ends (it is then suspended).
bool Advance(AnimationProc& anim) {
    if (anim.IsSuspend()) return false;
    anim.Process();
    if (!anim.IsEndAnimation()) return false;
    anim.Suspend();
    return true;
}
}  // namespace

DungeonMonster::DungeonMonster(DungeonMonsterList* parent, int blockLv, int dir, int /*num*/,
                               int monsterId, int bonusDamage, eng::GameObject* object)
    : _parent(parent), _dir(dir), _id(monsterId), _bonusDamage(bonusDamage), _blockLevel(blockLv) {
    if (object) {
        _monsterObject = object;
        _monsterTexture = object->GetComponent<eng::ui::TextureWidget>();
        _monsterAnimation = object->GetComponent<AnimationInfo>();
        if (auto* tex = _monsterTexture.Get()) {
            tex->SetColor(eng::Color::White());
            tex->SetDepth(static_cast<float>(dir + 3 * blockLv));
        }
    }
    for (AnimationProc* a :
         {&_bornXAnim, &_bornYAnim, &_waitAnim, &_moveXAnim, &_moveYAnim, &_damageAnim, &_deadAnim})
        a->Suspend();
}

eng::GameObject* DungeonMonster::Object() const {
    return _monsterObject.Get();
}

int DungeonMonster::GetCaluculateAttackDamage(int damage) const {
    const int base = (damage == -1 ? _attackDamage : damage) + _bonusDamage;
    EndlessDungeon* field = _parent ? _parent->Parent() : nullptr;
    return field ? field->GetDamage(_id, base, _blockLevel) : base;
}

void DungeonMonster::BeginAttackAnim(MonsterAnimation type, int damage, eng::Vec2 srcPos,
                                     eng::Vec2 dstPos, bool reverse, int delay,
                                     EndlessDungeon* dungeon) {
    _attackDamage = GetCaluculateAttackDamage(damage);
    const bool dragon =
        _parent && _parent->GetSources().isDragon && _parent->GetSources().isDragon(_id);
    _animType =
        MonsterAnimationAll;  // none a slot plays: a reborn slot changes even to its last one
    ChangeAnim(type, dungeon, false, dragon, reverse, true);
    const eng::Vec2 adjust = _parent ? _parent->AdjustPos() : eng::Vec2{};
    const eng::Vec2 from{srcPos.x + adjust.x, srcPos.y + adjust.y};
    Run(_waitAnim, 0.f, 1.f, delay);
    BornTo(from, dstPos);
    _isReverse = reverse;
    _bornEnd = false;
    _position = {from.x, from.y, 1.f};
    if (auto* tex = _monsterTexture.Get()) tex->SetAlpha(0.f);
    if (eng::GameObject* o = _monsterObject.Get()) {
        o->SetLocalPosition({from.x, from.y, o->LocalPosition().z});
        o->SetActive(true);
    }
}

void DungeonMonster::ChangeAnim(MonsterAnimation type, EndlessDungeon* dungeon, bool play,
                                bool loop, bool direct, bool active) {
    if (type == _animType) return;
    _animType = type;
    _isEnable = true;
    _loop = loop;
    // The level's sheet set and the sprite animator take the animation when the sheets join.
    if (AnimationInfo* anim = _monsterAnimation.Get()) {
        anim->ActiveFlag = active;
        anim->AnimationFlag = play;
        anim->loopAnime = loop;
    }
    _spriteFrames = play ? kSpriteFrames : 0;
    (void)direct;
    _dungeon = dungeon;
}

void DungeonMonster::BornTo(eng::Vec2 srcPos, eng::Vec2 dstPos) {
    Run(_bornXAnim, srcPos.x, dstPos.x, kFlightFrames);
    Run(_bornYAnim, srcPos.y, dstPos.y, kFlightFrames);
}

void DungeonMonster::MoveTo(eng::Vec2 srcPos, eng::Vec2 dstPos) {
    Run(_moveXAnim, srcPos.x, dstPos.x, kWalkBackFrames);
    Run(_moveYAnim, srcPos.y, dstPos.y, kWalkBackFrames);
}

void DungeonMonster::BeginDamage() {
    if (_hp == 0) return;  // the last point: the death shows, not a shake
    static constexpr float kOffsets[7] = {0.f, 6.f, -6.f, 6.f, -6.f, 6.f, 0.f};
    static constexpr int kHolds[7] = {1, 2, 2, 2, 2, 1, 0};
    for (int i = 0; i < 7; ++i) _damageAnim.SetFrame(i, kOffsets[i], kHolds[i]);
    _damageAnim.Reset();
    _damageAnim.Resume();
}

void DungeonMonster::AttackTo(bool dead, bool stat) {
    if (!_bornEnd || !_parent || !_parent->IsAttack()) return;
    if (EndlessDungeon* field = _parent->Parent())
        field->DamageHero(_id, _attackDamage, dead, 0, stat, {});
    // The attack effects of the dragon, water and mandra families join with their sheets.
    if (_parent->GetSources().playVoice) _parent->GetSources().playVoice(_id, MonsterVoiceAttack);
}

bool DungeonMonster::SpriteEnded() const {
    return !_loop && _spriteFrames <= 0;
}

void DungeonMonster::PlaySprite() {
    _spriteFrames = kSpriteFrames;
}

void DungeonMonster::Update(float /*elapsedTime*/) {
    if (!_isEnable || _frozen) return;
    Advance(_damageAnim);
    if (_spriteFrames > 0 && _bornXAnim.IsSuspend() && _waitAnim.IsSuspend()) --_spriteFrames;
    if (!_waitAnim.IsSuspend()) {
        Advance(_waitAnim);
        return;
    }
    if (!_bornXAnim.IsSuspend() || !_bornYAnim.IsSuspend()) {
        const bool endX = Advance(_bornXAnim);
        const bool endY = Advance(_bornYAnim);
        _position = {_bornXAnim.GetNowValue(), _bornYAnim.GetNowValue(), 1.f};
        if ((endX || _bornXAnim.IsSuspend()) && (endY || _bornYAnim.IsSuspend())) {
            _bornXAnim.Suspend();
            _bornYAnim.Suspend();
            _bornEnd = true;
            if (AnimationInfo* anim = _monsterAnimation.Get()) anim->AnimationFlag = true;
            PlaySprite();
            AttackTo(true, true);
        }
        return;
    }
    switch (_animType) {
        case MonsterAnimationAttackUp:
        case MonsterAnimationAttackLR:
        case MonsterAnimationDead:
            UpdateAttack();
            break;
        case MonsterAnimationWalkUp:
        case MonsterAnimationWalkLR:
            Advance(_moveXAnim);
            Advance(_moveYAnim);
            _position = {_moveXAnim.GetNowValue(), _moveYAnim.GetNowValue(), 1.f};
            break;
        default:
            break;
    }
}

void DungeonMonster::UpdateAttack() {
    if (SpriteEnded()) {
        if (_animType == MonsterAnimationDead) {
            if (_deadAnim.IsSuspend() && _deadAnim.IsFirstFrame()) {
                Run(_deadAnim, 1.f, 0.f, kDeadFadeFrames);
            } else if (Advance(_deadAnim) || _deadAnim.IsSuspend()) {
                _deadAnim.Suspend();
                _deadAnim.Reset();
                _isEnable = false;
                if (eng::GameObject* o = _monsterObject.Get()) o->SetActive(false);
            }
        }
        if (EndlessDungeon* d = _dungeon) {
            _dungeon = nullptr;
            d->BeginHeroAttack();
        }
        if (_animType != MonsterAnimationDead) {
            EndlessDungeon* field = _parent ? _parent->Parent() : nullptr;
            // Attacks off deal nothing, the repeated hit included.
            if (field && _parent->IsAttack() && field->getHitPoint() > 0 &&
                (field->IsHeroSleep() || field->IsHeroPalsy())) {
                field->DamageHero(_id, _attackDamage, true, 0, true, {});
                if (AnimationInfo* anim = _monsterAnimation.Get()) anim->AnimationFlag = true;
                PlaySprite();
            } else {
                GoBack();
            }
            return;
        }
    }
    if (_animType != MonsterAnimationDead && _parent && !_parent->IsAttack()) GoBack();
}

void DungeonMonster::GoBack() {
    // A dragon's flame decides when it goes back; the flames join with their sheets.
    if (_parent && _parent->GetSources().isDragon && _parent->GetSources().isDragon(_id)) return;
    const MonsterAnimation walk =
        _animType == MonsterAnimationAttackLR ? MonsterAnimationWalkLR : MonsterAnimationWalkUp;
    ChangeAnim(walk, nullptr, true, true, _isReverse, true);
    const eng::Vec2 here{_position.x, _position.y};
    MoveTo(here, _parent ? _parent->CalcMovePos(*this) : here);
}

bool DungeonMonster::IsInScreen() const {
    const std::optional<eng::Vec2> cell =
        _parent ? _parent->LevelCellSize(_blockLevel) : std::nullopt;
    if (!cell) return false;
    if (IsBorn()) return true;
    const eng::Vec2 view = _parent->ViewPos();
    return _position.x - cell->x / 2 <= view.x && _position.x + cell->x / 2 >= -view.x &&
           _position.y - cell->y / 2 >= view.y;
}

void DungeonMonster::Draw(bool forceUseMonsterZ) {
    eng::GameObject* o = _monsterObject.Get();
    eng::ui::TextureWidget* tex = _monsterTexture.Get();
    if (!o || !tex) return;
    if (!forceUseMonsterZ && !IsInScreen()) {
        tex->SetAlpha(0.f);
        return;
    }
    float alpha = IsBorn() ? 0.5f : 1.f;
    if (!_deadAnim.IsSuspend()) alpha = _deadAnim.GetNowValue();
    tex->SetAlpha(alpha);
    o->SetLocalPosition({_position.x + _damageAnim.GetNowValue(), _position.y, 1.f});
}

}  // namespace Qel::Battle
