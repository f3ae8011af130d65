// The step of a scripted lesson that a scene is playing: the operations of the current step,
// taken from the process-wide step table one step at a time. The home and the stage
// selection load their steps through it, so both log, advance and end a script alike.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/TutorialProgressManager.h"

namespace Qel {

class TutorialStepRunner {
public:
    using Operations = std::vector<TutorialProgressData>;

    // Loads the current step's operations (none when the table has no row for it) and moves
    // the counter on to the following step. False once the script has ended: the last list
    // is dropped then, so its one-shot operations do not run again every frame.
    bool Next(const std::string& scene);
    // The loaded operations, or null.
    const Operations* Current() const { return list_ ? &*list_ : nullptr; }
    // Hands the loaded operations over and leaves none loaded.
    std::optional<Operations> Take();
    void Drop() { list_.reset(); }

private:
    std::optional<Operations> list_;
};

}  // namespace Qel
