/*
 * Runs a button from two sides: pointer events write the press state, and Process and Update act
 * on it. Init must come first, because it looks up the child widgets, records the starting sprite
 * and colours and connects the events. An owner that polls calls Process, which also paints the
 * held face. Update follows the touch switch, moves the flash, delivers selections to the callback
 * and clears the state once no touch is left. A selection made without a touch travels in a
 * separate flag, since Update could clear the state before a poll sees it.
 */
#include "ui/MenuButton.h"

#include <algorithm>

#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/InputManager.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Properties.h"
#include "engine/PropertyTable.h"
#include "engine/Time.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

const eng::Color kDisabledLabelColor = eng::Color::FromBytes(90, 90, 90, 255);

template <class T>
eng::Ref<T> ButtonChild(const eng::GameObject& owner, const char* name) {
    // A missing child and a child without the component both give an empty reference, so one test
    // covers either case and a layout may leave out parts.
    eng::GameObject* child = owner.Find(name);
    return eng::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

// Accepts null, so callers can pass the Get() of a child the layout may not have.
void ShowWidget(eng::Component* c, bool on) {
    if (c) c->SetEnabled(on);
}

// Two keyframes, interpolated, no loop, linear, suspended until armed.
std::unique_ptr<AnimationProc> MakeFlashAnim(float from, float to) {
    auto anim = std::make_unique<AnimationProc>(2, true, false, 0);
    // Scale and alpha share these frame times, so both animations end together when StepFlash
    // feeds them the same elapsed time.
    anim->SetFrame(0, from, 5);
    anim->SetFrame(1, to, 0);
    anim->Suspend();
    return anim;
}

}  // namespace

MenuButton::MenuButton() = default;

MenuButton::~MenuButton() = default;

// The strings are the names the property table knows these fields by; renaming a field does not
// change them.
void MenuButton::DescribeProperties(eng::PropertyTable& t) {
    t.Value("isUseColor", &MenuButton::_isUseColor);
    t.Value("defaultColor", &MenuButton::_defaultColor);
    t.Value("selectColor", &MenuButton::_selectColor);
    t.Value("activeColor", &MenuButton::_activeColor);
    t.Value("selectColorRate", &MenuButton::_selectColorRate);
    t.Ref("disableMaskObject", &MenuButton::_disableMaskObject);
}

// Reads the starting look from the widgets as they are at this moment, so it has to run before
// other code swaps the icon or window sprite. A second call would take the swapped ones as the
// defaults.
void MenuButton::Init(bool isEntryEscapeButton, Callback callback) {
    m_pInputMng = InputManager::Instance();

    eng::GameObject& owner = Owner();
    m_pWindowSp = ButtonChild<eng::ui::Sprite>(owner, "Window");
    m_pTextLabel = ButtonChild<eng::ui::Label>(owner, "Label");
    m_pTextSubLabel = ButtonChild<eng::ui::Label>(owner, "SubLabel");
    m_pIconSp = ButtonChild<eng::ui::Sprite>(owner, "Icon");
    m_pTexture = ButtonChild<eng::ui::TextureWidget>(owner, "Texture");
    m_pFlashSp = ButtonChild<eng::ui::Sprite>(owner, "Flash");
    m_pCollider = owner.GetComponent<eng::BoxCollider2D>();
    if (!m_pWindowSp || !m_pTextLabel)
        eng::Log::Warning("MenuButton \"" + owner.HierarchyPath() +
                          "\" lacks its Window sprite or Label");
    // The icon's object is switched on and its visibility left to the widget's enabled flag, the
    // one setEnable and SetDispIcon work with. The flag is remembered, so an icon hidden in the
    // layout stays hidden when the whole button is shown.
    if (auto* icon = m_pIconSp.Get()) {
        icon->Owner().SetActive(true);
        m_DefaultIconName = icon->SpriteName();
        _isDispIcon = icon->Enabled();
    }
    if (auto* texture = m_pTexture.Get()) texture->Owner().SetActive(true);
    if (auto* flash = m_pFlashSp.Get()) {
        flash->Owner().SetActive(true);
        flash->SetEnabled(false);
    }

    m_pScaleAnim = MakeFlashAnim(1.0f, 1.25f);
    m_pAlphaAnim = MakeFlashAnim(0.5f, 0.0f);

    bDown = false;
    m_vPos = owner.LocalPosition();
    Enable = true;
    m_eState = ButtonState::ButtonStateFree;

    // The handlers hold the button weakly: the listener may outlive this component.
    eng::Ref<MenuButton> self(this);
    auto& events = eng::ui::EventListener::Get(owner);
    events.onClick.Set([self](eng::GameObject&) {
        if (self) self->OnClick();
    });
    // Only the press half is used. A completed tap arrives through onClick, and a touch that ends
    // elsewhere is noticed by Process or Update when the input reports none.
    events.onPress.Set([self](eng::GameObject&, bool pressed) {
        if (self && pressed) self->OnPress();
    });
    events.onSelect.Set([self](eng::GameObject&, bool selected) {
        if (self && !selected) self->OnDeselect();
    });

    if (_isUseColor) {
        m_cDefaultColor = _defaultColor;
        m_cSelectColor = _selectColor;
        m_cActiveColor = _activeColor;
    } else {
        // Without layout colours, the window's own colour serves as both the normal and the active
        // one, and the held colour is derived from it.
        const Color32 face = m_pWindowSp ? Color32::From(m_pWindowSp->GetColor()) : Color32{};
        m_cDefaultColor = m_cActiveColor = face;
        auto darken = [this](uint8_t v) {
            return static_cast<uint8_t>(static_cast<float>(v) * _selectColorRate);
        };
        // Each channel is scaled and cut to a whole number while alpha is kept: at the default
        // rate of 0.75, (200, 100, 255) becomes (150, 75, 191). The rate must keep the product
        // within 0 to 255 to fit the byte.
        m_cSelectColor = {darken(face.r), darken(face.g), darken(face.b), face.a};
    }

    const std::string name = m_pWindowSp ? m_pWindowSp->SpriteName() : std::string();
    // All the names start out equal, so a press changes only the colour until SetSpriteName
    // supplies separate ones.
    m_strSpriteName = m_DefaultSprName = m_SelectSprName = m_DisabledSprName = name;

    if (isEntryEscapeButton) EntryEscapeButton();

    _isForcedSelect = false;
    _selectCallback = std::move(callback);

    _Init();
}

// The first poll after a press paints the held face and sets bDown; later polls watch for the
// touch to end. When it does, that call already returns Free, but the normal face comes back on
// the next poll, because the switch has chosen its case by then.
ButtonState MenuButton::Process() {
    if (!Enable) return ButtonState::ButtonStateUnknown;
    // A selection without a touch becomes OK here and the flag is used up. The state stays OK
    // until an event, Reset or Update changes it, so IsSelect called right after this poll is true
    // as well.
    if (_isForcedSelect) {
        _isForcedSelect = false;
        m_eState = ButtonState::ButtonStateOK;
        return m_eState;
    }
    switch (m_eState) {
        case ButtonState::ButtonStateOK:
            break;
        case ButtonState::ButtonStateDown:
            if (!bDown) {
                PaintWindow(m_SelectSprName, m_cSelectColor);
                bDown = true;
            } else {
                InputManager* input = m_pInputMng.Get();
                if (!input || !input->IsEnable() || input->GetState() == TouchState::None)
                    m_eState = ButtonState::ButtonStateFree;
            }
            break;
        case ButtonState::ButtonStateFree:
        case ButtonState::ButtonStateUnknown:
            // bDown records that the held face is on the window. The normal face is therefore
            // painted once per press and not on idle polls, which would overwrite colours set
            // directly, as by SetAlpha.
            if (bDown) {
                bDown = false;
                PaintWindow(m_strSpriteName, m_cDefaultColor);
            }
            break;
    }
    return m_eState;
}

// The flag is cleared by reading it, so a forced selection is not reported again by a later call.
// The OK state is left alone and can be read repeatedly until it changes.
bool MenuButton::IsSelect() {
    const bool forced = _isForcedSelect;
    _isForcedSelect = false;
    return m_eState == ButtonState::ButtonStateOK || forced;
}

bool MenuButton::IsTouch() const {
    return m_eState == ButtonState::ButtonStateDown || m_eState == ButtonState::ButtonStateOK;
}

void MenuButton::OnPress() {
    m_eState = ButtonState::ButtonStateDown;
}

void MenuButton::OnClick() {
    m_eState = ButtonState::ButtonStateOK;
    eng::ui::Sprite* flash = m_pFlashSp.Get();
    // One null test is enough for both animations, as Init creates them together. The click itself
    // has already been recorded, with or without a flash.
    if (!flash || !m_pScaleAnim) return;
    for (AnimationProc* anim : {m_pScaleAnim.get(), m_pAlphaAnim.get()}) {
        anim->Reset();
        anim->Resume();
    }
    flash->SetEnabled(true);
    // These are the first-frame values of the two animations. Without them the flash would appear
    // with the scale 1.25 and alpha 0 left by the previous one until StepFlash runs.
    flash->Owner().SetLocalScale({1, 1, 1});
    flash->SetAlpha(0.5f);
}

void MenuButton::OnDeselect() {
    m_eState = ButtonState::ButtonStateFree;
}

void MenuButton::OnSelectCallback() {
    if (_selectCallback) {
        Callback copy = _selectCallback;  // the callback may replace itself
        copy();
        // Written after the call, so the button must still exist when the callback returns. Going
        // back to Free keeps Update from delivering the same selection twice.
        m_eState = ButtonState::ButtonStateFree;
        return;
    }
    // OnClick gives the flash and sets OK, but with no finger down Update clears that state,
    // possibly before the owner polls. The flag survives until Process or IsSelect takes it.
    _isForcedSelect = true;
    OnClick();
}

void MenuButton::EntryEscapeButton() {
    if (auto* escape = EscapeButtonManager::Instance())
        escape->EntryMenuButton(this);
    else
        eng::Log::Warning("MenuButton: no back-key service to register with");
}

// Showing a button also turns its touch on, whatever SetEnableTouch had chosen before. The icon
// returns only if it is meant to show, and the flash is hidden in both directions until the next
// click.
void MenuButton::setEnable(bool bVal) {
    ShowWidget(m_pWindowSp.Get(), bVal);
    ShowWidget(m_pTextLabel.Get(), bVal);
    ShowWidget(m_pIconSp.Get(), bVal && _isDispIcon);
    ShowWidget(m_pTexture.Get(), bVal);
    ShowWidget(m_pTextSubLabel.Get(), bVal);
    ShowWidget(m_pFlashSp.Get(), false);
    if (_isHeldBySwitch) {
        // Shown or hidden under the switch: it lands when the switch lets go, as the screen's
        // touch setting does; meanwhile a shown button wears the mask of the held ones.
        _isBeforeEnableTouch = bVal;
        SetDisableMask(bVal);
        return;
    }
    ShowWidget(m_pCollider.Get(), bVal);
}

bool MenuButton::IsEnable() const {
    const eng::ui::Sprite* window = m_pWindowSp.Get();
    return window && window->Enabled();
}

// The mask is on exactly when touch is off. ApplyTouchSwitch does not go through here on release,
// because it restores the two from separate records.
void MenuButton::SetColliderAndMask(bool on) {
    ShowWidget(m_pCollider.Get(), on);
    SetDisableMask(!on);
}

void MenuButton::SetEnableTouch(bool bVal) {
    if (_isHeldBySwitch) {
        _isBeforeEnableTouch = bVal;
        _isBeforeMask = !bVal;
        return;
    }
    SetColliderAndMask(bVal);
}

bool MenuButton::IsEnableTouch() const {
    const eng::BoxCollider2D* collider = m_pCollider.Get();
    return collider && collider->Enabled();
}

void MenuButton::SetDisableMask(bool active) {
    eng::GameObject* mask = _disableMaskObject.Get();
    if (mask && mask->ActiveSelf() != active) mask->SetActive(active);
}

void MenuButton::SetDispButtonText(bool bVal) {
    ShowWidget(m_pTextLabel.Get(), bVal);
    ShowWidget(m_pTextSubLabel.Get(), bVal);
}

void MenuButton::SetDispIcon(bool bVal) {
    _isDispIcon = bVal;
    ShowWidget(m_pIconSp.Get(), bVal);
}

void MenuButton::SetText(const std::string& text) {
    if (auto* label = m_pTextLabel.Get()) label->SetText(text);
}

std::string MenuButton::GetText() const {
    const eng::ui::Label* label = m_pTextLabel.Get();
    return label ? label->Text() : std::string();
}

void MenuButton::ChangeTextSize(int size) {
    if (auto* label = m_pTextLabel.Get()) label->SetFontSize(size);
}

void MenuButton::SetTextPos(eng::Vec3 vPos) {
    if (auto* label = m_pTextLabel.Get()) label->Owner().SetLocalPosition(vPos);
}

float MenuButton::GetLabelWidth() const {
    eng::ui::Label* label = m_pTextLabel.Get();
    return label ? label->PrintedWidth() : 0.f;
}

void MenuButton::SetTextLabelColor(eng::Color col) {
    if (auto* label = m_pTextLabel.Get()) label->SetColor(col);
}

void MenuButton::SetTextSubLabelColor(eng::Color col) {
    if (auto* label = m_pTextSubLabel.Get()) label->SetColor(col);
}

void MenuButton::ChangeWindowSize(float width, float height, bool bChangeFlash) {
    if (auto* window = m_pWindowSp.Get()) window->SetSize(width, height);
    // The collider takes the plate's size so that the touch area matches what is drawn. Icon and
    // texts are not moved or scaled.
    if (auto* collider = m_pCollider.Get()) collider->SetSize({width, height});
    if (bChangeFlash)
        if (auto* flash = m_pFlashSp.Get()) flash->SetSize(width, height);
    // The mask dims the whole plate, whatever its size.
    if (eng::GameObject* mask = _disableMaskObject.Get())
        if (auto* sprite = mask->GetComponent<eng::ui::Sprite>()) sprite->SetSize(width, height);
}

void MenuButton::ChangeWindowPos(eng::Vec3 pos) {
    m_vPos = pos;
    Owner().SetLocalPosition(pos);
}

// Values outside a byte are clamped: 300 becomes 255 and -5 becomes 0. Only the window is changed,
// so the next PaintWindow replaces this alpha with that of the stored face colour.
void MenuButton::SetAlpha(int value) {
    eng::ui::Sprite* window = m_pWindowSp.Get();
    if (!window) return;
    Color32 c = Color32::From(window->GetColor());
    c.a = static_cast<uint8_t>(std::clamp(value, 0, 255));
    window->SetColor(c.ToColor());
}

// Changes the stored names only. The window shows them at the next PaintWindow, or through
// UpdateDefaultSpriteName for the default one.
void MenuButton::SetSpriteName(const std::string& name) {
    m_strSpriteName = m_DefaultSprName = m_SelectSprName = m_DisabledSprName = name;
}

void MenuButton::SetSpriteName(const std::string& defName, const std::string& selName,
                               const std::string& disabledName) {
    m_strSpriteName = m_DefaultSprName = defName;
    m_SelectSprName = selName;
    m_DisabledSprName = disabledName;
}

void MenuButton::SetDisabledSprite() {
    m_strSpriteName = m_DisabledSprName;
    SetTextLabelColor(kDisabledLabelColor);
    SetEnableTouch(false);
}

void MenuButton::UpdateDefaultSpriteName() {
    if (auto* window = m_pWindowSp.Get()) window->SetSpriteName(m_DefaultSprName);
}

// Stores the colours without painting. The one-colour version paints at once but leaves the active
// colour alone, which lets SetSpriteDefaultColor bring that colour back to the window.
void MenuButton::SetSpriteColor(Color32 defCol, Color32 selCol) {
    m_cActiveColor = m_cDefaultColor = defCol;
    m_cSelectColor = selCol;
}

void MenuButton::SetSpriteColor(Color32 color) {
    m_cDefaultColor = color;
    if (auto* window = m_pWindowSp.Get()) window->SetColor(color.ToColor());
    if (auto* flash = m_pFlashSp.Get()) flash->SetColor(color.ToColor());
}

void MenuButton::SetSpriteDefaultColor() {
    if (auto* window = m_pWindowSp.Get()) window->SetColor(m_cActiveColor.ToColor());
}

void MenuButton::SetIconSpriteName(const std::string& name) {
    if (auto* icon = m_pIconSp.Get()) icon->SetSpriteName(name);
}

void MenuButton::SetIconPos(eng::Vec3 vPos) {
    if (auto* icon = m_pIconSp.Get()) icon->Owner().SetLocalPosition(vPos);
}

void MenuButton::SetIconColor(eng::Color col) {
    if (auto* icon = m_pIconSp.Get()) icon->SetColor(col);
}

void MenuButton::SetDisabledIcon() {
    // The name comes from SetDisabledIconName, which has to be called beforehand; Init records
    // only the default icon's name.
    SetIconSpriteName(m_DisabledIconName);
    SetTextLabelColor(kDisabledLabelColor);
    SetEnableTouch(false);
}

void MenuButton::SetDefaultIconSprite() {
    SetIconSpriteName(m_DefaultIconName);
}

void MenuButton::PaintWindow(const std::string& spriteName, Color32 color) {
    eng::ui::Sprite* window = m_pWindowSp.Get();
    if (!window) return;
    window->SetSpriteName(spriteName);
    window->SetColor(color.ToColor());
}

void MenuButton::ApplyTouchSwitch() {
    // Only the switch's changes act: holding every button off remembers each one's own
    // collider and mask, and letting go restores exactly those, with whatever the screen
    // changed meanwhile. Between changes the screen decides. A hidden button takes no mask
    // while held: there is nothing to grey.
    const bool open = eng::InputGate::IsOpen(eng::InputGate::kMenuButtons);
    if (!open && !_isHeldBySwitch) {
        // Both settings are read before the lines below overwrite them, and only on the change to
        // held. Reading them again during the hold would record the switched-off collider as the
        // state to restore.
        _isBeforeEnableTouch = IsEnableTouch();
        const eng::GameObject* mask = _disableMaskObject.Get();
        _isBeforeMask = mask && mask->ActiveSelf();
        ShowWidget(m_pCollider.Get(), false);
        SetDisableMask(IsEnable());
        _isHeldBySwitch = true;
    } else if (open && _isHeldBySwitch) {
        _isHeldBySwitch = false;
        ShowWidget(m_pCollider.Get(), _isBeforeEnableTouch);
        SetDisableMask(_isBeforeMask);
    }
}

void MenuButton::StepFlash() {
    eng::ui::Sprite* flash = m_pFlashSp.Get();
    if (!flash || !m_pScaleAnim || m_pScaleAnim->IsSuspend()) return;
    // The animations are not suspended after their last frame, so this test is what ends the work
    // until OnClick resets them.
    if (m_pScaleAnim->IsEndAnimation() && m_pAlphaAnim->IsEndAnimation()) return;
    const float elapsed = eng::Time::DeltaTime() * 1000.f;
    m_pScaleAnim->Process(elapsed);
    m_pAlphaAnim->Process(elapsed);
    const float s = m_pScaleAnim->GetNowValue();
    flash->Owner().SetLocalScale({s, s, s});
    flash->SetAlpha(m_pAlphaAnim->GetNowValue());
    if (m_pScaleAnim->IsEndAnimation() || m_pAlphaAnim->IsEndAnimation()) flash->SetEnabled(false);
}

void MenuButton::Update() {
    if (m_pWindowSp) ApplyTouchSwitch();
    StepFlash();

    // Delivery comes before the release test below. The finger may already be up when a click is
    // handled here, and testing first would turn OK into Free and lose the callback.
    if (_selectCallback) {
        if (m_eState == ButtonState::ButtonStateOK) {
            // Cleared first, so a click and a pending forced selection in the same frame lead to
            // one call and not two.
            _isForcedSelect = false;
            OnSelectCallback();
        } else if (_isForcedSelect) {
            _isForcedSelect = false;
            OnSelectCallback();
        }
    }

    // This needs no call to Process, so buttons that only use a callback return to Free too. An
    // owner that polls has to read OK before an Update that finds no touch.
    if (m_eState != ButtonState::ButtonStateFree) {
        InputManager* input = m_pInputMng.Get();
        if (!(input && input->IsEnable() && input->IsTouch()))
            m_eState = ButtonState::ButtonStateFree;
    }
}

// --- MenuPanelItem ---

void MenuPanelItem::_Init() {
    m_pNewSprite = Owner().Find("New");
    m_pBadgeObj = Owner().Find("Badge");
}

void MenuPanelItem::SetBadgeNum(int iValue) {
    const bool show = iValue != 0;
    if (auto* mark = m_pNewSprite.Get()) mark->SetActive(show);
    eng::GameObject* badge = m_pBadgeObj.Get();
    if (!badge) return;
    badge->SetActive(show);
    if (!show) return;
    // The badge object's own label is preferred; a label somewhere beneath it is the fallback.
    eng::ui::Label* label = badge->GetComponent<eng::ui::Label>();
    if (!label) label = badge->GetComponentInChildren<eng::ui::Label>(true);
    if (label) label->SetText(std::to_string(iValue));
}

// --- KeyboardButtonItem ---

void KeyboardButtonItem::Initialize(KeyboardButtonSize size, const std::string& text) {
    eng::GameObject* child = Owner().Find("Button");
    m_pButton = child ? child->GetComponent<MenuButton>() : nullptr;
    MenuButton* button = m_pButton.Get();
    if (!button) {
        eng::Log::Warning("KeyboardButtonItem \"" + Owner().HierarchyPath() + "\" has no Button");
        return;
    }
    // Init comes before the styling because it takes colours and icon visibility from the layout
    // and would overwrite the settings made below.
    button->Init(false, nullptr);
    button->SetText(text);
    button->SetDispIcon(false);
    button->SetSpriteColor(Color32{20, 20, 20, 255}, Color32{184, 184, 184, 255});
    switch (size) {
        case KeyboardButtonSize::Size4x4:
            button->ChangeWindowSize(172, 172, true);
            button->ChangeTextSize(48);
            break;
        case KeyboardButtonSize::Size2x1:
            button->ChangeWindowSize(172, 80, false);
            button->ChangeTextSize(30);
            break;
        case KeyboardButtonSize::Size1x1:
            button->ChangeWindowSize(80, 80, false);
            button->ChangeTextSize(30);
            break;
    }
    // The key is recognised by this exact text. Its label is then emptied, so GetString returns an
    // empty string for it.
    if (text == "Back") {
        button->SetText("");
        button->SetDispIcon(true);
        // The button's icon sits where wide buttons want it, which on a key is over the key
        // beside it: the arrow goes on the key's upper half, a word under it says what it does.
        button->SetIconPos({0.f, 12.f, 0.f});
        if (eng::ui::Label* word = button->TextSubLabel()) {
            word->SetText("けす");
            word->SetFontSize(20);
            word->Owner().SetLocalPosition({0.f, -24.f, 0.f});
            ShowWidget(word, true);
        }
    }
}

void KeyboardButtonItem::EntryEscapeButton() {
    if (auto* button = m_pButton.Get()) button->EntryEscapeButton();
}

void KeyboardButtonItem::Reset() {
    if (auto* button = m_pButton.Get()) button->Reset();
}

bool KeyboardButtonItem::IsSelect() {
    MenuButton* button = m_pButton.Get();
    return button && button->IsSelect();
}

std::string KeyboardButtonItem::GetString() const {
    const MenuButton* button = m_pButton.Get();
    return button ? button->GetText() : std::string();
}

void KeyboardButtonItem::SetTextColor(eng::Color col) {
    if (auto* button = m_pButton.Get()) button->SetTextLabelColor(col);
}

// --- BadgeClass ---

void BadgeClass::Initialize() {
    m_bEnable = true;
    m_pWindow = GetComponent<eng::ui::Sprite>();
    eng::GameObject* label = Owner().Find("Label");
    m_pLabel = label ? label->GetComponent<eng::ui::Label>() : nullptr;
}

void BadgeClass::SetDisp(bool bVal) {
    ShowWidget(m_pWindow.Get(), bVal);
    ShowWidget(m_pLabel.Get(), bVal);
}

void BadgeClass::SetNum(int num) {
    // The text is written even if the badge stays hidden: 99 gives 99, 100 gives +99 and -1 gives
    // an exclamation mark.
    std::string text = num > 99 ? "+99" : num < 0 ? "!" : std::to_string(num);
    if (auto* label = m_pLabel.Get()) label->SetText(std::move(text));
    // SetEnable only stores its flag, so a change made there becomes visible here, at the next
    // number.
    SetDisp(false);
    if (num != 0 && m_bEnable) SetDisp(true);
}

}  // namespace Qel

namespace {
// Part of eng::ResetProcessState: MenuButton.
[[maybe_unused]] const bool kMenuButtonReset =
    eng::AddProcessReset("MenuButton", [] { Qel::MenuButton::isStaticEnableTouch = true; });
}  // namespace
