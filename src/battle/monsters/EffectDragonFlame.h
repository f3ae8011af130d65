// The two fires of the dragon families, riding on a slot's effect objects. The dragon's fire
// shows its seven pieces in a fixed order and, when done, lets the dragon's attack pose end;
// the long dragon's waits, opens with its first sheet and slides its second towards the hero.
// Both run on battle frames and work without objects (the order and timing stay).
#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/anim/AnimationProc.h"

namespace eng {
class GameObject;
}

namespace Qel::Battle {

class DungeonMonster;

class EffectDragonFlame {
public:
    static constexpr int kPieces = 7;

    // objects: the slot's effect objects, one per flame sheet in the family's order.
    EffectDragonFlame(const std::vector<eng::Ref<eng::GameObject>>& objects,
                      DungeonMonster* parent, bool direct);
    void Begin(DungeonMonster* parent);
    void Update(float elapsedTime);
    // Finished or never started.
    bool IsSuspend() const { return _dispAnim.IsSuspend(); }

    // The step last shown (0 to 6), -1 before the first.
    int AnimFrame() const { return _animFrame; }
    float StartX() const { return _startX; }
    float SlideValue() const { return _slideValue; }
    bool Direct() const { return _direct; }

private:
    std::vector<eng::Ref<eng::GameObject>> _flameAnimObjects_a, _flameAnimObjects_b,
        _flameAnimObjects_c;
    AnimationProc _dispAnim{kPieces, false, false, 0};
    DungeonMonster* _parent;
    int _animFrame = -1;
    float _startX = 0.f;
    float _slideValue = 0.f;
    bool _direct;
};

class EffectLongDragonFlame {
public:
    static constexpr int kWaitFrames = 36;
    static constexpr int kSlideFrames = 5;

    EffectLongDragonFlame(const std::vector<eng::Ref<eng::GameObject>>& objects,
                          DungeonMonster* parent, bool direct);
    void Begin(eng::Vec2 srcPos, eng::Vec2 dstPos);
    void Update(float elapsedTime);
    bool IsSuspend() const { return _dispAnim.IsSuspend(); }
    bool IsWaiting() const { return !_waitAnim.IsSuspend(); }
    void AnimationStart();
    void AnimationStop();

    float StartX() const { return _startX; }
    bool Direct() const { return _direct; }
    // Where the slide ends (its last key).
    float SlideTarget() const { return _slideTarget; }
    float SlideValue() const { return _dispAnim.GetNowValue(); }

private:
    eng::Ref<eng::GameObject> _firstAnim, _secondAnim;
    AnimationProc _waitAnim{2, true, false, 0};
    AnimationProc _dispAnim{2, true, false, 0};
    float _startX = 0.f;
    float _slideTarget = 0.f;
    bool _direct;
    bool _secondStarted = false;
    bool _isStartAnimeFirst = false;
    bool _isStartAnimeSecond = false;
    DungeonMonster* _parent;
};

}  // namespace Qel::Battle
