/*
 * Runs a login bonus as a state machine stepped by Update: Start waits for the reply, BoxEvent
 * moves the box, AnimUpdate waits for the clip, Wait takes the button, and the fade states lead to
 * End and back to None. SetBoxEvent has to set the flight's start, speeds and frame counter before
 * BoxEvent begins. Derived classes send the request in ConnectLoginBonusGet and report back
 * through EndApi or EndApiFailed. The fade is only watched here, so whoever calls SetAlpha decides
 * when it finishes.
 */
#include "title_home/home/LoginBonusBase.h"

#include "api/records/LoginUserInfo.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/InputManager.h"
#include "domain/ItemKindUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "title_home/home/MainMenu.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/SpriteClass.h"

namespace Qel {

namespace {

void ShowBonusPart(eng::Component* widget, bool on) {
    if (widget && widget->Owner().ActiveSelf() != on) widget->Owner().SetActive(on);
}

void ShowBonusPart(eng::GameObject* obj, bool on) {
    if (obj && obj->ActiveSelf() != on) obj->SetActive(on);
}

}  // namespace

void LoginBonusBase::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("animationObject", &LoginBonusBase::_animationObject);
    t.Ref("boxEventObject", &LoginBonusBase::_boxEventObject);
    t.Ref("menuButtons", &LoginBonusBase::_menuButtons);
    t.Ref("itemSprite", &LoginBonusBase::_itemSprite);
    t.Ref("itemWhiteEffectSprite", &LoginBonusBase::_itemWhiteEffectSprite);
    t.Ref("itemTexture", &LoginBonusBase::_itemTexture);
    t.Ref("itemWhiteEffectTexture", &LoginBonusBase::_itemWhiteEffectTexture);
}

void LoginBonusBase::Initialize(DialogBoxManager* dialog, MenuInfoManager* menuInfo,
                                MainMenu* mainMenu) {
    m_pPanel = GetComponent<eng::ui::Panel>();
    for (LoginBonusBtnType type : {LoginBonusBtnType::Present, LoginBonusBtnType::Home})
        if (MenuButton* button = Button(type)) button->Init();
    m_pDialogBoxMng = dialog;
    m_pMenuInfoManager = menuInfo;
    m_pMainMenu = mainMenu;
    Owner().SetActive(false);
    m_eState = State::None;
}

// The enum value is the index into _menuButtons, so entry 0 belongs to None and the list needs
// three entries before Home, value 2, can be found.
MenuButton* LoginBonusBase::Button(LoginBonusBtnType type) const {
    const auto i = static_cast<size_t>(type);
    return i < _menuButtons.size() ? _menuButtons[i].Get() : nullptr;
}

eng::ui::ClipPlayer* LoginBonusBase::Clip() const {
    eng::GameObject* obj = _animationObject.Get();
    return obj ? obj->GetComponent<eng::ui::ClipPlayer>() : nullptr;
}

void LoginBonusBase::StartAnimation() {
    // A former run ends with the alpha at zero, so it is restored before the object is shown.
    SetAlpha(1.f);
    Owner().SetActive(true);
    // Both parts stay hidden while the request runs: EndApi shows the box, and StepBoxEvent swaps
    // it for the animation object.
    ShowBonusPart(_animationObject.Get(), false);
    ShowBonusPart(_boxEventObject.Get(), false);
    m_eState = State::Start;
    m_eSelectBtn = LoginBonusBtnType::None;
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->SetEnableEscape(false);
    ConnectLoginBonusGet();
    _touchHold.Take();
}

void LoginBonusBase::SetBoxEvent(eng::Vec3 pos) {
    eng::GameObject* box = _boxEventObject.Get();
    if (box) {
        box->SetLocalPosition(pos);
        box->SetLocalScale({1.f, 1.f, box->LocalScale().z});
    }
    // Speeds are per frame, not per second. From (200, 150) to (0, -50) in 5 frames the box moves
    // by (-40, -40) a frame, and its scale grows by (5 - 1) / 5 = 0.8. The z speeds are 0, so
    // depth does not change in flight.
    const float frames = static_cast<float>(kBoxEventFrame);
    m_vBoxMoveSpeed = {(kEndBoxPos.x - pos.x) / frames, (kEndBoxPos.y - pos.y) / frames, 0.f};
    m_vBoxScaleSpeed = {(kEndBoxScale.x - 1.f) / frames, (kEndBoxScale.y - 1.f) / frames, 0.f};
    m_iEventFrame = 0;
}

void LoginBonusBase::SetAlpha(float value) {
    if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(value);
}

// Without a panel this reads 0, which lets FadeWait go straight on to End instead of waiting for a
// fade that cannot happen.
float LoginBonusBase::GetAlpha() const {
    const eng::ui::Panel* panel = m_pPanel.Get();
    return panel ? panel->Alpha() : 0.f;
}

void LoginBonusBase::EndApi(const API::ResponseParam::LoginUserInfo* playerinfo) {
    _touchHold.Release();
    Screen::HideWaitIcon();
    GlobalVariable* global = GlobalVariable::Instance();
    // Stored first, since the menu is filled from the stored copy. Without playerinfo the menu is
    // refreshed from what was stored before.
    if (global && playerinfo) global->SetLoginUserInfo(*playerinfo);
    MenuInfoManager* info = m_pMenuInfoManager.Get();
    if (info && global && global->GetLoginUserInfo())
        info->InitPlayerInfo(*global->GetLoginUserInfo());
    // Runs before the badges are refreshed and before the clip starts, so OnReceived can still
    // change home data and set the clip's name.
    OnReceived();
    if (MainMenu* home = m_pMainMenu.Get()) home->UpdateHomeBadge();
    ShowBonusPart(_boxEventObject.Get(), true);
    m_eState = State::BoxEvent;
}

void LoginBonusBase::EndApiFailed() {
    // The error dialog offers retry; its answer continues from Start.
    _touchHold.Release();
}

void LoginBonusBase::Update() {
    switch (m_eState) {
        case State::Start:
            Screen::UpdateWaitIcon();
            break;
        case State::BoxEvent:
            StepBoxEvent();
            break;
        case State::AnimUpdate:
            StepAnimUpdate();
            break;
        case State::Wait:
            StepWait();
            break;
        case State::FadeInit:
            m_eState = State::FadeWait;
            break;
        case State::FadeWait:
            if (GetAlpha() <= 0.f) m_eState = State::End;
            break;
        // End lasts until the next Update, and IsAnimationEnd reports true just for that span.
        case State::End:
            Owner().SetActive(false);
            m_eState = State::None;
            break;
        case State::Error:
            if (DialogBoxManager* box = m_pDialogBoxMng.Get(); box && box->IsEnd()) {
                box->ResetSelect();
                box->DispOff();
                StartAnimation();
            }
            break;
        case State::None:
            break;
    }
}

void LoginBonusBase::StepBoxEvent() {
    eng::GameObject* box = _boxEventObject.Get();
    // Calls 1 to 4 each add one step; the fifth hides the box and sets the end values directly.
    // After four steps from (200, 150) the box is at (40, -10) with scale 4.2. The sequence goes
    // on even without a box object.
    if (++m_iEventFrame >= kBoxEventFrame) {
        ShowBonusPart(box, false);
        ShowBonusPart(_animationObject.Get(), true);
        if (eng::ui::ClipPlayer* clip = Clip()) clip->Play(m_sPlayAnimation);
        if (box) {
            box->SetLocalPosition({kEndBoxPos.x, kEndBoxPos.y, box->LocalPosition().z});
            box->SetLocalScale({kEndBoxScale.x, kEndBoxScale.y, box->LocalScale().z});
        }
        m_eState = State::AnimUpdate;
        return;
    }
    if (!box) return;
    box->SetLocalPosition(box->LocalPosition() + m_vBoxMoveSpeed);
    box->SetLocalScale(box->LocalScale() + m_vBoxScaleSpeed);
}

void LoginBonusBase::StepAnimUpdate() {
    // A missing clip player counts as finished, so the buttons still come up.
    if (eng::ui::ClipPlayer* clip = Clip(); clip && clip->IsPlaying()) return;
    for (LoginBonusBtnType type : {LoginBonusBtnType::Present, LoginBonusBtnType::Home})
        if (MenuButton* button = Button(type)) {
            // Drops a press left from before, so that StepWait does not take it as the choice.
            button->Reset();
            button->setEnable(false);
            button->setEnable(true);
        }
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) {
        escape->SetEnableEscape(true);
        escape->EntryOnceMenuButton(Button(LoginBonusBtnType::Home));
    }
    m_eState = State::Wait;
}

// Present wins if both are selected in the same frame. The choice stays readable through
// GetSelectBtnType until StartAnimation clears it.
void LoginBonusBase::StepWait() {
    MenuButton* present = Button(LoginBonusBtnType::Present);
    MenuButton* home = Button(LoginBonusBtnType::Home);
    MenuButton* chosen = nullptr;
    if (present && present->IsSelect()) {
        m_eSelectBtn = LoginBonusBtnType::Present;
        chosen = present;
    } else if (home && home->IsSelect()) {
        m_eSelectBtn = LoginBonusBtnType::Home;
        chosen = home;
    }
    if (!chosen) return;
    chosen->Reset();
    m_eState = State::FadeInit;
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void LoginBonusBase::ShowItemPicture(int kind, int itemId) {
    using Scripts::Domain::ItemKind::ItemKindUtility;
    const auto itemKind = static_cast<ItemKindID>(kind);
    if (itemKind == ItemKindID::None) {
        // A kind that did not parse: no picture rather than a wrong one.
        for (eng::Component* widget : std::initializer_list<eng::Component*>{
                 _itemSprite.Get(), _itemWhiteEffectSprite.Get(), _itemTexture.Get(),
                 _itemWhiteEffectTexture.Get()})
            ShowBonusPart(widget, false);
        return;
    }
    if (Domain::Core::LoadTextureUtility::HasPicture(itemKind)) {
        ShowBonusPart(_itemSprite.Get(), false);
        ShowBonusPart(_itemWhiteEffectSprite.Get(), false);
        ShowBonusPart(_itemTexture.Get(), true);
        ShowBonusPart(_itemWhiteEffectTexture.Get(), true);
        eng::ui::TextureWidget* texture = _itemTexture.Get();
        if (!texture) return;
        // Both widgets are emptied first, so the former item's picture is not seen while the new
        // one loads.
        texture->SetTexture(std::shared_ptr<eng::Texture>());
        if (eng::ui::TextureWidget* white = _itemWhiteEffectTexture.Get())
            white->SetTexture(std::shared_ptr<eng::Texture>());
        // The callback captures the reference instead of a raw pointer and looks the widget up
        // again when the load ends, as it may be gone by then.
        Domain::Core::LoadTextureUtility::LoadTextureAsync(
            itemKind, itemId, texture, false,
            [white = _itemWhiteEffectTexture](Domain::Core::TexturePtr loaded) {
                if (eng::ui::TextureWidget* w = white.Get()) w->SetTexture(std::move(loaded));
            });
        return;
    }
    ShowBonusPart(_itemTexture.Get(), false);
    ShowBonusPart(_itemWhiteEffectTexture.Get(), false);
    const std::string name = ItemKindUtility::GetItemPalletName(itemKind, itemId);
    // Both sprites share one name and differ in the atlas, chosen by the white flag. If the lookup
    // gives no atlas, the sprite keeps the one it has.
    for (auto [sprite, white] :
         {std::pair{_itemSprite.Get(), false}, std::pair{_itemWhiteEffectSprite.Get(), true}}) {
        if (!sprite) continue;
        if (auto atlas = ItemKindUtility::GetItemAtlasObject(itemKind, white))
            sprite->SetAtlas(std::move(atlas));
        sprite->SetSpriteName(name);
        ShowBonusPart(sprite, true);
    }
}

// Does nothing for an empty label reference, so derived classes need no check of their own.
void LoginBonusBase::SetLabel(const eng::Ref<eng::ui::Label>& label, const std::string& text) {
    if (eng::ui::Label* l = label.Get()) l->SetText(text);
}

}  // namespace Qel
