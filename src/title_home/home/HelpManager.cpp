/*
 * Runs the help list as a state machine that Update steps once a frame. Initialize binds the
 * panels and must come first; ListDownload then sends a request, and its answer fills the rows and
 * fades the list in. A chosen row fades the list out before its page opens, and when the page ends
 * the same rows fade back in without a new request. Back from the list ends in State::None, which
 * is what IsEnd reports. The downloaded response stays in the object throughout, because rows
 * refer to their entries by index.
 */
#include "title_home/home/HelpManager.h"

#include <fmt/format.h>

#include "api/ApiController.h"
#include "core/ConvertClass.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "title_home/home/MenuPanelManager.h"
#include "title_home/home/TextPanelManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialPanelManager.h"

namespace Qel {

namespace {

// A picture name becomes a resource path: only letters, digits and underscores.
bool IsPlainName(const std::string& name) {
    // An empty name would pass the loop below with nothing to reject, so it is refused first.
    // "help_01" passes, while "a/b" or "a.b" fails at its first separator, which keeps a name from
    // reaching into another folder.
    if (name.empty()) return false;
    for (char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

// The pointer returned points into the stored response, so it is good only until ListDownload
// resets that response or a new answer replaces it. A missing response, a missing list and an
// index outside it all give null.
const HelpManager::HelpData* EntryAt(const std::optional<HelpManager::HelpDataApiResponse>& r,
                                     int index) {
    if (!r || !r->helpdata || index < 0 || index >= static_cast<int>(r->helpdata->size()))
        return nullptr;
    return &(*r->helpdata)[static_cast<size_t>(index)];
}

}  // namespace

// A missing list and a list with no usable name give the same nullopt, so a caller never gets an
// empty vector. For example, {"page_1", "a/b"} gives {"page_1"} and one warning.
std::optional<std::vector<std::string>> HelpManager::PictureNames(const HelpData& entry) {
    std::optional<std::vector<std::string>> list = entry.GetImageList();
    if (!list) return std::nullopt;
    std::vector<std::string> names;
    for (const std::string& name : *list) {
        if (IsPlainName(name))
            names.push_back(name);
        else
            eng::Log::Warning(
                "HelpManager: a help picture name that is not a plain name is skipped");
    }
    if (names.empty()) return std::nullopt;
    return names;
}

// The enum has int beneath it, so any parsed number can be cast, and one without a case falls to
// None. Category "2" with a usable picture gives Image; category "3" whose names are all refused
// gives None.
HelpManager::HelpType HelpManager::OpenedAs(const HelpData& entry) {
    const int category = ConvertClass::TryParseInt(entry.category.value_or(""));
    switch (static_cast<HelpType>(category)) {
        case HelpType::Text:
            return HelpType::Text;
        case HelpType::Image:
        case HelpType::ImgaeMovie:
            return PictureNames(entry) ? static_cast<HelpType>(category) : HelpType::None;
        default:
            return HelpType::None;
    }
}

void HelpManager::Initialize(MenuInfoManager* pMenuInfo, DialogBoxManager* pDialog,
                             TextPanelManager* pText, MenuPanelManager* pMenuPanel) {
    m_pMenuInfoManager = pMenuInfo;
    m_pDialogBoxMng = pDialog;
    m_pTextPanelMng = pText;
    m_pMenuPanelMng = pMenuPanel;
    m_pImagePanelMng = nullptr;
    eng::GameObject& self = Owner();
    m_pViewPanel = GetComponent<eng::ui::Panel>();
    eng::GameObject* scroll = self.Find("Scroll");
    m_pScrollView = scroll ? scroll->GetComponent<eng::ui::ScrollView>() : nullptr;
    m_pBaseButton = scroll ? eng::Instantiate(kRowTemplate, scroll) : nullptr;
    // The row made here is only a pattern for the cells, so it is kept inactive. A missing
    // template is logged and the rest of the setup still runs.
    if (eng::GameObject* base = m_pBaseButton.Get()) {
        base->SetName("HelpMenuBtn");
        base->SetActive(false);
    } else {
        eng::Log::Error(std::string("HelpManager: no row template ") + kRowTemplate);
    }
    m_pButtonList.clear();
    self.SetActive(true);
    SetAlpha(0.f);
    m_bInitialize = true;
    m_eState = State::None;
}

void HelpManager::SetAlpha(float fVal) {
    if (eng::ui::Panel* panel = m_pViewPanel.Get()) panel->SetAlpha(fVal);
}

// Only starts the fade; Update steps it. The next state is taken by value, so m_eNextState itself
// can be passed in.
void HelpManager::FadeTo(float from, float to, State fadeState, State next) {
    m_pFadeAnim.Start(from, to);
    m_eState = fadeState;
    m_eNextState = next;
}

void HelpManager::_WindowFadeIn() {
    FadeTo(0.f, 1.f, State::ScrollFadeIn, State::Wait);
}

// Set m_eNextState before calling this: it is handed through unchanged and decides whether the
// screen closes or opens a page once the list is gone.
void HelpManager::_WindowFadeOut() {
    FadeTo(1.f, 0.f, State::ScrollFadeOut, m_eNextState);
}

// The cells and the row references go together, so Update never walks rows of an earlier list.
void HelpManager::_ReleaseItem() {
    m_cells.Clear();
    m_pButtonList.clear();
}

void HelpManager::ListDownload() {
    using API::Controller::ApiController;
    using API::Controller::ApiKind;
    SetAlpha(0.f);
    _ReleaseItem();
    _helpDataApiResponse.reset();
    // The callback holds its own copy of the number. If the list is opened twice, the counter
    // stands at 2 and an answer carrying 1 is ignored; the Ref covers a screen destroyed in the
    // meantime.
    const int serial = ++requestSerial_;
    // A failure stays in Download behind the error dialog, whose Retry answers here.
    ApiController::Send<ApiKind::No::HelpData>(
        [self = eng::Ref<HelpManager>(this), serial](auto& response) {
            HelpManager* help = self.Get();
            if (help && serial == help->requestSerial_) help->EndApiHelpData(&response.Record());
        });
    m_eState = State::Download;
}

void HelpManager::EndApiHelpData(const HelpDataApiResponse* responseObj) {
    if (!responseObj) return;
    Screen::HideWaitIcon();
    // A copy is kept because titles, details and picture names are read long after the callback
    // has returned.
    _helpDataApiResponse = *responseObj;
    _ReleaseItem();
    const auto& entries = _helpDataApiResponse->helpdata;
    m_cells.SetTemplate(m_pBaseButton.Get());
    m_cells.SetParent(m_pScrollView ? &m_pScrollView->Owner() : nullptr);
    m_cells.SetGrid({1, {0.f, -kRowStep}, {0.f, 0.f}});
    m_cells.SetCap(kListCap);
    // Row i must stand for entry i, since Update turns a row's position in m_pButtonList straight
    // into an entry index. Sorting or skipping entries here would open the wrong page.
    m_cells.Rebuild(entries ? static_cast<int>(entries->size()) : 0,
                    [&](MenuPanelItem& item, int i) {
                        item.Init();
                        item.SetText((*entries)[static_cast<size_t>(i)].GetTitle());
                        item.SetBadgeNum(0);
                        if (eng::GameObject* mark = item.Owner().Find("New"))
                            mark->SetActive(false);
                        m_pButtonList.emplace_back(&item);
                    });
    if (eng::ui::ScrollView* view = m_pScrollView.Get()) view->ResetPosition();
    _WindowFadeIn();
}

// Runs once the list has faded out. m_eHelpType, set here, tells the ContentWait step which panel
// to watch.
void HelpManager::OpenContent() {
    const HelpData* entry = EntryAt(_helpDataApiResponse, m_iSelectIndex);
    const HelpType type = entry ? OpenedAs(*entry) : HelpType::None;
    switch (type) {
        case HelpType::Text:
            if (TextPanelManager* text = m_pTextPanelMng.Get()) {
                text->SetTitle(entry->GetTitle());
                text->SetText(entry->GetDetail());
                text->FadeIn();
            }
            break;
        case HelpType::Image:
        case HelpType::ImgaeMovie:
            OpenPictures(*entry, type == HelpType::ImgaeMovie);
            break;
        default:
            break;
    }
    m_eHelpType = type;
    if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->ResetSelectButton();
    m_pFadeAnim.Start(0.f, 1.f);
    m_eState = State::ContentWait;
}

void HelpManager::OpenPictures(const HelpData& entry, bool movie) {
    // The previous picture panel outlives its own closing and is destroyed only here, so at most
    // one exists at a time.
    if (TutorialPanelManager* old = m_pImagePanelMng.Get()) eng::Destroy(&old->Owner());
    m_pImagePanelMng = nullptr;
    eng::GameObject* parent = m_pMenuPanelMng ? &m_pMenuPanelMng->Owner() : &Owner();
    eng::GameObject* obj = eng::Instantiate(kPictureTemplate, parent);
    if (!obj) {
        eng::Log::Error(std::string("HelpManager: no picture panel ") + kPictureTemplate);
        return;
    }
    obj->SetName("TutorialPanelManager");
    obj->SetLocalPosition({0, 0, 0});
    obj->SetLocalScale({1, 1, 1});
    m_pImagePanelMng = obj->GetComponent<TutorialPanelManager>();
    if (TutorialPanelManager* panel = m_pImagePanelMng.Get()) {
        panel->Initialize(m_pMenuInfoManager.Get(),
                          PictureNames(entry).value_or(std::vector<std::string>{}));
        if (movie) panel->SetMovieURL(entry.url.value_or(""));
    }
    obj->SetActive(true);
}

void HelpManager::Update() {
    if (!m_bInitialize) return;
    const float ms = eng::Time::DeltaTime() * 1000.f;
    switch (m_eState) {
        case State::Download:
            Screen::UpdateWaitIcon();
            break;
        case State::ScrollFadeIn:
            if (m_pFadeAnim.Step(ms, m_pViewPanel.Get())) m_eState = State::Wait;
            break;
        case State::Wait: {
            // Back is tested before the rows, and the break skips them, so a row tapped in the
            // same frame cannot open a page while the screen closes.
            if (MenuScreen::TakeBack(m_pMenuInfoManager.Get())) {
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
                m_eNextState = State::None;
                _WindowFadeOut();
                break;
            }
            bool chosen = false;
            // The loop does not stop at the first hit: each row gets its Process call and each
            // selected one is reset. If rows 2 and 5 are both selected in one frame, 5 wins.
            for (size_t i = 0; i < m_pButtonList.size(); ++i) {
                MenuPanelItem* row = m_pButtonList[i].Get();
                if (!row) continue;
                row->Process();
                if (!row->IsSelect()) continue;
                row->Reset();
                const HelpData* entry = EntryAt(_helpDataApiResponse, static_cast<int>(i));
                if (!entry || OpenedAs(*entry) == HelpType::None) {
                    eng::Log::Warning("HelpManager: a help entry that opens nothing is left shut");
                    continue;
                }
                m_iSelectIndex = static_cast<int>(i);
                chosen = true;
            }
            if (chosen) {
                MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
                m_eNextState = State::ContentLoad;
                _WindowFadeOut();
            }
            break;
        }
        case State::ScrollFadeOut:
            if (!m_pFadeAnim.Step(ms, m_pViewPanel.Get())) break;
            // ContentLoad serves only as a marker for what follows the fade; OpenContent moves
            // straight on to ContentWait.
            if (m_eNextState == State::ContentLoad)
                OpenContent();
            else
                m_eState = m_eNextState;
            break;
        case State::ContentWait: {
            // Starts as true so that a page whose panel is missing, such as after a failed picture
            // template, counts as ended and the list returns.
            bool ended = true;
            if (m_eHelpType == HelpType::Text) {
                TextPanelManager* text = m_pTextPanelMng.Get();
                ended = !text || text->IsEnd();
            } else if (TutorialPanelManager* panel = m_pImagePanelMng.Get()) {
                panel->Process(ms);
                ended = panel->IsStateNone();
            }
            if (!ended) break;
            if (MenuInfoManager* info = m_pMenuInfoManager.Get()) info->ResetSelectButton();
            _WindowFadeIn();
            break;
        }
        case State::None:
        case State::ContentLoad:
        case State::Error:
        case State::Max:
            break;
    }
}

}  // namespace Qel
