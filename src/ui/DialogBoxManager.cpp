/*
 * Runs the shared message and yes/no box, and gives other dialogs a base that fades them in and
 * out. The Init calls fill the label and buttons, clear the last answer and start a fade-in;
 * InitErrorMessage first turns an error code into one of those boxes through a fixed table.
 * Process then steps one state at a time: fade in, wait for a button, fade out, end, with a detour
 * to the title scene for maintenance. The answer can be read as soon as a button is taken; DispOff
 * is the separate step that hides the widgets and lets the footer hold go.
 */
#include "ui/DialogBoxManager.h"

#include <map>
#include <vector>

#include "core/CoreHooks.h"
#include "core/TextID.h"
#include "core/assets/AssetBundleManager.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/libdef.h"
#include "core/notifications/AppLogManager.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/PropertyTable.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "platform/Reachability.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {
namespace {

// Which number a row's text takes in place of "[NUM]".
enum class Subst { None, ErrorId, ErrorCode, Num };

// text, yes and no hold TextID values. confirm sends the row to InitConfirm; otherwise InitMessage
// is used and no, yesIcon and noIcon are ignored. maintenance is read for message rows only, so
// setting it on a confirm row has no effect.
struct ErrorRow {
    bool confirm = false;
    int text = 0;
    Subst subst = Subst::None;
    int yes = static_cast<int>(TextID::ID_ERROR_CLOSE);  // the one button's caption for messages
    bool yesIcon = false;
    int no = 0;
    bool noIcon = false;
    bool maintenance = false;
};

constexpr int kCloseTextId = static_cast<int>(TextID::ID_ERROR_CLOSE);

// Builds a one-button row. confirm and maintenance keep their false defaults, so a row that must
// lead back to the title sets maintenance on the result, as the last table entry does.
ErrorRow Message(TextID text, Subst subst = Subst::None, int button = kCloseTextId) {
    ErrorRow r;
    r.text = static_cast<int>(text);
    r.subst = subst;
    r.yes = button;
    return r;
}

// Built once and kept for the process: the codes a screen or the server reports.
const std::map<std::string, ErrorRow>& ErrorTable() {
    // Keys are matched as whole strings, leading zeros included: "202" does not find "0202" and
    // ends up with the connection text instead.
    static const std::map<std::string, ErrorRow> table = [] {
        std::map<std::string, ErrorRow> t;
        t["0202"] = Message(TextID::ID_ERROR_PRESENT_ALREADY_RECEIVED);
        t["0203"] = Message(TextID::ID_ERROR_PRESENT_TIMEOUT);
        t["0204"] = Message(TextID::ERROR_UPPER_LIMIT_COIN_GOLD);
        t["0205"] = Message(TextID::ERROR_UPPER_LIMIT_COIN_SILVER);
        t["0206"] = Message(TextID::ERROR_UPPER_LIMIT_PICK);
        t["0207"] = Message(TextID::ERROR_UPPER_LIMIT_POWER);
        t["0251"] = Message(TextID::ERROR_EVENT_END, Subst::ErrorCode);
        t["0350"] = Message(TextID::ID_ERROR_PRESENT_BOX_FULL);
        t["0375"] = Message(TextID::ID_SHOP_ERROR_MININGSIZE);
        // These codes share one text and differ only by the number put into it: "0163" shows 0163
        // in the message.
        for (const char* code : {"0160", "0161", "0162", "0163", "0164", "0165", "0166", "0168",
                                 "0170", "0171", "0172"})
            t[code] = Message(TextID::ID_ERROR_NO_RETRY, Subst::ErrorId);
        t["0303"] = Message(TextID::ID_ERROR_WEEK_EVENT_TIMEOUT);
        // Two-button rows are filled field by field, since Message covers only the single button.
        ErrorRow boxFull;
        boxFull.confirm = true;
        boxFull.text = static_cast<int>(TextID::ID_ERROR_DUNGEON_BOX_FULL);
        boxFull.yes = static_cast<int>(TextID::ID_MENU_DIALOG_BUTTON_BOX_UPGRADE);
        boxFull.yesIcon = true;
        boxFull.no = static_cast<int>(TextID::ID_MENU_DIALOG_BUTTON_BOX_CHECK);
        t["8001"] = boxFull;
        ErrorRow pick;
        pick.confirm = true;
        pick.text = static_cast<int>(TextID::ID_STAGE_SEL_NOT_ENOUGH_PICK);
        // The number comes from InitErrorMessage's num argument: with num 3 the text receives "3".
        pick.subst = Subst::Num;
        pick.yes = static_cast<int>(TextID::ID_MENU_DIALOG_BUTTON_SHOP);
        pick.no = kCloseTextId;
        t["8002"] = pick;
        t["8005"] = Message(TextID::ID_SHOP_ERROR_GOLD_BUY);
        t["8006"] = Message(TextID::ID_PARTY_SEL_NOT_ENOUGH_PICK_MAX, Subst::Num);
        t["8007"] = Message(TextID::ID_PVP_CHANGE_DATE, Subst::None,
                            static_cast<int>(TextID::ID_PVP_CHANGE_DATE_OK));
        ErrorRow maintenance = Message(TextID::ID_ERROR_MAINTENANCE, Subst::None,
                                       static_cast<int>(TextID::ID_PVP_CHANGE_DATE_OK));
        maintenance.maintenance = true;
        t[DialogBoxManager::kMaintenanceCode] = maintenance;
        return t;
    }();
    return table;
}

// Null when the parent, the path or the component is missing. The results are tested before each
// use, so a layout without, say, InfoBtn still opens its boxes.
template <class T>
T* DialogChild(eng::GameObject* parent, const char* path) {
    eng::GameObject* child = parent ? parent->Find(path) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

void Show(eng::Component* c, bool on) {
    if (c) c->SetEnabled(on);
}

}  // namespace

DialogBoxManager::DialogBoxManager() = default;
// Defined where AnimationProc is a complete type, which destroying the owned fade animation
// requires.
DialogBoxManager::~DialogBoxManager() = default;

// Until this has run, Update does nothing. It also drops the menu bar reference, so
// SetMenuInfoManager has to be called after it, not before.
void DialogBoxManager::Initialize() {
    m_pTextMng = PuzzleTextResource::Instance();
    m_pPanel = GetComponent<eng::ui::Panel>();
    eng::GameObject* panel = Owner().Find("Panel");
    m_pMainPanel = panel ? panel->GetComponent<eng::ui::Panel>() : nullptr;
    m_pMaskWindow = DialogChild<eng::ui::Sprite>(&Owner(), "Mask");
    m_pWindow = DialogChild<eng::ui::Sprite>(panel, "Window");
    m_pLabel = DialogChild<eng::ui::Label>(panel, "Label");
    if (auto* label = m_pLabel.Get()) label->SetText("");
    m_pYesBtn = DialogChild<MenuButton>(panel, "YesBtn");
    m_pNoBtn = DialogChild<MenuButton>(panel, "NoBtn");
    m_pEtcBtn = DialogChild<MenuButton>(panel, "EtcBtn");
    m_pInfoBtn = DialogChild<MenuButton>(panel, "InfoBtn");
    for (MenuButton* b : {m_pYesBtn.Get(), m_pNoBtn.Get(), m_pEtcBtn.Get(), m_pInfoBtn.Get()})
        if (b) b->Init();
    m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_pFadeAnim->Suspend();
    m_pMenuInfoManager = nullptr;
    initialized_ = true;
    // The bar reference is null by now, so this hides the widgets and releases any hold without
    // touching a footer.
    DispOff();
}

void DialogBoxManager::SetMenuInfoManager(MenuInfoManager* pMenu) {
    m_pMenuInfoManager = pMenu;
}

// Two panels are involved: the inner one is set to full alpha here, while the fades drive the
// panel on this object itself. Left at a lower alpha, the inner panel would dim the box even after
// a finished fade-in.
void DialogBoxManager::ShowWidgets() {
    if (auto* p = m_pMainPanel.Get()) p->SetAlpha(1.f);
    Show(m_pWindow.Get(), true);
    Show(m_pMaskWindow.Get(), true);
    Show(m_pLabel.Get(), true);
}

// Process takes IsSelect as the answer once the box waits, so a selection left over from the last
// box must not reach the next one.
void DialogBoxManager::ResetButtons() {
    for (MenuButton* b : {m_pYesBtn.Get(), m_pNoBtn.Get(), m_pEtcBtn.Get(), m_pInfoBtn.Get()})
        if (b) b->Reset();
}

// One-button box on the Etc button, whose press Process reports as SelectBtn::Yes, so a screen
// tests for Yes here as well. Info is switched off, so InitInfoBtn has to come after this call.
void DialogBoxManager::InitMessage(const std::string& strText, const std::string& btnText) {
    if (auto* label = m_pLabel.Get()) label->SetText(strText);
    if (auto* b = m_pEtcBtn.Get()) b->SetText(btnText);
    ShowWidgets();
    for (MenuButton* b : {m_pYesBtn.Get(), m_pNoBtn.Get(), m_pInfoBtn.Get()})
        if (b) b->setEnable(false);
    if (auto* b = m_pEtcBtn.Get()) b->setEnable(true);
    ResetButtons();
    m_eBtnType = BtnType::Etc;
    // Every new box starts unanswered: a screen must never read the previous box's choice
    // as this one's.
    m_eSelectBtn = SelectBtn::None;
    auto* escape = EscapeButtonManager::Instance();
    if (escape) escape->EntryOnceMenuButton(m_pEtcBtn.Get());
    _WindowFadeIn();
}

// Two-button box. Unlike InitMessage it hands no button to EscapeButtonManager; InitErrorMessage
// registers No itself afterwards. Info is switched off here too, so InitInfoBtn comes later.
void DialogBoxManager::InitConfirm(const std::string& strText, const std::string& yesBtnText,
                                   bool bYesIcon, const std::string& noBtnText, bool bNoIcon) {
    if (auto* label = m_pLabel.Get()) label->SetText(strText);
    if (auto* b = m_pYesBtn.Get()) b->SetText(yesBtnText);
    if (auto* b = m_pNoBtn.Get()) b->SetText(noBtnText);
    ShowWidgets();
    if (auto* b = m_pYesBtn.Get()) {
        b->setEnable(true);
        b->SetDispIcon(bYesIcon);
    }
    if (auto* b = m_pNoBtn.Get()) {
        b->setEnable(true);
        b->SetDispIcon(bNoIcon);
    }
    for (MenuButton* b : {m_pEtcBtn.Get(), m_pInfoBtn.Get()})
        if (b) b->setEnable(false);
    // Left set from an earlier maintenance box, the flag would go on making SetBtnString ignore
    // its callers.
    m_bMaintenanceMode = false;
    ResetButtons();
    m_eBtnType = BtnType::YesNo;
    m_eSelectBtn = SelectBtn::None;
    _WindowFadeIn();
}

// Key 0 carries the start value and the fade's length, key 1 the end value. Process uses
// m_pFadeAnim without a null test because the fading states, and GotoTitle by way of Choose, are
// reached only after this call has made sure it exists.
void DialogBoxManager::ArmFade(float from, float to) {
    if (!m_pFadeAnim) m_pFadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    m_pFadeAnim->SetFrame(0, from, libdef::FADE_TIME);
    m_pFadeAnim->SetFrame(1, to, 0);
    m_pFadeAnim->SetForward();
    m_pFadeAnim->Resume();
    // Applied at once, so the panel does not keep its previous alpha until the next Process.
    ApplyAlpha(m_pFadeAnim->GetNowValue());
}

void DialogBoxManager::ApplyAlpha(float value) {
    if (auto* p = m_pPanel.Get()) p->SetAlpha(value);
}

void DialogBoxManager::_WindowFadeIn() {
    ArmFade(0.f, 1.f);
    m_eState = State::FadeIn;
}

void DialogBoxManager::_WindowFadeOut() {
    ArmFade(1.f, 0.f);
    m_eState = State::FadeOut;
}

// Adds Info to a box already set up by InitMessage or InitConfirm, both of which disable it.
// Process checks it last, after the box's own buttons.
void DialogBoxManager::InitInfoBtn(const std::string& btnText) {
    MenuButton* b = m_pInfoBtn.Get();
    if (!b) return;
    b->SetText(btnText);
    b->setEnable(true);
    b->Reset();
    // Measured after SetText so that the icon follows the new caption, 10 units beyond half its
    // width to the left. A width of 121.8 truncates to 121, its half to 60, and the icon sits at x
    // = -70.
    const int w = static_cast<int>(b->GetLabelWidth());
    b->SetIconPos({static_cast<float>(-(w / 2) - 10), 0.f, 0.f});
}

// Changes only the single button's caption; a maintenance box keeps the one from its table row.
void DialogBoxManager::SetBtnString(int btnText) {
    if (m_bMaintenanceMode) return;
    if (auto* b = m_pEtcBtn.Get()) b->SetText(Text(btnText));
}

// Only the height changes; the width stays as the layout made it.
void DialogBoxManager::SetMaskFullSize() {
    if (auto* mask = m_pMaskWindow.Get()) mask->SetSize(mask->Width(), 2000.f);
}

// Hides every widget but leaves m_eState and m_eSelectBtn alone, so the last answer can still be
// read afterwards.
void DialogBoxManager::DispOff() {
    Show(m_pWindow.Get(), false);
    Show(m_pMaskWindow.Get(), false);
    Show(m_pLabel.Get(), false);
    for (MenuButton* b : {m_pYesBtn.Get(), m_pNoBtn.Get(), m_pEtcBtn.Get(), m_pInfoBtn.Get()})
        if (b) b->setEnable(false);
    m_bMaintenanceMode = false;
    const auto& isEnd = CoreHooks::Get().isEndMainTutorial;
    // A hook that is not set, or one that returns no value, counts as a tutorial still running.
    const bool tutorialEnded = isEnd && isEnd().value_or(false);
    if (MenuInfoManager* bar = m_pMenuInfoManager.Get()) {
        if (tutorialEnded) {
            // The lesson is over: nothing is left for it to keep the footer for.
            bar->ReleaseLessonFooter();
            bar->ResetSelectButton();
        } else if (footerHold_.Held()) {
            bar->HoldFooterForLesson();
        }
    }
    // Comes last because the branch above asks whether the hold is still held.
    footerHold_.Release();
}

// Falls back to the current instance when the stored reference is gone, and to an empty string
// when there is none, so a box can open without its texts.
std::string DialogBoxManager::Text(int id) const {
    const PuzzleTextResource* texts = m_pTextMng.Get();
    if (!texts) texts = PuzzleTextResource::Instance();
    return texts ? texts->Get(id) : std::string();
}

std::string DialogBoxManager::TextNum(int id, const std::string& num) const {
    const PuzzleTextResource* texts = m_pTextMng.Get();
    if (!texts) texts = PuzzleTextResource::Instance();
    return texts ? texts->GetText(static_cast<TextID>(id), num) : std::string();
}

// An injected check wins over the platform's. The result only picks the wording for unknown codes;
// it does not stop a box from opening.
bool DialogBoxManager::IsReachable() const {
    if (isReachable_) return isReachable_();
    return platform::ProcessReachability().Current() != platform::NetworkReachability::NotReachable;
}

// Handles three kinds of errorID. Present but empty gives the fixed communication error text;
// absent or not in the table gives the connection text with a retry caption; a known code follows
// its row. Whichever box opens, the footer is held and the error is logged.
void DialogBoxManager::InitErrorMessage(const std::optional<std::string>& errorID, int num,
                                        const std::string& errorCode) {
    m_bMaintenanceMode = false;
    const std::string id = errorID.value_or("");
    std::string text;
    auto* escape = EscapeButtonManager::Instance();

    if (errorID && errorID->empty()) {
        text = "通信エラー";
        InitMessage(text, Text(kCloseTextId));
        if (escape) escape->EntryOnceMenuButton(m_pEtcBtn.Get());
    } else {
        const auto& table = ErrorTable();
        const auto it = errorID ? table.find(*errorID) : table.end();
        if (it == table.end()) {
            // An unknown "9999" gets the connect or no-connect wording with 9999 filled in; an
            // absent id fills in an empty string.
            const bool reachable = IsReachable();
            text = TextNum(static_cast<int>(reachable ? TextID::ID_ERROR_CONNECT
                                                      : TextID::ID_ERROR_NO_CONNECT),
                           id);
            InitMessage(text, Text(static_cast<int>(TextID::ID_ERROR_RETRY)));
            if (escape) escape->EntryOnceMenuButton(m_pEtcBtn.Get());
        } else {
            const ErrorRow& row = it->second;
            switch (row.subst) {
                case Subst::None:
                    text = Text(row.text);
                    break;
                case Subst::ErrorId:
                    text = TextNum(row.text, id);
                    break;
                case Subst::ErrorCode:
                    text = TextNum(row.text, errorCode);
                    break;
                case Subst::Num:
                    text = TextNum(row.text, std::to_string(num));
                    break;
            }
            if (row.confirm) {
                InitConfirm(text, Text(row.yes), row.yesIcon, Text(row.no), row.noIcon);
                // The escape button stands for No, so backing out declines the offer rather than
                // accepting it.
                if (escape) escape->EntryOnceMenuButton(m_pNoBtn.Get());
            } else {
                InitMessage(text, Text(row.yes));
                if (escape) escape->EntryOnceMenuButton(m_pEtcBtn.Get());
                // Only message rows reach this; the flag makes the button press lead to the title
                // scene and locks the caption against SetBtnString.
                m_bMaintenanceMode = row.maintenance;
            }
        }
    }
    // DispOff ends this hold, so a box that is never switched off keeps it.
    footerHold_.Take(m_pMenuInfoManager.Get());
    if (AppLogManager* appLog = AppLogManager::Instance())
        appLog->SendError(id, text);
    else
        eng::Log::Info("DialogBox error " + (errorID ? "\"" + id + "\"" : std::string("(none)")) +
                       ": " + text);
}

// The choice is stored before the fade-out starts, so a polling screen can see it while the box is
// still fading.
void DialogBoxManager::Choose(SelectBtn choice, SE_PUZZLE se) {
    m_eSelectBtn = choice;
    PlayUiSe(sePlayer_, se);
    _WindowFadeOut();
}

void DialogBoxManager::Update() {
    if (!initialized_) return;
    Process(eng::Time::DeltaTime() * 1000.f);
}

// One state step per call, with elapsed time in milliseconds. Buttons are read only in Wait, so
// nothing is chosen while the box fades.
void DialogBoxManager::Process(float elapsedMs) {
    switch (m_eState) {
        case State::FadeIn:
            m_pFadeAnim->Process(elapsedMs);
            ApplyAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation()) {
                // Sets the exact end value, whatever the animation's last step returned.
                ApplyAlpha(1.f);
                m_eState = State::Wait;
            }
            break;
        case State::Wait: {
            MenuButton* yes = m_pYesBtn.Get();
            MenuButton* no = m_pNoBtn.Get();
            MenuButton* etc = m_pEtcBtn.Get();
            MenuButton* info = m_pInfoBtn.Get();
            if (m_eBtnType == BtnType::YesNo) {
                // No wins over yes, yes over info, when two land in one frame.
                if (no && no->IsSelect()) {
                    // Takes the press back, so the same one is not read again.
                    no->Reset();
                    Choose(SelectBtn::No, SE_PUZZLE::SE_MENU_CANCEL);
                } else if (yes && yes->IsSelect()) {
                    yes->Reset();
                    Choose(SelectBtn::Yes, SE_PUZZLE::SE_MENU_OK);
                } else if (info && info->IsSelect()) {
                    info->Reset();
                    Choose(SelectBtn::Info, SE_PUZZLE::SE_MENU_OK);
                }
            } else if (etc && etc->IsSelect()) {
                etc->Reset();
                Choose(SelectBtn::Yes, SE_PUZZLE::SE_MENU_OK);
                // Has to follow Choose, which has just set FadeOut: GotoTitle replaces that state
                // while the fade it armed keeps running.
                if (m_bMaintenanceMode) {
                    if (FadeTask* fade = FadeTask::Instance()) fade->fadeout(kTitleFadeMs, nullptr);
                    m_eState = State::GotoTitle;
                }
            } else if (info && info->IsSelect()) {
                info->Reset();
                Choose(SelectBtn::Info, SE_PUZZLE::SE_MENU_OK);
            }
            break;
        }
        case State::FadeOut:
            m_pFadeAnim->Process(elapsedMs);
            ApplyAlpha(m_pFadeAnim->GetNowValue());
            if (m_pFadeAnim->IsEndAnimation()) {
                ApplyAlpha(0.f);
                // End leaves the widgets enabled at alpha 0 and the footer still held; DispOff
                // undoes both.
                m_eState = State::End;
            }
            break;
        case State::GotoTitle: {
            // The box goes on fading by itself while the screen fade runs.
            m_pFadeAnim->Process(elapsedMs);
            ApplyAlpha(m_pFadeAnim->GetNowValue());
            const FadeTask* fade = FadeTask::Instance();
            // Waits for the screen fade to finish. With no FadeTask there is nothing to wait for,
            // and the scene changes on this step.
            if (fade && fade->isFade()) break;
            LeaveForTitle();
            break;
        }
        default:
            break;
    }
}

// Stops sounds and unloads bundles before asking for the scene; a service that does not exist is
// skipped and the load still happens.
void DialogBoxManager::LeaveForTitle() {
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->CleanMonsterSE();
        sound->CleanHeroVoice();
        sound->StopBGM(0.f);
    }
    if (AssetBundleManager* bundles = AssetBundleManager::Instance()) bundles->UnloadAllAsset();
    // Leaving the state first: the load happens between frames, and this box must not ask
    // for it again on the way.
    m_eState = State::End;
    SceneManager::LoadScene("Title");
}

// --- DialogBase ---

DialogBase::DialogBase() = default;
DialogBase::~DialogBase() = default;

void DialogBase::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("maskSprite", &DialogBase::_maskSprite);
}

// Leaves the dialog inactive and transparent with its mask off, so it stays hidden until FadeIn.
void DialogBase::Initialize() {
    _panel = GetComponent<eng::ui::Panel>();
    _fadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    if (auto* mask = _maskSprite.Get()) mask->Owner().SetActive(false);
    _dialogState = DialogState::None;
    SetAlpha(0.f);
    Owner().SetActive(false);
}

// The mask follows the panel only up to kMaskAlphaCap and then keeps its last value. Were the cap
// 0.5, panel steps of 0.4, 0.6 and 1.0 would leave the mask at 0.4; on the way out it moves again
// once the panel is back at 0.5 or below.
void DialogBase::SetAlpha(float value) {
    if (auto* p = _panel.Get()) p->SetAlpha(value);
    if (value <= kMaskAlphaCap)
        if (auto* mask = _maskSprite.Get()) mask->SetAlpha(value);
}

void DialogBase::FadeIn() {
    // Allows a first FadeIn without an Initialize call. Initialize deactivates the owner, so it
    // has to run before the activation at the end.
    if (!_fadeAnim) Initialize();
    if (auto* mask = _maskSprite.Get()) mask->Owner().SetActive(true);
    SetAlpha(0.f);
    _fadeAnim->SetFrame(0, 0.f, libdef::FADE_TIME);
    _fadeAnim->SetFrame(1, 1.f, 0);
    _fadeAnim->SetForward();
    _dialogState = DialogState::FadeIn;
    Owner().SetActive(true);
}

// Does nothing on a dialog that was never initialized. The object stays active until Process sees
// the fade end, since it still has to be drawn.
void DialogBase::FadeOut() {
    if (!_fadeAnim) return;
    _fadeAnim->SetFrame(0, 1.f, libdef::FADE_TIME);
    _fadeAnim->SetFrame(1, 0.f, 0);
    _fadeAnim->SetForward();
    _dialogState = DialogState::FadeOut;
}

void DialogBase::Update() {
    Process(eng::Time::DeltaTime() * 1000.f);
}

// Advances only the two fades. In Wait nothing moves, and the dialog stays up until FadeOut is
// called.
void DialogBase::Process(float elapsedMs) {
    if (_dialogState == DialogState::None || !_fadeAnim) return;
    if (_dialogState == DialogState::FadeIn) {
        _fadeAnim->Process(elapsedMs);
        SetAlpha(_fadeAnim->GetNowValue());
        if (_fadeAnim->IsEndAnimation()) _dialogState = DialogState::Wait;
    } else if (_dialogState == DialogState::FadeOut) {
        _fadeAnim->Process(elapsedMs);
        SetAlpha(_fadeAnim->GetNowValue());
        if (_fadeAnim->IsEndAnimation()) {
            // Back to None, so later calls return at once and a new FadeIn can show the dialog
            // again.
            _dialogState = DialogState::None;
            if (auto* mask = _maskSprite.Get()) mask->Owner().SetActive(false);
            Owner().SetActive(false);
        }
    }
}

}  // namespace Qel
