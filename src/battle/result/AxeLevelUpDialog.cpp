/*
 * Shows a pickaxe's level data before and after a level-up, and fades away on a button press.
 * SetData passes the data through each half into its labels, where the after half is also painted
 * by what changed, and raises IsLevelUp. Display then makes the dialog visible, Update polls the
 * button and starts Close, and the fade ends in Hide, which clears the display, closing and
 * level-up flags.
 */
#include "battle/result/AxeLevelUpDialog.h"

#include <fmt/format.h>

#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/sound/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "ui/MenuButton.h"

namespace Qel::Battle {

namespace {
void ShowText(eng::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

std::string AxeLevelUpDialogBeforeAndAfter::GetAxeName(const std::optional<std::string>& axeName,
                                                       int axeLevel) {
    // A given name arrives as Base64 and wins over the level. An absent or empty one falls back,
    // so level 0 gives the bare word and level 3 adds +3.
    if (axeName && !axeName->empty()) return GlobalVariable::ConvertBase64ToString(axeName);
    if (axeLevel < 1) return "ツルハシ";
    return "ツルハシ+" + std::to_string(axeLevel);
}

void AxeLevelUpDialogBeforeAndAfter::SetData(const AxeLevelInfoData& data) {
    _axeLevel = data.GetLevel();
    if (eng::ui::Sprite* sprite = _axeSprite.Get())
        sprite->SetSpriteName(fmt::format("pickel_{:02d}", _axeLevel));
    // Kept unescaped because SetAfterColor compares it with a fresh GetAxeName result; escaped
    // text could differ from an equal name.
    shownName_ = GetAxeName(data.name, _axeLevel);
    // The server's name is shown as typed: a colour code inside it stays text.
    ShowText(_axeName.Get(), eng::EscapeColorCodes(shownName_));
    // Levels count from 0 but the label counts from 1: level 7 uses sprite pickel_07 and shows 8.
    ShowText(_lvValueLabel.Get(), std::to_string(_axeLevel + 1));
    ShowText(_maxNumValueLabel.Get(), data.maxnum.value_or(""));
    ShowText(_recoveryValueLabel.Get(), data.recoverynum.value_or(""));
}

// Needs SetData on this half first, since it reads the level, name and label texts stored there.
// Any difference counts as a change, a drop included. Unchanged values are painted back to the
// default, so a reused dialog keeps no old highlight.
void AxeLevelUpDialogBeforeAndAfter::SetAfterColor(const AxeLevelInfoData& beforeData) {
    if (!_isAfter) return;
    const int beforeLevel = beforeData.GetLevel();
    const auto paint = [this](eng::ui::Label* label, bool changed) {
        if (label) label->SetColor(changed ? _paramUpColor : _paramDefaultColor);
    };
    paint(_axeName.Get(), shownName_ != GetAxeName(beforeData.name, beforeLevel));
    paint(_lvValueLabel.Get(), _axeLevel != beforeLevel);
    // Texts are compared as they came: "10" and "010" differ.
    const auto text = [](eng::ui::Label* label) { return label ? label->Text() : std::string(); };
    paint(_maxNumValueLabel.Get(), text(_maxNumValueLabel.Get()) != beforeData.maxnum.value_or(""));
    paint(_recoveryValueLabel.Get(),
          text(_recoveryValueLabel.Get()) != beforeData.recoverynum.value_or(""));
}

void AxeLevelUpDialogBeforeAndAfter::DescribeProperties(eng::PropertyTable& t) {
    using C = AxeLevelUpDialogBeforeAndAfter;
    t.Ref("axeSprite", &C::_axeSprite);
    t.Ref("axeName", &C::_axeName);
    t.Ref("lvValueLabel", &C::_lvValueLabel);
    t.Ref("maxNumValueLabel", &C::_maxNumValueLabel);
    t.Ref("recoveryValueLabel", &C::_recoveryValueLabel);
    t.Value("isAfter", &C::_isAfter);
}

void AxeLevelUpDialog::Initialize() {
    if (!_panel) _panel = GetComponent<eng::ui::Panel>();
    if (MenuButton* button = _button.Get()) button->Init();
    IsLevelUp = false;
}

void AxeLevelUpDialog::SetData(const API::Response::Common::AxeLevelBeforeAfterInfo& info) {
    // Used for a missing half, whose level and texts then come from a default-made record; it is a
    // named local so that it outlives the references below.
    const API::Response::Common::AxeLevelInfoData none;
    const auto& before = info.before ? *info.before : none;
    const auto& after = info.after ? *info.after : none;
    if (auto* half = _before.Get()) half->SetData(before);
    if (auto* half = _after.Get()) {
        half->SetData(after);
        half->SetAfterColor(before);
    }
    _closeFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    IsLevelUp = true;
}

void AxeLevelUpDialog::Display() {
    if (!Owner().ActiveSelf()) Owner().SetActive(true);
    // A finished fade leaves the panel transparent, so the alpha is restored for each showing.
    if (eng::ui::Panel* panel = _panel.Get()) panel->SetAlpha(1.f);
    _isClose = false;
    _isDisplay = true;
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryOnceMenuButton(_button.Get());
}

void AxeLevelUpDialog::Hide() {
    if (Owner().ActiveSelf()) Owner().SetActive(false);
    _isClose = false;
    _isDisplay = false;
    IsLevelUp = false;
}

void AxeLevelUpDialog::Close() {
    if (!_closeFadeAnim) _closeFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    _closeFadeAnim->SetFrame(0, 1.f, kFadeFrames);
    _closeFadeAnim->SetFrame(1, 0.f, 0);
    _closeFadeAnim->Reset();
    _isClose = true;
}

void AxeLevelUpDialog::Update() {
    if (_isDisplay) {
        MenuButton* button = _button.Get();
        if (button && button->IsSelect()) {
            if (sePlayer_)
                sePlayer_(SE_PUZZLE::SE_MENU_OK);
            else if (SoundManager* sound = SoundManager::Instance())
                sound->PlaySE(SE_PUZZLE::SE_MENU_OK);
            // Reset drops the selection so the next Update does not read the same press again.
            // Close runs before the fade block, so the fade takes its first step in this same
            // call.
            button->Reset();
            Close();
        }
    }
    if (!_isClose || !_closeFadeAnim) return;
    _closeFadeAnim->Process();
    if (eng::ui::Panel* panel = _panel.Get()) panel->SetAlpha(_closeFadeAnim->GetNowValue());
    // Key 1 is the last and carries alpha 0, so reaching it ends the fade too.
    if (_closeFadeAnim->IsEndAnimation() || _closeFadeAnim->GetFrameIndex() >= 1) Hide();
}

void AxeLevelUpDialog::DescribeProperties(eng::PropertyTable& t) {
    using C = AxeLevelUpDialog;
    t.Ref("panel", &C::_panel);
    t.Ref("before", &C::_before);
    t.Ref("after", &C::_after);
    t.Ref("button", &C::_button);
}

void RegisterAxeLevelUpDialog() {
    eng::ComponentRegistry::Register<AxeLevelUpDialogBeforeAndAfter>(
        "AxeLevelUpDialogBeforeAndAfter");
    eng::ComponentRegistry::Register<AxeLevelUpDialog>("AxeLevelUpDialog");
}

}  // namespace Qel::Battle
