/*
 * Shows first-clear rewards in two places: an icon on a stage entry, and a notice that goes
 * through the rewards stored in the system data. The icon takes the first reward of a stage's
 * master row and hides once the stage is cleared. The notice loads the stored list in Initialize,
 * and ShowDialog opens it on the front reward. Its pages run from Hidden to Get, on to Present if
 * the reward is flagged so, then to Leaving and back to Hidden. One animation, stepped by Update,
 * serves every fade, and the action given with a fade carries the notice to its next step.
 */
#include "title_home/home/FirstReward.h"

#include <string>
#include <utility>

#include "core/ConvertClass.h"
#include "core/assets/AtlasManager.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/EscapeButtonManager.h"
#include "core/scenes/InputManager.h"
#include "core/scenes/SceneManager.h"
#include "core/sound/SoundManager.h"
#include "domain/ItemKindUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvPuzzleDailyStage.h"
#include "masterdata/MasterCsvPuzzleStage.h"
#include "ui/ItemImageView.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationProc.h"

namespace Qel {

namespace {

using Domain::Reward::RewardObject;
using Domain::Reward::RewardObjects;

template <class T>
T* RewardAt(eng::GameObject& root, const char* path) {
    eng::GameObject* obj = root.Find(path);
    return obj ? obj->GetComponent<T>() : nullptr;
}

void ShowObject(eng::Component* c, bool on) {
    if (c && c->Owner().ActiveSelf() != on) c->Owner().SetActive(on);
}

PlayerSystemData* SystemData() {
    GlobalVariable* global = GlobalVariable::Instance();
    return global ? global->GetSystemData() : nullptr;
}

// Sets the text and saves it in one go; an empty text clears the stored rewards. Without system
// data nothing is written.
void StoreFirstRewards(const std::string& text) {
    GlobalVariable* global = GlobalVariable::Instance();
    if (!global || !global->GetSystemData()) return;
    global->GetSystemData()->SetFirstRewards(text);
    global->SaveSystemData();
}

using Screen::PlaySe;

void SetLabel(eng::ui::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

// A reward of three reads ×3.
std::string CountText(const RewardObject& reward) {
    return "×" + std::to_string(reward.RewardNum());
}

// Leaves one handler on the button, whatever was bound before.
void Rebind(eng::ui::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.Clear();
    button->onClick.Add(std::move(action));
}

void SetPanelAlpha(eng::ui::Panel* panel, float a) {
    if (panel) panel->SetAlpha(a);
}

// The home's notice over the dialog component it made.
class NoticeOf final : public FirstRewardNotice {
public:
    explicit NoticeOf(FirstRewardDialog* dialog) : _dialog(dialog) {}
    void ShowDialog(std::function<void()> endAction) override {
        if (FirstRewardDialog* dialog = _dialog.Get()) dialog->ShowDialog(std::move(endAction));
    }

private:
    // The notice does not own the dialog, which may go first. ShowDialog then does nothing, and
    // endAction is not run.
    eng::Ref<FirstRewardDialog> _dialog;
};

}  // namespace

// The kind decides which of the two widgets is used; the other is hidden, so a widget pair can be
// reused for a reward of another kind. Either pointer may be null.
void SetRewardImage(const RewardObject& reward, eng::ui::Sprite* sprite,
                    eng::ui::TextureWidget* texture) {
    const ItemKindID kind = reward.RewardKind();
    if (ItemImageView::IsTextureKind(static_cast<int>(kind))) {
        ShowObject(texture, true);
        ShowObject(sprite, false);
        if (!texture) return;
        // The load is asynchronous, so the previous reward's picture would otherwise stay visible
        // until it ends.
        texture->SetTexture(std::shared_ptr<eng::Texture>());
        Domain::Core::LoadTextureUtility::LoadTextureAsync(kind, reward.RewardId(), texture, false,
                                                           nullptr);
        return;
    }
    ShowObject(texture, false);
    ShowObject(sprite, true);
    if (!sprite) return;
    using Scripts::Domain::ItemKind::ItemKindUtility;
    // With no atlas for the kind, the sprite keeps the one it has and only its name changes.
    if (auto atlas = ItemKindUtility::GetItemAtlasObject(kind, false))
        sprite->SetAtlas(std::move(atlas));
    sprite->SetSpriteName(ItemKindUtility::GetItemPalletName(kind, reward.RewardId()));
}

// --- The stage entry's icon ---

void FirstReward::Awake() {
    Bind();
}

// The icon's object starts inactive, so its parts are looked up on first use too.
void FirstReward::Bind() {
    // Finding either widget ends the lookup for good; while neither is found, each call tries
    // again.
    if (_firstRewardSprite.Get() || _firstRewardTexture.Get()) return;
    _firstRewardSprite = RewardAt<eng::ui::Sprite>(Owner(), "Sprite");
    _firstRewardTexture = RewardAt<eng::ui::TextureWidget>(Owner(), "Texture");
}

// A non-zero dailyType reads the daily table, whose key includes eventId; zero reads the campaign
// table, where eventId plays no part. The result is empty when the table, the row or a first
// reward is missing.
std::optional<RewardObject> FirstReward::GetRewardObject(int dailyType, int eventId, int landId,
                                                         int dungeonId, int stageId) {
    auto& tables = Data::Master::Csv::MasterCsvManager::Instance();
    const Data::Master::Csv::MasterText* text = nullptr;
    if (dailyType != 0) {
        if (auto daily = tables.MasterCsvPuzzleDailyStage())
            if (const auto* row = daily->Find(eventId, landId, dungeonId, stageId))
                text = &row->firstReward;
    } else if (auto campaign = tables.MasterCsvPuzzleStage()) {
        if (const auto* row = campaign->Find(landId, dungeonId, stageId)) text = &row->firstReward;
    }
    if (!text) return std::nullopt;
    const RewardObjects rewards(text->view());
    const RewardObject* first = rewards.GetRewardObjectByIndex(0);
    // The reward is copied out, because the pointer leads into the local list, which ends with
    // this method.
    return first ? std::optional<RewardObject>(*first) : std::nullopt;
}

// A cleared stage skips the lookup and hides the icon, as does a stage without a reward. Bind
// comes first because the object may still be inactive and its widgets not yet looked up.
void FirstReward::SetFirstReward(int eventId, int landId, int dungeonId, int stageId, bool isClear,
                                 int dailyType) {
    Bind();
    if (!isClear) {
        if (auto reward = GetRewardObject(dailyType, eventId, landId, dungeonId, stageId)) {
            SetActive(true);
            SetRewardImage(*reward, _firstRewardSprite.Get(), _firstRewardTexture.Get());
            return;
        }
    }
    SetActive(false);
}

// Does the same from a record the caller already holds, so no table is searched. A null record
// hides the icon.
void FirstReward::SetEventFirstReward(bool isClear,
                                      const Data::Master::Csv::StageRecordBase* record) {
    Bind();
    if (!isClear && record) {
        const RewardObjects rewards(record->firstReward.view());
        if (const RewardObject* first = rewards.GetRewardObjectByIndex(0)) {
            SetActive(true);
            SetRewardImage(*first, _firstRewardSprite.Get(), _firstRewardTexture.Get());
            return;
        }
    }
    SetActive(false);
}

void FirstReward::SetActive(bool isActive) {
    if (Owner().ActiveSelf() != isActive) Owner().SetActive(isActive);
}

// --- The notice ---

FirstRewardDialog::FirstRewardDialog() = default;
// Defined here, where AnimationProc is complete, so that unique_ptr can delete it.
FirstRewardDialog::~FirstRewardDialog() = default;

// Returns null when the template gives no object or the object lacks this component. The dialog
// comes back initialised but not yet shown.
FirstRewardDialog* FirstRewardDialog::Create(eng::GameObject* parent) {
    eng::GameObject* obj = eng::Instantiate(kTemplate, parent);
    FirstRewardDialog* dialog = obj ? obj->GetComponent<FirstRewardDialog>() : nullptr;
    if (dialog) dialog->Initialize(parent);
    return dialog;
}

std::unique_ptr<FirstRewardNotice> FirstRewardDialog::MakeNotice(eng::GameObject* host, MainMenu&) {
    FirstRewardDialog* dialog = Create(host);
    if (!dialog) return nullptr;
    return std::make_unique<NoticeOf>(dialog);
}

// Sets up the widgets and loads the stored rewards. When there are none it returns early with
// Page::Hidden and an empty list, and ShowDialog then does nothing.
void FirstRewardDialog::Initialize(eng::GameObject* parent) {
    eng::GameObject& self = Owner();
    self.SetParent(parent);
    self.SetLocalPosition({0.f, 0.f, 0.f});
    self.SetLocalScale({1.f, 1.f, 1.f});
    _panel = self.GetComponent<eng::ui::Panel>();
    _endMaskPanel = RewardAt<eng::ui::Panel>(self, "EndMask");
    _getDialogPanel = RewardAt<eng::ui::Panel>(self, "GetDialog");
    _presentDialogPanel = RewardAt<eng::ui::Panel>(self, "PresentDialog");
    _getNameLabel = RewardAt<eng::ui::Label>(self, "GetDialog/NameLabel");
    _getNumLabel = RewardAt<eng::ui::Label>(self, "GetDialog/NumLabel");
    _getSprite = RewardAt<eng::ui::Sprite>(self, "GetDialog/Sprite");
    _getTexture = RewardAt<eng::ui::TextureWidget>(self, "GetDialog/Texture");
    _okButton = RewardAt<eng::ui::Button>(self, "GetDialog/OkButton");
    _presentNameLabel = RewardAt<eng::ui::Label>(self, "PresentDialog/NameLabel");
    _presentNumLabel = RewardAt<eng::ui::Label>(self, "PresentDialog/NumLabel");
    _closeButton = RewardAt<eng::ui::Button>(self, "PresentDialog/CloseButton");
    _checkButton = RewardAt<eng::ui::Button>(self, "PresentDialog/CheckButton");
    _fadeAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    SetEndMaskAlpha(0.f);
    SetAlpha(0.f);
    SetGetDialogAlpha(1.f);
    SetPresentDialogAlpha(0.f);
    _page = Page::Hidden;
    _rewards.clear();
    PlayerSystemData* data = SystemData();
    if (!data || !data->IsExistFirstRewards()) return;
    const RewardObjects rewards(data->GetFirstRewards());
    if (rewards.GetRewardNum() == 0) {
        // The stored text exists but yields no reward, so it is emptied rather than parsed again
        // next time.
        StoreFirstRewards("");
        return;
    }
    // Copied into the member, since the parsed list is local and the notice needs the rewards long
    // after this call.
    for (int i = 0; i < rewards.GetRewardNum(); ++i)
        _rewards.push_back(*rewards.GetRewardObjectByIndex(i));
    // Makes a click handler from a member function. It holds a Ref, so a click after the dialog is
    // gone does nothing.
    auto bind = [ref = eng::Ref<FirstRewardDialog>(this)](void (FirstRewardDialog::*fn)()) {
        return [ref, fn] {
            if (FirstRewardDialog* d = ref.Get()) (d->*fn)();
        };
    };
    Rebind(_okButton.Get(), bind(&FirstRewardDialog::OnClickGetDialogClose));
    Rebind(_closeButton.Get(), bind(&FirstRewardDialog::OnClickPresentDialogClose));
    Rebind(_checkButton.Get(), bind(&FirstRewardDialog::OnClickPresentDialogCheck));
    ShowReward(_rewards.front());
}

// Fills both pages at once, so moving on to the Present page needs only a fade. The two alphas are
// put back because the reward before may have ended on the Present page.
void FirstRewardDialog::ShowReward(const RewardObject& reward) {
    // A missing, empty or non-numeric flag means the reward was handed out.
    const std::string flag = reward.GetRewardInfoByIndex(PresentFlagInfoIndex);
    _isPresent = !flag.empty() && ConvertClass::TryParseInt(flag) == 1;
    SetLabel(_getNameLabel.Get(), reward.GetRewardName());
    SetLabel(_getNumLabel.Get(), CountText(reward));
    SetRewardImage(reward, _getSprite.Get(), _getTexture.Get());
    SetLabel(_presentNameLabel.Get(), reward.GetRewardName());
    SetLabel(_presentNumLabel.Get(), CountText(reward));
    SetGetDialogAlpha(1.f);
    SetPresentDialogAlpha(0.f);
}

// Opens the notice on the reward ShowReward has filled in. Without Initialize, without rewards or
// while a page is already up it returns at once, and endCallback is neither kept nor run.
void FirstRewardDialog::ShowDialog(std::function<void()> endCallback) {
    if (!_fadeAnim || _rewards.empty() || _page != Page::Hidden) return;
    _endCallback = std::move(endCallback);
    FadeIn();
    // The stored text is emptied as soon as the notice opens, so these rewards are not announced
    // again. From here on the list exists only in _rewards.
    StoreFirstRewards("");
    _touchHold.Take();
    // The escape button does the same as OK. If OK is tapped first, the page test in the handler
    // turns a late escape into a no-op.
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
        escape->EntryClickOnceCallback([ref = eng::Ref<FirstRewardDialog>(this)] {
            if (FirstRewardDialog* d = ref.Get()) d->OnClickGetDialogClose();
        });
}

void FirstRewardDialog::OnClickGetDialogClose() {
    // Only the Get page reacts, so a second tap during the fade that follows is ignored, sound
    // included.
    if (_page != Page::Get) return;
    if (_isPresent) {
        _page = Page::Present;
        // The second fade starts from the end action of the first, because there is one animation:
        // the Get page goes from 1 to 0, then the Present page from 0 to 1.
        Fade(&FirstRewardDialog::SetGetDialogAlpha, 1.f, 0.f,
             [this] { Fade(&FirstRewardDialog::SetPresentDialogAlpha, 0.f, 1.f, nullptr); });
        // The escape entry serves one press, so the new page registers its own, now closing the
        // Present page.
        if (EscapeButtonManager* escape = EscapeButtonManager::Instance())
            escape->EntryClickOnceCallback([ref = eng::Ref<FirstRewardDialog>(this)] {
                if (FirstRewardDialog* d = ref.Get()) d->OnClickPresentDialogClose();
            });
    } else {
        FadeOut();
    }
    PlaySe(SE_PUZZLE::SE_MENU_OK);
}

void FirstRewardDialog::OnClickPresentDialogClose() {
    if (_page != Page::Present) return;
    FadeOut();
    PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

// Leaves for the present screen instead of closing: the end mask fades in over the notice, and the
// scene is loaded once it is opaque.
void FirstRewardDialog::OnClickPresentDialogCheck() {
    if (_page != Page::Present) return;
    PlaySe(SE_PUZZLE::SE_MENU_OK);
    _page = Page::Leaving;
    // Drops the entry made for the Present page, so escape has no part in the scene change.
    if (EscapeButtonManager* escape = EscapeButtonManager::Instance()) escape->ResetOnceCallback();
    Fade(&FirstRewardDialog::SetEndMaskAlpha, 0.f, 1.f, [this] {
        _touchHold.Release();
        // Set before LoadScene, so the mode is already in place when the main menu starts.
        if (GlobalVariable* global = GlobalVariable::Instance())
            global->SetDispMenuMode(DispMenuMode::Present, static_cast<int>(ShopMenuType::None));
        SceneManager::LoadScene("MainMenu");
    });
}

// Starts the single fade and replaces one still running, whose end action is then dropped unrun.
// The setter decides which panel the value goes to. _fadeAnim is used unchecked: the page leaves
// Hidden only through ShowDialog, which tests it.
void FirstRewardDialog::Fade(Setter setter, float from, float to, std::function<void()> end) {
    _fadeAnim->Reset();
    _fadeAnim->SetFrame(0, from, libdef::FADE_TIME);
    _fadeAnim->SetFrame(1, to, 0);
    _fadeAnim->SetForward();
    _fadeSetter = setter;
    _fadeEnd = std::move(end);
}

void FirstRewardDialog::FadeIn() {
    SetAlpha(0.f);
    // Leaving Hidden is what makes the Get page's handler react and a repeated ShowDialog return.
    _page = Page::Get;
    Fade(&FirstRewardDialog::SetAlpha, 0.f, 1.f, nullptr);
}

// Closes the current reward. With A and B stored, A fades out and is erased, B is filled in and
// fades in; when B has gone the list is empty and the end callback runs.
void FirstRewardDialog::FadeOut() {
    _page = Page::Leaving;
    Fade(&FirstRewardDialog::SetAlpha, 1.f, 0.f, [this] {
        // The list cannot be empty here, as the notice opens only with a reward at its front.
        _rewards.erase(_rewards.begin());
        // Every stored reward gets its own notice, in stored order.
        if (!_rewards.empty()) {
            ShowReward(_rewards.front());
            // ShowDialog refuses any page but Hidden, so the page is put back before the call.
            _page = Page::Hidden;
            // The end callback passes through ShowDialog's by-value parameter back into the
            // member, so it survives until the last reward.
            ShowDialog(std::move(_endCallback));
            return;
        }
        _page = Page::Hidden;
        // Touch is given back before the callback runs, so whatever it opens starts without this
        // hold.
        _touchHold.Release();
        if (auto end = std::move(_endCallback)) end();
    });
}

// Applies one fade step a frame. The end is tested before stepping, so the final value is on the
// panel for a frame before the end action runs.
void FirstRewardDialog::Update() {
    if (!_fadeSetter || !_fadeAnim) return;
    if (_fadeAnim->IsEndAnimation()) {
        // Cleared before the end action, which may call Fade and set a new setter; clearing it
        // afterwards would stop that new fade.
        _fadeSetter = nullptr;
        // Moved to a local for the same reason: Fade assigns _fadeEnd while this action is still
        // running.
        if (auto end = std::move(_fadeEnd)) end();
        return;
    }
    _fadeAnim->Process();
    (this->*_fadeSetter)(_fadeAnim->GetNowValue());
}

// This and the three setters below share one signature, so Fade can take each of them as a member
// pointer.
void FirstRewardDialog::SetAlpha(float a) {
    SetPanelAlpha(_panel.Get(), a);
}
void FirstRewardDialog::SetGetDialogAlpha(float a) {
    SetPanelAlpha(_getDialogPanel.Get(), a);
}
void FirstRewardDialog::SetPresentDialogAlpha(float a) {
    SetPanelAlpha(_presentDialogPanel.Get(), a);
}
void FirstRewardDialog::SetEndMaskAlpha(float a) {
    SetPanelAlpha(_endMaskPanel.Get(), a);
}

}  // namespace Qel
