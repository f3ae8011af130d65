// The home's decoration panel: asks deco_data, lists the owned decorations newest or oldest
// first with the chosen one's skills, confirms a set or a removal and sends deco_set, shows
// the result and reloads the home so the mine stands the new decoration; a long press (or
// the mine's long press on its decoration) opens one decoration's detail.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "api/messages/HomeMessages.h"
#include "domain/DecoImageUtility.h"
#include "domain/DecoItemSort.h"
#include "domain/images/LocalLoadTexture.h"
#include "engine/Component.h"
#include "engine/PropertyTable.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "title_home/home/DecoPanelParts.h"
#include "title_home/home/HomePanels.h"
#include "ui/CellList.h"

namespace eng {
class GameObject;
namespace ui {
class Grid;
class Panel;
class ScrollBar;
class ScrollView;
class Sprite;
}  // namespace ui
}  // namespace eng

namespace Qel {

class AnimationProc;
class DecoSkillStatus;
class DialogBoxManager;
class MenuButton;
class MenuInfoManager;

// Initialize comes once before use, then ShowDecoBox for an opening. The dialogs are separate
// components that this class shows, polls for their buttons and hides.
class DecoPanelManager final : public eng::Component {
public:
    // The path of a change is None, ListDownload, Wait, CheckDialog, ListDownload again for the
    // set request, ResultDialog and End. DetailDialog and a cancelled CheckDialog lead back to
    // Wait.
    enum class State : int {
        None = 0,
        ListDownload = 1,
        Tutorial = 2,
        Wait = 3,
        ScrollFadeOut = 4,
        ScrollFadeIn = 5,
        CheckDialog = 6,
        ItemSet = 7,
        DetailDialog = 8,
        ResultDialog = 9,
        Error = 10,
        End = 11,
    };
    static constexpr const char* kCellTemplate = "Prefab/UI/Deco/DecoItem";
    // Mask alpha at full dimming. Opening runs from 0 to 0.6 and closing from 0.6 to 0, so sharing
    // the value keeps the mask from jumping between the two.
    static constexpr float kMaskAlpha = 0.6f;

    // Constructor and destructor are defined in the .cpp, because the unique_ptr member needs the
    // complete AnimationProc, which is just declared here.
    DecoPanelManager();
    ~DecoPanelManager() override;

    // --- Called by the home ---
    void Initialize(DialogBoxManager* dialog, MenuInfoManager* menuInfo, MainMenu* mainMenu);
    void SetDisp(bool disp);
    void SetAlpha(float alpha);
    void ShowDecoBox();
    // Stores the id and nothing more. Update opens the detail once the panel is in Wait, so this
    // may be called before the list has arrived.
    void SetOpenDetailDisplayDecoId(int decoId) { _initialDetailDisplayDecoId = decoId; }
    // True once the result dialog has been closed and the home's reload is under way.
    bool IsEnd() const { return _state == State::End; }
    bool IsWaiting() const;
    bool IsShowDialog() const;
    void EscapeDialog();
    void SetBadgeNum(int num) { _badgeNum = num; }
    int GetBadgeNum() const { return _badgeNum; }
    // Fetches the list again without touching the panel's alpha, mask or dialogs; ShowDecoBox
    // resets those first and then calls this.
    void ListDownload();

    // --- Read by tests ---
    State GetState() const { return _state; }
    int SelectIndex() const { return _selectItemIndex; }
    const ui::CellList<DecoItemData>& Cells() const { return _cells; }
    int CellCount() const { return _cells.Size(); }
    DecoCheckDialog* CheckDialog() const { return _panelDecoCheckDialog.Get(); }
    DecoSettingDialog* SettingDialog() const { return _panelDecoSettingDialog.Get(); }
    DecoDetail* Detail() const { return _decoDetail.Get(); }
    MenuButton* SettingButton() const { return _decoSettingButton.Get(); }
    MenuButton* SortButton() const { return _decoSortButton.Get(); }
    eng::ui::ScrollView* ScrollView() const { return _scrollView.Get(); }
    DecoSkillStatus* SkillStatus() const { return _decoSkillStatus.Get(); }

    // The home's panel over the DecoPanelManager of host, for HomePanelMakers.
    static std::unique_ptr<DecoPanel> MakePanel(eng::GameObject* host, MainMenu& home);

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

private:
    void ReleaseList();
    void EndDecoData(const API::Response::DecoDataResponse& response);
    void BuildList();
    void Sort();
    void Select(int k);
    void OpenCheckDialog();
    void CancelCheckDialog();
    void SendDecoSet();
    void EndDecoSet();
    void OpenDetail(const Domain::Deco::DecoData& deco);
    void CloseDetail();
    void CloseResult();
    eng::Routine ReloadHome();
    void StartFade(float from, float to);
    bool StepFade(float elapsedMs);
    void ShowMask(bool on);
    const Domain::Deco::DecoData* SelectedDeco() const;
    DecoImageLoader ImageLoader();

    // Scene references.
    eng::Ref<eng::ui::Panel> _mainPanel;
    // From here to the two buttons the references are filled from the layout through
    // DescribeProperties; _mainPanel is looked up by Initialize instead.
    eng::Ref<eng::ui::ScrollView> _scrollView;
    eng::Ref<eng::ui::Panel> _scrollViewPanel;
    eng::Ref<eng::ui::Grid> _parentGrid;
    eng::Ref<eng::ui::ScrollBar> _scrollBar;
    eng::Ref<eng::GameObject> _noDecoObject;
    eng::Ref<DecoCheckDialog> _panelDecoCheckDialog;
    eng::Ref<DecoSettingDialog> _panelDecoSettingDialog;
    eng::Ref<eng::ui::Sprite> _maskSprite;
    eng::Ref<DecoSkillStatus> _decoSkillStatus;
    eng::Ref<DecoDetail> _decoDetail;
    eng::Ref<MenuButton> _decoSettingButton, _decoSortButton;

    // Working fields.
    eng::Ref<MainMenu> _mainMenu;
    eng::Ref<MenuInfoManager> _menuInfoManager;
    eng::Ref<DialogBoxManager> _dialogBoxManager;
    // Null until Initialize, and Update does nothing as long as it is.
    std::unique_ptr<AnimationProc> _fadeAnim;
    // While true, cell presses and the panel's and dialogs' buttons are not answered.
    bool _fadeRunning = false;
    State _state = State::None;
    // 0 means that no detail is pending; values from 1 are taken as an id.
    int _initialDetailDisplayDecoId = 0;
    // Inactive object the cells are made from, created by BuildList when it is first needed.
    eng::Ref<eng::GameObject> _cellBase;
    // A cell's index is a place in the sorted order, not in the entity's list.
    ui::CellList<DecoItemData> _cells;
    // Holds the decorations by shared pointer, while the cells get raw pointers taken from it.
    Domain::Deco::DecoItemSort _decoItemSort;
    Domain::Deco::DecoImageUtility _decoImageUtility;
    Domain::Core::LocalLoadTexture _localLoadTexture;
    // A cell position, not a decoration id; it may point past the end of a short or empty list,
    // where the lookups give null.
    int _selectItemIndex = 0;
    int _badgeNum = 0;
    // Written by SendDecoSet before the request goes out and shown by EndDecoSet.
    std::string _resultText;
};

}  // namespace Qel
