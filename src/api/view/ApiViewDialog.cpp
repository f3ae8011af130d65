/*
 * Runs the error dialog as a small state machine. Display fills text and buttons, takes the input
 * holds and starts a fade-in; Update moves the alpha one step per call; Hide starts the fade-out
 * that ends with the object hidden. A press goes through OnPressType to a handler that does
 * nothing until the fade-in is over. Initialize has to come before the first Display, because its
 * first run ends by hiding the object.
 */
#include "api/view/ApiViewDialog.h"

#include <algorithm>

#include "api/ApiController.h"
#include "api/ApiHooks.h"
#include "core/savedata/GameUrlInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace Qel::API::View {

using BT = ApiViewDialog::ButtonType;

std::string ApiViewDialog::Caption(ButtonType type) {
    switch (type) {
        case BT::Title:
            return "タイトルへ";
        case BT::Retry:
            return "リトライ";
        case BT::Close:
            return "閉じる";
        case BT::Store:
            return "ストア";
        case BT::Support:
            return GameUrlInfo::GetTitle(GameUrlKind::Support);
        case BT::HomePage:
            return GameUrlInfo::GetTitle(GameUrlKind::HomePage);
        case BT::AppEnd:
            return "アプリ終了";
        default:
            return "";
    }
}

// Each of these may stay unset: the code below tests a reference before using it, and the state
// advances without it.
void ApiViewDialog::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("group", &ApiViewDialog::_group);
    t.Ref("dialogText", &ApiViewDialog::_dialogText);
    t.Ref("dialogButtonLeft", &ApiViewDialog::_dialogButtonLeft);
    t.Ref("dialogButtonRight", &ApiViewDialog::_dialogButtonRight);
    t.Ref("body", &ApiViewDialog::_body);
}

void ApiViewDialog::SetObjectShown(bool shown) {
    _isShown = shown;
    if (_body) _body->SetActive(shown);
}

// Takes effect once per dialog; later calls return at once and so cannot hide one that is already
// open.
void ApiViewDialog::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _isDisplay = false;
    _isHide = false;
    _isDialogFade = false;
    _dialogAlpha = 0.f;
    if (_group) _group->SetAlpha(0.f);
    _displayButtonLeftType = BT::Close;
    _displayButtonRightType = BT::None;
    SetButton();
    SetObjectShown(false);
}

void ApiViewDialog::Display(const std::string& errorCode, const std::string& message,
                            const std::string& buttonTypeText) {
    // Also works while a dialog is open or fading out: the new text replaces the old and the fade
    // restarts from 0, with the buttons dead until it ends.
    _isDisplay = true;
    _isHide = false;
    _isDialogFade = true;
    _dialogAlpha = 0.f;
    if (_group) _group->SetAlpha(0.f);
    _text = (message.empty() ? std::string(kDefaultMessage) : message) + "\n[" + errorCode + "]";
    if (_dialogText) _dialogText->SetText(_text);
    ParseButtonText(buttonTypeText);
    SetButton();
    SetObjectShown(true);
    // A hold still in hand is kept. Touch stays held through the fade-out, so a dialog reopened in
    // that time takes only the other two again.
    if (!_touchHold.Held())
        _touchHold = eng::InputGate::Take(eng::InputGate::kErrorDialog, eng::InputGate::kPolling);
    if (!_menuHold.Held())
        _menuHold =
            eng::InputGate::Take(eng::InputGate::kErrorDialog, eng::InputGate::kMenuButtons);
    if (!_modal.Held()) _modal = eng::ui::UICamera::TakeModal(_body ? *_body : *gameObject());
}

// An item's place among the non-empty ones is its button type, and the first two set flags win. In
// "|0||1|1|" the 0 is place 1 and the two 1s are places 2 and 3: Retry left, Close right. An empty
// text sets neither, and SetButton then puts Title on the left.
void ApiViewDialog::ParseButtonText(std::string_view text) {
    _displayButtonLeftType = BT::None;
    _displayButtonRightType = BT::None;
    int position = 0;
    bool left = true;
    size_t start = 0;
    while (start <= text.size()) {
        size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) bar = text.size();
        std::string_view item = text.substr(start, bar - start);
        start = bar + 1;
        if (item.empty()) continue;
        ++position;
        int value = 0;
        bool digits = true;
        size_t i = (item[0] == '-' || item[0] == '+') ? 1 : 0;
        if (i == item.size()) digits = false;
        // The value stops growing once it reaches 100000, so it ends at 999999 at most and a long
        // run of digits cannot overflow.
        for (; i < item.size() && digits; ++i) {
            if (item[i] < '0' || item[i] > '9')
                digits = false;
            else if (value < 100000)
                value = value * 10 + (item[i] - '0');
        }
        // A flag that is no number reads as 0 (the lenient rule of every table text).
        if (!digits || value == 0) continue;
        // A flag past the last type names no button; as None it leaves Title in place, so the
        // dialog never shows without a way out while touch is off.
        const BT type = position >= 1 && position <= 7 ? static_cast<BT>(position) : BT::None;
        if (left) {
            _displayButtonLeftType = type;
            left = false;
        } else {
            _displayButtonRightType = type;
            break;
        }
    }
}

// Repairs the pair before it reaches the widgets. Flags 1 and 4 without a store address become
// Title and Title, and the equality test then drops the right one, so that test must follow the
// Store checks.
void ApiViewDialog::SetButton() {
    if (_displayButtonLeftType == BT::Store && _storeUrl.empty())
        _displayButtonLeftType = BT::Title;
    if (_displayButtonRightType == BT::Store && _storeUrl.empty())
        _displayButtonRightType = BT::Title;
    if (_displayButtonLeftType == _displayButtonRightType) _displayButtonRightType = BT::None;
    if (_displayButtonLeftType == BT::None) _displayButtonLeftType = BT::Title;
    ApplyButton(_dialogButtonLeft, _displayButtonLeftType);
    ApplyButton(_dialogButtonRight, _displayButtonRightType);
}

void ApiViewDialog::ApplyButton(eng::Ref<eng::ui::Button>& button, ButtonType type) {
    if (!button) return;
    const int v = static_cast<int>(type);
    const bool shown = v >= 1 && v <= 7;
    button->onClick.Clear();
    if (shown) {
        // The handler outlives this call, so it holds a Ref and tests it instead of using a bare
        // this.
        eng::Ref<ApiViewDialog> self(this);
        button->onClick.Set([self, type] {
            if (self) self->OnPressType(type);
        });
        if (auto* caption = button->gameObject()->GetComponentInChildren<eng::ui::Label>(true)) {
            caption->SetText(Caption(type));
        }
    }
    if (button->gameObject()->ActiveSelf() != shown) button->gameObject()->SetActive(shown);
}

void ApiViewDialog::OnPressType(ButtonType type) {
    switch (type) {
        case BT::Title:
            return OnButtonTitle();
        case BT::Retry:
            return OnButtonRetry();
        case BT::Close:
            return OnButtonClose();
        case BT::Store:
            return OnButtonStore();
        case BT::Support:
            return OnButtonSupport();
        case BT::HomePage:
            return OnButtonHomePage();
        case BT::AppEnd:
            return OnButtonAppEnd();
        default:
            return;
    }
}

// Any side but 0 counts as right. The handlers' own check still applies, so a press during a fade
// does nothing.
void ApiViewDialog::Press(int side) {
    OnPressType(side == 0 ? _displayButtonLeftType : _displayButtonRightType);
}

// Touch stays held until Update has finished the fade-out. Clearing _isDisplay kills the buttons
// at once, so a second press cannot act again.
void ApiViewDialog::Hide() {
    _isDisplay = false;
    _isHide = true;
    _isDialogFade = true;
    _menuHold.Release();
    _modal.Release();
}

void ApiViewDialog::ClearCallback() {
    _retryCallback = nullptr;
    _titleCallback = nullptr;
    _closeCallback = nullptr;
}

namespace {
// Runs an installed callback once and then drops all three (the callback may reinstall).
void RunAndClear(ApiViewDialog& d, ApiViewDialog::Callback cb) {
    // cb is this function's own object, so clearing the members cannot destroy it before it runs.
    d.ClearCallback();
    cb();
}
}  // namespace

void ApiViewDialog::OnButtonTitle() {
    if (!IsEnableButton()) return;
    // Hiding comes before the callback, which may open a new dialog that a later Hide would close.
    Hide();
    _retryRequest = nullptr;
    if (_titleCallback) return RunAndClear(*this, std::move(_titleCallback));
    auto& hooks = ApiHooks::Get();
    if (hooks.assetBundle.clearCaching) hooks.assetBundle.clearCaching();
    if (hooks.loadScene) hooks.loadScene("Title");
}

void ApiViewDialog::OnButtonRetry() {
    if (!IsEnableButton()) return;
    Hide();
    if (_retryCallback) return RunAndClear(*this, std::move(_retryCallback));
    if (auto action = std::move(_retryRequest)) {
        // Emptied before the call, because a moved-from function has unspecified content and the
        // action may set a new one.
        _retryRequest = nullptr;
        action();
    } else {
        Controller::ApiController::RetrySendApi(0);
    }
}

void ApiViewDialog::OnButtonClose() {
    if (!IsEnableButton()) return;
    Hide();
    _retryRequest = nullptr;
    if (_closeCallback) return RunAndClear(*this, std::move(_closeCallback));
    if (auto& h = ApiHooks::Get().loadNowScene) h();
}

void ApiViewDialog::OnButtonStore() {
    if (!IsEnableButton()) return;
    Hide();
    if (auto& h = ApiHooks::Get().openUrl) h(_storeUrl);
}

// Does not hide the dialog, and neither does the home page handler, so its buttons stay usable
// after the page opens.
void ApiViewDialog::OnButtonSupport() {
    if (!IsEnableButton()) return;
    if (auto& h = ApiHooks::Get().openUrl) h(GameUrlInfo::GetUrl(GameUrlKind::Support));
}

void ApiViewDialog::OnButtonHomePage() {
    if (!IsEnableButton()) return;
    if (auto& h = ApiHooks::Get().openUrl) h(GameUrlInfo::GetUrl(GameUrlKind::HomePage));
}

void ApiViewDialog::OnButtonAppEnd() {
    if (!IsEnableButton()) return;
    Hide();
    if (auto& h = ApiHooks::Get().quitApplication) h();
}

void ApiViewDialog::Update() {
    if (!_isDialogFade || !(_isDisplay || _isHide)) return;
    // From 1 the fade-out gives 0.7, 0.4, 0.1 and then 0. The snaps below also make the exact
    // comparisons with 0 and 1 reliable.
    _dialogAlpha += _isDisplay ? 0.2f : -0.3f;
    // Float steps of 0.2 miss 1.0 by a rounding error; snap so the fade ends in 5 frames.
    if (_dialogAlpha > 0.999f) _dialogAlpha = 1.f;
    if (_dialogAlpha < 0.001f) _dialogAlpha = 0.f;
    if (_group) _group->SetAlpha(_dialogAlpha);
    if (_dialogAlpha == 0.f || _dialogAlpha == 1.f) {
        _isDialogFade = false;
        if (_isHide) {
            _isHide = false;
            SetObjectShown(false);
            _touchHold.Release();
        }
    }
}

}  // namespace Qel::API::View
