// The result of an earlier battle that may not have reached the server: the marker the
// result report sets before it sends, and beside it the request body it stores. Entering a
// battle with the marker goes back to the world map instead; a bare marker (no body) is
// then done with, while a stored body keeps both for the report to send again.
#pragma once

namespace Qel::Puzzle {

struct PuzzleUnsentResult {
    static bool HasMarker();
    static bool HasBody();
    // Deletes the marker unless a body is stored with it; true when a marker was there.
    static bool ClearBareMarker();
};

}  // namespace Qel::Puzzle
