/*
 * Runs the profile screen as a small state machine driven by Update. Initialize finds the widgets,
 * builds the rows once and leaves the screen shut; StartProc opens it unseen and requests the
 * user's record, and the answer fills the rows and starts the fade-in. From Wait the player either
 * leaves, which fades the screen out and shuts it, or opens the name-change window, whose result
 * is copied back into the name row. The rows, the values of the answer and the Item enum share one
 * order, so they must change together. ProfileScreen lets the menu drive the component through the
 * common sub-screen interface.
 */
#include "title_home/home/ProfileManager.h"

#include <fmt/format.h>

#include "api/ApiController.h"
#include "core/TextID.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "title_home/home/NameChangeManager.h"
#include "title_home/title/TitleScene.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"

namespace Qel {

namespace {

// One row's object name, title text and height. The entry's place in kRows, not its name, ties it
// to an Item.
struct ProfileRowSpec {
    const char* name;
    TextID title;
    float y;
};
// Indexed by ProfileManager::Item, and EndApiUserInfo lists its values in the same order. The size
// comes from Item::Max, so an entry too many does not compile, but one too few would leave a null
// name for Initialize to turn into a string.
constexpr std::array<ProfileRowSpec, static_cast<size_t>(ProfileManager::Item::Max)> kRows{{
    {"Name", TextID::ID_MENU_PROF_NAME, 158.f},
    {"UserID", TextID::ID_MENU_PROF_ID, 96.f},
    {"Level", TextID::ID_MENU_PROF_RANK, 50.f},
    {"Pick", TextID::ID_MENU_PROF_PICK, 4.f},
    {"Combo", TextID::ID_MENU_PROF_COMBO, -42.f},
    {"Exp", TextID::ID_MENU_PROF_EXP, -88.f},
    {"NextExp", TextID::ID_MENU_PROF_NEXT_EXP, -134.f},
    {"Clear", TextID::ID_MENU_PROF_CLEAR, -180.f},
    {"HeroBook", TextID::ID_MENU_PROF_HERO_BOOK, -226.f},
    {"MonsterBook", TextID::ID_MENU_PROF_MONSTER_BOOK, -272.f},
}};

// Forwards the menu's calls to the component without owning it. With no component behind the
// reference both IsEnd and IsWaiting answer true, so a caller polling them is not held up.
class ProfileScreen final : public MenuSubScreen {
public:
    explicit ProfileScreen(ProfileManager* profile) : profile_(profile) {}
    void StartProc() override {
        if (profile_) profile_->StartProc();
    }
    bool IsEnd() const override { return !profile_ || profile_->IsEnd(); }
    void SetAlpha(float alpha) override {
        if (profile_) profile_->SetAlpha(alpha);
    }
    bool IsWaiting() const override { return !profile_ || profile_->IsWaiting(); }

private:
    eng::Ref<ProfileManager> profile_;
};

}  // namespace

// --- ProfileItem ---

void ProfileItem::Initialize(const std::string& strName, const std::string& strTitle) {
    eng::GameObject& self = Owner();
    self.SetActive(true);
    self.SetLocalPosition({0, 0, 0});
    self.SetLocalScale({1, 1, 1});
    // Both labels are looked up before any text is set, as SetLabel writes through m_pLabel; a
    // missing child only leaves its text unshown.
    m_pTitle = MenuScreen::LabelAt(self, "Title");
    m_pLabel = MenuScreen::LabelAt(self, "Label");
    self.SetName(strName);
    if (eng::ui::Label* title = m_pTitle.Get()) title->SetText(strTitle);
    // Clears whatever value text the template carried until the server's answer arrives.
    SetLabel(std::string());
}

void ProfileItem::SetPosY(float fValue) {
    Owner().SetLocalPosition({0, fValue, 0});
}

// Keeps the raw text and escapes only what is printed. GetLabel thus hands the name-change window
// the name as typed, not with its escapes.
void ProfileItem::SetLabel(const std::string& strLabel) {
    m_strLabel = strLabel;
    if (eng::ui::Label* label = m_pLabel.Get()) label->SetText(eng::EscapeColorCodes(strLabel));
}

std::string ProfileItem::GetTitle() const {
    const eng::ui::Label* title = m_pTitle.Get();
    return title ? title->Text() : std::string();
}

// --- ProfileManager ---

std::unique_ptr<MenuSubScreen> ProfileManager::MakeScreen(eng::GameObject* host,
                                                          MenuInfoManager* menu,
                                                          DialogBoxManager* dialog,
                                                          PuzzleMessage* advice) {
    // A null host or one without the component yields no screen. Each call runs Initialize again,
    // which is why the rows there are guarded against being built twice.
    ProfileManager* profile = host ? host->GetComponent<ProfileManager>() : nullptr;
    if (!profile) return nullptr;
    profile->Initialize(menu, dialog, advice);
    return std::make_unique<ProfileScreen>(profile);
}

// Levels 0 and 1 take the first card, as does a value outside 0 to 9. Level 5, for example, falls
// in the range 4 to 6 and gives "UI/Menu/Profile_card_bg3".
std::string ProfileManager::BackgroundOf(int pickLevel) {
    const char* name = "Profile_card_bg1";
    if (pickLevel >= 2 && pickLevel <= 3)
        name = "Profile_card_bg2";
    else if (pickLevel >= 4 && pickLevel <= 6)
        name = "Profile_card_bg3";
    else if (pickLevel >= 7 && pickLevel <= 9)
        name = "Profile_card_bg4";
    return std::string("UI/Menu/") + name;
}

void ProfileManager::Initialize(MenuInfoManager* pMenu, DialogBoxManager* pDialog,
                                PuzzleMessage* pAdviceWnd) {
    m_pMenuInfoManager = pMenu;
    m_pDialogBoxMng = pDialog;
    m_pAdviceWindow = pAdviceWnd;
    eng::GameObject& self = Owner();
    m_pPanel = GetComponent<eng::ui::Panel>();
    m_pNameChangeBtn = TitleScene::ComponentAt<MenuButton>(&self, "NameChangeBtn");
    if (MenuButton* button = m_pNameChangeBtn.Get()) {
        button->Init();
        button->SetText("名前変更");
    }
    m_pBGTexture = TitleScene::ComponentAt<eng::ui::TextureWidget>(&self, "BG");
    m_pPickIcon = TitleScene::ComponentAt<eng::ui::Sprite>(&self, "PickIcon");
    m_pNameChangeMng = TitleScene::ComponentAt<NameChangeManager>(&self, "NameChangePanel");
    if (NameChangeManager* window = m_pNameChangeMng.Get())
        window->Initialize(pMenu, pDialog, pAdviceWnd);

    // The rows are made only while there is no template instance, so a later Initialize reuses
    // them. If the template could not be made, the next call tries again.
    if (!m_pBaseItem) {
        m_pBaseItem = eng::Instantiate(kItemTemplate, &self);
        if (eng::GameObject* base = m_pBaseItem.Get()) {
            base->SetLocalPosition({0, 0, 0});
            base->SetLocalScale({1, 1, 1});
            // The instance stays hidden as the source of the copies; each copy is switched on by
            // its own ProfileItem::Initialize.
            base->SetActive(false);
            for (size_t i = 0; i < kRows.size(); ++i) {
                eng::GameObject* obj = eng::Instantiate(*base, &self);
                ProfileItem* row = obj ? obj->GetComponent<ProfileItem>() : nullptr;
                // A failed copy is stored as null to keep the other rows at their Item index; code
                // that reads a row checks it first.
                m_pItemList[i] = row;
                if (!row) continue;
                row->Initialize(kRows[i].name, MenuScreen::Text(static_cast<int>(kRows[i].title)));
                row->SetPosY(kRows[i].y);
            }
        } else {
            eng::Log::Error(std::string("ProfileManager: no row template ") + kItemTemplate);
        }
    }
    SetAlpha(0.f);
    m_bInitialize = true;
    m_eState = State::None;
    // Widgets at alpha 0 still take touches: shut, the screen is put away so the menu's rows
    // under it get theirs.
    self.SetActive(false);
}

void ProfileManager::StartProc() {
    using API::Controller::ApiController;
    using API::Controller::ApiKind;
    // Shuts the name-change window, in case it was left showing, before the screen opens again.
    if (NameChangeManager* window = m_pNameChangeMng.Get()) window->SetDisp(false);
    SetAlpha(0.f);
    // Initialize and the end of the fade-out both leave the object inactive, so it has to be
    // switched on here; alpha 0 keeps it unseen until the answer fills it.
    Owner().SetActive(true);
    // Numbers this opening. If the screen is opened twice, the first answer carries 1 while the
    // member holds 2, so it is dropped and only the latest request fills the rows.
    const int serial = ++m_iRequestSerial;
    // A failure stays in Download, unseen, behind the error dialog; Retry answers here.
    ApiController::Send<ApiKind::No::UserInfo>(
        [self = eng::Ref<ProfileManager>(this), serial](auto& response) {
            ProfileManager* profile = self.Get();
            if (profile && serial == profile->m_iRequestSerial)
                profile->EndApiUserInfo(&response.Record());
        });
    m_eState = State::Download;
}

void ProfileManager::SetAlpha(float fVal) {
    if (eng::ui::Panel* panel = m_pPanel.Get()) panel->SetAlpha(fVal);
}

bool ProfileManager::IsWaiting() const {
    // The window counts as waiting while shut: the header waits only for its fades, typing
    // and sending.
    const NameChangeManager* window = m_pNameChangeMng.Get();
    return (window && window->IsWaiting()) || m_eState == State::None || m_eState == State::Wait;
}

void ProfileManager::EndApiUserInfo(
    const API::Response::Account::UserInfoApiResponse* responseObj) {
    if (!responseObj) return;
    Screen::HideWaitIcon();
    const GlobalVariable* global = GlobalVariable::Instance();
    // The pick level counts from 0: level 0 reads "1" in its row, while the card and the icon name
    // "pickel_00" use the raw number.
    const int pickLevel = responseObj->GetPickLevel();
    auto value = [](const std::optional<std::string>& text) { return text.value_or(""); };
    // The three rates are whole percents: without the unit "5" reads as a count.
    auto rate = [&](const std::optional<std::string>& text) {
        // A missing rate stays blank instead of showing a lone "%".
        std::string shown = value(text);
        return shown.empty() ? shown : shown + "%";
    };
    // Listed in Item order, since the loop below pairs value i with row i. The player id comes
    // from the local save data, not from the answer, and is blank without a GlobalVariable.
    const std::array<std::string, static_cast<size_t>(Item::Max)> values{
        GlobalVariable::ConvertBase64ToString(responseObj->name),
        GlobalVariable::NumberSpacing(global ? global->GetServerPID() : std::string(), true),
        value(responseObj->lv),
        std::to_string(pickLevel + 1),
        value(responseObj->maxcombo),
        value(responseObj->exp),
        value(responseObj->nextexp),
        rate(responseObj->clearrate),
        rate(responseObj->herorate),
        rate(responseObj->monsterrate),
    };
    for (size_t i = 0; i < values.size(); ++i)
        if (ProfileItem* row = m_pItemList[i].Get()) row->SetLabel(values[i]);
    if (eng::ui::TextureWidget* bg = m_pBGTexture.Get()) bg->SetTexture(BackgroundOf(pickLevel));
    if (eng::ui::Sprite* icon = m_pPickIcon.Get())
        icon->SetSpriteName(fmt::format("pickel_{:02d}", pickLevel));
    // Started only after the rows, card and icon are set, so the fade never shows old or empty
    // values.
    m_pFadeAnim.Start(0.f, 1.f);
    m_eState = State::FadeIn;
}

void ProfileManager::Update() {
    if (!m_bInitialize) return;
    // The fade is stepped in milliseconds, while DeltaTime is in seconds.
    const float elapsedMs = eng::Time::DeltaTime() * 1000.f;
    switch (m_eState) {
        case State::None:
        case State::Download:
        case State::Error:
            break;
        case State::FadeIn:
            // Step answers true once the fade is finished; only then does Wait begin to take
            // input.
            if (m_pFadeAnim.Step(elapsedMs, m_pPanel.Get())) m_eState = State::Wait;
            break;
        case State::Wait:
            UpdateWait();
            break;
        case State::NameChange: {
            NameChangeManager* window = m_pNameChangeMng.Get();
            // A window that no longer exists counts as ended, otherwise the screen would stay in
            // NameChange for good.
            if (window && !window->IsEnd()) break;
            // The row is rewritten only when the window reports a change; after a cancel it keeps
            // the old name.
            if (window && window->IsChange())
                if (ProfileItem* name = Row(Item::Name)) name->SetLabel(window->GetPlayerName());
            if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->Fixed = true;
            m_eState = State::Wait;
            break;
        }
        case State::FadeOut:
            if (m_pFadeAnim.Step(elapsedMs, m_pPanel.Get())) {
                // IsEnd is already true from the start of the fade-out; the object is put away
                // only here, so the fade can be seen.
                m_eState = State::None;
                Owner().SetActive(false);
            }
            break;
    }
}

void ProfileManager::UpdateWait() {
    // Back is tested before the button, so when both come in one frame the screen closes and the
    // window does not open.
    if (MenuScreen::TakeBack(m_pMenuInfoManager.Get())) {
        MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
        m_pFadeAnim.Start(1.f, 0.f);
        m_eState = State::FadeOut;
        return;
    }
    MenuButton* button = m_pNameChangeBtn.Get();
    NameChangeManager* window = m_pNameChangeMng.Get();
    if (!button || !button->IsSelect()) return;
    // The press is used up before the window is checked; without a window the button does nothing
    // and the screen stays in Wait.
    button->Reset();
    if (!window) return;
    const ProfileItem* name = Row(Item::Name);
    // The window starts from the name in the row, so a second change begins with the name set by
    // the first, without a new request.
    window->SetPlayerName(name ? name->GetLabel() : std::string());
    window->FadeIn();
    if (PuzzleMessage* advice = m_pAdviceWindow.Get()) advice->EndMessage();
    MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    m_eState = State::NameChange;
}

}  // namespace Qel
