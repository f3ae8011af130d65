/*
 * Writes a board's state into one line of text and passes boards to a single replaceable callback.
 * Line only reads the board and the generator, going through columns and blocks in their stored
 * order so that equal states give equal text. Notify and the process reset work on the sink that
 * SetSink stores.
 */
#include "puzzle/board/BoardDigest.h"

#include <fmt/format.h>

#include <iterator>

#include "core/libdef.h"
#include "engine/ProcessState.h"
#include "puzzle/board/PuzzleBase.h"

namespace Qel::Puzzle {

namespace {
BoardDigest::Sink& CurrentSink() {
    // Built on first use, so callers during static start-up find it ready.
    static BoardDigest::Sink sink;
    return sink;
}
// Part of eng::ResetProcessState: the digest sink.
[[maybe_unused]] const bool kBoardDigestReset =
    eng::AddProcessReset("BoardDigest", [] { CurrentSink() = nullptr; });

int FlagsOf(const PuzzleBlock& b) {
    // Bits add up: a next block that is also sliding gives 1 + 8 = 9.
    int flags = 0;
    if (b.getIsNext()) flags |= BoardDigest::kNext;
    if (b.getIsNutrient()) flags |= BoardDigest::kNutrient;
    if (b.IsTarget) flags |= BoardDigest::kTarget;
    if (b.bSlide) flags |= BoardDigest::kSlide;
    if (b.IsTouchLock()) flags |= BoardDigest::kTouchLock;
    if (b.IsSlideLock()) flags |= BoardDigest::kSlideLock;
    if (b.IsChange) flags |= BoardDigest::kChange;
    return flags;
}
}  // namespace

std::string BoardDigest::Line(const PuzzleBase& board, int frame) {
    fmt::memory_buffer out;
    auto it = std::back_inserter(out);
    // Doubled braces are how fmt writes a literal one.
    fmt::format_to(it, "{{\"frame\":{},\"blocks\":[", frame);
    bool first = true;
    for (const auto& column : board.GetBlockColumnList()) {
        for (const PuzzleBlock* b : column->Blocks()) {
            fmt::format_to(it, "{}[{},{},{},{},{},{}]", first ? "" : ",",
                           static_cast<int>(b->getType()), static_cast<int>(b->getNextType()),
                           static_cast<int>(b->getStat()), b->getX(), b->getY(), FlagsOf(*b));
            first = false;
        }
    }
    out.append(std::string_view("],\"preview\":["));
    first = true;
    for (BlockType t : board.GetPreview()) {
        fmt::format_to(it, "{}{}", first ? "" : ",", static_cast<int>(t));
        first = false;
    }
    // Read through a const reference; no number is drawn, so taking a digest leaves the game's
    // sequence alone.
    const CRandom& r = libdef::g_random;
    fmt::format_to(it,
                   "],\"touch\":{},\"combo\":{},\"comboMax\":{},\"moving\":{},\"shaking\":{},"
                   "\"enable\":{},\"random\":[{},{},{},{}]}}",
                   board.GetTouchCount(), board.GetComboCount(), board.GetComboMaxCount(),
                   board.MovingCount(), board.ShakingCount(), board.getEnable() ? 1 : 0, r.X(),
                   r.Y(), r.Z(), r.W());
    return fmt::to_string(out);
}

void BoardDigest::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

void BoardDigest::Notify(const PuzzleBase& board) {
    // Calling an empty std::function would throw.
    if (CurrentSink()) CurrentSink()(board);
}

}  // namespace Qel::Puzzle
