// The decoration panel's parts: a cell of the list (tap, and a long press of more than half a
// second that a drag cancels), a pane of the confirmation, the confirmation itself, the detail
// view that closes on the next ended touch, and the result message.
#pragma once

#include <functional>
#include <string>

#include "engine/Ref.h"
#include "title_home/home/FadeDialog.h"

namespace eng::ui {
class Label;
class TextureWidget;
}  // namespace eng::ui

namespace Qel {

namespace Domain::Deco {
class DecoData;
class DecoDataList;
}  // namespace Domain::Deco
class DecoSkillStatus;
class MenuButton;

// Loads a decoration's picture into a widget (the panel's cache); the callback may be empty.
using DecoImageLoader = std::function<void(int decoId, eng::ui::TextureWidget* widget,
                                           bool isResetScale, std::function<void()> loaded)>;

class DecoItemData final : public eng::Component {
public:
    static constexpr float PressInterval = 0.5f;
    using Action = std::function<void()>;

    // Selection and set marks off, every event cleared.
    void Initialize();
    // The tap action; press starts the long-press watch, release and drag start stop it.
    void SetButtonPressCallback(Action action);
    void SetLongPressCallback(Action action) { _longPressCallback = std::move(action); }
    void SetDecoData(const Domain::Deco::DecoData* deco, const DecoImageLoader& loader,
                     float imageScale);
    void SetCheck(bool on);
    const Domain::Deco::DecoData* Deco() const { return _decoData; }
    int DecoId() const;
    bool IsChecked() const;
    bool IsEquipShown() const;

    void Update() override;

private:
    void StopPress();

    eng::Ref<eng::ui::TextureWidget> _decoImageTexture;
    eng::Ref<eng::ui::Label> _nameLabel;
    eng::Ref<eng::GameObject> _equipIconObject, _checkObject;
    Action _pressCallback, _longPressCallback;
    bool _isPress = false;
    float _pressTime = 0.f;
    const Domain::Deco::DecoData* _decoData = nullptr;
};

class DecoCheckObject final : public eng::Component {
public:
    void Initialize();
    // Null shows the no-deco label in place of the name, picture and skills.
    void SetDecoData(const Domain::Deco::DecoData* deco, const DecoImageLoader& loader);
    const Domain::Deco::DecoData* Deco() const { return _decoData; }

private:
    eng::Ref<eng::ui::Label> _nameLabel, _effect1Label, _effect2Label, _effect3Label;
    eng::Ref<eng::ui::TextureWidget> _imageTexture;
    eng::Ref<eng::GameObject> _nonDecoLabelObject;
    const Domain::Deco::DecoData* _decoData = nullptr;
};

class DecoCheckDialog final : public FadeDialog {
public:
    void Initialize();
    void SetData(const Domain::Deco::DecoDataList& owned, int decoId,
                 const DecoImageLoader& loader);
    void ResetBtn();
    bool IsDecideBtn();
    bool IsCanselBtn();
    MenuButton* DecideButton() const { return _decideBtn.Get(); }
    MenuButton* CancelButton() const { return _cancelBtn.Get(); }
    DecoCheckObject* NowPane() const { return _nowSettingDecoCheckObject.Get(); }
    DecoCheckObject* SelectPane() const { return _selectDecoCheckObject.Get(); }

private:
    void OnWait() override;

    eng::Ref<DecoCheckObject> _nowSettingDecoCheckObject, _selectDecoCheckObject;
    eng::Ref<eng::ui::Label> _decoCheckLabel;
    eng::Ref<MenuButton> _decideBtn, _cancelBtn;
};

class DecoDetail final : public FadeDialog {
public:
    void Initialize();
    void SetData(const Domain::Deco::DecoData& deco, const DecoImageLoader& loader);
    bool IsClose() const { return _isClose; }
    const Domain::Deco::DecoData* Deco() const { return _decoData; }

private:
    void OnWait() override;
    bool CanEnterWait() const override;

    eng::Ref<eng::ui::Label> _decoName, _decoExplainLabel;
    eng::Ref<eng::ui::TextureWidget> _decoTexture;
    eng::Ref<eng::GameObject> _equipObject;
    eng::Ref<DecoSkillStatus> _decoSkillStatus;
    const Domain::Deco::DecoData* _decoData = nullptr;
    bool _isClose = false;
};

class DecoSettingDialog final : public FadeDialog {
public:
    void Initialize();
    void SetText(const std::string& text);
    void ResetBtn();
    bool IsCloseBtn();
    MenuButton* CloseButton() const { return _closeButton.Get(); }

private:
    void OnWait() override;

    eng::Ref<eng::ui::Label> _expalinLabel;
    eng::Ref<MenuButton> _closeButton;
};

}  // namespace Qel
