#include "puzzle/effects/CautionMask.h"

#include "puzzle/scene/PuzzleSerializeFieldManager.h"

namespace Qel::Puzzle {

CautionMask::CautionMask(PuzzleSerializeFieldManager* registry) {
    if (registry) panel_ = registry->GetCautionPanel();
    Show(false);
}

void CautionMask::Start(int /*type*/) {
    left_ = kCautionFrames;
    Show(true);
}

void CautionMask::Stop() {
    left_ = 0;
    Show(false);
}

void CautionMask::Process() {
    if (left_ == 0) return;
    if (--left_ == 0) Show(false);
}

void CautionMask::Show(bool show) {
    if (panel_) panel_->gameObject()->SetActive(show);
}

}  // namespace Qel::Puzzle
