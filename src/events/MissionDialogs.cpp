/*
 * Drives four dialogs that share one pattern: InitDialog looks up the buttons, binds their
 * callbacks and hides the dialog, and ShowDialog later stores its input, fills the view and fades
 * in. InitDialog has to run first, because the buttons do nothing and the reward list has no
 * template until then. Results go back through the mission panel: the confirmation asks it for the
 * reward, and the special-mission dialog ends by handing it the rewards to list. That last dialog
 * is a small state machine in which UpdateMessage steps through the pages of one mission and
 * UpdateView steps through the missions.
 */
#include "events/MissionDialogs.h"

#include <fmt/format.h>

#include "core/assets/ResourcesLoadManager.h"
#include "core/scenes/EscapeButtonManager.h"
#include "domain/GlobalData.h"
#include "domain/ItemKindUtility.h"
#include "domain/MissionEntity.h"
#include "domain/MonsterEntity.h"
#include "domain/NewRecipeEntity.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Texture.h"
#include "events/EventViewParts.h"
#include "events/MissionListPage.h"
#include "events/MissionPanelManager.h"
#include "title_home/title/TitleScene.h"
#include "ui/ItemImageView.h"
#include "ui/MenuButton.h"
#include "ui/MessageWindow.h"
#include "ui/PuzzleMessage.h"

namespace Qel {

namespace {

using Domain::Core::GlobalData;
using Scripts::Domain::ItemKind::ItemKindUtility;

// Null both when the mission entity does not exist yet and when it gives no master for the id, so
// callers need a single check.
const Domain::Mission::MasterMission* MasterOf(int missionId) {
    auto* entity = GlobalData::Instance().MissionEntity();
    return entity ? entity->GetMasterMission(missionId) : nullptr;
}

// Finds the button below the dialog by path and leaves it in ref. A path without a button is
// tolerated: ref stays empty and nothing is bound.
void InitDialogButton(eng::Ref<MenuButton>& ref, eng::GameObject& self, const char* path,
                      const char* caption, MenuButton::Callback callback) {
    ref = TitleScene::ComponentAt<MenuButton>(&self, path);
    if (MenuButton* b = ref.Get()) {
        b->Init(std::move(callback));
        b->SetDispIcon(false);
        b->SetText(caption);
    }
}

// The gate in front of the close, receive and skip handlers. A tap that arrives in another state,
// such as during a fade, is dropped and not queued.
bool Waiting(const FadeDialog& d) {
    return d.GetState() == FadeDialog::State::Wait;
}

// The back key closes the dialog once, as its close button does.
template <class Dialog>
void CloseOnBack(Dialog* dialog) {
    // The callback holds a Ref and asks it again when the key is pressed, so it does nothing if
    // the dialog can no longer be reached. OnClickClose still applies its own Waiting check.
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryClickOnceCallback([ref = eng::Ref<Dialog>(dialog)] {
            if (Dialog* d = ref.Get()) d->OnClickClose();
        });
}

}  // namespace

// --- The confirmation ---

void MissionConfirmDialog::DescribeProperties(eng::PropertyTable& t) {
    // These two references are assigned nowhere in the class; they are filled through this table
    // under the given names. The buttons and the panel are set by InitDialog instead.
    t.Ref("itemImage", &MissionConfirmDialog::_itemImage);
    t.Ref("rewardLabel", &MissionConfirmDialog::_rewardLabel);
}

void MissionConfirmDialog::InitDialog(MissionPanelManager* root) {
    _missionPanelManager = root;
    // No mission is chosen until ShowDialog stores one.
    _missionId = -1;
    eng::GameObject& self = Owner();
    InitDialogButton(_receiveButton, self, "ReceiveButton", "受け取る",
                     [this] { OnClickReceive(); });
    InitDialogButton(_closeButton, self, "CloseButton", "閉じる", [this] { OnClickClose(); });
    InitFade();
    SetDisp(false);
}

void MissionConfirmDialog::ShowDialog(int missionId) {
    // The id must be stored before SetViewDialog, which takes no argument and looks the master up
    // from this field. OnClickReceive later sends the same id.
    _missionId = missionId;
    SetViewDialog();
    FadeIn();
    CloseOnBack(this);
}

void MissionConfirmDialog::SetViewDialog() {
    const auto* master = MasterOf(_missionId);
    // Without a master the picture and the label keep what they showed before.
    if (!master) return;
    // The view shows a picture for heroes, monsters, items and decorations, an icon else.
    if (ItemImageView* view = _itemImage.Get())
        view->LoadImage(master->ItemKind(), master->ItemId());
    // An item named "Gem" with a count of 5 reads "Gem ×5". The count is the one promised by the
    // master data; the result dialog shows the count in the reward itself.
    Event::SetText(_rewardLabel.Get(),
                   fmt::format("{} ×{}",
                               ItemKindUtility::GetItemName(
                                   static_cast<ItemKindID>(master->ItemKind()), master->ItemId()),
                               master->ItemNum()));
}

void MissionConfirmDialog::OnClickReceive() {
    // Checked before the panel is called, so a tap outside the waiting state requests no reward.
    if (!Waiting(*this)) return;
    if (MissionPanelManager* panel = _missionPanelManager.Get())
        panel->GetMissionReward(_missionId);
    FadeOut();
}

void MissionConfirmDialog::OnClickClose() {
    if (!Waiting(*this)) return;
    FadeOut();
}

// --- The rewards taken ---

void MissionResultDialog::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("resultItemObject", &MissionResultDialog::_resultItemObject);
    t.Ref("rewardGridObject", &MissionResultDialog::_rewardGridObject);
}

void MissionResultDialog::InitDialog(MissionPanelManager* root) {
    _missionPanelManager = root;
    // The row in the scene is only the pattern for the list, so it is switched off and its
    // placeholder texts are not seen as a reward.
    if (eng::GameObject* row = _resultItemObject.Get()) row->SetActive(false);
    _rows.SetTemplate(_resultItemObject.Get());
    _rows.SetParent(_rewardGridObject.Get());
    // Pool mode keeps the row objects between openings. A reused row still carries its old texts,
    // which is why SetViewDialog writes both the name and the number for each row.
    _rows.SetMode(ui::CellMode::Pool);
    _rows.SetGrid({1, {0.f, -56.f}, {0.f, 0.f}});
    InitDialogButton(_closeButton, Owner(), "CloseButton", "閉じる", [this] { OnClickClose(); });
    InitFade();
    SetDisp(false);
}

std::string MissionResultDialog::GetRewardName(const Domain::Mission::MasterMission& master) {
    return ItemKindUtility::GetItemName(static_cast<ItemKindID>(master.ItemKind()),
                                        master.ItemId());
}

void MissionResultDialog::ShowDialog(const std::vector<MissionReward>& rewards) {
    // The rewards are copied into the dialog because the naming and filling callbacks read them by
    // index, and the caller's list may be gone by the next rebuild. The copy must precede
    // SetViewDialog.
    _rewards = rewards;
    FadeIn();
    SetViewDialog();
    CloseOnBack(this);
}

void MissionResultDialog::SetViewDialog() {
    // Named by the mission each row shows, so a test or a person can tell them apart.
    _rows.SetNames([this](int i) {
        // Rewards for missions 12 and 7 give rows named ResultItem_12 and ResultItem_7, in that
        // order.
        return fmt::format("ResultItem_{}", _rewards[static_cast<size_t>(i)].MissionID());
    });
    // One row per reward, none for an empty list. The item name comes from the mission's master
    // when there is one and otherwise from the kind and id in the reward, so a reward whose
    // mission is not in the master data still gets a name.
    _rows.Rebuild(static_cast<int>(_rewards.size()), [this](eng::GameObject& row, int i) {
        const MissionReward& reward = _rewards[static_cast<size_t>(i)];
        const auto* master = MasterOf(reward.MissionID());
        Event::SetText(TitleScene::ComponentAt<eng::ui::Label>(&row, "Name"),
                       master ? GetRewardName(*master)
                              : ItemKindUtility::GetItemName(
                                    static_cast<ItemKindID>(reward.ItemKind()), reward.ItemID()));
        // The count the server paid, which is what the player now holds.
        Event::SetText(TitleScene::ComponentAt<eng::ui::Label>(&row, "Num"),
                       fmt::format("× {}", reward.ItemNum()));
    });
}

void MissionResultDialog::OnClickClose() {
    if (!Waiting(*this)) return;
    FadeOut();
    // Reached only by a close that was accepted, so the panel's mission text is set once the
    // player has dismissed the list.
    if (MissionPanelManager* panel = _missionPanelManager.Get()) panel->SetMissionText();
}

// --- Nothing taken ---

void MissionResultErrorDialog::DescribeProperties(eng::PropertyTable& t) {
    t.Ref("errorMessageLabel", &MissionResultErrorDialog::_errorMessageLabel);
}

// An empty result means that the value has no message of its own; ShowDialog relies on this to
// decide whether to touch the label.
std::string MissionResultErrorDialog::MessageOf(int errorType) {
    switch (static_cast<MissionPanelManager::ErrorType>(errorType)) {
        case MissionPanelManager::ErrorType::boxLimit:
            return "ＢＯＸ数上限のため\n受け取れませんでした";
        case MissionPanelManager::ErrorType::timeLimit:
            return "取得期限をすぎているものが\nあったため、受け取ることが\nできませんでした";
        case MissionPanelManager::ErrorType::nothing:
            return "受け取り可能な報酬がありません。";
    }
    // Reached by numbers outside the three cases, since the int is cast without a range check.
    return {};
}

// Takes no panel, unlike the other dialogs: closing this one only fades it out and reports nothing
// back.
void MissionResultErrorDialog::InitDialog() {
    InitDialogButton(_closeButton, Owner(), "CloseButton", "閉じる", [this] { OnClickClose(); });
    InitFade();
    SetDisp(false);
}

void MissionResultErrorDialog::ShowDialog(int errorType) {
    // Another value leaves the message as it was.
    if (std::string text = MessageOf(errorType); !text.empty())
        Event::SetText(_errorMessageLabel.Get(), text);
    FadeIn();
    CloseOnBack(this);
}

void MissionResultErrorDialog::OnClickClose() {
    if (!Waiting(*this)) return;
    FadeOut();
}

// --- Special missions ---

void SpecialMissionDialog::DescribeProperties(eng::PropertyTable& t) {
    // The item picture and the recipe group are alternatives; SetRecipeImageActive shows one and
    // hides the other for each mission.
    t.Ref("itemTexture", &SpecialMissionDialog::_itemTexture);
    t.Ref("recipeClearObject", &SpecialMissionDialog::_recipeClearObject);
    t.Ref("recipeMonsterTexture", &SpecialMissionDialog::_recipeMonsterTexture);
    t.Ref("recipeClearLabel", &SpecialMissionDialog::_recipeClearLabel);
}

void SpecialMissionDialog::InitDialog(MissionPanelManager* root) {
    _missionPanelManager = root;
    InitDialogButton(_nextButton, Owner(), "NextButton", "次へ", [this] { UpdateMessage(); });
    // The handler called OnClickNext belongs to the skip button. The next button goes straight to
    // UpdateMessage, which turns one page.
    InitDialogButton(_skipButton, Owner(), "SkipButton", "スキップ", [this] { OnClickNext(); });
    InitFade();
    SetDisp(false);
}

void SpecialMissionDialog::ShowDialog(const std::vector<MasterMission>& masterMissions,
                                      const std::vector<MissionReward>& rewards) {
    // All three counters start afresh because the dialog object is reused. _effectNum is the index
    // of the next mission to load, _nowTextIndex that of the next page to show.
    _effectNum = 0;
    _nowTextIndex = 0;
    _nextFlg = false;
    _masterMissions = masterMissions;
    _rewards = rewards;
    // UpdateView loads the first mission's pages and UpdateMessage then shows page 0, so the order
    // matters. _nextFlg is still false here, which keeps UpdateView from showing that page itself
    // and the second call from skipping to page 1.
    UpdateView();
    UpdateMessage();
    FadeIn();
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryClickCallback([ref = eng::Ref<SpecialMissionDialog>(this)] {
            if (auto* self = ref.Get()) self->OnEscape();
        });
}

// The common end of both routes, running out of missions and skipping. The full reward list is
// passed on either way, so skipping loses only the texts.
void SpecialMissionDialog::Finish() {
    FadeOut();
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetCallback();
    if (MissionPanelManager* panel = _missionPanelManager.Get()) panel->ShowResultDialog(_rewards);
}

void SpecialMissionDialog::UpdateView() {
    // With two missions, _effectNum is 1 while the first is shown and 2 while the second is. The
    // call after the second one's last page finds 2 >= 2 and finishes.
    if (_effectNum >= static_cast<int>(_masterMissions.size())) {
        Finish();
        return;
    }
    const MasterMission& master = _masterMissions[static_cast<size_t>(_effectNum)];
    auto* entity = GlobalData::Instance().MissionEntity();
    const auto* record = entity ? entity->FindClearTextFromMaster(master.MissionId()) : nullptr;
    // Cleared before the lookup so that the previous mission's pages cannot be shown under the new
    // picture.
    _pages.clear();
    if (record) {
        // Pages are split at the two characters backslash and "n"; empty pages stay.
        const std::string text = record->clearText;
        size_t from = 0;
        // For the four characters A, backslash, n, B the separator is found at 1, "A" is stored,
        // from becomes 3 and the rest, "B", is added after the loop. A text without a separator
        // becomes one page, and one that ends in a separator gets an empty last page.
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", from)) {
            _pages.push_back(text.substr(from, at - from));
            from = at + 2;
        }
        _pages.push_back(text.substr(from));
    }
    // For a recipe mission the condition value is the key of the recipe, and the recipe in turn
    // names the monster whose picture and name are shown. A missing recipe table and an unknown
    // recipe both give monster id 0.
    if (master.ConditionId() == static_cast<int>(MissionRules::ConditionType::Recipe)) {
        SetRecipeImageActive(true);
        auto* recipes = GlobalData::Instance().NewRecipeEntity();
        const auto recipe =
            recipes ? recipes->GetMasterNewRecipe(master.ConditionValue()) : std::nullopt;
        const int monsterId = recipe ? recipe->MonsterId() : 0;
        if (eng::ui::TextureWidget* tex = _recipeMonsterTexture.Get())
            tex->SetTexture(Domain::Monster::MonsterLoadTexture::Instance().LoadTexture(monsterId));
        auto* monsters = GlobalData::Instance().MonsterEntity();
        Event::SetText(
            _recipeClearLabel.Get(),
            fmt::format("{}のレシピ発見！", monsters ? monsters->GetMonsterName(monsterId) : ""));
    } else {
        SetRecipeImageActive(false);
        if (eng::ui::TextureWidget* tex = _itemTexture.Get())
            tex->SetTexture(
                ResourcesLoadManager::Load("UI/Mission/" + master.EffectImage().str(), 0));
    }
    // Set only when UpdateMessage ran out of pages and called here. The new mission's first page
    // is then shown at once, so the tap that ended one mission also opens the next.
    if (_nextFlg) UpdateMessage();
    _nextFlg = false;
    ++_effectNum;
}

void SpecialMissionDialog::SetRecipeImageActive(bool isActive) {
    Event::SetActive(_recipeClearObject.Get(), isActive);
    if (eng::ui::TextureWidget* tex = _itemTexture.Get())
        Event::SetActive(&tex->Owner(), !isActive);
}

void SpecialMissionDialog::UpdateMessage() {
    // The index is reset before UpdateView because that call comes back into this method for the
    // new mission and must start at page 0. The outer call then returns without showing a page of
    // its own.
    if (_nowTextIndex >= static_cast<int>(_pages.size())) {
        _nowTextIndex = 0;
        _nextFlg = true;
        UpdateView();
        return;
    }
    // The daughter speaks the second page; the demon lord the others.
    const int face =
        _nowTextIndex == 1 ? PuzzleMessage::FaceTypeDaughter1 : PuzzleMessage::FaceTypeMaou1;
    if (MissionPanelManager* panel = _missionPanelManager.Get())
        panel->SetClearMessage(_pages[static_cast<size_t>(_nowTextIndex)], face);
    // Advanced after the page is shown: with two pages it becomes 1, then 2, and the following tap
    // takes the branch at the top.
    ++_nowTextIndex;
}

void SpecialMissionDialog::OnClickNext() {
    if (!Waiting(*this)) return;
    MissionPanelManager* panel = _missionPanelManager.Get();
    PuzzleMessage* advice = panel ? panel->AdviceWindow() : nullptr;
    // Skipping has to wait until the advice window has reached its last message. Without a window
    // there is nothing to wait for and the dialog may finish.
    if (advice && !advice->IsLastMessage()) return;
    Finish();
}

void SpecialMissionDialog::OnEscape() {
    MissionPanelManager* panel = _missionPanelManager.Get();
    PuzzleMessage* advice = panel ? panel->AdviceWindow() : nullptr;
    // The back key skips when the window is absent or at its last message, and otherwise moves a
    // waiting message on. In between, while the message is neither last nor waiting, the press is
    // ignored.
    if (!advice || advice->IsLastMessage()) {
        if (advice) advice->EndMessage();
        OnClickNext();
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetCallback();
    } else if (advice->IsMessageWait()) {
        advice->ForceMessageNext();
    }
}

}  // namespace Qel
