// The fading text pages of the menu: a title over a scrolling text, closed by the header's
// Back (and, on the help's text panel, by its close button) with the cancel sound.
// MenuTextPage holds what the help's text panel and the copyright page share.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "title_home/home/MenuScreenParts.h"

namespace eng::ui {
class Label;
class Panel;
}  // namespace eng::ui

namespace Qel {

class MenuButton;
class MenuInfoManager;

class MenuTextPage : public eng::Component {
public:
    enum class State : int { None = 0, FadeIn = 1, Wait = 2, FadeOut = 3, End = 4 };

    void SetAlpha(float fVal);
    // Starts again from End as well.
    void FadeIn();
    void FadeOut();
    bool IsEnd() const { return m_eState == State::End; }
    State GetState() const { return m_eState; }
    eng::ui::Label* Title() const { return m_pTitle.Get(); }
    eng::ui::Label* Text() const { return m_pText.Get(); }

    void Update() override;

protected:
    // Finds the page's panel, "TitleLabel" and the text label at textPath.
    void Bind(MenuInfoManager* pMenu, const char* textPath);
    // In Wait: the page has been asked to close (the header's Back is taken by the base).
    virtual bool IsCloseSelected() { return false; }

    eng::Ref<MenuInfoManager> m_pMenuInfoManager;
    eng::Ref<eng::ui::Panel> m_pViewPanel;
    eng::Ref<eng::ui::Label> m_pTitle;
    eng::Ref<eng::ui::Label> m_pText;

private:
    void Close();

    State m_eState = State::None;
    MenuScreen::PanelFade m_pFadeAnim;
};

class TextPanelManager final : public MenuTextPage {
public:
    void Initialize(MenuInfoManager* pMenu);
    // Line breaks are dropped: a title is one line.
    void SetTitle(const std::string& title);
    void SetText(const std::string& text);
    MenuButton* CloseButton() const { return m_pCloseBtn.Get(); }

protected:
    bool IsCloseSelected() override;

private:
    eng::Ref<MenuButton> m_pCloseBtn;
};

}  // namespace Qel
