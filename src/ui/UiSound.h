// How the shared dialogs and bars play their menu sounds: through the sound manager when it
// exists, or through a player that a test (or a screen that mutes them) installs instead.
#pragma once

#include <functional>

#include "core/sound/SePuzzle.h"
#include "core/sound/SoundManager.h"

namespace Qel {

using SePlayer = std::function<void(SE_PUZZLE)>;

inline void PlayUiSe(const SePlayer& player, SE_PUZZLE se) {
    if (player) {
        player(se);
    } else if (SoundManager* sound = SoundManager::Instance()) {
        sound->PlaySE(se);
    }
}

}  // namespace Qel
