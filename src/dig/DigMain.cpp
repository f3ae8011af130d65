/*
 * Runs the dig page's slot list as a phase machine that Process steps once per call. Init requests
 * the slot data, the reply builds the slots, and Transition leads to Wait, where the slots are
 * updated and their actions accepted. An action moves the phase on: a collection goes through
 * GachaEnd and GachaEndLoding to End, the dialog of items in use goes through DialogFade, and
 * other actions hand over to the page. The page brings the list back to Wait through ResetDigData,
 * UpdateDigData or SetDigData. Grid ids count from 1 and slot indexes from 0, so the two Convert
 * functions stand between them.
 */
#include "dig/DigMain.h"

#include <fmt/format.h>

#include <algorithm>

#include "api/ApiController.h"
#include "core/savedata/GlobalVariable.h"
#include "dig/Dig.h"
#include "dig/DigMainDialog.h"
#include "dig/DigPanelManager.h"
#include "dig/DigShared.h"
#include "domain/images/EventLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"

namespace Qel {

namespace {
using API::Controller::ApiController;
using API::Controller::ApiKind;

// The pitch is negative, so later slots sit lower: index 0 is at 0, index 1 at -134 and index 2 at
// -268.
constexpr float kSlotPitch = -134.f;

using DigShared::TutorialEnded;
}  // namespace

// Index 0 gives id 1. A negative index, such as the -1 that means no selection, is logged and
// gives id 1 as well, so callers can't tell it from the first slot.
int DigMain::ConvertGridIndexToGridId(int index) {
    const int id = index + 1;
    if (id < 1) {
        eng::Log::Error(fmt::format("Error GridId ! [{}]", id));
        return 1;
    }
    return id;
}

// Id 3 gives index 2. Id 0 or less is logged and gives index 0, so the 0 that UpdateDigData takes
// for all digging slots must not be passed through here.
int DigMain::ConvertGridIdToGridIndex(int gridId) {
    const int index = gridId - 1;
    if (index < 0) {
        eng::Log::Error(fmt::format("Error GridIndex ! [{}]", index));
        return 0;
    }
    return index;
}

void DigMain::Initialize(DigPanelManager* page) {
    _digPanelManager = page;
    _isPlayingAnimation = false;
    _selectGridIndex = -1;
    _gridCount = 0;
    // Process does nothing in None, so the download waits until the phase is set to Init.
    _currentPhase = MainPhase::None;
    _slots.SetTemplate(Owner().Find("SlotTemplate"));
    _slots.SetParent(Owner().Find("Scroll/Grid"));
    _slots.SetGrid({.columns = 1, .pitch = {0.f, kSlotPitch}, .origin = {0.f, 0.f}});
    _slots.SetNames([](int i) { return std::to_string(i); });
    _slots.SetMode(ui::CellMode::Pool);
    // This is the same limit CreateNormalList clamps the announced count to, so the list never
    // asks for more slots than the cap.
    _slots.SetCap(kMaxSlots);
}

void DigMain::GachaInfoDataDownload() {
    // The old reply is dropped first, so DialogPanelFadeIn returns early instead of showing old
    // data while the new reply is on its way.
    _gachaInfoApiResponse.reset();
    // A failure keeps the page waiting behind the error dialog; Retry answers here.
    ApiController::Send<ApiKind::No::GachaInfo>([ref = eng::Ref<DigMain>(this)](GachaInfo& answer) {
        if (DigMain* self = ref.Get()) self->EndApiGachaInfo(answer);
    });
}

// The order matters: the reply is stored before CreateNormalList reads it, and the slots exist
// before the tutorial masks are laid on them. Only then is the root told to fade the page in.
void DigMain::EndApiGachaInfo(const GachaInfo& answer) {
    Screen::HideLoadingCircle();
    _gachaInfoApiResponse = answer;
    if (eng::GameObject* banner = Owner().Find("Scroll/Banner"))
        Domain::Event::EventLoadTexture::Instance().LoadBannerTextureAsync(
            answer.GetBannerName().value_or(""), banner->GetComponent<eng::ui::TextureWidget>(),
            false, nullptr);
    CreateNormalList();
    if (DigMainDialog* dialog = ItemDialog()) dialog->Initialize(this);
    if (!TutorialEnded()) SetAllMiningSelectDisabled();
    DigPanelManager* page = _digPanelManager.Get();
    if (Dig* root = page ? page->Root() : nullptr) root->SetMenuFadeIn(Dig::PanelType::Dig);
    _currentPhase = MainPhase::Transition;
    if (page) page->PhasePanelChange(DigPanelManager::DigPhase::Main);
}

void DigMain::CreateNormalList() {
    if (eng::GameObject* grid = Owner().Find("Scroll/Grid")) grid->SetActive(true);
    // Slots already built are kept, so a further reply replaces the stored data without rebuilding
    // them.
    if (!_slots.Empty()) return;
    const auto& records = _gachaInfoApiResponse->normallist;
    // A missing list counts as 0 records. The slot count then drops to 0 as well, so the null list
    // is never dereferenced below.
    const int listed = records ? static_cast<int>(records->size()) : 0;
    // A negative count becomes 0. With 7 announced, 5 listed and a limit of at least 7, the count
    // is first 7, then cut to 5 below.
    _gridCount = std::clamp(_gachaInfoApiResponse->GetMaxNormalList(), 0, kMaxSlots);
    if (listed < _gridCount) {
        // Each slot needs its record: the slots without one are left out.
        eng::Log::Warning(
            fmt::format("gacha_info: {} slots announced, {} listed; grids {} to {} left out",
                        _gridCount, listed, listed + 1, _gridCount));
        _gridCount = listed;
    }
    // Each slot gets the number of RENTAL slots before it. For rental, other, rental, other the
    // indexes are 0, 1, 1, 2. They are worked out ahead so that the rebuild callback can look them
    // up by slot index.
    int expandIndex = 0;
    std::vector<int> expandIndexes;
    for (int i = 0; i < _gridCount; ++i) {
        expandIndexes.push_back(expandIndex);
        if ((*records)[static_cast<size_t>(i)].GetDigExpandType() ==
            static_cast<int>(DigMainData::DigExpandType::RENTAL))
            ++expandIndex;
    }
    _slots.Rebuild(_gridCount, [&](DigMainData& slot, int i) {
        slot.Initialize(this, (*records)[static_cast<size_t>(i)],
                        expandIndexes[static_cast<size_t>(i)], ConvertGridIndexToGridId(i));
    });
}

void DigMain::UpdateSlots() {
    for (int i = 0; i < _slots.Size(); ++i)
        if (DigMainData* slot = _slots.At(i)) slot->Process();
}

// Phases that must not react to the footer clear its selection on every pass, so a tap made
// meanwhile doesn't take effect later. Wait leaves the selection alone unless a slot clip is
// playing. Phases without a case, such as None, GachaEndLoding and End, do nothing until a reply
// or a call from outside moves them on.
void DigMain::Process(float elapsedMs) {
    DigPanelManager* page = _digPanelManager.Get();
    switch (_currentPhase) {
        case MainPhase::Init:
            if (page) page->ResetFooterSelection();
            GachaInfoDataDownload();
            _currentPhase = MainPhase::Loading;
            break;
        case MainPhase::Loading:
            if (page) page->ResetFooterSelection();
            break;
        case MainPhase::Wait: {
            TutorialManager* tutorial = TutorialManager::Instance();
            // The dig tutorial opens only once the main tutorial has ended, and it takes this
            // pass: the slots are not updated again until it is over.
            if (tutorial && TutorialEnded() && !tutorial->IsSubState(TutorialType::SubGacha)) {
                tutorial->InitTutorialPanel(page ? page->Header() : nullptr, TutorialType::SubGacha,
                                            TutorialPanelType::Gacha, "OverUIRoot/Camera");
                _currentPhase = MainPhase::Tutorial;
                break;
            }
            // Footer taps during a start clip are dropped, not kept for its end.
            if (page && IsDigItemPlaingAnimation()) page->ResetFooterSelection();
            UpdateSlots();
            break;
        }
        // The phase moves on in the same pass, so the request is sent once.
        case MainPhase::GachaEnd:
            if (page) page->ResetFooterSelection();
            SendGachaEnd();
            // Error returns to _prevPhase, so coming back to GachaEnd sends the request again.
            _prevPhase = MainPhase::GachaEnd;
            _currentPhase = MainPhase::GachaEndLoding;
            break;
        // A missing tutorial manager counts as finished, so the page can't get stuck here.
        case MainPhase::Tutorial:
            if (page) page->ResetFooterSelection();
            if (TutorialManager* tutorial = TutorialManager::Instance();
                !tutorial || tutorial->ProcessPanelManager(elapsedMs))
                _currentPhase = MainPhase::Wait;
            break;
        // Lasts a single pass, without a slot update, before the slots become active again.
        case MainPhase::Transition:
            _currentPhase = MainPhase::Wait;
            break;
        // Serves both directions: _nextPhase is Dialog when fading in and the remembered phase
        // when fading out. The slots keep updating so that their state stays current behind the
        // dialog.
        case MainPhase::DialogFade:
            if (page) page->ResetFooterSelection();
            UpdateSlots();
            if (_dialogFade.IsFadeEnd()) {
                // A closed dialog leaves the page: its backdrop would take the slots' taps.
                if (_nextPhase != MainPhase::Dialog)
                    if (eng::GameObject* obj = Owner().Find("ItemDialog")) obj->SetActive(false);
                _currentPhase = _nextPhase;
            }
            break;
        case MainPhase::Dialog:
            if (page) page->ResetFooterSelection();
            UpdateSlots();
            if (DigMainDialog* dialog = ItemDialog()) dialog->Process();
            break;
        case MainPhase::Error:
            if (page) page->ResetFooterSelection();
            if (page && page->UpdateErrorDialog()) _currentPhase = _prevPhase;
            break;
        default:
            break;
    }
}

// --- Collecting ---

void DigMain::SetGachaEndData(int gridId) {
    // With a full box nothing is sent and the phase stays as it is, so the same slot can be
    // collected later.
    if (DigShared::BoxFull()) {
        if (DigPanelManager* page = _digPanelManager.Get())
            page->OpenGachaDialogData(DigPanelManager::DialogType::Box, ShopMenuType::None);
        return;
    }
    // Kept until ResetDigData, which uses it to free the slot after the result.
    _selectGridIndex = ConvertGridIdToGridIndex(gridId);
    _currentPhase = MainPhase::GachaEnd;
}

void DigMain::SendGachaEnd() {
    API::Request::Gacha::GachaEndApiRequest body;
    // The selection is held as an index but sent as an id: a tap on grid 3 is stored as 2 and goes
    // out as "3".
    body.gridid = std::to_string(ConvertGridIndexToGridId(_selectGridIndex));
    // The same body goes again on Retry; the server answers a repeated collection with what
    // it paid, never twice.
    ApiController::Send<ApiKind::No::GachaEnd>(
        body, [ref = eng::Ref<DigMain>(this)](GachaEndAnswer& answer) {
            if (DigMain* self = ref.Get()) self->EndApiGachaEnd(answer);
        });
}

void DigMain::EndApiGachaEnd(const GachaEndAnswer& answer) {
    // Only the awaited reply counts. The first one moves the phase to End, so a repeated or late
    // one changes nothing and shows no second result.
    if (_currentPhase != MainPhase::GachaEndLoding) return;
    Screen::HideLoadingCircle();
    DigPanelManager* page = _digPanelManager.Get();
    // Player data without a level is ignored; otherwise the global copy and the header are updated
    // together so that they agree.
    if (const auto& player = answer.GetResultPlayerInfo(); player && player->lv) {
        if (GlobalVariable* global = GlobalVariable::Instance()) global->SetLoginUserInfo(*player);
        if (MenuInfoManager* info = page ? page->Header() : nullptr) info->InitPlayerInfo(*player);
    }
    // Prizes the full box could not take are told by the result before it closes.
    if (page)
        page->InitGachaAnimationData(answer.itemlist.value_or(DigPanelManager::ItemList{}),
                                     answer.presentlist.value_or(DigPanelManager::PresentList{}),
                                     answer.recipeID);
    // The list now rests while the result is shown; ResetDigData returns it to Wait.
    _currentPhase = MainPhase::End;
}

// Ends the collection that SetGachaEndData began: the slot becomes free, the selection is cleared
// and taps are accepted again.
void DigMain::ResetDigData() {
    if (DigMainData* slot = _slots.At(_selectGridIndex))
        slot->UpdateDigData(DigMainData::ColorType::Free);
    _selectGridIndex = -1;
    _currentPhase = MainPhase::Wait;
}

// A positive id picks that slot whatever its state, 0 picks all slots that are digging, and a
// negative id changes nothing, not even the phase. With slots 1 and 3 digging, 0 returns {1, 3}
// and 2 returns {2}. The ids of the changed slots are returned to the caller.
std::vector<int> DigMain::UpdateDigData(int sendGridID, DigMainData::ColorType colorType) {
    std::vector<int> changed;
    if (sendGridID < 0) return changed;
    for (int i = 0; i < _slots.Size(); ++i) {
        DigMainData* slot = _slots.At(i);
        if (!slot) continue;
        if ((sendGridID > 0 && slot->GridId() == sendGridID) ||
            (sendGridID == 0 && slot->GetColorType() == DigMainData::ColorType::Dig)) {
            // The state is tested before the slot is updated, since the update may take it out of
            // Dig.
            changed.push_back(slot->GridId());
            slot->UpdateDigData(colorType);
        }
    }
    // Until the main tutorial ends, the masks are laid over all slots again after a change.
    if (!TutorialEnded()) SetAllMiningSelectDisabled();
    _currentPhase = MainPhase::Wait;
    return changed;
}

void DigMain::SetDigData(int gridId, int64_t endDate, const std::string& rank, int grade,
                         const std::string& skill, bool skillHero,
                         const std::vector<int>& heroIds, DigEffects effects) {
    // The dig state and its effects are set before the animation is started. An id beyond the last
    // slot changes no slot, but the phase still goes to Wait.
    if (DigMainData* slot = _slots.At(ConvertGridIdToGridIndex(gridId))) {
        slot->UpdateDigData(DigMainData::ColorType::Dig, BinaryDateTime::FromBinary(endDate), rank,
                            grade, skill, skillHero ? 1 : 0, &heroIds);
        slot->SetEffects(effects);
        slot->SetAnimation();
    }
    _currentPhase = MainPhase::Wait;
}

// An id beyond the list gives a default TimeSpan, while an id of 0 or less reads the first slot
// because of the conversion.
TimeSpan DigMain::GetDigTimeSpan(int gridId) const {
    const DigMainData* slot = _slots.At(ConvertGridIdToGridIndex(gridId));
    return slot ? slot->RemainingTime() : TimeSpan{};
}

// Slots that aren't digging are passed over. With 40 and 90 minutes left the result is 90; with no
// slot digging it is the default span.
TimeSpan DigMain::LongestDigTimeSpan() const {
    TimeSpan longest;
    for (int i = 0; i < _slots.Size(); ++i)
        if (const DigMainData* slot = _slots.At(i);
            slot && slot->GetColorType() == DigMainData::ColorType::Dig)
            longest.millis = std::max(longest.millis, slot->RemainingTime().millis);
    return longest;
}

void DigMain::DigItemAnimation() {
    for (int i = 0; i < _slots.Size(); ++i)
        if (DigMainData* slot = _slots.At(i)) slot->RestartAnimation();
}

// The list's own flag is enough by itself; otherwise one playing slot makes the whole list count
// as busy.
bool DigMain::IsDigItemPlaingAnimation() const {
    if (_isPlayingAnimation) return true;
    for (int i = 0; i < _slots.Size(); ++i)
        if (const DigMainData* slot = _slots.At(i); slot && slot->IsPlayingAnimation()) return true;
    return false;
}

// --- Other slot actions ---

bool DigMain::IsFadeEnd() const {
    // Without a page the fade counts as not ended, which blocks slot actions.
    DigPanelManager* page = _digPanelManager.Get();
    return page && page->IsFadeEnd();
}

// The caller names the phase its action belongs to, so a tap arriving in another phase, during a
// clip or during a page fade is refused.
bool DigMain::IsSlotActionValid(MainPhase phase) const {
    return !IsDigItemPlaingAnimation() && IsFadeEnd() && _currentPhase == phase;
}

// --- The dialog of the items in use ---

DigMainDialog* DigMain::ItemDialog() const {
    eng::GameObject* obj = Owner().Find("ItemDialog");
    return obj ? obj->GetComponent<DigMainDialog>() : nullptr;
}

void DigMain::DialogPanelFadeIn(int gridId) {
    DigMainDialog* dialog = ItemDialog();
    if (!dialog || !_gachaInfoApiResponse) return;
    const GachaInfo& info = *_gachaInfoApiResponse;
    const size_t index = static_cast<size_t>(ConvertGridIdToGridIndex(gridId));
    // A missing list or an index past its end gives no record, and the slot's own values then
    // count as 0 or empty.
    const DigMainData::Record* record = info.normallist && index < info.normallist->size()
                               ? &(*info.normallist)[index]
                               : nullptr;
    // Names fall back to the slot's own; so do the end times, which a reply without items
    // of its own leaves at 0 while the slot carries them.
    auto pick = [](std::string top, std::string own) { return top.empty() ? own : top; };
    // A top value of 0 with an own value of 500 gives 500. A top value of 300 wins even over a
    // later own one.
    auto end = [](int64_t top, int64_t own) { return top > 0 ? top : own; };
    dialog->UpdateItemData(
        end(info.GetShorteningEndtime(), record ? record->GetShorteningEndtime() : 0),
        pick(info.GetShorteningName(), record ? record->GetShorteningName() : ""),
        end(info.GetRewardupEndtime(), record ? record->GetRewardupEndtime() : 0),
        pick(info.GetRewardupName(), record ? record->GetRewardupName() : ""));
    dialog->Owner().SetActive(true);
    _dialogFade.SetTargetPanelFade(dialog->Owner().GetComponent<eng::ui::Panel>(), true);
    // Must be saved before the phase is overwritten. Otherwise DialogPanelFadeOut would return to
    // DialogFade and never leave it.
    _dialogReturnPhase = _currentPhase;
    _currentPhase = MainPhase::DialogFade;
    _nextPhase = MainPhase::Dialog;
}

void DigMain::DialogPanelFadeOut() {
    DigMainDialog* dialog = ItemDialog();
    if (!dialog) return;
    _dialogFade.SetTargetPanelFade(dialog->Owner().GetComponent<eng::ui::Panel>(), false);
    _currentPhase = MainPhase::DialogFade;
    // As this is not Dialog, Process also deactivates the dialog object once the fade ends.
    _nextPhase = _dialogReturnPhase;
}

// End stops the slot updates while the page shows the selection. The phase is set before the page
// is called, so a change made during that call would stand.
void DigMain::CallGachaSelect(int gridId) {
    _currentPhase = MainPhase::End;
    if (DigPanelManager* page = _digPanelManager.Get()) page->InitGachaSelectData(gridId);
}

void DigMain::CallGachaShopItemList(int gridId) {
    DigPanelManager* page = _digPanelManager.Get();
    // The full box is checked before the item list opens, and here the phase stays unchanged.
    if (DigShared::BoxFull()) {
        if (page) page->OpenGachaDialogData(DigPanelManager::DialogType::Box, ShopMenuType::None);
        return;
    }
    _currentPhase = MainPhase::Transition;
    if (page) page->InitGachaShopItemList(gridId);
}

// Transition falls back to Wait on the next pass, so the slots go on updating behind the dialog.
void DigMain::CallGachaDialog(ShopMenuType shopPage) {
    if (DigPanelManager* page = _digPanelManager.Get())
        page->OpenGachaDialogData(DigPanelManager::DialogType::Shop, shopPage);
    _currentPhase = MainPhase::Transition;
}

void DigMain::CallGachaExpandMaxDialog() {
    // No shop page is passed, because this dialog's only button closes it.
    if (DigPanelManager* page = _digPanelManager.Get())
        page->OpenGachaDialogData(DigPanelManager::DialogType::ExpandMax, ShopMenuType::None);
    _currentPhase = MainPhase::Transition;
}

// --- Tutorial masks ---

void DigMain::SetAllMiningSelectDisabled() {
    for (int i = 0; i < _slots.Size(); ++i)
        if (DigMainData* slot = _slots.At(i)) slot->SetMasks(false, false, true);
}

void DigMain::SetAllMiningSelectEnabled() {
    for (int i = 0; i < _slots.Size(); ++i)
        if (DigMainData* slot = _slots.At(i)) slot->SetMasks(false, false, false);
}

// Takes a slot index counted from 0, not a grid id.
void DigMain::SetGuideMiningSelect(int index) {
    SetAllMiningSelectDisabled();
    if (DigMainData* slot = _slots.At(index)) slot->SetMasks(false, false, false);
}

// Differs from SetGuideMiningSelect in that the chosen slot keeps the second mask on.
void DigMain::GuideMiningSelectShortening(int index) {
    SetAllMiningSelectDisabled();
    if (DigMainData* slot = _slots.At(index)) slot->SetMasks(false, true, false);
}

}  // namespace Qel
