// The hero time meter beside the corridor: a dot that runs from the hero to the demon lord
// as the hero's clock runs. The battle initialises it per hero and steps it with the clock;
// its art and its warning join with the corridor and meter issue.
#pragma once

#include "engine/Component.h"

namespace Qel::Battle {

class EndlessMain;

class DungeonMeter : public eng::Component {
public:
    void Initialize(EndlessMain* main) { main_ = main; }
    void InitHero(int heroId) {
        heroId_ = heroId;
        time_ = 0;
    }
    void Process(float /*elapsed*/, float time) { time_ = time; }
    // The meter still shows the defeated hero (its hand-over runs).
    bool isEnableHero() const { return showingDefeated_; }

    int HeroId() const { return heroId_; }
    float Time() const { return time_; }
    // The defeated hero's death has played: the meter lets him go.
    void ReleaseDefeatedHero() { showingDefeated_ = false; }
    void SetShowingDefeatedForTests(bool showing) { showingDefeated_ = showing; }

private:
    EndlessMain* main_ = nullptr;
    int heroId_ = 0;
    float time_ = 0;
    bool showingDefeated_ = false;
};

}  // namespace Qel::Battle
