// The debug menu's frame (debug builds only): the opener button, the pages chosen from a
// drop-down list, the shared result line and the presenter that watches one direct debug
// request and reports its outcome there.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/ConnectionInfo.h"
#include "engine/Component.h"
#include "engine/InputGate.h"
#include "engine/Ref.h"
#include "engine/ui/DebugControls.h"
#include "engine/ui/Label.h"

namespace Qel::DebugMenu {

inline constexpr const char* kSceneName = "DebugMenu";
inline constexpr const char* kManagerObjectName = "DebugMenuManager";
// The reason of the menu's touch hold on the scene underneath.
inline constexpr const char* kTouchHold = "debug menu";

// The menu's component types, under their qualified names.
void RegisterDebugMenuComponents();

// The position of a list's shown entry among its entries; 0 for none or a value it lacks.
int ChosenIndex(const eng::ui::PopupList* list);

// Base of every page: a title for the drop-down, then its controls wired once.
class PageViewBase : public eng::Component {
public:
    std::string TitleName;
    virtual void SetPageName() { TitleName = "ページ（仮）"; }
    virtual void Init() {}
};

// The shared frame: page selector, result line, the visible page.
class CommonView : public eng::Component {
public:
    eng::Ref<eng::ui::PopupList> _pageDropdown;
    eng::Ref<eng::ui::Label> _resultText;
    int _pageIndex = 0;

    void Init(const std::vector<PageViewBase*>& pages);
    void OnValueChanged(int index);
    void SetResultText(const std::string& text);
    const std::vector<eng::Ref<PageViewBase>>& Pages() const { return _pages; }
    // The menu closes: the result line is cleared.
    void OnDisable() override { SetResultText(""); }
    static void DescribeProperties(eng::PropertyTable& t);

private:
    std::vector<eng::Ref<PageViewBase>> _pages;
};

// The root of the menu scene: survives scene changes, names and wires the pages once.
class DebugMenuManager : public eng::Component {
public:
    std::vector<eng::Ref<PageViewBase>> _pages;
    eng::Ref<CommonView> _commonView;
    void Start() override;
    static void DescribeProperties(eng::PropertyTable& t);
};

// Shows what the pages and the direct requests report, once per frame while active.
class ResultTextPresenter : public eng::Component {
public:
    static constexpr const char* kDone = "通信完了しました。";
    static constexpr const char* kRestart = "\nアプリを再起動してください。";
    static constexpr const char* kFailed = "通信に失敗しました。\n";
    // A second direct request while one is watched is refused, so that no outcome (an
    // account deletion's above all) goes unreported or unapplied.
    static constexpr const char* kBusy = "前の通信の結果を待っています。";

    eng::Ref<CommonView> _debugMenuCommonView;

    // Watches the request; false (and the busy line) while another is still watched.
    static bool SetConnectionInfo(std::shared_ptr<ConnectionInfo> info, bool isAppsReset,
                                  std::function<void()> callback = {});
    static bool SetConnectionInfo(std::shared_ptr<ConnectionInfo> info, std::string successText,
                                  bool isAppsReset, std::function<void()> callback = {});
    static void SetResultText(std::string text);
    static bool IsWatching() { return static_cast<bool>(S()._connectInfo); }
    // One frame of the presenter: the text to show now, or nothing.
    static std::optional<std::string> Poll();
    static void Reset();  // process reset (tests)

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    struct State {
        std::shared_ptr<ConnectionInfo> _connectInfo;
        std::function<void()> _callback;
        std::string _resultText;
        std::string _reserveResultText;
        bool _isAppsReset = true;
    };
    static State& S();
};

}  // namespace Qel::DebugMenu

namespace Qel {

// Opens and closes the debug menu. Its state is class-wide: every opener shares one menu.
class DebugMenuButton : public eng::Component {
public:
    // What a click of the button on its own object does: open (the opener) or close.
    bool opens = true;
    void Start() override;
    void OnButtonDisplay();
    void OnButtonClose();
    static bool IsOpen();
    static void Reset();  // process reset (tests)
    static void DescribeProperties(eng::PropertyTable& t);
};

// The persistent opener over every scene ("Prefab/UI/DebugMenuButton").
void CreateDebugMenuOpener();

// Hides a control that carries it as soon as its scene starts.
class DebugMenuDisplay : public eng::Component {
public:
    void Start() override;
};

}  // namespace Qel

#endif
