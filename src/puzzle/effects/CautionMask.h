// The boss caution: a warning over the screen while the boss walks in (210 frames, 7 s,
// for caution kind 0), skippable by a touch. CautionPanel is the scene's panel it shows;
// its art and blinking join with the battle labels, the length and the skip are here.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Qel::Puzzle {

class PuzzleSerializeFieldManager;

class CautionPanel : public eng::Component {};

class CautionMask {
public:
    static constexpr int kCautionFrames = 210;

    explicit CautionMask(PuzzleSerializeFieldManager* registry);

    void Start(int type);
    void Stop();
    // A touch ends it at once.
    void Skip() { Stop(); }
    void Process();
    bool IsEnd() const { return left_ == 0; }
    bool IsRun() const { return left_ > 0; }

private:
    void Show(bool show);

    eng::Ref<CautionPanel> panel_;
    int left_ = 0;
};

}  // namespace Qel::Puzzle
