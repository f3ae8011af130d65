// The API error dialog itself: a message with the result code and up to two buttons whose
// types come from a row of flags, faded in and out once per frame, its buttons dead while a
// fade runs. The logic works without widgets (tests read its state); with its widgets set
// (a group panel, a text label, two buttons with a caption label each) it also draws.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/InputGate.h"
#include "engine/ui/UICamera.h"
#include "engine/Ref.h"

namespace eng {
class GameObject;
namespace ui {
class Panel;
class Label;
class Button;
}  // namespace ui
}  // namespace eng

namespace Qel::API::View {

class ApiViewDialog : public eng::Component {
public:
    enum class ButtonType : int {
        None = 0,
        Title = 1,
        Retry = 2,
        Close = 3,
        Store = 4,
        Support = 5,
        HomePage = 6,
        AppEnd = 7,
    };
    using Callback = std::function<void()>;

    static std::string Caption(ButtonType type);
    // The message shown when the table has none for the code.
    static constexpr const char* kDefaultMessage =
        "サーバーとの通信に失敗しました。\n通信環境を確認してください。";

    void Initialize();
    void Display(const std::string& errorCode, const std::string& message,
                 const std::string& buttonTypeText);
    void ParseButtonText(std::string_view buttonTypeText);
    void SetButton();
    void Hide();
    bool IsEnableButton() const { return _isDisplay && !_isHide && !_isDialogFade; }
    // Shown (or fading in) with a Retry button.
    bool OffersRetry() const {
        return _isDisplay && (_displayButtonLeftType == ButtonType::Retry ||
                              _displayButtonRightType == ButtonType::Retry);
    }

    void EntryRetryCallback(Callback cb) { _retryCallback = std::move(cb); }
    void EntryTitleCallback(Callback cb) { _titleCallback = std::move(cb); }
    void EntryCloseCallback(Callback cb) { _closeCallback = std::move(cb); }
    void ClearCallback();
    void SetStoreUrl(std::string storeUrl) { _storeUrl = std::move(storeUrl); }
    const std::string& StoreUrl() const { return _storeUrl; }
    // What Retry resends when no retry callback is installed; nothing: the newest entry.
    void SetRetryAction(Callback action) { _retryRequest = std::move(action); }

    // Presses, as the buttons deliver them.
    void OnButtonTitle();
    void OnButtonRetry();
    void OnButtonClose();
    void OnButtonStore();
    void OnButtonSupport();
    void OnButtonHomePage();
    void OnButtonAppEnd();
    // Presses the left (0) or right (1) button as a person would.
    void Press(int side);

    // Read by tests and the drawing side.
    bool IsShown() const { return _isShown; }
    bool IsDisplay() const { return _isDisplay; }
    bool IsFading() const { return _isDialogFade; }
    float Alpha() const { return _dialogAlpha; }
    const std::string& Text() const { return _text; }
    ButtonType LeftType() const { return _displayButtonLeftType; }
    ButtonType RightType() const { return _displayButtonRightType; }

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void ApplyButton(eng::Ref<eng::ui::Button>& button, ButtonType type);
    void OnPressType(ButtonType type);
    void SetObjectShown(bool shown);

    eng::Ref<eng::ui::Panel> _group;
    eng::Ref<eng::ui::Label> _dialogText;
    eng::Ref<eng::ui::Button> _dialogButtonLeft;
    eng::Ref<eng::ui::Button> _dialogButtonRight;
    eng::Ref<eng::GameObject> _body;  // shown and hidden with the dialog; none: nothing drawn

    bool _isInitialized = false;
    bool _isDisplay = false;
    bool _isHide = false;
    // While shown: the menu buttons' channel until Hide, touch polling until faded out.
    // The dialog's own holds, so neither its closing twice nor another reason ending
    // reopens what the other still keeps shut.
    eng::InputGate::Hold _menuHold;
    eng::InputGate::Hold _touchHold;
    // Until Hide, touches reach the dialog alone, whatever the screen under it holds.
    eng::ui::UICamera::ModalHold _modal;
    bool _isDialogFade = false;
    bool _isShown = false;
    float _dialogAlpha = 0.f;
    ButtonType _displayButtonLeftType = ButtonType::Close;
    ButtonType _displayButtonRightType = ButtonType::None;
    Callback _retryCallback;
    Callback _titleCallback;
    Callback _closeCallback;
    Callback _retryRequest;
    std::string _storeUrl;
    std::string _text;
};

}  // namespace Qel::API::View
