#include "puzzle/PuzzleUnsentResult.h"

#include "core/LocalStorage.h"
#include "core/LocalStorageKeys.h"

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
    return true;
}

}  // namespace Qel::Puzzle
