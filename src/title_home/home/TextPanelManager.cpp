/*
 * Carries a text page through fade in, wait, fade out and end, one step per Update. Bind has to
 * run first, since it looks up the panel and labels the other methods use; TextPanelManager does
 * that in Initialize and then leaves the page switched off until FadeIn. While the page waits, the
 * header's Back or the page's own close button starts the fade out, and Close ends it.
 */
#include "title_home/home/TextPanelManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"

namespace Qel {

void MenuTextPage::Bind(MenuInfoManager* pMenu, const char* textPath) {
    m_pMenuInfoManager = pMenu;
    m_pViewPanel = GetComponent<eng::ui::Panel>();
    m_pTitle = MenuScreen::LabelAt(Owner(), "TitleLabel");
    m_pText = MenuScreen::LabelAt(Owner(), textPath);
}

void MenuTextPage::SetAlpha(float fVal) {
    if (eng::ui::Panel* panel = m_pViewPanel.Get()) panel->SetAlpha(fVal);
}

void MenuTextPage::FadeIn() {
    // Switched on before the fade, since Initialize and Close both leave the object inactive.
    Owner().SetActive(true);
    m_pFadeAnim.Start(0.f, 1.f);
    m_eState = State::FadeIn;
}

void MenuTextPage::Close() {
    // A page at alpha 0 would still take touches over the menu's rows (its text scrolls by
    // drags): a closed page is switched off.
    Owner().SetActive(false);
    m_eState = State::End;
}

void MenuTextPage::FadeOut() {
    m_pFadeAnim.Start(1.f, 0.f);
    m_eState = State::FadeOut;
}

void MenuTextPage::Update() {
    const float ms = eng::Time::DeltaTime() * 1000.f;
    switch (m_eState) {
        case State::FadeIn:
            if (m_pFadeAnim.Step(ms, m_pViewPanel.Get())) m_eState = State::Wait;
            break;
        case State::Wait:
            // Both are asked: a press of each in one frame is taken whole.
            if (MenuScreen::TakeBack(m_pMenuInfoManager.Get()) | IsCloseSelected()) {
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                FadeOut();
            }
            break;
        case State::FadeOut:
            if (m_pFadeAnim.Step(ms, m_pViewPanel.Get())) Close();
            break;
        case State::None:
        case State::End:
            break;
    }
}

void TextPanelManager::Initialize(MenuInfoManager* pMenu) {
    Bind(pMenu, "Scroll/W5Label");
    eng::GameObject* close = Owner().Find("CloseButton");
    m_pCloseBtn = close ? close->GetComponent<MenuButton>() : nullptr;
    if (MenuButton* button = m_pCloseBtn.Get()) button->Init();
    SetAlpha(0.f);
    Owner().SetActive(false);
}

void TextPanelManager::SetTitle(const std::string& title) {
    std::string line = title;
    // "A\r\nB" becomes "AB": no space is put in for the break.
    std::erase_if(line, [](char c) { return c == '\r' || c == '\n'; });
    if (eng::ui::Label* label = m_pTitle.Get()) label->SetText(std::move(line));
}

void TextPanelManager::SetText(const std::string& text) {
    if (eng::ui::Label* label = m_pText.Get()) label->SetText(text);
}

bool TextPanelManager::IsCloseSelected() {
    MenuButton* close = m_pCloseBtn.Get();
    if (!close) return false;
    // The button is processed when Update asks in Wait, so this page doesn't read it during a
    // fade.
    close->Process();
    if (!close->IsSelect()) return false;
    // The reset takes the press, so one tap can't close the page again the next time it opens.
    close->Reset();
    return true;
}

}  // namespace Qel
