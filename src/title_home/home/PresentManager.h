// The home's present box: asks present_data, lists the waiting presents (or the kept
// answer's history, switched without a request) with the count label and the badge,
// receives one present through its confirmation, or all, or all but the held ones, and
// shows the result, with the recipe-release notice over it, before asking the list again.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/HomeMessages.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "title_home/home/HomePanels.h"
#include "title_home/home/PresentItem.h"
#include "ui/CellList.h"
#include "ui/ScreenServices.h"

namespace eng {
class GameObject;
namespace ui {
class Label;
class Panel;
class ScrollBar;
class ScrollView;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel {

namespace Ui::Dialog {
class RecipeReleaseDialog;
}
class AnimationProc;
class DialogBoxManager;
class MenuButton;
class MenuInfoManager;
class PresentCheckDlg;
class PresentGetDlg;
class PresentItem;
class PuzzleMessage;

class PresentManager final : public eng::Component {
public:
    enum class State : int {
        None = 0,
        ListDownload = 1,
        Tutorial = 2,
        Wait = 3,
        HistoryWait = 4,
        ScrollFadeOut = 5,
        ScrollFadeIn = 6,
        CheckDialog = 7,
        ItemDownload = 8,
        AllItemDownload = 9,
        SendAchievement = 10,
        SendAchievementError = 11,
        ResultDialog = 12,
        Error = 13,
        End = 14,
    };
    using PresentDataApiResponse = API::Response::Home::PresentDataApiResponse;
    using PresentGetBaseApiResponse = API::Response::Home::PresentGetBaseApiResponse;
    static constexpr const char* kItemTemplate = "Prefab/UI/Present/PresentItem";
    static constexpr float kMaskAlpha = 0.6f;
    // The box holds 100 presents; a longer answer shows its first 100.
    static constexpr int kListCap = 100;

    PresentManager();
    ~PresentManager() override;

    // --- Called by the home ---
    void Initialize(DialogBoxManager* pDialog, MenuInfoManager* pMenuInfo, PuzzleMessage* pAdvWnd,
                    MainMenu* pMainMenu);
    void ShowPresentBox();
    void ListDownload();
    void SetDisp(bool bVal);
    void SetAlpha(float fVal);
    bool IsWaiting() const;
    bool IsShowDialog() const;
    void CloseDialog();
    bool IsEnd() const { return _state == State::End; }
    void SetBadgeNum(int value) { _badgeNum = value; }
    int GetBadgeNum();

    // --- Called by the rows ---
    void PresentItemTimeOutCallback();

    // --- Read by tests ---
    State GetState() const { return _state; }
    bool IsHistory() const { return _isHistory; }
    const std::vector<eng::Ref<PresentItem>>& Items() const { return _items; }
    PresentCheckDlg* CheckDialog() const { return _checkPanelPresentCheckDialog.Get(); }
    PresentGetDlg* GetDialog() const { return _getPanelPresentGetDialog.Get(); }
    Ui::Dialog::RecipeReleaseDialog* RecipeDialog() const { return _recipeReleaseDialog.Get(); }
    MenuButton* HistoryButton() const { return _historyButton.Get(); }
    MenuButton* AllGetButton() const { return _allGetButton.Get(); }
    MenuButton* EtcGetButton() const { return _etcGetButton.Get(); }
    eng::ui::ScrollView* ScrollView() const { return _scrollView.Get(); }
    eng::ui::Sprite* Mask() const { return _maskSprite.Get(); }

    // The home's panel over the PresentManager of host, for HomePanelMakers.
    static std::unique_ptr<PresentPanel> MakePanel(eng::GameObject* host, MainMenu& home);

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void StartListRequest();
    void EndPresentData(const PresentDataApiResponse& response);
    void _CreatePresentItem(bool bHistory);
    void ReleaseItems();
    void SetPresentNumLabel();
    void SetListMode(bool bHistory);
    // In the list or not at all; shown but deaf (dimmed under its mask) when touchable is off.
    void ShowReceiveButton(MenuButton* button, bool shown, bool touchable);
    void StartMaouMessage();
    void StartMaskFade(float from, float to);
    bool StepMaskFade(float elapsedMs);
    void UpdateWait(float elapsedMs);
    void StartHistorySwitch();
    void OpenCheckDialog(PresentItem& item);
    void CanselCheckDialog();
    void DecideCheckDialog();
    void SendGetAll(bool elseAll);
    void EndGet(const PresentGetBaseApiResponse& response, bool single);
    void EndGetFailed();
    // Each received item to the analytics of obtained items.
    void ReportReceived(const PresentGetBaseApiResponse& response);
    void UpdateResultDialog(float elapsedMs);
    void CloseGetDialog();
    void SetListAlpha(float alpha);

    // Scene references.
    eng::Ref<eng::ui::Panel> _mainPanel;
    eng::Ref<eng::ui::Label> _titleLabel, _itemNumLabel;
    eng::Ref<eng::ui::ScrollView> _scrollView;
    eng::Ref<eng::ui::Panel> _scrollViewPanel;
    eng::Ref<eng::ui::ScrollBar> _scrollBar;
    eng::Ref<eng::ui::Sprite> _scrollBarWindowSprite, _scrollBarItemSprite;
    eng::Ref<eng::GameObject> _noPresentObject;
    eng::Ref<eng::ui::Label> _noPresentLabel;
    eng::Ref<MenuButton> _historyButton, _allGetButton, _etcGetButton;
    eng::Ref<PresentCheckDlg> _checkPanelPresentCheckDialog;
    eng::Ref<PresentGetDlg> _getPanelPresentGetDialog;
    eng::Ref<eng::ui::Sprite> _maskSprite;
    eng::Ref<eng::GameObject> _recipeReleaseDialogTemplate;

    // Working fields.
    eng::Ref<MainMenu> _mainMenu;
    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    eng::Ref<PuzzleMessage> _adviceWindow;
    std::optional<PresentDataApiResponse> _presentData;
    eng::Ref<eng::GameObject> _baseItem;
    ui::CellList<PresentItem> _cells;
    Screen::TouchHold _touchHold{"present list"};
    std::vector<eng::Ref<PresentItem>> _items;
    eng::Ref<PresentItem> _selectItem;
    int _badgeNum = 0;
    State _state = State::None;
    State _nextState = State::None;
    bool _isHistory = false;
    std::unique_ptr<AnimationProc> _fadeAnim;
    bool _fadeRunning = false;
    eng::Ref<Ui::Dialog::RecipeReleaseDialog> _recipeReleaseDialog;
};

}  // namespace Qel
