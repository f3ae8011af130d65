// The level-5 delete animation over the board, a component of the object the battle makes
// once. A holder for now: the effects issue gives it its picture and clip; until then it
// keeps its state and what the battle asked of it.
#pragma once

#include "engine/Component.h"

namespace Qel::Puzzle {

class BlockLevel5DeleteAnim : public eng::Component {
public:
    enum class State { None = 0, Update = 1, End = 2 };

    void Initialize(int monsterId) {
        m_bInitialize = true;
        monsterId_ = monsterId;
        ++initializations_;
    }
    // Ignored before Initialize and while it plays.
    void StartAnimation() {
        if (!m_bInitialize || m_eState != State::None) return;
        m_eState = State::Update;
        ++starts_;
    }

    bool IsInitialized() const { return m_bInitialize; }
    int MonsterId() const { return monsterId_; }
    int Initializations() const { return initializations_; }
    int Starts() const { return starts_; }
    State GetState() const { return m_eState; }

private:
    bool m_bInitialize = false;
    State m_eState = State::None;
    int monsterId_ = -1;
    int initializations_ = 0;
    int starts_ = 0;
};

}  // namespace Qel::Puzzle
