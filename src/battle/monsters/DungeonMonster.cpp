/*
 * Runs one monster slot through a chain of stages: a delay, a flight, the attack with its hit and
 * effects, then a walk back, or a death sheet followed by a fade. BeginAttackAnim arms the chain,
 * Update takes it one step further per call and ChangeAnim switches the sheets along the way.
 * Update works on _position, and Draw copies that to the object together with the shake and the
 * alpha. The parent list supplies sheets, field and attack state. Objects and sheets may be
 * missing; the stages are then timed by keys and a counter.
 */
#include "battle/monsters/DungeonMonster.h"

#include <optional>

#include "battle/heroes/EndlessDungeon.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "domain/MonsterAnimTexture.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Battle {

namespace {
// PlayTwoKeys wants the frame count between the two values; here it comes last.
void Run(AnimationProc& anim, float from, float to, int frames) {
    anim.PlayTwoKeys(from, frames, to);
}
// Advances a running animation one step; true in the step it ends (it is then suspended).
bool StepToEnd(AnimationProc& anim) {
    // Also false for keys that ended earlier, so a caller that needs to know asks IsSuspend as
    // well, as Update does for the flight.
    if (anim.IsSuspend()) return false;
    anim.Process();
    if (!anim.IsEndAnimation()) return false;
    anim.Suspend();
    return true;
}
}  // namespace

// The object may be null: the Refs then stay empty and later methods test them. Depth rises by
// three per block level, so direction 1, level 2 and revision 10 give 1 + 6 + 10 = 17.
DungeonMonster::DungeonMonster(DungeonMonsterList* parent, int blockLv, int dir, int /*num*/,
                               int monsterId, int bonusDamage, eng::GameObject* object,
                               int revision)
    : _parent(parent), _dir(dir), _id(monsterId), _bonusDamage(bonusDamage), _blockLevel(blockLv) {
    if (object) {
        _monsterObject = object;
        _monsterTexture = object->GetComponent<eng::ui::TextureWidget>();
        _monsterAnimation = object->GetComponent<AnimationInfo>();
        if (auto* tex = _monsterTexture.Get()) {
            tex->SetColor(eng::Color::White());
            tex->SetDepth(static_cast<float>(dir + 3 * blockLv + revision));
        }
    }
    // Suspended means that stage is not running, which is how Update finds its place. UpdateAttack
    // takes a suspended _deadAnim on its first frame as a fade not yet begun.
    for (AnimationProc* a :
         {&_bornXAnim, &_bornYAnim, &_waitAnim, &_moveXAnim, &_moveYAnim, &_damageAnim, &_deadAnim})
        a->Suspend();
}

DungeonMonster::~DungeonMonster() = default;

eng::GameObject* DungeonMonster::Object() const {
    return _monsterObject.Get();
}

float DungeonMonster::WidgetWidth() const {
    const eng::ui::TextureWidget* tex = _monsterTexture.Get();
    return tex ? tex->Width() : 0.f;
}

float DungeonMonster::Depth() const {
    const eng::ui::TextureWidget* tex = _monsterTexture.Get();
    return tex ? tex->Depth() : 0.f;
}

const std::vector<std::unique_ptr<MonsterTexture>>* DungeonMonster::EffectSheets() const {
    return _parent ? _parent->EffectSheetsOf(_id) : nullptr;
}

// Found by block level, while the effect sheets go by monster id. Sheets without a texture count
// as none, and SpriteEnded then relies on _spriteFrames.
MonsterAnimTexture* DungeonMonster::Sheets() const {
    MonsterAnimTexture* sheets = _parent ? _parent->SheetsOf(_blockLevel) : nullptr;
    return sheets && sheets->AnimeTexture() ? sheets : nullptr;
}

// Clones the monster's own object once per effect sheet into Effect/0, Effect/1 and so on below
// its grandparent, then creates the fire if the monster has one.
void DungeonMonster::SetEffectTexture(int depth, int dir) {
    const auto* sheets = EffectSheets();
    eng::GameObject* self = _monsterObject.Get();
    eng::GameObject* level = self && self->Parent() ? self->Parent()->Parent() : nullptr;
    for (size_t k = 0; sheets && self && level && k < sheets->size(); ++k) {
        eng::GameObject* holder = level->Find("Effect/" + std::to_string(k));
        // Stops instead of skipping: ChangeEfAnim pairs objects and sheets by index, and a gap
        // would shift the later pairs.
        if (!holder) break;
        eng::GameObject* eff = eng::Instantiate(*self, holder);
        if (!eff) break;
        eff->SetName(std::to_string(holder->Children().size() - 1));
        eff->SetLocalPosition({0, 0, 0});
        eff->SetLocalScale({OBJECT_SCALE, OBJECT_SCALE, 1.f});
        eff->SetActive(false);
        if (auto* tex = eff->GetComponent<eng::ui::TextureWidget>()) {
            tex->SetTexture((*sheets)[k]->AnimeTexture());
            tex->SetDepth(static_cast<float>(depth + static_cast<int>(k)));
        }
        _monsterEffObjects.emplace_back(eff);
    }
    if (!_parent) return;
    // The fires run without objects too: a dragon's attack waits for its fire's end.
    const bool direct = dir != MonsterDirLeft;
    // The two dragon effects need an object that UpdateEffects steps; the water and mandra effects
    // are sheets that AttackTo starts.
    switch (_parent->EffectIdOf(_id)) {
        case DungeonMonsterList::kEffectLongDragon:
            _effectLongFlame =
                std::make_unique<EffectLongDragonFlame>(_monsterEffObjects, this, direct);
            break;
        case DungeonMonsterList::kEffectDragon:
            _effectFlame = std::make_unique<EffectDragonFlame>(_monsterEffObjects, this, direct);
            break;
        default:
            break;
    }
}

// Swaps the sheets without starting them and leaves _animType alone, so the next ChangeAnim still
// compares with the old type.
void DungeonMonster::ChangeTextureOfAnimation(MonsterAnimTexture* sheets) {
    eng::ui::TextureWidget* tex = _monsterTexture.Get();
    AnimationInfo* anim = _monsterAnimation.Get();
    if (!sheets || !sheets->AnimeTexture() || !tex) return;
    tex->SetTexture(sheets->AnimeTexture());
    if (anim)
        anim->ChangeTexture(false, false, 0, sheets->GetTexCount(), sheets->GetAnimSpeed(),
                            sheets->GetTerritorySize(), sheets->GetHVNum(), true, tex,
                            sheets->GetStartPos().x, sheets->GetStartPos().y);
}

void DungeonMonster::ChangeEfAnim(const std::vector<std::unique_ptr<MonsterTexture>>& efList,
                                  bool view, bool flag, bool loop, bool active, bool direct) {
    // The shorter list decides, so surplus objects or sheets are left untouched.
    for (size_t i = 0; i < _monsterEffObjects.size() && i < efList.size(); ++i) {
        eng::GameObject* obj = _monsterEffObjects[i].Get();
        if (!obj) continue;
        obj->SetActive(view);
        const MonsterTexture& sheet = *efList[i];
        auto* tex = obj->GetComponent<eng::ui::TextureWidget>();
        if (tex) tex->SetTexture(sheet.AnimeTexture());
        if (AnimationInfo* a = obj->GetComponent<AnimationInfo>()) {
            a->ActiveFlag = active;
            a->ChangeTexture(flag, loop, direct ? 1 : 0, sheet.GetTexCount(), sheet.GetAnimSpeed(),
                             sheet.GetTerritorySize(), sheet.GetHVNum(), true, tex, 0, 0);
        }
    }
}

void DungeonMonster::AnimationStop() {
    // A second stop must not get through: the flags are already off by then, and the record of
    // what was playing would be overwritten with false.
    if (_frozen) return;
    _frozen = true;
    AnimationInfo* anim = _monsterAnimation.Get();
    _spriteWasPlaying = anim && anim->AnimationFlag;
    if (anim) anim->AnimationFlag = false;
    _startEffectList.clear();
    for (const auto& obj : _monsterEffObjects) {
        AnimationInfo* a = obj ? obj->GetComponent<AnimationInfo>() : nullptr;
        // A missing object gets an entry too, so AnimationStart can match the list by index.
        _startEffectList.push_back(a && a->AnimationFlag);
        if (a) a->AnimationFlag = false;
    }
    if (_effectLongFlame) _effectLongFlame->AnimationStop();
}

void DungeonMonster::AnimationStart() {
    if (!_frozen) return;
    _frozen = false;
    // Only what was playing: an ended sheet restarted would never end again, and a dying
    // monster's fade waits for its sheet's end.
    if (AnimationInfo* anim = _monsterAnimation.Get(); anim && _spriteWasPlaying)
        anim->AnimationFlag = true;
    for (size_t i = 0; i < _monsterEffObjects.size() && i < _startEffectList.size(); ++i)
        if (AnimationInfo* a = _monsterEffObjects[i]
                                   ? _monsterEffObjects[i]->GetComponent<AnimationInfo>()
                                   : nullptr;
            a && _startEffectList[i])
            a->AnimationFlag = true;
    _startEffectList.clear();
    if (_effectLongFlame) _effectLongFlame->AnimationStart();
}

// Clears _loop as well as the counter, because SpriteEnded answers false for as long as _loop is
// set.
void DungeonMonster::StopSprite() {
    _loop = false;
    _spriteFrames = 0;
    if (AnimationInfo* anim = _monsterAnimation.Get()) {
        anim->AnimationFlag = false;
        anim->loopAnime = false;
    }
}

// A damage of -1 stands for the stored _attackDamage. With 50 and a bonus of 20 the base is 70,
// which the field may still change by monster and block level; without a field 70 is the result.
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
    // Not played yet: Update starts the sheet at the landing. A dragon's sheet loops, so its end
    // does not close the attack.
    ChangeAnim(type, dungeon, false, dragon, reverse, true);
    const eng::Vec2 adjust = _parent ? _parent->AdjustPos() : eng::Vec2{};
    // Just the start point is shifted by AdjustPos; dstPos is used as it comes.
    const eng::Vec2 from{srcPos.x + adjust.x, srcPos.y + adjust.y};
    // Update returns early while the delay runs, so the flight keys, though armed now, wait for it
    // to end.
    Run(_waitAnim, 0.f, 1.f, delay);
    BornTo(from, dstPos);
    _isReverse = reverse;
    // AttackTo does nothing until Update sets this at the landing.
    _bornEnd = false;
    _position = {from.x, from.y, 1.f};
    if (auto* tex = _monsterTexture.Get()) tex->SetAlpha(0.f);
    if (eng::GameObject* o = _monsterObject.Get()) {
        o->SetLocalPosition({from.x, from.y, o->LocalPosition().z});
        o->SetActive(true);
    }
}

// A call with the type already set is dropped whole, its loop flag and dungeon included. Otherwise
// it also enables the slot again after a death.
void DungeonMonster::ChangeAnim(MonsterAnimation type, EndlessDungeon* dungeon, bool play,
                                bool loop, bool direct, bool active) {
    if (type == _animType) return;
    _animType = type;
    _isEnable = true;
    _loop = loop;
    MonsterAnimTexture* sheets = Sheets();
    AnimationInfo* anim = _monsterAnimation.Get();
    eng::ui::TextureWidget* tex = _monsterTexture.Get();
    if (sheets && anim && tex) {
        // Has to come before the reads below, which take the texture and counts of the type chosen
        // here.
        sheets->ChangeData(static_cast<int>(type));
        tex->SetTexture(sheets->AnimeTexture());
        anim->ActiveFlag = active;
        anim->ChangeTexture(play, loop, direct ? 1 : 0, sheets->GetTexCount(),
                            sheets->GetAnimSpeed(), sheets->GetTerritorySize(), sheets->GetHVNum(),
                            true, tex, sheets->GetStartPos().x, sheets->GetStartPos().y);
    } else if (anim) {
        anim->ActiveFlag = active;
        anim->AnimationFlag = play;
        anim->loopAnime = loop;
    }
    // Without its level's sheets the slot counts one play of a sheet of its own.
    _spriteFrames = play ? kSpriteFrames : 0;
    // Kept until the sheet ends, when UpdateAttack calls BeginHeroAttack on it; null means there
    // is nobody to call.
    _dungeon = dungeon;
}

// Both axes get the same number of frames, so they arrive together.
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
    // The holds add up to 10 steps, swinging 6 units to either side and ending at 0. Draw adds the
    // offset, so _position itself does not change. The Reset below lets a new hit start the shake
    // over.
    for (int i = 0; i < 7; ++i) _damageAnim.SetFrame(i, kOffsets[i], kHolds[i]);
    _damageAnim.Reset();
    _damageAnim.Resume();
}

// Deals the hit first, then starts the effect, and plays the voice once whichever way it leaves
// the switch.
void DungeonMonster::AttackTo(bool dead, bool stat) {
    if (!_bornEnd || !_parent || !_parent->IsAttack()) return;
    if (EndlessDungeon* field = _parent->Parent())
        field->DamageHero(_id, _attackDamage, dead, 0, stat, {});
    const auto& sources = _parent->GetSources();
    const auto voice = [&] {
        if (sources.playVoice) sources.playVoice(_id, MonsterVoiceAttack);
    };
    const eng::Vec2 here{_position.x, _position.y};
    switch (_parent->EffectIdOf(_id)) {
        case DungeonMonsterList::kEffectLongDragon:
            // The fire belongs to the sideways attack; with another animation a dragon just gives
            // voice. The same holds for the shorter fire below.
            if (_animType == MonsterAnimationAttackLR && _effectLongFlame) {
                _effectLongFlame->Begin(here, _parent->HeroPos());
                return voice();
            }
            break;
        case DungeonMonsterList::kEffectDragon:
            if (_animType == MonsterAnimationAttackLR && _effectFlame) {
                _effectFlame->Begin(this);
                return voice();
            }
            break;
        case DungeonMonsterList::kEffectWater:
            // Shown at the monster's own place, while the mandra effect goes to the stored hero
            // position.
            if (dead) ShowEffectAt(_parent->EffTextureWaters(), here);
            break;
        case DungeonMonsterList::kEffectMandra:
            ShowEffectAt(_parent->EffTextureMandras(), _parent->StoredHeroPos());
            break;
        default:
            break;
    }
    voice();
}

void DungeonMonster::ShowEffectAt(const std::vector<std::unique_ptr<MonsterTexture>>& efList,
                                  eng::Vec2 at) {
    for (const auto& obj : _monsterEffObjects)
        if (eng::GameObject* o = obj.Get()) o->SetLocalPosition({at.x, at.y, _position.z});
    // Each piece hides itself when its sheet has played once.
    ChangeEfAnim(efList, true, true, false, false, true);
}

bool DungeonMonster::SpriteEnded() const {
    if (_loop) return false;
    const AnimationInfo* anim = _monsterAnimation.Get();
    if (anim && Sheets()) return anim->IsEndAnimation();
    return _spriteFrames <= 0;
}

// Sets both clocks, since SpriteEnded picks one by whether the level's sheets are there when it
// asks.
void DungeonMonster::PlaySprite() {
    _spriteFrames = kSpriteFrames;
    if (AnimationInfo* anim = _monsterAnimation.Get(); anim && Sheets()) {
        anim->Restart();
        anim->AnimationFlag = true;
    }
}

void DungeonMonster::Update(float elapsedTime) {
    if (!_isEnable || _frozen) return;
    // Kept apart from the stages, so a shake also runs during the delay or the flight.
    StepToEnd(_damageAnim);
    // Stands still during the delay and the flight, so it counts the steps after the landing.
    if (_spriteFrames > 0 && _bornXAnim.IsSuspend() && _waitAnim.IsSuspend()) --_spriteFrames;
    if (!_waitAnim.IsSuspend()) {
        StepToEnd(_waitAnim);
        return;
    }
    if (!_bornXAnim.IsSuspend() || !_bornYAnim.IsSuspend()) {
        // Both axes are stepped before either result is tested; joined in one condition, the
        // second could be skipped.
        const bool endX = StepToEnd(_bornXAnim);
        const bool endY = StepToEnd(_bornYAnim);
        _position = {_bornXAnim.GetNowValue(), _bornYAnim.GetNowValue(), 1.f};
        if ((endX || _bornXAnim.IsSuspend()) && (endY || _bornYAnim.IsSuspend())) {
            _bornXAnim.Suspend();
            _bornYAnim.Suspend();
            // Has to be set before AttackTo below, which returns at once otherwise.
            _bornEnd = true;
            if (AnimationInfo* anim = _monsterAnimation.Get()) anim->AnimationFlag = true;
            PlaySprite();
            AttackTo(true, true);
        }
        UpdateEffects(elapsedTime);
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
            StepToEnd(_moveXAnim);
            StepToEnd(_moveYAnim);
            // Still read after the keys have ended, which keeps the monster at the end of its
            // walk.
            _position = {_moveXAnim.GetNowValue(), _moveYAnim.GetNowValue(), 1.f};
            break;
        default:
            break;
    }
    UpdateEffects(elapsedTime);
}

void DungeonMonster::UpdateEffects(float elapsedTime) {
    if (_effectLongFlame && !_effectLongFlame->IsSuspend()) _effectLongFlame->Update(elapsedTime);
    if (_effectFlame && !_effectFlame->IsSuspend()) _effectFlame->Update(elapsedTime);
}

void DungeonMonster::UpdateAttack() {
    if (SpriteEnded()) {
        if (_animType == MonsterAnimationDead) {
            // The first step after the death sheet arms the fade and later ones run it. The fade
            // lasts as long as the sheet: 8 pictures at 4 steps each give 32 steps.
            if (_deadAnim.IsSuspend() && _deadAnim.IsFirstFrame()) {
                const MonsterAnimTexture* sheets = Sheets();
                const int frames = sheets ? sheets->GetTexCount() * sheets->GetAnimSpeed() : 0;
                Run(_deadAnim, 1.f, 0.f, frames > 0 ? frames : kDeadFadeFrames);
            } else if (StepToEnd(_deadAnim) || _deadAnim.IsSuspend()) {
                _deadAnim.Suspend();
                // Rewound so that a later death finds the first frame again.
                _deadAnim.Reset();
                _isEnable = false;
                if (eng::GameObject* o = _monsterObject.Get()) o->SetActive(false);
            }
        }
        if (EndlessDungeon* d = _dungeon) {
            // Cleared before the call, so the hero's attack begins once even when GoBack has to be
            // tried again. For a dying monster this comes at the end of the sheet, with the fade
            // still ahead.
            _dungeon = nullptr;
            d->BeginHeroAttack();
        }
        if (_animType != MonsterAnimationDead) {
            EndlessDungeon* field = _parent ? _parent->Parent() : nullptr;
            // Attacks off deal nothing, the repeated hit included.
            if (field && _parent->IsAttack() && field->getHitPoint() > 0 &&
                (field->IsHeroSleep() || field->IsHeroPalsy())) {
                // While the hero is asleep or palsied and has hit points left, each replay of the
                // sheet deals the hit again.
                field->DamageHero(_id, _attackDamage, true, 0, true, {});
                PlaySprite();
            } else {
                GoBack();
            }
            return;
        }
    }
    // With attacks switched off the monster leaves in mid-sheet. If GoBack refuses, _animType is
    // unchanged and the next step tries again.
    if (_animType != MonsterAnimationDead && _parent && !_parent->IsAttack()) GoBack();
}

bool DungeonMonster::DragonMayGoBack() const {
    if (!_parent || !_parent->GetSources().isDragon || !_parent->GetSources().isDragon(_id))
        return true;
    if (_effectFlame) return _effectFlame->IsSuspend();
    if (_effectLongFlame) return _effectLongFlame->IsSuspend();
    // A dragon without either fire stays in its attack, so SetEffectTexture has to have created
    // one before it can walk back.
    return false;
}

void DungeonMonster::GoBack() {
    if (!DragonMayGoBack()) return;
    // Read before ChangeAnim overwrites _animType: a sideways attack leads to the sideways walk,
    // others to the upward one.
    const MonsterAnimation walk =
        _animType == MonsterAnimationAttackLR ? MonsterAnimationWalkLR : MonsterAnimationWalkUp;
    ChangeAnim(walk, nullptr, true, true, _isReverse, true);
    const eng::Vec2 here{_position.x, _position.y};
    // Without a parent the target is its own place, so it walks on the spot.
    MoveTo(here, _parent ? _parent->CalcMovePos(*this) : here);
}

bool DungeonMonster::IsInScreen() const {
    const std::optional<eng::Vec2> cell =
        _parent ? _parent->LevelCellSize(_blockLevel) : std::nullopt;
    if (!cell) return false;
    if (IsBorn()) return true;
    const eng::Vec2 view = _parent->ViewPos();
    // With a cell of 100 by 80 and a view of (320, -200), x from -370 to 370 and y from -160
    // upwards pass; there is no upper limit on y.
    return _position.x - cell->x / 2 <= view.x && _position.x + cell->x / 2 >= -view.x &&
           _position.y - cell->y / 2 >= view.y;
}

void DungeonMonster::Draw(bool forceUseMonsterZ) {
    eng::GameObject* o = _monsterObject.Get();
    eng::ui::TextureWidget* tex = _monsterTexture.Get();
    if (!o || !tex) return;
    if (!forceUseMonsterZ && !IsInScreen()) {
        // Hidden by alpha, with the object left active and at the place where it was last drawn.
        tex->SetAlpha(0.f);
        return;
    }
    float alpha = IsBorn() ? 0.5f : 1.f;
    // A running death fade overrides the half alpha of a born monster.
    if (!_deadAnim.IsSuspend()) alpha = _deadAnim.GetNowValue();
    tex->SetAlpha(alpha);
    o->SetLocalPosition({_position.x + _damageAnim.GetNowValue(), _position.y, 1.f});
}

}  // namespace Qel::Battle
