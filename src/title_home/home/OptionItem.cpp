/*
 * Runs a settings row around one current index: a tap seen by Process moves it, and the button
 * text, button colour and description are then looked up by that index in separate lists. The
 * previous index is kept beside it, so the owner learns of a change by comparing the two and
 * acknowledges it by making them equal. Initialize finds the widgets and so comes first, then the
 * lists are set, then UpdateLabelIndex shows a stored value. In number mode the first label entry
 * holds the typed text while a small state machine waits for the keyboard to close.
 */
#include "title_home/home/OptionItem.h"

#include <algorithm>

#include "core/ConvertClass.h"
#include "core/scenes/InputManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "title_home/home/MenuScreenParts.h"
#include "ui/MenuButton.h"

namespace Qel {

void OptionItem::Initialize(const std::string& strName, const std::string& strTitle) {
    eng::GameObject& self = Owner();
    self.SetActive(true);
    self.SetLocalPosition({0, 0, 0});
    self.SetLocalScale({1, 1, 1});
    m_pTitle = MenuScreen::LabelAt(self, "Title");
    m_pDescLabel = MenuScreen::LabelAt(self, "Desc");
    eng::GameObject* button = self.Find("Button");
    m_pButton = button ? button->GetComponent<MenuButton>() : nullptr;
    if (MenuButton* b = m_pButton.Get()) b->Init();
    self.SetName(strName);
    if (eng::ui::Label* title = m_pTitle.Get()) title->SetText(strTitle);
    SetDesc(std::string());
    m_bInitialize = true;
    m_iIndex = 0;
    // -1 matches no real index, so IsItemChange holds from here until the next index step or
    // ResetItem.
    m_iIndexBack = -1;
    m_bExProcess = false;
    m_eExState = ExState::Wait;
}

void OptionItem::SetPosY(float fValue) {
    Owner().SetLocalPosition({0, fValue, 0});
}

void OptionItem::SetLabel(const std::string& strLabel) {
    if (MenuButton* b = m_pButton.Get()) b->SetText(strLabel);
}

void OptionItem::SetLabel(std::vector<std::string> pLabelList) {
    m_pLabelList = std::move(pLabelList);
    m_iIndex = 0;
    SetLabelIndex();
}

// An index outside the values leaves the old text standing, and an index past the end of the
// colours leaves the old colour.
void OptionItem::SetLabelIndex() {
    if (m_iIndex < 0 || m_iIndex >= static_cast<int>(m_pLabelList.size())) return;
    SetLabel(m_pLabelList[m_iIndex]);
    if (m_iIndex < static_cast<int>(m_pLabelColorList.size()))
        if (MenuButton* b = m_pButton.Get()) b->SetSpriteColor(m_pLabelColorList[m_iIndex]);
}

void OptionItem::SetDesc(const std::string& text) {
    if (eng::ui::Label* desc = m_pDescLabel.Get()) desc->SetText(text);
}

void OptionItem::SetDesc(std::vector<std::string> pLabelList) {
    m_pDescList = std::move(pLabelList);
}

void OptionItem::SetDescIndex() {
    if (m_pDescList.empty()) return;
    const int last = static_cast<int>(m_pDescList.size()) - 1;
    SetDesc(m_pDescList[std::clamp(m_iIndex, 0, last)]);
}

// Counts as a change when the index differs: going from 0 to 7 leaves 0 as the previous index, and
// IsItemChange stays true until ResetItem.
void OptionItem::UpdateLabelIndex(int index) {
    m_iIndexBack = m_iIndex;
    m_iIndex = index;
    SetLabelIndex();
    SetDescIndex();
}

bool OptionItem::IsButtonSelect() {
    MenuButton* b = m_pButton.Get();
    return b && b->IsSelect();
}

void OptionItem::ButtonReset() {
    if (MenuButton* b = m_pButton.Get()) b->Reset();
}

void OptionItem::Process() {
    if (!m_bInitialize) return;
    if (m_bExProcess) {
        ProcessEx();
        return;
    }
    MenuButton* b = m_pButton.Get();
    if (!b) return;
    b->Process();
    if (!b->IsSelect()) return;
    MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    b->Reset();
    m_iIndexBack = m_iIndex;
    const int count = static_cast<int>(m_pLabelList.size());
    // With 11 values, 9 goes to 10 and 10 goes back to 0. An empty or one-entry list stays at 0,
    // which is no change.
    m_iIndex = m_iIndex + 1 >= count ? 0 : m_iIndex + 1;
    SetLabelIndex();
    SetDescIndex();
}

void OptionItem::ProcessEx() {
    InputManager* input = InputManager::Instance();
    switch (m_eExState) {
        case ExState::Wait: {
            MenuButton* b = m_pButton.Get();
            if (!b) return;
            b->Process();
            if (!b->IsSelect()) return;
            b->Reset();
            MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
            // The tap is already used up here, so one made while a keyboard is open is dropped and
            // not replayed later.
            if (!input || input->IsShowingKeyboard()) return;
            input->ShowKeyboard(m_pLabelList.empty() ? std::string() : m_pLabelList.front(),
                                eng::KeyboardType::NumberPad, false);
            m_eExState = ExState::KeyBorad;
            break;
        }
        case ExState::KeyBorad:
            TakeKeyboardText();
            if (input && input->IsShowingKeyboard()) return;
            // Reads once more after the keyboard is seen closed, to catch text that arrived after
            // the first read.
            TakeKeyboardText();
            // An entry left empty becomes "0", so the button is not blank after typing ends.
            if (m_pLabelList.empty() || m_pLabelList.front().empty()) {
                if (m_pLabelList.empty()) m_pLabelList.emplace_back();
                m_pLabelList.front().assign(1, '0');
                SetLabel(m_pLabelList.front());
            }
            m_eExState = ExState::Wait;
            break;
        case ExState::Max:
            break;
    }
}

void OptionItem::TakeKeyboardText() {
    InputManager* input = InputManager::Instance();
    const std::optional<std::string> text =
        input ? input->GetKeyboardString(kMaxNumberLength) : std::nullopt;
    if (!text) return;
    if (m_pLabelList.empty()) m_pLabelList.emplace_back();
    m_pLabelList.front() = *text;
    SetLabel(*text);
}

int OptionItem::GetIntLabel() const {
    return ConvertClass::TryParseInt(ButtonText());
}

std::string OptionItem::ButtonText() const {
    MenuButton* b = m_pButton.Get();
    return b ? b->GetText() : std::string();
}

std::string OptionItem::DescText() const {
    eng::ui::Label* desc = m_pDescLabel.Get();
    return desc ? desc->Text() : std::string();
}

}  // namespace Qel
