/*
 * Runs the frame of the debug menu: a button loads the menu scene on top of the current one, and
 * later clicks only switch its root object on and off. When that root starts, it names and sets up
 * the pages and hands them to the common view, which keeps one page visible by its position in the
 * list. Request outcomes take a separate path: a request is stored in class-wide state, polled
 * once a frame, and its result becomes one text on the common view's label. Menu and presenter
 * each keep one process-wide state, which a registered process reset replaces with a fresh one.
 */
#include "debug/DebugMenu.h"

#ifdef QEL_DEBUG_TOOLS

#include <algorithm>

#include "api/ResultBase.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/PropertyTable.h"
#include "engine/Scenes.h"
#include "engine/ui/Controls.h"

namespace Qel::DebugMenu {

// Compares by text and stops at the first match, so equal entries all give the first one's
// position: with A, B, C and "B" shown it returns 1. A result of 0 does not tell the first entry
// from no match.
int ChosenIndex(const eng::ui::PopupList* list) {
    if (!list) return 0;
    for (size_t i = 0; i < list->items.size(); ++i)
        if (list->items[i] == list->Value()) return static_cast<int>(i);
    return 0;
}

void RegisterDebugMenuComponents() {
    eng::ComponentRegistry::Register<DebugMenuManager>("DebugMenu.DebugMenuManager");
    eng::ComponentRegistry::Register<CommonView>("DebugMenu.CommonView");
    eng::ComponentRegistry::Register<ResultTextPresenter>("DebugMenu.ResultTextPresenter");
    eng::ComponentRegistry::Register<DebugMenuButton>("DebugMenuButton");
    eng::ComponentRegistry::Register<DebugMenuDisplay>("DebugMenuDisplay");
}

// --- CommonView ---------------------------------------------------------------------------

void CommonView::Init(const std::vector<PageViewBase*>& pages) {
    // A null page still gets an empty title and an empty reference, so one index means the same
    // page in pages, titles and _pages.
    std::vector<std::string> titles;
    _pages.clear();
    for (PageViewBase* page : pages) {
        titles.push_back(page ? page->TitleName : std::string());
        _pages.emplace_back(page);
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (!pages[i] || !pages[i]->gameObject()) continue;
        // Only the page at _pageIndex stays visible; an index outside the list hides all of them.
        const bool show = static_cast<int>(i) == _pageIndex;
        if (pages[i]->gameObject()->ActiveSelf() != show) pages[i]->gameObject()->SetActive(show);
    }
    if (auto* dropdown = _pageDropdown.Get()) {
        dropdown->items = titles;
        if (_pageIndex >= 0 && _pageIndex < static_cast<int>(titles.size()))
            dropdown->SetValue(titles[_pageIndex]);
        // On a first Init the handler is set after the starting value, so that SetValue cannot
        // reach it and switch pages.
        dropdown->onChange.Set([this](const std::string& value) {
            auto* d = _pageDropdown.Get();
            if (!d) return;
            // The list reports a text, which is turned back into a position here. Titles have to
            // differ, since the search ends at the first match.
            auto it = std::find(d->items.begin(), d->items.end(), value);
            if (it != d->items.end()) OnValueChanged(static_cast<int>(it - d->items.begin()));
        });
    }
}

// The old page is hidden before the new one is shown, so choosing the current page again leaves it
// visible. An index without a page hides the old one and is still stored; the next call then finds
// nothing to hide.
void CommonView::OnValueChanged(int index) {
    auto page = [this](int i) -> PageViewBase* {
        return i >= 0 && i < static_cast<int>(_pages.size()) ? _pages[i].Get() : nullptr;
    };
    if (PageViewBase* old = page(_pageIndex); old && old->gameObject())
        old->gameObject()->SetActive(false);
    if (PageViewBase* now = page(index); now && now->gameObject())
        now->gameObject()->SetActive(true);
    _pageIndex = index;
}

void CommonView::SetResultText(const std::string& text) {
    if (auto* label = _resultText.Get()) label->SetText(text);
}

void CommonView::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("pageDropdown", &CommonView::_pageDropdown);
    t.Ref("resultText", &CommonView::_resultText);
    // Init reads this value, so the property table decides which page is visible first.
    t.Value("pageIndex", &CommonView::_pageIndex);
}

// --- DebugMenuManager ----------------------------------------------------------------------

void DebugMenuManager::Start() {
    // Only a root object is kept across scene loads; one with a parent is left as it is.
    if (gameObject() && !gameObject()->Parent()) eng::DontDestroyOnLoad(gameObject());
    std::vector<PageViewBase*> pages;
    for (auto& ref : _pages) {
        PageViewBase* page = ref.Get();
        if (page) {
            // The name has to be set before the view's Init below, which copies the titles into
            // the drop-down.
            page->SetPageName();
            page->Init();
        }
        pages.push_back(page);
    }
    if (auto* view = _commonView.Get()) view->Init(pages);
}

void DebugMenuManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("pages", &DebugMenuManager::_pages);
    t.Ref("commonView", &DebugMenuManager::_commonView);
}

// --- ResultTextPresenter -------------------------------------------------------------------

ResultTextPresenter::State& ResultTextPresenter::S() {
    // Created on first use, so code that runs during static initialization can reach it in any
    // order.
    static State state;
    return state;
}

// Drops a watched request together with its callback, which is not run.
void ResultTextPresenter::Reset() {
    S() = State{};
}

namespace {
[[maybe_unused]] const bool kPresenterReset =
    eng::AddProcessReset("ResultTextPresenter", [] { ResultTextPresenter::Reset(); });
}  // namespace

bool ResultTextPresenter::SetConnectionInfo(std::shared_ptr<ConnectionInfo> info,
                                            std::string successText, bool isAppsReset,
                                            std::function<void()> callback) {
    State& s = S();
    // While a request is watched, the new one's info, text and callback are dropped unstored and
    // the caller gets false. A null info on a free slot is accepted but leaves nothing to watch.
    if (s._connectInfo) {
        // Not SetResultText: the watched request keeps its own success text.
        s._resultText = kBusy;
        return false;
    }
    s._connectInfo = std::move(info);
    s._isAppsReset = isAppsReset;
    s._callback = std::move(callback);
    s._reserveResultText = std::move(successText);
    return true;
}

bool ResultTextPresenter::SetConnectionInfo(std::shared_ptr<ConnectionInfo> info, bool isAppsReset,
                                            std::function<void()> callback) {
    return SetConnectionInfo(std::move(info), std::string(), isAppsReset, std::move(callback));
}

// Also clears the stored success text, so a request still being watched will report kDone instead
// of its own text.
void ResultTextPresenter::SetResultText(std::string text) {
    S()._resultText = std::move(text);
    S()._reserveResultText.clear();
}

std::optional<std::string> ResultTextPresenter::Poll() {
    State& s = S();
    // A waiting text goes before a finished request, whose outcome then comes with the next call.
    // The exchange empties the text, so it is returned once.
    if (!s._resultText.empty()) return std::exchange(s._resultText, std::string());
    if (!s._connectInfo || !s._connectInfo->IsEnd()) return std::nullopt;

    // Taking the request out first frees the slot, so the callback below may register a new
    // request. The local pointer keeps the info alive while its response text is used.
    std::shared_ptr<ConnectionInfo> info = std::exchange(s._connectInfo, nullptr);
    const std::string& response = info->GetDownloadText();
    bool success = false;
    if (!info->IsError()) {
        API::Response::ResultBase envelope;
        try {
            const auto status = envelope.LoadFromJsonString(response);
            // Success needs all three: no connection error, a readable answer and the code "0000".
            // A missing code counts as empty and so as a failure, and an exception leaves success
            // false.
            success = status.ok() && envelope.code.value_or("") == "0000";
            if (!status.ok()) eng::Log::Error("DebugMenu: unreadable answer: " + status.error());
        } catch (const std::exception& e) {
            eng::Log::Error(std::string("DebugMenu: unreadable answer: ") + e.what());
        }
    }
    // Taken out before the outcome is judged, so a failed request discards its callback unrun.
    std::function<void()> callback = std::exchange(s._callback, nullptr);
    if (!success) {
        eng::Log::Info("DebugMenu: request failed: " + response);
        return std::string(kFailed) + response;
    }
    std::string message = s._reserveResultText.empty() ? kDone : s._reserveResultText;
    s._reserveResultText.clear();
    if (s._isAppsReset) message += kRestart;
    // The after-success action runs before the line reports it.
    if (callback) callback();
    eng::Log::Info("通信完了");
    return message;
}

void ResultTextPresenter::Update() {
    // Poll has already removed the text, so without a view it is not shown later.
    auto text = Poll();
    if (!text) return;
    if (auto* view = _debugMenuCommonView.Get()) view->SetResultText(*text);
}

void ResultTextPresenter::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("debugMenuCommonView", &ResultTextPresenter::_debugMenuCommonView);
}

}  // namespace Qel::DebugMenu

namespace Qel {

namespace {
struct MenuState {
    bool _sceneLoaded = false;
    eng::Ref<eng::GameObject> _debugMenuManagerObj;
    eng::InputGate::Hold touchHold;
};
MenuState& M() {
    static MenuState state;
    return state;
}
eng::GameObject* LookUpMenu() {
    // Each call replaces the stored reference, and the result is null while no object is found
    // under that path.
    M()._debugMenuManagerObj = eng::GameObject::FindByPath(DebugMenu::kManagerObjectName);
    return M()._debugMenuManagerObj.Get();
}
// Everything underneath stops taking touches; the menu's own controls go on receiving
// events, since the hold leaves the event channel open.
void HoldTouchUnderneath() {
    // A hold that is already there is kept, so repeated opening takes one only once.
    if (!M().touchHold.Held())
        M().touchHold = eng::InputGate::Take(DebugMenu::kTouchHold,
                                             eng::InputGate::kAll & ~eng::InputGate::kEvents);
}
}  // namespace

void DebugMenuButton::OnButtonDisplay() {
    MenuState& m = M();
    if (!m._sceneLoaded) {
        eng::Scenes::Load(DebugMenu::kSceneName, eng::LoadSceneMode::Additive);
        // The lookup may come back empty here; the later branches and OnButtonClose look again
        // when the reference is empty.
        LookUpMenu();
        m._sceneLoaded = true;
    } else {
        eng::GameObject* menu = m._debugMenuManagerObj.Get();
        if (!menu) {
            // This click only renews the reference; showing the menu takes another one.
            LookUpMenu();
            return;
        }
        if (menu->ActiveSelf()) return;
        menu->SetActive(true);
    }
    HoldTouchUnderneath();
}

void DebugMenuButton::OnButtonClose() {
    MenuState& m = M();
    eng::GameObject* menu = m._debugMenuManagerObj.Get();
    if (!menu) menu = LookUpMenu();
    // The hold is released only when a visible menu is hidden here; the early return leaves it
    // untouched.
    if (!menu || !menu->ActiveSelf()) return;
    menu->SetActive(false);
    m.touchHold.Release();
}

// With the scene loaded and the hold taken, a menu that has not been looked up successfully counts
// as open.
bool DebugMenuButton::IsOpen() {
    eng::GameObject* menu = M()._debugMenuManagerObj.Get();
    return M()._sceneLoaded && M().touchHold.Held() && (!menu || menu->ActiveSelf());
}

void DebugMenuButton::Reset() {
    // Clearing _sceneLoaded as well makes the next opening click load the scene again.
    M() = MenuState{};
}

namespace {
// The menu's input hold goes with it: a test that left the menu open shuts no later one out.
[[maybe_unused]] const bool kMenuReset =
    eng::AddProcessReset("DebugMenuButton", [] { DebugMenuButton::Reset(); });
}  // namespace

void DebugMenuButton::Start() {
    // The lambda reads opens at the click, not when it is wired, so a later change of the flag
    // takes effect.
    if (auto* button = GetComponent<eng::ui::Button>())
        button->onClick.Set([this] { opens ? OnButtonDisplay() : OnButtonClose(); });
}

void DebugMenuButton::DescribeProperties(eng::PropertyTable& t) {
    t.Value("opens", &DebugMenuButton::opens);
}

void CreateDebugMenuOpener() {
    if (eng::GameObject::FindByPath("DebugMenuOpener")) return;
    if (eng::GameObject* opener = eng::Instantiate("Prefab/UI/DebugMenuButton"))
        eng::DontDestroyOnLoad(opener);
}

void DebugMenuDisplay::Start() {
    if (gameObject()) gameObject()->SetActive(false);
}

}  // namespace Qel

#endif
