// The board's state as one JSON line: type, pending type, state, position and flags of the
// 42 blocks column by column from the bottom, the preview queue, the counters and the game
// generator's state words. Two runs that play the same seed and input agree line for line,
// which is what replay tests and the client's --digest compare.
#pragma once

#include <functional>
#include <string>

namespace Qel::Puzzle {

class PuzzleBase;

class BoardDigest {
public:
    // Block flags in the digest.
    enum Flag : int {
        kNext = 1,
        kNutrient = 2,
        kTarget = 4,
        kSlide = 8,
        kTouchLock = 16,
        kSlideLock = 32,
        kChange = 64,
    };

    static std::string Line(const PuzzleBase& board, int frame);

    // Process-wide: called at the end of every board frame step (null: none, the default).
    using Sink = std::function<void(const PuzzleBase&)>;
    static void SetSink(Sink sink);
    static void Notify(const PuzzleBase& board);
};

}  // namespace Qel::Puzzle
