/*
 * Turns a released back key into at most one action. Update hands the release to OnBackKey, which
 * first requires the escape switch, a live InputManager and a screen that is neither fading nor
 * covered, then runs the first registration able to act. Refusals end in ShowSnackBar. One-shot
 * entries are cleared before they run, so a screen they open can register its own.
 */
#include "core/scenes/EscapeButtonManager.h"

#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "engine/Input.h"
#include "engine/Log.h"

namespace Qel {

namespace {
const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}
}  // namespace

// A button that is not a component leaves watched false and cannot be tracked, so its owner must
// reset the slot before destroying it.
void EscapeButtonManager::ButtonSlot::Set(IMenuButton* b) {
    button = b;
    auto* component = dynamic_cast<eng::Component*>(b);
    watched = component != nullptr;
    life = component;
}

IMenuButton* EscapeButtonManager::ButtonSlot::Get() const {
    if (!button) return nullptr;
    if (watched && !life) return nullptr;  // its screen is gone
    return button;
}

// A missing hook or an unknown answer counts as tutorial not ended. The answer is taken only now,
// so a request made during the tutorial must be repeated after it.
void EscapeButtonManager::SetEnableEscape(bool isEnable) {
    const auto& tutorial = CoreHooks::Get().isEndMainTutorial;
    const std::optional<bool> ended = tutorial ? tutorial() : std::nullopt;
    const bool value = ended.value_or(false) && isEnable;
    eng::Log::Info(std::string("##### バックキーの有効設定変更：") + TrueFalse(_isEnableEscape) +
                   " -> " + TrueFalse(value));
    _isEnableEscape = value;
}

void EscapeButtonManager::ResetAll() {
    ResetOnceCallback();
    ResetCallback();
    ResetOnceMenuButton();
    ResetMenuButton();
}

void EscapeButtonManager::ExecutionCallback() {
    if (_clickCallback) {
        Action copy = _clickCallback;  // the callback may replace its own registration
        copy();
    }
}

void EscapeButtonManager::ExecutionOnceCallback() {
    Action once = std::move(_clickOnceCallback);
    // A moved-from std::function has no guaranteed state, so it is nulled explicitly.
    _clickOnceCallback = nullptr;
    if (once) once();
}

bool EscapeButtonManager::CanFire(const ButtonSlot& slot) const {
    IMenuButton* b = slot.Get();
    if (!b || !b->IsEnable()) return false;
    const auto& touch = CoreHooks::Get().isMenuButtonTouchEnabled;
    return !touch || touch();
}

void EscapeButtonManager::ShowSnackBar() {
    if (!_isEnableSnackBar) return;
    const auto& display = CoreHooks::Get().displaySnackBar;
    if (display)
        display(SnackBarId::CanNotBack);
    else
        eng::Log::Warning("EscapeButtonManager: no snack bar to show");
}

void EscapeButtonManager::OnBackKey() {
    InputManager* input = InputManager::Instance();
    if (!_isEnableEscape || !input) return ShowSnackBar();
    if (FadeTask* fade = FadeTask::Instance(); fade && (fade->isFade() || fade->isHide()))
        return ShowSnackBar();
    if (input->IsEnable()) {
        if (_clickOnceCallback) return ExecutionOnceCallback();
        if (_clickCallback) return ExecutionCallback();
        // A disabled one-shot button is not used up; the standing button gets its turn.
        if (CanFire(_entryOnceMenuButton)) {
            // Fetched before the reset, which empties the slot.
            IMenuButton* b = _entryOnceMenuButton.Get();
            ResetOnceMenuButton();
            b->OnSelectCallback();
            return;
        }
        if (CanFire(_entryMenuButton)) {
            _entryMenuButton.Get()->OnSelectCallback();
            return;
        }
    }
    ShowSnackBar();
}

void EscapeButtonManager::Update() {
    // Every platform here reports the back key (Escape in a window) as the engine's back key.
    if (eng::Input::BackKeyReleased()) OnBackKey();
}

}  // namespace Qel
