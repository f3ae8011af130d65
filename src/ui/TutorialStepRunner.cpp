/*
 * Feeds a scene one step of the running script at a time and holds it until it is replaced, taken
 * or dropped.
 */
#include "ui/TutorialStepRunner.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "ui/TutorialManager.h"

namespace Qel {

bool TutorialStepRunner::Next(const std::string& scene) {
    TutorialProgressManager& steps = TutorialProgressManager::Instance();
    if (!steps.IsExistData()) {
        list_.reset();
        return false;
    }
    TutorialManager* tutorial = TutorialManager::Instance();
    const int main = tutorial ? static_cast<int>(tutorial->GetMainState()) : 0;
    eng::Log::Info(fmt::format("===== {} チュートリアル進行度：{} state = {} =====", scene,
                               steps.Progress(), main + 1));
    list_ = steps.GetProgressDatas();
    // Advances only after the load, which may look the step up by the counter.
    steps.NextProgress();
    return true;
}

std::optional<TutorialStepRunner::Operations> TutorialStepRunner::Take() {
    std::optional<Operations> out = std::move(list_);
    // Moving from an optional leaves it engaged, so without this Current would still return a
    // list.
    list_.reset();
    return out;
}

}  // namespace Qel
