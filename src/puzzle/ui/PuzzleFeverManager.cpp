/*
 * Passes the battle's fever calls on to the controller, which is looked up anew for each call.
 * Without a controller, commands do nothing and questions answer false. Initialize has to come
 * before the gauge is fed, since it hands the controller its callbacks and resets the fever's
 * state.
 */
#include "puzzle/ui/PuzzleFeverManager.h"

#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "puzzle/ui/PuzzleFeverController.h"

namespace Qel::Puzzle {

void PuzzleFeverManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("_feverController", &PuzzleFeverManager::_feverController);
}

// The reference set in the scene wins; otherwise the controller is sought on this object, and the
// result may be null.
PuzzleFeverController* PuzzleFeverManager::Controller() const {
    if (_feverController) return _feverController.Get();
    return GetComponent<PuzzleFeverController>();
}

void PuzzleFeverManager::Initialize(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    // The controller gets copies of the callbacks, because HoldGame still calls the one kept here.
    if (PuzzleFeverController* c = Controller())
        c->Initialize(callbacks_.feverStart, callbacks_.feverEndBegin, callbacks_.feverEnd,
                      callbacks_.gamePause);
}

// False as soon as the end animation begins, although the fever's end callback has yet to run.
bool PuzzleFeverManager::IsFever() const {
    const PuzzleFeverController* c = Controller();
    return c && c->IsFever();
}

void PuzzleFeverManager::AddGaugeValue(int comboCount) {
    if (PuzzleFeverController* c = Controller()) c->AddGaugeValue(comboCount);
}

int PuzzleFeverManager::GetAddGaugeValue(int comboCount) {
    return PuzzleFeverController::GetAddGaugeValue(comboCount);
}

void PuzzleFeverManager::SetGaugeMax() {
    if (PuzzleFeverController* c = Controller()) c->SetGaugeMax();
}

void PuzzleFeverManager::SetFeverTimeStop(bool isStop) {
    if (PuzzleFeverController* c = Controller()) c->SetFeverTimeStop(isStop);
}

bool PuzzleFeverManager::IsFeverTimeStop() const {
    const PuzzleFeverController* c = Controller();
    return c && c->IsFeverTimeStop();
}

void PuzzleFeverManager::SetFeverLock(bool isLock) {
    if (PuzzleFeverController* c = Controller()) c->SetFeverLock(isLock);
}

void PuzzleFeverManager::SetTotalDamage(int damage) {
    if (PuzzleFeverController* c = Controller()) c->SetTotalDamage(damage);
}

void PuzzleFeverManager::ResetFeverCount() {
    if (PuzzleFeverController* c = Controller()) c->ResetFeverCount();
}

void PuzzleFeverManager::SetDisplayGaugeGuide(bool isDisplay) {
    if (PuzzleFeverController* c = Controller()) c->SetDisplayGaugeGuide(isDisplay);
}

// Does nothing when no fever has started, so a repeated call does not raise the fever count twice.
void PuzzleFeverManager::EndFever() {
    if (PuzzleFeverController* c = Controller()) c->EndFeverNow();
}

}  // namespace Qel::Puzzle
