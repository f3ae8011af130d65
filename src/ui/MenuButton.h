// The standard button of every menu screen (header and footer, dialogs, list rows, keyboard
// keys): toolkit press/click/deselect events become a press state the owner polls or a
// select callback, the face changes sprite and colour while held, a click flashes, and the
// back key and a class-wide touch switch act on it. It plays no sound; its screen does.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/CoreHooks.h"
#include "engine/Component.h"
#include "engine/InputGate.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "ui/ButtonState.h"
#include "ui/Color32.h"

namespace Qel {
class InputManager;
}  // namespace Qel

namespace eng {
class BoxCollider2D;
namespace ui {
class Label;
class Sprite;
class TextureWidget;
}  // namespace ui
}  // namespace eng

namespace Qel {

class AnimationProc;

class MenuButton : public eng::Component, public IMenuButton {
public:
    using Callback = std::function<void()>;

    // Every menu button at once: screens turn it off to block all of them. Buttons follow
    // its changes (off, then on again); a screen's own touch setting is never overridden.
    // A facade over its own hold on the gate's menu-button channel.
    static inline eng::GateSwitch isStaticEnableTouch{"MenuButton switch",
                                                      eng::InputGate::kMenuButtons};

    MenuButton();
    ~MenuButton() override;

    // --- Initialisation: the owner calls one of these before using the button ---
    void Init() { Init(false, nullptr); }
    void Init(bool isEntryEscapeButton) { Init(isEntryEscapeButton, nullptr); }
    void Init(Callback callback) { Init(false, std::move(callback)); }
    void Init(bool isEntryEscapeButton, Callback callback);

    // --- Polling and events ---
    // Steps the press state and the held face; Unknown before Init.
    ButtonState Process();
    void Process(float /*elapsedTime*/) {}
    // OK, or a selection made without a touch (consumed by this call).
    bool IsSelect();
    bool IsTouch() const;
    void Reset() { m_eState = ButtonState::ButtonStateFree; }
    ButtonState GetState() const { return m_eState; }
    void OnPress();
    void OnClick();
    void OnDeselect();
    // The back key's (or a screen's) selection: the callback at once, else a forced
    // selection that the next poll reports, with the flash.
    void OnSelectCallback() override;
    void SetSelectCallback(Callback callback) { _selectCallback = std::move(callback); }
    // Registers as the back key's standing menu button.
    void EntryEscapeButton();

    // --- Showing and enabling ---
    void setEnable(bool bVal);
    // The window sprite is shown.
    bool IsEnable() const override;
    // While the class switch holds every button off, this and setEnable's touch are kept
    // and applied when the switch lets go.
    void SetEnableTouch(bool bVal);
    bool IsEnableTouch() const;
    void SetDisableMask(bool active);
    void SetDispButtonText(bool bVal);
    void SetDispIcon(bool bVal);

    // --- Face, texts and layout ---
    void SetText(const std::string& text);
    std::string GetText() const;
    void ChangeTextSize(int size);
    void SetTextPos(eng::Vec3 vPos);
    float GetLabelWidth() const;
    void SetTextLabelColor(eng::Color col);
    void SetTextSubLabelColor(eng::Color col);
    void ChangeWindowSize(float width, float height, bool bChangeFlash);
    void ChangeWindowPos(eng::Vec3 pos);
    // The alpha byte (0..255) of the window colour.
    void SetAlpha(int value);
    void SetSpriteName(const std::string& name);
    void SetSpriteName(const std::string& defName, const std::string& selName,
                       const std::string& disabledName);
    void SetDefaultSprite() { m_strSpriteName = m_DefaultSprName; }
    void SetSelectSprite() { m_strSpriteName = m_SelectSprName; }
    void SetDisabledSprite();
    void UpdateDefaultSpriteName();
    void SetDefaultColor(Color32 col) { m_cDefaultColor = col; }
    void SetSelectColor(Color32 col) { m_cSelectColor = col; }
    void SetActiveColor(Color32 col) { m_cActiveColor = col; }
    void SetSpriteColor(Color32 defCol, Color32 selCol);
    void SetSpriteColor(Color32 color);
    void SetSpriteDefaultColor();
    void SetIconSpriteName(const std::string& name);
    void SetIconPos(eng::Vec3 vPos);
    void SetIconColor(eng::Color col);
    void SetDisabledIconName(const std::string& name) { m_DisabledIconName = name; }
    void SetDisabledIcon();
    void SetDefaultIconSprite();

    // --- Read-outs for screens and tests ---
    const std::string& CurrentSpriteName() const { return m_strSpriteName; }
    Color32 DefaultColor() const { return m_cDefaultColor; }
    Color32 SelectColor() const { return m_cSelectColor; }
    Color32 ActiveColor() const { return m_cActiveColor; }
    bool IsInitialized() const { return Enable; }
    eng::ui::Sprite* WindowSprite() const { return m_pWindowSp.Get(); }
    eng::ui::Sprite* FlashSprite() const { return m_pFlashSp.Get(); }
    eng::ui::Sprite* IconSprite() const { return m_pIconSp.Get(); }
    eng::ui::Label* TextLabel() const { return m_pTextLabel.Get(); }
    eng::ui::Label* TextSubLabel() const { return m_pTextSubLabel.Get(); }

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

    // Layout settings.
    bool _isUseColor = false;
    Color32 _defaultColor;
    Color32 _selectColor;
    Color32 _activeColor;
    float _selectColorRate = 0.75f;
    eng::Ref<eng::GameObject> _disableMaskObject;

protected:
    // The last step of Init; derived buttons take their extra children here.
    virtual void _Init() {}

private:
    void ApplyTouchSwitch();
    void SetColliderAndMask(bool on);
    void PaintWindow(const std::string& spriteName, Color32 color);
    void StepFlash();

    eng::Ref<InputManager> m_pInputMng;
    ButtonState m_eState = ButtonState::ButtonStateFree;
    eng::Ref<eng::ui::Sprite> m_pWindowSp, m_pFlashSp, m_pIconSp;
    eng::Ref<eng::ui::TextureWidget> m_pTexture;
    eng::Ref<eng::ui::Label> m_pTextLabel, m_pTextSubLabel;
    eng::Ref<eng::BoxCollider2D> m_pCollider;
    std::string m_strSpriteName;
    std::string m_DefaultSprName, m_SelectSprName, m_DisabledSprName;
    std::string m_DefaultIconName, m_DisabledIconName;
    Color32 m_cActiveColor, m_cDefaultColor, m_cSelectColor;
    bool Enable = false;
    bool bDown = false;
    eng::Vec3 m_vPos;
    std::unique_ptr<AnimationProc> m_pScaleAnim, m_pAlphaAnim;
    // The touch setting to restore when the class switch lets go; while the switch holds
    // the button, a screen's SetEnableTouch lands here.
    bool _isBeforeEnableTouch = false;
    // The mask to restore then.
    bool _isBeforeMask = false;
    // The class switch has turned this button off and not yet released it.
    bool _isHeldBySwitch = false;
    // Whether the icon is meant to show: hiding and showing the whole button keeps it.
    bool _isDispIcon = false;
    Callback _selectCallback;
    bool _isForcedSelect = false;
};

// A menu button with a "new" mark and a number badge (children "New" and "Badge").
class MenuPanelItem : public MenuButton {
public:
    // 0 hides both; any other value shows both and writes the number (no cap).
    void SetBadgeNum(int iValue);

protected:
    void _Init() override;

private:
    eng::Ref<eng::GameObject> m_pNewSprite;
    eng::Ref<eng::GameObject> m_pBadgeObj;
};

enum class KeyboardButtonSize { Size1x1 = 0, Size2x1 = 1, Size4x4 = 2 };

// One key of the name keyboard: a menu button (child "Button") sized and coloured as a key.
class KeyboardButtonItem : public eng::Component {
public:
    void Initialize(KeyboardButtonSize size, const std::string& text);
    void EntryEscapeButton();
    void Reset();
    bool IsSelect();
    std::string GetString() const;
    void SetTextColor(eng::Color col);
    MenuButton* Button() const { return m_pButton.Get(); }

private:
    eng::Ref<MenuButton> m_pButton;
};

// The number badge of the header and footer: "+99" above 99, "!" for negative values,
// hidden at 0 or while it may not be shown.
class BadgeClass : public eng::Component {
public:
    void Initialize();
    void SetDisp(bool bVal);
    void SetEnable(bool bVal) { m_bEnable = bVal; }
    void SetNum(int num);

private:
    bool m_bEnable = false;
    eng::Ref<eng::ui::Sprite> m_pWindow;
    eng::Ref<eng::ui::Label> m_pLabel;
};

}  // namespace Qel
