/*
 * Tests two saved keys for presence and deletes the first when the second is absent.
 */
#include "puzzle/PuzzleUnsentResult.h"

#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"

namespace Qel::Puzzle {

bool PuzzleUnsentResult::HasMarker() {
    return LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd());
}

bool PuzzleUnsentResult::HasBody() {
    return LocalStorage::HasKeyPlayerPrefs(LocalStorageKeys::GetPuzzleGameEndBody());
}

bool PuzzleUnsentResult::ClearBareMarker() {
    if (!HasMarker()) return false;
    if (!HasBody()) LocalStorage::DeletePlayerPrefs(LocalStorageKeys::GetPuzzleGameEnd());
    // Still true after the deletion: the answer tells what was found on entry.
    return true;
}

}  // namespace Qel::Puzzle
