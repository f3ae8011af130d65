// What the hero field asks of the monster list: whether monsters stand and where the first
// one comes from, that they take the hero's blow, and their frame. The scene's monster list
// answers it; tests hand in their own list.
#pragma once

namespace Qel::Battle {

class MonsterField {
public:
    virtual ~MonsterField() = default;

    // Any monster on the field.
    virtual bool IsMonster() const = 0;
    // No monster may be struck (all are flying in, returning or dying).
    virtual bool IsAllDisable() const = 0;
    // The side of the first standing monster: 1 left, 2 right, anything else in front; -1
    // without one.
    virtual int FirstMonsterDirection() const = 0;
    // Every monster on the field takes a blow; bCritical kills at once.
    virtual void BeginDead(bool bCritical, bool containMove) = 0;
    virtual void Process() {}
    virtual void Draw() {}
    virtual void AllAnimationStart() {}
    virtual void AllAnimationStop() {}
    // The attack damage of every monster now on the field, which a fever's end deals at once.
    virtual int GetFeverTotalDamage() const { return 0; }
};

}  // namespace Qel::Battle
