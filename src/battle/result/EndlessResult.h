// The result screen after the boss or a loss: score pages, rank, experience, captures and
// the report to the server. The battle fills it, fades it in and waits for its last phase
// (ResultPhaseWait). Its pages and the report join with the result issues; as it stands it
// reaches its last phase on the frame after its fade-in and reports its end when touched.
#pragma once

namespace Qel {
class PuzzleMessage;
}
namespace Qel::Puzzle {
class PuzzleBase;
class PuzzleSerializeFieldManager;
}  // namespace Qel::Puzzle

namespace Qel::Battle {

class EndlessResult {
public:
    enum ResultPhase { ResultPhaseNone = 0, ResultPhaseFadeIn = 1, ResultPhaseWait = 43 };

    EndlessResult(Puzzle::PuzzleBase* board, PuzzleMessage* adviceWindow,
                  Puzzle::PuzzleSerializeFieldManager* registry)
        : board_(board), adviceWindow_(adviceWindow), registry_(registry) {}

    void SetDepth(float depth) { depth_ = depth; }
    void InitStageText() { ++stageTextRefreshes_; }
    void BeginFadeIn() {
        if (phase_ == ResultPhaseNone) phase_ = ResultPhaseFadeIn;
    }
    void Process(float /*elapsed*/) {
        if (phase_ == ResultPhaseFadeIn) phase_ = ResultPhaseWait;
    }
    void Draw() {}

    ResultPhase GetPhase() const { return phase_; }
    // A dialog button of the result was chosen.
    bool IsDialogSelected() const { return false; }
    bool m_bEnd = false;

private:
    Puzzle::PuzzleBase* board_;
    PuzzleMessage* adviceWindow_;
    Puzzle::PuzzleSerializeFieldManager* registry_;
    float depth_ = 0;
    int stageTextRefreshes_ = 0;
    ResultPhase phase_ = ResultPhaseNone;
};

}  // namespace Qel::Battle
