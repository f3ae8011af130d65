/*
 * Runs two flame effects for a monster slot, one step per Update call on AnimationProc timers. In
 * both, the constructor keeps references to the slot's objects and takes offsets from the parent's
 * width, Begin places the objects and loads the timers, and Update advances until the timer is
 * suspended, which tells callers the fire is over. The first effect switches pieces on by step
 * number; the second runs a wait timer, then a slide timer shared by two sheet animations.
 */
#include "battle/monsters/EffectDragonFlame.h"

#include "battle/monsters/DungeonMonster.h"
#include "battle/monsters/DungeonMonsterList.h"
#include "domain/MonsterAnimTexture.h"
#include "engine/GameObject.h"
#include "ui/anim/AnimationInfo.h"

namespace Qel::Battle {

namespace {
void ShowFlamePart(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* o = obj.Get()) o->SetActive(on);
}
AnimationInfo* AnimatorOf(const eng::Ref<eng::GameObject>& obj) {
    return obj ? obj->GetComponent<AnimationInfo>() : nullptr;
}
void PlaceAt(const eng::Ref<eng::GameObject>& obj, float x, float y, float z) {
    if (eng::GameObject* o = obj.Get()) o->SetLocalPosition({x, y, z});
}
void SetFlameX(const eng::Ref<eng::GameObject>& obj, float x) {
    if (eng::GameObject* o = obj.Get()) {
        const eng::Vec3 p = o->LocalPosition();
        o->SetLocalPosition({x, p.y, p.z});
    }
}
}  // namespace

// --- Dragon fire ---

EffectDragonFlame::EffectDragonFlame(const std::vector<eng::Ref<eng::GameObject>>& objects,
                                     DungeonMonster* parent, bool direct)
    : _parent(parent), _direct(direct) {
    // Objects are dealt out by index: 0 to 2 go to group a, 3 and 4 to b, 5 and 6 to c. A shorter
    // list leaves the later groups short or empty.
    for (size_t i = 0; i < objects.size() && i < kPieces; ++i)
        (i < 3   ? _flameAnimObjects_a
         : i < 5 ? _flameAnimObjects_b
                 : _flameAnimObjects_c)
            .push_back(objects[i]);
    // The widget is still the template's here: its sheet set binds it afterwards.
    _startX = -0.9f * parent->WidgetWidth();
    // Stays 0 without flame sheets, and the three groups then stand at the same x.
    const DungeonMonsterList* list = parent->List();
    if (list && !list->EffTextureFlames().empty())
        _slideValue = 0.9f * list->EffTextureFlames().front()->GetTexSize().x;
    _dispAnim.Suspend();
}

void EffectDragonFlame::Begin(DungeonMonster* parent) {
    _parent = parent;
    _animFrame = -1;
    // Frames each key is held, 14 in all. Key 6 has none: it only marks the end.
    static constexpr int kHold[kPieces] = {3, 3, 3, 2, 1, 2, 0};
    for (int k = 0; k < kPieces; ++k) _dispAnim.SetFrame(k, static_cast<float>(k), kHold[k]);
    _dispAnim.SetForward();
    _dispAnim.Reset();
    _dispAnim.Resume();
    const eng::Vec3 p = parent->Position();
    const float s = _slideValue;
    // _startX is negative, so a direct fire extends towards lower x and the other is mirrored.
    // With width 100, slide 50 and p.x 0, groups a, b and c stand at -90, -140 and -190 when
    // direct, otherwise at 90, 140 and 190.
    const float sign = _direct ? 1.f : -1.f;
    const float xs[3] = {p.x + sign * _startX, p.x + sign * (_startX - s),
                         p.x + sign * (_startX - 2.f * s)};
    const std::vector<eng::Ref<eng::GameObject>>* groups[3] = {
        &_flameAnimObjects_a, &_flameAnimObjects_b, &_flameAnimObjects_c};
    for (int g = 0; g < 3; ++g)
        for (const auto& obj : *groups[g]) PlaceAt(obj, xs[g], p.y, p.z);
    if (const DungeonMonsterList* list = parent->List())
        parent->ChangeEfAnim(list->EffTextureFlames(), false, true, false, false, _direct);
}

void EffectDragonFlame::Update(float /*elapsedTime*/) {
    if (_dispAnim.IsSuspend()) return;
    _dispAnim.Process();
    const int frame = static_cast<int>(_dispAnim.GetNowValue());
    if (frame != _animFrame) {
        _animFrame = frame;
        // The pieces each step shows: group (a, b, c) and index in the group.
        struct Piece {
            int group;
            size_t index;
        };
        // By index in the constructor's list the order is 0, 1, 3, 4 with 5, 2, 6. Step 6 lies
        // outside the table and shows nothing.
        static const std::vector<Piece> kShown[6] = {{{0, 0}},         {{0, 1}}, {{1, 0}},
                                                     {{1, 1}, {2, 0}}, {{0, 2}}, {{2, 1}}};
        const std::vector<eng::Ref<eng::GameObject>>* groups[3] = {
            &_flameAnimObjects_a, &_flameAnimObjects_b, &_flameAnimObjects_c};
        if (frame >= 0 && frame < 6)
            for (const Piece& piece : kShown[frame])
                if (piece.index < groups[piece.group]->size())
                    ShowFlamePart((*groups[piece.group])[piece.index], true);
    }
    // Suspending right after StopSprite lets the early return catch later calls, so the parent is
    // told once per Begin.
    if (_dispAnim.IsEndAnimation()) {
        if (_parent) _parent->StopSprite();
        _dispAnim.Suspend();
    }
}

// --- Long-dragon fire ---

EffectLongDragonFlame::EffectLongDragonFlame(const std::vector<eng::Ref<eng::GameObject>>& objects,
                                             DungeonMonster* parent, bool direct)
    : _direct(direct), _parent(parent) {
    if (!objects.empty()) _firstAnim = objects[0];
    if (objects.size() > 1) _secondAnim = objects[1];
    _startX = -0.5f * parent->WidgetWidth();
    _waitAnim.Suspend();
    _dispAnim.Suspend();
}

void EffectLongDragonFlame::Begin(eng::Vec2 srcPos, eng::Vec2 dstPos) {
    const eng::Vec3 p = _parent->Position();
    const float x = _direct ? p.x + _startX : p.x - _startX;
    PlaceAt(_firstAnim, x, p.y, p.z);
    PlaceAt(_secondAnim, x, p.y, p.z);
    _waitAnim.Reset();
    _waitAnim.PlayTwoKeys(0.f, kWaitFrames, 1.f);
    // _startX is negative, so the target may lie up to half a width behind the monster. With width
    // 100 and srcPos.x 200, a direct fire needs dstPos.x below 250: 120 slides from -50 to 120,
    // while 300 makes both keys -50 and nothing moves.
    const bool reaches = _direct ? dstPos.x < srcPos.x - _startX : srcPos.x + _startX < dstPos.x;
    _slideTarget = reaches ? dstPos.x : _startX;
    _dispAnim.Reset();
    _dispAnim.PlayTwoKeys(_startX, kSlideFrames, _slideTarget);
    _secondStarted = false;
    if (const DungeonMonsterList* list = _parent->List())
        _parent->ChangeEfAnim(list->EffTextureLongFlames(), false, false, false, false, _direct);
    for (const auto* part : {&_firstAnim, &_secondAnim}) {
        ShowFlamePart(*part, false);
        if (AnimationInfo* a = AnimatorOf(*part)) a->AnimationFlag = false;
    }
}

void EffectLongDragonFlame::Update(float /*elapsedTime*/) {
    if (_waitAnim.IsSuspend() && _dispAnim.IsSuspend()) return;
    if (!_waitAnim.IsSuspend()) {
        _waitAnim.Process();
        if (!_waitAnim.IsEndAnimation()) return;
        _waitAnim.Suspend();
        ShowFlamePart(_firstAnim, true);
        if (AnimationInfo* a = AnimatorOf(_firstAnim)) {
            a->Restart();
            a->AnimationFlag = true;
        }
        return;
    }
    _dispAnim.Process();
    const AnimationInfo* first = AnimatorOf(_firstAnim);
    // The slide timer also runs while the first sheet plays, so the second part takes over at the
    // x reached by then. Without an animator on the first part, the second starts at once.
    if (first && !first->IsEndAnimation()) {
        SetFlameX(_firstAnim, _dispAnim.GetNowValue());
    } else {
        // The latch limits Restart to one call; repeated each frame, it would keep sending the
        // loop back to its start.
        if (!_secondStarted) {
            _secondStarted = true;
            ShowFlamePart(_secondAnim, true);
            if (AnimationInfo* a = AnimatorOf(_secondAnim)) {
                a->loopAnime = true;
                a->Restart();
                a->AnimationFlag = true;
            }
        }
        SetFlameX(_secondAnim, _dispAnim.GetNowValue());
    }
    if (_dispAnim.IsEndAnimation()) {
        _dispAnim.Suspend();
        ShowFlamePart(_secondAnim, false);
    }
}

// Records which parts were running, so AnimationStart wakes just those. The wait and slide timers
// are not held here and depend on Update calls alone. A second stop before a start would record
// both parts as idle, so the calls must alternate.
void EffectLongDragonFlame::AnimationStop() {
    AnimationInfo* first = AnimatorOf(_firstAnim);
    AnimationInfo* second = AnimatorOf(_secondAnim);
    _isStartAnimeFirst = first && first->AnimationFlag;
    _isStartAnimeSecond = second && second->AnimationFlag;
    if (_isStartAnimeFirst) first->AnimationFlag = false;
    if (_isStartAnimeSecond) second->AnimationFlag = false;
}

void EffectLongDragonFlame::AnimationStart() {
    if (AnimationInfo* first = AnimatorOf(_firstAnim); first && _isStartAnimeFirst)
        first->AnimationFlag = true;
    if (AnimationInfo* second = AnimatorOf(_secondAnim); second && _isStartAnimeSecond)
        second->AnimationFlag = true;
    _isStartAnimeFirst = _isStartAnimeSecond = false;
}

}  // namespace Qel::Battle
