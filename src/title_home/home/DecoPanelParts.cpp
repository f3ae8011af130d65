/*
 * Drives the pieces of the decoration panel. Each looks its child objects up by name in Initialize
 * and keeps them as Refs, so Initialize has to run before any data is set. Cells, confirmation
 * panes and the detail view then fill their widgets and keep a bare pointer to the decoration,
 * which must outlive that use. The three dialogs take their fade from FadeDialog, which calls
 * their OnWait once a frame while they are open. They report clicks and touches through queries
 * such as IsDecideBtn or IsClose, and do not start their own fade-out.
 */
#include "title_home/home/DecoPanelParts.h"

#include "core/scenes/InputManager.h"
#include "domain/DecoData.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "title_home/home/DecoCheckCase.h"
#include "title_home/home/DecoSkillStatus.h"
#include "title_home/title/TitleScene.h"
#include "ui/MenuButton.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

using Domain::Deco::DecoData;

template <class T>
eng::Ref<T> DecoAt(eng::GameObject& root, const char* path) {
    return TitleScene::ComponentAt<T>(&root, path);
}

void SetPartText(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}

void ShowPart(const eng::Ref<eng::GameObject>& obj, bool on) {
    if (eng::GameObject* o = obj.Get()) o->SetActive(on);
}

// The picture is cleared first, so a slow load never shows the previous decoration.
void LoadImage(const eng::Ref<eng::ui::TextureWidget>& widget, int decoId,
               const DecoImageLoader& loader) {
    eng::ui::TextureWidget* w = widget.Get();
    if (!w) return;
    w->SetTexture(std::shared_ptr<eng::Texture>());
    // An empty loader leaves the widget blank, since calling an empty std::function would throw.
    // No loaded callback is given here; only the list cells set a scale after the load.
    if (loader) loader(decoId, w, false, nullptr);
}

}  // namespace

// --- A cell ---

void DecoItemData::Initialize() {
    eng::GameObject& self = Owner();
    _decoImageTexture = DecoAt<eng::ui::TextureWidget>(self, "Image");
    _nameLabel = DecoAt<eng::ui::Label>(self, "Name");
    _equipIconObject = self.Find("Equip");
    _checkObject = self.Find("Check");
    ShowPart(_checkObject, false);
    ShowPart(_equipIconObject, false);
    // Passing no action still wires the handlers, so a cell watches for long presses before it has
    // a tap action; a click then finds an empty callback and does nothing.
    SetButtonPressCallback(nullptr);
    _longPressCallback = nullptr;
}

// Replaces the tap action and rebuilds the handlers from nothing, so a second call does not stack
// them. It also ends a hold in progress, but leaves _longPressCallback as it was.
void DecoItemData::SetButtonPressCallback(Action action) {
    _pressCallback = std::move(action);
    StopPress();
    auto& events = eng::ui::EventListener::Get(Owner());
    for (auto* list : {&events.onClick, &events.onDoubleClick, &events.onLongPress,
                       &events.onDragStart, &events.onDragEnd})
        list->Clear();
    events.onPress.Clear();
    events.onHover.Clear();
    events.onSelect.Clear();
    events.onDrag.Clear();
    // The handlers hold a Ref and test it on each event, so an event that comes after the
    // component is gone does nothing.
    eng::Ref<DecoItemData> self(this);
    events.onClick.Set([self](eng::GameObject&) {
        if (self && self->_pressCallback) self->_pressCallback();
    });
    events.onPress.Set([self](eng::GameObject&, bool down) {
        if (!self) return;
        if (!down) {
            self->StopPress();
            return;
        }
        self->_isPress = true;
        // The count starts with the frame of the press, not at zero. With frames of 0.2 s it is
        // 0.2 here, two Updates raise it to 0.4 and 0.6, and the third finds 0.6 above 0.5 and
        // fires.
        self->_pressTime = eng::Time::DeltaTime();
    });
    // A drag that starts during the hold is a scroll, not a long press.
    events.onDragStart.Set([self](eng::GameObject&) {
        if (self) self->StopPress();
    });
}

void DecoItemData::StopPress() {
    _isPress = false;
    _pressTime = 0.f;
}

void DecoItemData::Update() {
    if (!_isPress) return;
    if (_pressTime > PressInterval) {
        // The watch ends before the callback runs, so one hold fires once, however long it lasts.
        StopPress();
        if (_longPressCallback) _longPressCallback();
        return;
    }
    _pressTime += eng::Time::DeltaTime();
}

// Fills the cell; null empties the name, hides the set mark and makes DecoId give 0. Only the
// pointer is kept, so the decoration must live as long as the cell refers to it.
void DecoItemData::SetDecoData(const DecoData* deco, const DecoImageLoader& loader,
                               float imageScale) {
    _decoData = deco;
    ShowPart(_equipIconObject, deco && deco->IsSettingDeco());
    // Placeholder pictures look alike: the cell names its decoration.
    if (eng::ui::Label* name = _nameLabel.Get())
        name->SetText(deco ? eng::EscapeColorCodes(deco->DecoName()) : std::string());
    eng::ui::TextureWidget* w = _decoImageTexture.Get();
    if (!w || !deco) return;
    w->SetTexture(std::shared_ptr<eng::Texture>());
    if (!loader) return;
    // The load may finish after the widget is gone, so the callback holds a Ref instead of w.
    eng::Ref<eng::ui::TextureWidget> widget(w);
    // The cell's own scale is set in the callback, once the picture is loaded, so it comes after
    // any scale change made during the load.
    loader(deco->DecoId(), w, true, [widget, imageScale] {
        if (eng::ui::TextureWidget* t = widget.Get())
            t->Owner().SetLocalScale({imageScale, imageScale, 1.f});
    });
}

void DecoItemData::SetCheck(bool on) {
    ShowPart(_checkObject, on);
}

int DecoItemData::DecoId() const {
    return _decoData ? _decoData->DecoId() : 0;
}

// The mark's active flag is the only record of the selection, so there is no second flag to keep
// in step. A cell without a Check child reads as unchecked.
bool DecoItemData::IsChecked() const {
    return _checkObject && _checkObject->ActiveSelf();
}

bool DecoItemData::IsEquipShown() const {
    return _equipIconObject && _equipIconObject->ActiveSelf();
}

// --- A pane of the confirmation ---

void DecoCheckObject::Initialize() {
    eng::GameObject& self = Owner();
    _nameLabel = DecoAt<eng::ui::Label>(self, "Name");
    _imageTexture = DecoAt<eng::ui::TextureWidget>(self, "Image");
    _effect1Label = DecoAt<eng::ui::Label>(self, "Effect1");
    _effect2Label = DecoAt<eng::ui::Label>(self, "Effect2");
    _effect3Label = DecoAt<eng::ui::Label>(self, "Effect3");
    _nonDecoLabelObject = self.Find("NonDeco");
}

void DecoCheckObject::SetDecoData(const DecoData* deco, const DecoImageLoader& loader) {
    _decoData = deco;
    // The widgets differ in type, so they are listed as Component pointers and switched alike; an
    // entry may be null.
    for (eng::Component* w : std::initializer_list<eng::Component*>{
             _nameLabel.Get(), _imageTexture.Get(), _effect1Label.Get(), _effect2Label.Get(),
             _effect3Label.Get()})
        if (w) w->Owner().SetActive(deco != nullptr);
    ShowPart(_nonDecoLabelObject, deco == nullptr);
    // For null the old texts stay in the hidden labels, and the next decoration overwrites them.
    if (!deco) return;
    SetPartText(_nameLabel, eng::EscapeColorCodes(deco->DecoName()));
    LoadImage(_imageTexture, deco->DecoId(), loader);
    SetPartText(_effect1Label, deco->GetEffect1Text());
    SetPartText(_effect2Label, deco->GetEffect2Text());
    SetPartText(_effect3Label, deco->GetEffect3Text());
}

// --- The confirmation ---

void DecoCheckDialog::Initialize() {
    eng::GameObject& self = Owner();
    _nowSettingDecoCheckObject = DecoAt<DecoCheckObject>(self, "NowSetting");
    _selectDecoCheckObject = DecoAt<DecoCheckObject>(self, "Select");
    // The panes' Refs are empty until this runs, and SetData would fill nothing.
    for (DecoCheckObject* pane : {_nowSettingDecoCheckObject.Get(), _selectDecoCheckObject.Get()})
        if (pane) pane->Initialize();
    _decoCheckLabel = DecoAt<eng::ui::Label>(self, "Question");
    _decideBtn = DecoAt<MenuButton>(self, "DecideButton");
    _cancelBtn = DecoAt<MenuButton>(self, "CancelButton");
    // The decide caption depends on the case, so it stays empty until SetData.
    InitPanelButton(_decideBtn.Get(), "");
    InitPanelButton(_cancelBtn.Get(), "キャンセル");
    InitFade();
}

// DecoCheckCase picks the question, the decide caption and the content of both panes from the
// owned list and the chosen id, so the choice is not made here. A pane given null shows its
// no-deco label.
void DecoCheckDialog::SetData(const Domain::Deco::DecoDataList& owned, int decoId,
                              const DecoImageLoader& loader) {
    const DecoCheckCase c = DecoCheckCase::For(owned, decoId);
    SetPartText(_decoCheckLabel, Screen::Text(c.question));
    if (MenuButton* decide = _decideBtn.Get()) decide->SetText(Screen::Text(c.decide));
    if (DecoCheckObject* pane = _nowSettingDecoCheckObject.Get())
        pane->SetDecoData(c.nowPane, loader);
    if (DecoCheckObject* pane = _selectDecoCheckObject.Get())
        pane->SetDecoData(c.selectPane, loader);
}

void DecoCheckDialog::ResetBtn() {
    ResetButton(_decideBtn);
    ResetButton(_cancelBtn);
}

bool DecoCheckDialog::IsDecideBtn() {
    return IsButtonSelected(_decideBtn);
}

bool DecoCheckDialog::IsCanselBtn() {
    return IsButtonSelected(_cancelBtn);
}

// The buttons advance only here, and FadeDialog calls this in Wait alone, so they do not react
// during a fade.
void DecoCheckDialog::OnWait() {
    StepButton(_decideBtn);
    StepButton(_cancelBtn);
}

// --- The detail view ---

void DecoDetail::Initialize() {
    eng::GameObject& self = Owner();
    _decoName = DecoAt<eng::ui::Label>(self, "Name");
    _decoTexture = DecoAt<eng::ui::TextureWidget>(self, "Image");
    _equipObject = self.Find("Equip");
    _decoExplainLabel = DecoAt<eng::ui::Label>(self, "Explain");
    _decoSkillStatus = DecoAt<DecoSkillStatus>(self, "DecoSkillStatus");
    _isClose = false;
    InitFade();
}

// The address of deco is kept, so the caller must keep it alive while Deco() may be used. Clearing
// _isClose lets the same view open again without reporting itself closed at once.
void DecoDetail::SetData(const DecoData& deco, const DecoImageLoader& loader) {
    _decoData = &deco;
    SetPartText(_decoName, eng::EscapeColorCodes(deco.DecoName()));
    LoadImage(_decoTexture, deco.DecoId(), loader);
    ShowPart(_equipObject, deco.IsSettingDeco());
    SetPartText(_decoExplainLabel, eng::EscapeColorCodes(deco.Detail()));
    if (DecoSkillStatus* status = _decoSkillStatus.Get()) status->SetDecoData(&deco);
    _isClose = false;
}

// Asked every frame once the fade-in has ended, until it answers true. Without an InputManager it
// is true at once.
bool DecoDetail::CanEnterWait() const {
    // The press that opened it must end before a touch may close it.
    InputManager* input = InputManager::Instance();
    return !(input && input->IsTouch());
}

void DecoDetail::OnWait() {
    InputManager* input = InputManager::Instance();
    // Only the flag is raised; the fade-out is left to whoever polls IsClose.
    if (input && input->IsTouch(TouchState::Ended)) _isClose = true;
}

// --- The result ---

void DecoSettingDialog::Initialize() {
    _expalinLabel = DecoAt<eng::ui::Label>(Owner(), "Message");
    _closeButton = DecoAt<MenuButton>(Owner(), "Button");
    InitPanelButton(_closeButton.Get(), "閉じる");
    InitFade();
}

// The text reaches the label as given, without the escaping that decoration names get.
void DecoSettingDialog::SetText(const std::string& text) {
    SetPartText(_expalinLabel, text);
}

void DecoSettingDialog::ResetBtn() {
    ResetButton(_closeButton);
}

bool DecoSettingDialog::IsCloseBtn() {
    return IsButtonSelected(_closeButton);
}

void DecoSettingDialog::OnWait() {
    StepButton(_closeButton);
}

}  // namespace Qel
