/*
 * Shows the player's gold and silver in a window that fades in, waits for Back and fades out
 * again. MakeScreen prepares the component and wraps it in an adapter through which the menu
 * starts it, sets its alpha and asks whether it has ended. Show fills the labels once and starts
 * the fade; after that Update drives the states by itself. Initialize has to come first, as Update
 * does nothing before it.
 */
#include "title_home/home/MaouCoinManager.h"

#include <string>

#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuInfoManager.h"

namespace Qel {

namespace {

// Holds a Ref to the component and does not own it. If the component is gone the screen reports
// that it has ended, so the menu is not left waiting for it.
class CoinScreen final : public MenuSubScreen {
public:
    explicit CoinScreen(MaouCoinManager* coin) : coin_(coin) {}
    void StartProc() override {
        if (coin_) coin_->Show();
    }
    bool IsEnd() const override { return !coin_ || coin_->IsEnd(); }
    void SetAlpha(float alpha) override {
        if (coin_) coin_->SetAlpha(alpha);
    }

private:
    eng::Ref<MaouCoinManager> coin_;
};

}  // namespace

// Returns null when the host is missing or carries no MaouCoinManager, so the caller has to be
// ready for no screen.
std::unique_ptr<MenuSubScreen> MaouCoinManager::MakeScreen(eng::GameObject* host,
                                                           MenuInfoManager* menu,
                                                           DialogBoxManager* dialog,
                                                           PuzzleMessage*) {
    MaouCoinManager* coin = host ? host->GetComponent<MaouCoinManager>() : nullptr;
    if (!coin) return nullptr;
    coin->Initialize(menu, dialog);
    return std::make_unique<CoinScreen>(coin);
}

void MaouCoinManager::Initialize(MenuInfoManager* pMenu, DialogBoxManager* pDialog) {
    m_pMenuInfoManager = pMenu;
    m_pDialogBoxMng = pDialog;
    m_pViewPanel = GetComponent<eng::ui::Panel>();
    Owner().SetActive(true);
    // The object is active but fully transparent until Show starts the fade.
    SetAlpha(0.f);
    m_bInitialize = true;
    m_eState = State::None;
}

void MaouCoinManager::SetLabel(const char* path, const std::string& text) {
    if (eng::ui::Label* label = MenuScreen::LabelAt(Owner(), path)) label->SetText(text);
}

void MaouCoinManager::Show() {
    const GlobalVariable* global = GlobalVariable::Instance();
    const PuzzleTextResource* texts = PuzzleTextResource::Instance();
    // Without the text resource the bare number is shown instead of the formatted value.
    auto value = [&](const std::string& number) {
        return texts ? texts->GetText(TextID::ID_MENU_COIN_VALUE, number) : number;
    };
    SetLabel("Title", MenuScreen::Text(static_cast<int>(TextID::ID_MENU_COIN_TITLE)));
    SetLabel("PayGoldItem/Title",
             MenuScreen::Text(static_cast<int>(TextID::ID_MENU_COIN_PAY_GOLD)));
    SetLabel("FreeGoldItem/Title",
             MenuScreen::Text(static_cast<int>(TextID::ID_MENU_COIN_FREE_GOLD)));
    SetLabel("SilverItem/Title", MenuScreen::Text(static_cast<int>(TextID::ID_MENU_COIN_SILVER)));
    SetLabel("PayGoldItem/Label", value(std::to_string(global ? global->GetPayGold() : 0u)));
    SetLabel("FreeGoldItem/Label", value(std::to_string(global ? global->GetFreeGold() : 0u)));
    SetLabel("SilverItem/Label", value(std::to_string(global ? global->GetSilver() : 0)));
    m_pFadeAnim.Start(0.f, 1.f);
    m_eState = State::FadeIn;
}

void MaouCoinManager::SetAlpha(float fVal) {
    if (m_pViewPanel) m_pViewPanel->SetAlpha(fVal);
}

void MaouCoinManager::CloseWindow() {
    // A window already closed must not start a fade from 1, which would make it flash up.
    if (m_eState == State::None) return;
    m_pFadeAnim.Start(1.f, 0.f);
    m_eState = State::FadeOut;
}

void MaouCoinManager::Update() {
    if (!m_bInitialize) return;
    // The fade is stepped in milliseconds: a frame of 0.02 seconds gives 20.
    const float elapsedMs = eng::Time::DeltaTime() * 1000.f;
    switch (m_eState) {
        case State::None:
            break;
        case State::FadeIn:
            if (m_pFadeAnim.Step(elapsedMs, m_pViewPanel.Get())) m_eState = State::Wait;
            break;
        case State::Wait:
            // Back is taken only while waiting, so a press during a fade is not used up here.
            if (MenuScreen::TakeBack(m_pMenuInfoManager.Get())) {
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                m_pFadeAnim.Start(1.f, 0.f);
                m_eState = State::FadeOut;
            }
            break;
        case State::FadeOut:
            if (m_pFadeAnim.Step(elapsedMs, m_pViewPanel.Get())) m_eState = State::None;
            break;
    }
}

}  // namespace Qel
