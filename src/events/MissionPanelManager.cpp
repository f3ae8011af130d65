/*
 * Builds the tabs and pages once from templates, one pair for each mission type, fills the pages
 * from the shared mission entity, then derives badges and the complete mark from the filled pages.
 * Maps keyed by mission type 1 to 3 tie toggle, page and badge together, and the toggle that is on
 * decides which type the receive buttons act on. A receive request sets the load state to Loading
 * before it goes out through the root, and further requests are dropped while that state lasts.
 * Text, hint and advice calls are passed on to the root.
 */
#include "events/MissionPanelManager.h"

#include <fmt/format.h>

#include "core/scenes/InputManager.h"
#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"
#include "domain/MissionEntity.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "events/Mission.h"
#include "events/MissionDialogs.h"
#include "events/MissionListPage.h"
#include "ui/MenuButton.h"

namespace Qel {

namespace {

using Domain::Mission::MissionEntity;
using MissionRules::MissionType;

// The result can be null, so each caller tests it before use.
MissionEntity* PanelMissions() {
    return Domain::Core::GlobalData::Instance().MissionEntity();
}

// Regular is the default case, so a number that matches neither Daily nor Monthly also gets the
// regular caption.
const char* TabCaption(int missionType) {
    switch (static_cast<MissionType>(missionType)) {
        case MissionType::Daily:
            return "デイリー";
        case MissionType::Monthly:
            return "マンスリー";
        default:
            return "レギュラー";
    }
}

// These three kinds are the ones the "BOX以外受取" button leaves out when it looks for something to
// receive.
bool IsBoxReward(int itemKind) {
    return itemKind == static_cast<int>(ItemKindID::Hero) ||
           itemKind == static_cast<int>(ItemKindID::Monster) ||
           itemKind == static_cast<int>(ItemKindID::Item);
}

void InitPanelButton(MenuButton* button, const char* caption, MenuButton::Callback callback) {
    if (!button) return;
    button->Init(std::move(callback));
    button->SetDispIcon(false);
    button->SetText(caption);
}

}  // namespace

// _scrollView is not bound here: Initialize takes it from the scroll view object.
void MissionPanelManager::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("tabBar", &MissionPanelManager::_tabBar);
    t.Ref("tabObject", &MissionPanelManager::_tabObject);
    t.Ref("scrollViewObject", &MissionPanelManager::_scrollViewObject);
    t.Ref("scrollGridObject", &MissionPanelManager::_scrollGridObject);
    t.Ref("missionItemObject", &MissionPanelManager::_missionItemObject);
    t.Ref("missionCompleteObject", &MissionPanelManager::_missionCompleteObject);
    t.Ref("missionConfirmDialog", &MissionPanelManager::_missionConfirmDialog);
    t.Ref("missionResultDialog", &MissionPanelManager::_missionResultDialog);
    t.Ref("specialMissionDialog", &MissionPanelManager::_specialMissionDialog);
    t.Ref("missionResultErrorDialog", &MissionPanelManager::_missionResultErrorDialog);
    t.Ref("allGetButton", &MissionPanelManager::_allGetButton);
    t.Ref("etcGetButton", &MissionPanelManager::_etcGetButton);
}

// The order matters: pages must exist before FillPage can find them, and must be filled before
// badges and the complete mark are read from them. A repeated call keeps the existing tabs and
// pages but fills them again.
void MissionPanelManager::Initialize(Mission* root) {
    _root = root;
    if (eng::GameObject* view = _scrollViewObject.Get())
        _scrollView = view->GetComponent<eng::ui::ScrollView>();
    if (MissionConfirmDialog* d = _missionConfirmDialog.Get()) d->InitDialog(this);
    if (MissionResultDialog* d = _missionResultDialog.Get()) d->InitDialog(this);
    if (SpecialMissionDialog* d = _specialMissionDialog.Get()) d->InitDialog(this);
    if (MissionResultErrorDialog* d = _missionResultErrorDialog.Get()) d->InitDialog();
    // Hides the templates and the complete mark; TabChangeUpdate at the end decides whether the
    // mark comes back.
    for (auto* obj : {_tabObject.Get(), _scrollGridObject.Get(), _missionItemObject.Get(),
                      _missionCompleteObject.Get()})
        if (obj) obj->SetActive(false);
    InitPanelButton(_allGetButton.Get(), "一括受取", [this] { OnClickAllGetPresent(); });
    InitPanelButton(_etcGetButton.Get(), "BOX以外受取", [this] { OnClickEtcGetPresent(); });
    // This is the one place in the class that sets the state back to None by itself; after a
    // receive, the caller has to do it through SetLoadState.
    _loadState = MissionLoadState::None;
    CreateScrollAreas();
    for (int missionType = 1; missionType <= kMissionTypeCount; ++missionType)
        FillPage(missionType, false);
    SetTabBadges(-1);
    TabChangeUpdate(true);
}

void MissionPanelManager::CreateScrollAreas() {
    // Page entries are stored even when the list component is missing, so after one successful
    // build this check stops a second set of tabs.
    if (!_missionPages.empty()) return;
    const eng::GameObject* pageTemplate = _scrollGridObject.Get();
    const eng::GameObject* tabTemplate = _tabObject.Get();
    if (!pageTemplate || !tabTemplate || !_scrollViewObject || !_tabBar) {
        eng::Log::Warning("MissionPanelManager: the tab, page or scroll view is missing");
        return;
    }
    // One page and one tab a mission type, named by the type; the pages overlap where the
    // template stands and the tabs stand side by side around the bar's centre.
    const eng::Vec3 pageAt = pageTemplate->LocalPosition();
    _pageCells.SetTemplate(pageTemplate);
    _pageCells.SetParent(_scrollViewObject.Get());
    // One column with no pitch puts each page at the template's own position.
    _pageCells.SetGrid({1, {}, {pageAt.x, pageAt.y}});
    _pageCells.SetNames(ui::CellNames(pageTemplate->Name() + "_", 1, 1));
    _pageCells.Rebuild(kMissionTypeCount, [this](eng::GameObject& page, int index) {
        // Cell indices start at 0 and mission types at 1, so indices 0, 1 and 2 become types 1, 2
        // and 3.
        const int missionType = index + 1;
        MissionListPage* list = page.GetComponent<MissionListPage>();
        if (list) {
            list->InitView(this, _missionItemObject.Get());
            list->SetMissionType(missionType);
            // Only the first page stays active, which matches InitTab turning on only the first
            // toggle.
            if (index != 0) page.SetActive(false);
        }
        _missionPages[missionType] = list;
    });
    _tabCells.SetTemplate(tabTemplate);
    _tabCells.SetParent(_tabBar.Get());
    // With a pitch of 230 starting at -230, the three tabs stand at x = -230, 0 and 230.
    _tabCells.SetGrid({kMissionTypeCount, {kTabWidth, 0.f}, {-kTabWidth, 0.f}});
    _tabCells.SetNames(ui::CellNames(tabTemplate->Name() + "_", 1, 1));
    _tabCells.Rebuild(kMissionTypeCount,
                      [this](eng::GameObject& tab, int index) { InitTab(tab, index); });
}

// Runs after the pages are built, because the toggle's handler takes its page from the map here.
// Missing child objects are tolerated: the tab then has a null toggle or no badge entry, and the
// lookups return null.
void MissionPanelManager::InitTab(eng::GameObject& tab, int index) {
    const int missionType = index + 1;
    _tabObjects[missionType] = &tab;
    eng::GameObject* sprite = tab.Find("TabSprite");
    eng::ui::Toggle* toggle = sprite ? sprite->GetComponent<eng::ui::Toggle>() : nullptr;
    if (eng::GameObject* badgeObj = sprite ? sprite->Find("Badge") : nullptr) {
        BadgeClass* badge = badgeObj->GetComponent<BadgeClass>();
        if (badge) {
            badge->Initialize();
            badge->SetDisp(false);
        }
        _tabBadges[missionType] = badge;
    }
    if (eng::GameObject* text = sprite ? sprite->Find("Text") : nullptr)
        if (auto* label = text->GetComponent<eng::ui::Label>())
            label->SetText(TabCaption(missionType));
    _toggles[missionType] = toggle;
    if (toggle) {
        // The value is set before the handler is added, so this first setting does not reach
        // OnValueChanged.
        toggle->SetValue(index == 0);
        // The handler holds a Ref instead of a raw pointer, so a toggle change after the page is
        // gone does nothing.
        eng::Ref<MissionListPage> ref(Page(missionType));
        toggle->onChange.Add([ref](bool on) {
            if (MissionListPage* p = ref.Get()) p->OnValueChanged(on);
        });
    }
}

// Replaces the page's list with the missions that IsListed accepts. With markRewarded, a mission
// the entity holds a reward for is first flagged as received and left out of the list, whatever
// IsListed would say.
void MissionPanelManager::FillPage(int missionType, bool markRewarded) {
    MissionEntity* entity = PanelMissions();
    MissionListPage* page = Page(missionType);
    if (!entity || !page) return;
    std::vector<MasterMission> shown;
    for (const MasterMission& master : entity->GetMasterMissionList(missionType)) {
        if (markRewarded && entity->GetMissionReward(master.MissionId())) {
            entity->SetReceiveFlg(master.MissionId(), true);
            continue;
        }
        if (MissionRules::IsListed(master, entity->GetMission(master.MissionId())))
            shown.push_back(master);
    }
    page->SetMissions(shown);
}

// Only the selected tab is refilled. Badges are left alone, so SetTabBadges has to run after this
// to count the new list. With no toggle on, the type is 0, no page is found and the fill does
// nothing.
void MissionPanelManager::SetMissionListPage() {
    FillPage(GetNowSelectMissionType(), true);
    TabChangeUpdate(false);
}

// Passing -1 refreshes each badge, another value only the badge of that type. The count comes from
// the page, so a type without a page shows 0.
void MissionPanelManager::SetTabBadges(int missionType) {
    for (auto& [type, badge] : _tabBadges) {
        if (missionType != -1 && type != missionType) continue;
        MissionListPage* page = Page(type);
        if (BadgeClass* b = badge.Get()) b->SetNum(page ? page->GetMissionClearCount() : 0);
    }
}

// Counting up to the map's size works because InitTab stores an entry for each type from 1 on,
// even for a null toggle. The result 0 means that no toggle is on, and no page has that key.
int MissionPanelManager::GetNowSelectMissionType() const {
    for (int type = 1; type <= static_cast<int>(_toggles.size()); ++type)
        if (eng::ui::Toggle* t = GetMissionToggle(type); t && t->Value()) return type;
    return 0;
}

eng::ui::Toggle* MissionPanelManager::GetMissionToggle(int missionType) const {
    auto it = _toggles.find(missionType);
    return it == _toggles.end() ? nullptr : it->second.Get();
}

MissionListPage* MissionPanelManager::Page(int missionType) const {
    auto it = _missionPages.find(missionType);
    return it == _missionPages.end() ? nullptr : it->second.Get();
}

BadgeClass* MissionPanelManager::Badge(int missionType) const {
    auto it = _tabBadges.find(missionType);
    return it == _tabBadges.end() ? nullptr : it->second.Get();
}

// Scrolling is turned on at once and turned off later by the routine if the selected page does not
// need it.
void MissionPanelManager::TabChangeUpdate(bool isScrollViewReset) {
    eng::ui::ScrollView* view = _scrollView.Get();
    if (view) {
        if (isScrollViewReset) view->ResetPosition();
        view->SetEnabled(true);
    }
    MissionListPage* page = Page(GetNowSelectMissionType());
    if (eng::GameObject* mark = _missionCompleteObject.Get())
        mark->SetActive(page && page->IsReceivedAllReward());
    // Raised before the routine starts, which makes routines still waiting from earlier changes
    // out of date. With changes at 0 s and 0.1 s, the first routine wakes at 0.3 s, sees a newer
    // number and ends; the second decides at 0.4 s.
    ++_scrollCheck;
    StartRoutine(DisableScrollLater());
}

eng::Routine MissionPanelManager::DisableScrollLater() {
    const int check = _scrollCheck;
    co_await eng::WaitSeconds{kNoScrollDelaySeconds};
    if (check != _scrollCheck) co_return;
    // The page is looked up after the wait, so the decision uses the tab selected now.
    MissionListPage* page = Page(GetNowSelectMissionType());
    if (eng::ui::ScrollView* view = _scrollView.Get(); view && page && !page->IsNeedScroll())
        view->SetEnabled(false);
}

// Keeps the order of the rewards, and two rewards of one mission give two entries. Rewards without
// a master row, or whose row has no effect flag, are dropped.
std::vector<MissionPanelManager::MasterMission> MissionPanelManager::GetSpecialMissionList(
    const std::vector<MissionReward>& rewards) const {
    std::vector<MasterMission> out;
    MissionEntity* entity = PanelMissions();
    for (const MissionReward& reward : rewards)
        if (const MasterMission* master =
                entity ? entity->GetMasterMission(reward.MissionID()) : nullptr;
            master && master->EffectFlg())
            out.push_back(*master);
    return out;
}

// Needs a root to send through, no request running and input enabled; a missing InputManager does
// not block sending.
bool MissionPanelManager::CanSend() const {
    InputManager* input = InputManager::Instance();
    return _loadState != MissionLoadState::Loading && (!input || input->IsEnable()) && _root;
}

// A tab whose only cleared, unreceived mission gives an Item returns true for false and false for
// true. Missions without player data never count.
bool MissionPanelManager::AnyReceivable(bool skipBoxRewards) const {
    MissionEntity* entity = PanelMissions();
    if (!entity) return false;
    for (const MasterMission& master : entity->GetMasterMissionList(GetNowSelectMissionType())) {
        if (skipBoxRewards && IsBoxReward(master.ItemKind())) continue;
        const auto* data = entity->GetMission(master.MissionId());
        if (data && data->ClearFlg() && !data->ReceiveFlg()) return true;
    }
    return false;
}

// Does not test IsDialogOpen, unlike ReceiveAll, so it also works while a dialog of the panel is
// open.
void MissionPanelManager::GetMissionReward(int missionId) {
    if (!CanSend()) return;
    // Set before the call, so that a second tap already fails in CanSend.
    _loadState = MissionLoadState::Loading;
    _root->MissionGetLoading(missionId);
}

void MissionPanelManager::OnClickAllGetPresent() {
    ReceiveAll(false);
}

void MissionPanelManager::OnClickEtcGetPresent() {
    ReceiveAll(true);
}

void MissionPanelManager::ReceiveAll(bool skipBoxRewards) {
    if (!CanSend() || IsDialogOpen()) return;
    // Nothing is sent in this case and the load state stays as it is, so the buttons keep working
    // once the error dialog has closed.
    if (!AnyReceivable(skipBoxRewards)) {
        ShowResultErrorDialog(ErrorType::nothing);
        return;
    }
    _loadState = MissionLoadState::Loading;
    if (skipBoxRewards)
        _root->MissionGetElseAllLoading(GetNowSelectMissionType());
    else
        _root->MissionGetAllLoading(GetNowSelectMissionType());
}

// Any state other than None counts as open, and a dialog that is not there counts as closed.
bool MissionPanelManager::IsDialogOpen() const {
    for (const FadeDialog* d : std::initializer_list<const FadeDialog*>{
             _missionConfirmDialog.Get(), _missionResultDialog.Get(), _specialMissionDialog.Get(),
             _missionResultErrorDialog.Get()})
        if (d && d->GetState() != FadeDialog::State::None) return true;
    return false;
}

// Ignored while a dialog is open. The other Show methods have no such check and can follow
// directly on another dialog.
void MissionPanelManager::ShowConfirmDialog(int missionId) {
    if (IsDialogOpen()) return;
    if (MissionConfirmDialog* d = _missionConfirmDialog.Get()) d->ShowDialog(missionId);
}

void MissionPanelManager::ShowResultDialog(const std::vector<MissionReward>& rewards) {
    if (MissionResultDialog* d = _missionResultDialog.Get()) d->ShowDialog(rewards);
}

// Without the special dialog the rewards still appear, in the plain result dialog.
void MissionPanelManager::ShowSpecialMissionDialog(const std::vector<MasterMission>& masterMissions,
                                                   const std::vector<MissionReward>& rewards) {
    if (SpecialMissionDialog* d = _specialMissionDialog.Get())
        d->ShowDialog(masterMissions, rewards);
    else
        ShowResultDialog(rewards);
}

// The dialog receives the enum's number, so the values of ErrorType must stay in step with its
// messages.
void MissionPanelManager::ShowResultErrorDialog(ErrorType errorType) {
    if (MissionResultErrorDialog* d = _missionResultErrorDialog.Get())
        d->ShowDialog(static_cast<int>(errorType));
}

// This and the next two calls are dropped without notice when the root is gone.
void MissionPanelManager::SetMissionText() {
    if (Mission* root = _root.Get()) root->SetMissionText();
}

void MissionPanelManager::SetRecipeHint(int recipeId) {
    if (Mission* root = _root.Get()) root->SetRecipeHint(recipeId);
}

void MissionPanelManager::SetClearMessage(const std::string& text, int faceType) {
    if (Mission* root = _root.Get()) root->SetClearMessage(text, faceType);
}

PuzzleMessage* MissionPanelManager::AdviceWindow() const {
    Mission* root = _root.Get();
    return root ? root->AdviceWindow() : nullptr;
}

void MissionPanelManager::Update() {}

}  // namespace Qel
