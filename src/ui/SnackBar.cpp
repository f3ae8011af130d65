/*
 * Runs the snack bar from a master record to the moving bar. DisplaySnackBar finds the controller,
 * which looks up the record, fills the bar with SetData and starts it with Display. From then on
 * Update drives everything by counting frames: slide up, wait, slide down, deactivate. Two flags,
 * _isMoveEnd and _isMoveEndHide, tell these phases apart.
 */
#include "ui/SnackBar.h"

#include <fmt/format.h>

#include "core/DebugLog.h"
#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvSnackBar.h"

namespace Qel::UI::SnackBar {

namespace {
std::string Text(eng::Vec3 v) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", v.x, v.y, v.z);
}
}  // namespace

void SnackBar::ReadLayout(const eng::Properties& props) {
    props.Read("snackBarText", _snackBarText);
    props.Read("snackBarButton", _snackBarButton);
    props.Read("snackBarButtonText", _snackBarButtonText);
}

void SnackBar::RemapReferences(const eng::CloneMap& map) {
    map.Remap(_snackBarText);
    map.Remap(_snackBarButton);
    map.Remap(_snackBarButtonText);
}

void SnackBar::SetData(const std::string& text, const std::string& buttonText,
                       Callback buttonCallback) {
    if (auto* label = _snackBarText.Get()) label->SetText(text);
    if (auto* label = _snackBarButtonText.Get()) label->SetText(buttonText);
    const bool hasAction = static_cast<bool>(buttonCallback);
    if (auto* button = _snackBarButton.Get()) {
        // Cleared even when no new action is given, so an earlier notice's action cannot fire from
        // this one.
        button->onClick.Clear();
        if (hasAction) button->onClick.Add(std::move(buttonCallback));
    }
    // Without an action this deactivates the object, so SetData must come before Display, which
    // activates it again.
    Owner().SetActive(hasAction);
}

void SnackBar::Place() {
    Owner().SetLocalPosition(_pos);
}

void SnackBar::Display() {
    _pos = _defaultPos;
    Place();
    _moveFrameCount = 0;
    _moveFrame = static_cast<float>(_displayMoveFrame);
    // With the values in the header this is (48 - -48) / 8 = 12 units up per frame.
    _moveY = (_fixPosY - _defaultPos.y) / _moveFrame;
    _isMoveEnd = false;
    _isMoveEndHide = false;
    _displayFrameCount = 0;
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
}

void SnackBar::Hide() {
    // A hide asked for during a slide is dropped, not queued.
    if (!_isMoveEnd) return;
    _moveFrameCount = 0;
    _moveFrame = static_cast<float>(_hideMoveFrame);
    // Here (-48 - 48) / 5 = -19.2 units per frame, down to the hidden position.
    _moveY = (_defaultPos.y - _fixPosY) / _moveFrame;
    _isMoveEnd = false;
    _isMoveEndHide = true;
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
}

// Counted from Display with no swipe: updates 1 to 8 slide up, and the 8th also counts as the
// first shown frame. The 40th shown frame is update 47, which calls Hide; updates 48 to 52 slide
// down and the last one deactivates the object.
void SnackBar::Update() {
    if (!_isMoveEnd) {
        _pos.y += _moveY;
        ++_moveFrameCount;
        if (static_cast<float>(_moveFrameCount) >= _moveFrame) {
            _isMoveEnd = true;
            // Land exactly: a fifth of 96 does not add up to 96 in floats.
            _pos.y = _isMoveEndHide ? _defaultPos.y : _fixPosY;
        }
        Place();
        if (_isMoveEnd && _isMoveEndHide) {
            Owner().SetActive(false);
            return;
        }
    }
    // The wait and the swipe count only while the bar rests at the top. A new bar starts with both
    // flags true and so does nothing until Display.
    if (!_isMoveEnd || _isMoveEndHide || _displayFrameCount >= _displayFrame) return;

    if (++_displayFrameCount >= _displayFrame) {
        Hide();
        return;
    }
    InputManager* input = InputManager::Instance();
    if (!input || !input->IsTouch()) return;
    // Only a touch that began on the bar's strip at the bottom edge swipes it.
    if (input->GetTouchOldPos().y >= kSwipeZoneHeight) return;
    DebugLog::Log("##### touchPos = " + Text(input->GetTouchPos()));
    const eng::Vec3 drag = input->GetDragPos();
    // Downward drag is negative: -3 sends the bar away, as does exactly -2, while -1 leaves it.
    if (drag.y <= kSwipeDistance) {
        DebugLog::Log("##### dragPos = " + Text(drag));
        Hide();
    }
}

void SnackBarController::Awake() {
    // The base class goes first because IsDuplicate is asked right after; a duplicate leaves the
    // hooks alone.
    SingletonComponent<SnackBarController>::Awake();
    if (IsDuplicate()) return;
    auto& hooks = CoreHooks::Get();
    if (!hooks.displaySnackBar) hooks.displaySnackBar = DisplaySnackBar;
}

void SnackBarController::ReadLayout(const eng::Properties& props) {
    props.Read("snackBar", _snackBar);
}

void SnackBarController::RemapReferences(const eng::CloneMap& map) {
    map.Remap(_snackBar);
}

void SnackBarController::Display(SnackBarId snackBarId) {
    using Qel::Data::Master::Csv::MasterCsvManager;
    auto table = MasterCsvManager::Instance().MasterCsvSnackBar();
    // A missing table and a missing record take the same way out: a warning, and the bar stays as
    // it was.
    const auto* record = table ? table->Find(static_cast<int>(snackBarId)) : nullptr;
    if (!record) {
        eng::Log::Warning(
            fmt::format("SnackBar: no master record for id {}", static_cast<int>(snackBarId)));
        return;
    }
    SnackBar* bar = _snackBar.Get();
    if (!bar) {
        eng::Log::Warning("SnackBarController: no bar to show");
        return;
    }
    bar->SetData(record->snackBarText, record->buttonText, nullptr);
    bar->Display();
}

void DisplaySnackBar(SnackBarId snackBarId) {
    if (SnackBarController* controller = SnackBarController::Instance())
        controller->Display(snackBarId);
    else
        DebugLog::LogError("SnackBarController Instance Error");
}

}  // namespace Qel::UI::SnackBar
