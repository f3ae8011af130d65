// The hero cut-in: a hero's first attack and the boss's defeat show it once per hero and
// data kind. The battle waits for its pictures before stepping at all (IsLoaded); the
// pictures and clips join with the cut-in issue, until then creating them loads at once.
#pragma once

#include "engine/Component.h"

namespace Qel::Puzzle {

class PuzzleHeroCutInEffect : public eng::Component {
public:
    void CreateHeroTexture() { loaded_ = true; }
    bool IsLoaded() const { return loaded_; }
    // isAttack: the first attack's cut-in; false: the defeat's. Whether it shows is the
    // cut-in's own rule; the battle only offers it.
    void DisplayHeroCutIn(bool isAttack) {
        if (!isAttack) ++offered_;
    }
    int DefeatCutInsOffered() const { return offered_; }

    // Tests hold the battle before its first frame.
    void SetLoadedForTests(bool loaded) { loaded_ = loaded; }

private:
    bool loaded_ = false;
    int offered_ = 0;
};

}  // namespace Qel::Puzzle
