/*
 * Shows one entry on a hero, monster or item sheet and sends lock changes to the server. SetData
 * chooses the entry and resets two state machines; Loading then steps the preparation until it
 * returns true, and Process steps the panel through Init, Fade, Draw and End. The buttons work
 * only when preparation is Complete and the panel is in Draw. A lock click sends preparation back
 * to SendFavorite, so Loading has to keep being called after the sheet is open. A request's answer
 * reaches the sheet through alive_, which tells whether the sheet still exists.
 */
#include "monster_room/status/MaouRoomStatus.h"

#include <fmt/format.h>

#include "api/ApiController.h"
#include "core/TextID.h"
#include "core/libdef.h"
#include "domain/MonsterUtility.h"
#include "domain/images/LoadTextureUtility.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "monster_room/common/RoomChildRefs.h"
#include "ui/AttributeClass.h"
#include "ui/BlockBGClass.h"
#include "ui/MenuInfoManager.h"
#include "ui/PassiveSkillIconPanel.h"
#include "ui/ScreenServices.h"
#include "ui/SpriteClass.h"
#include "ui/TextColor.h"
#include "ui/anim/AnimationProc.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Room {

namespace {
using Prep = MaouRoomStatus::PreparationPhase;

}  // namespace

// alive_ holds a pointer to this very object, which stays right because the class cannot be
// copied.
MaouRoomStatus::MaouRoomStatus()
    : m_pHeroObjects(std::make_unique<HeroObjects>()),
      m_pMonsterObjects(std::make_unique<MonsterObjects>()),
      m_pItemOBjects(std::make_unique<ItemObjects>()),
      alive_(std::make_shared<MaouRoomStatus*>(this)) {}

// Clears the shared pointer for a callback that may hold it at this moment, then takes the sheet
// out of its buttons. The button components belong to scene objects that can outlive the sheet and
// would otherwise keep a dangling parent.
MaouRoomStatus::~MaouRoomStatus() {
    *alive_ = nullptr;
    auto detach = [](const eng::Ref<eng::GameObject>& o) {
        if (eng::GameObject* g = o.Get())
            if (auto* b = g->GetComponent<MaouRoomStatusButton>()) b->Init(nullptr);
    };
    detach(closeButton_);
    for (const auto& b : lockButtons_) detach(b);
}

void MaouRoomStatus::Initialize(MaouRoom* parent, eng::GameObject* baseObj) {
    m_CmrParent = parent;
    m_upStatus = baseObj ? baseObj->GetComponent<eng::ui::Panel>() : nullptr;
    // The panel's depth is handed to the three sheets as they look up their views; without a panel
    // it is 0.
    const float depth = m_upStatus ? m_upStatus->Depth() : 0.f;
    if (eng::ui::Panel* panel = m_upStatus.Get()) {
        // Starts hidden and transparent; Process switches the object on when the first fade
        // begins.
        panel->SetAlpha(0.f);
        panel->Owner().SetActive(false);
    }
    eng::GameObject* hero = baseObj ? baseObj->Find("Hero") : nullptr;
    eng::GameObject* monster = baseObj ? baseObj->Find("Monster") : nullptr;
    eng::GameObject* item = baseObj ? baseObj->Find("Item") : nullptr;
    InitializeHero(hero, depth);
    InitializeMonster(monster, depth);
    InitializeItem(item, depth);
    closeButton_ = ObjectAt(baseObj, "Close");
    if (eng::GameObject* close = closeButton_.Get()) {
        // A component already in the layout is used again, so the object does not get a second
        // one.
        auto* button = close->GetComponent<MaouRoomStatusButton>();
        if (!button) button = close->AddComponent<MaouRoomStatusButton>();
        button->Init(this);
        if (auto* ui = close->GetComponent<eng::ui::Button>()) {
            eng::Ref<MaouRoomStatusButton> self(button);
            ui->onClick.Set([self] {
                if (self) self->_OnClickClose();
            });
        }
    }
    alphaAnim = std::make_unique<AnimationProc>(2, true, false, 0);
    // Suspended means that no fade is running. IsFade and StatusClose both rely on this, so the
    // animation must not be left active here.
    alphaAnim->Suspend();
    m_pStatusList.clear();
    // The order has to match StatusType: hero 0, monster 1, item 2. LockButton uses the type as an
    // index into this list, and a missing sheet still takes its place, so the later ones do not
    // shift.
    for (eng::GameObject* sheet : {hero, monster, item}) AddStatusList(sheet);
    m_ePreparation = Prep::Init;
    m_ePanel = m_eNextPanel = PanelPhase::Init;
}

void MaouRoomStatus::InitCenterButton(eng::GameObject* part) {
    // The lock button of the shared sheet template, bound to this sheet.
    eng::GameObject* bg = part ? part->Find(UI::EntrySheetViews::kLockButton) : nullptr;
    if (!bg) return;
    auto* button = bg->GetComponent<MaouRoomStatusButton>();
    if (!button) button = bg->AddComponent<MaouRoomStatusButton>();
    button->Init(this);
    // Remembered so that the destructor can detach it.
    lockButtons_.emplace_back(bg);
    if (auto* ui = bg->GetComponent<eng::ui::Button>()) {
        eng::Ref<MaouRoomStatusButton> self(button);
        ui->onClick.Set([self] {
            if (self) self->_OnClickFavorite();
        });
    }
}

void MaouRoomStatus::InitializeHero(eng::GameObject* obj, float depth) {
    UI::EntrySheetViews::Find(*m_pHeroObjects, obj, depth);
    InitCenterButton(obj);
}

void MaouRoomStatus::InitializeMonster(eng::GameObject* obj, float depth) {
    MonsterObjects& m = *m_pMonsterObjects;
    UI::EntrySheetViews::Find(m, obj, depth);
    eng::GameObject* center = obj ? obj->Find("Center") : nullptr;
    // These two views exist only on the monster sheet, so they are looked up here and not by the
    // shared Find.
    m.evolveView = At<MonsterEvolveView>(center, "Right/Evo/EvoGrid");
    m.passiveSkillIconView =
        At<PassiveSkillIconView>(obj, "Bottom/PSkill/Icon/PassiveSkillIconView");
    InitCenterButton(obj);
}

void MaouRoomStatus::InitializeItem(eng::GameObject* obj, float depth) {
    UI::EntrySheetViews::Find(*m_pItemOBjects, obj, depth);
    InitCenterButton(obj);
}

void MaouRoomStatus::AddStatusList(eng::GameObject* obj) {
    m_pStatusList.emplace_back(obj);
}

// --- Content ---

void MaouRoomStatus::SetData(FadeTask*, eng::ui::Panel* prevPanel, bool set,
                             UI::BoxObjData* boxData, MonsterListClass* monstarData,
                             bool silhouette) {
    m_upPrev = prevPanel;
    // Both pointers are borrowed, not owned. The records must stay valid while the sheet uses
    // them, because a lock change is written back through them.
    m_pBoxData = boxData;
    m_CmlcMonster = monstarData;
    // Dropped first, so that a box entry does not keep the party entry of an earlier opening.
    partyEntry_.reset();
    if (monstarData) {
        // A party member is a monster in a party: read through the box entry's getters.
        const MonsterListClass& r = *monstarData;
        // Values are copied at this moment. Later changes to the party record do not show in this
        // entry, which is why UpdateAppearance writes the lock into both.
        auto entry = std::make_shared<Domain::Box::BoxEntry>();
        entry->boxseq = r.boxseq;
        entry->boxkind = "2";
        entry->id = r.monsterid;
        entry->lv = r.monsterlv;
        entry->lvlimit = r.monsterlvlimit;
        entry->exp = r.exp;
        entry->skilllv = r.skilllv;
        entry->plus = r.plus;
        entry->partyflg = "1";
        entry->favoriteflg = r.favoriteflg;
        partyEntry_.emplace(std::move(entry));
    }
    m_bPartySet = set;
    m_bSilhouette = silhouette;
    // Must follow the assignment of m_pBoxData, from which the sheet type is worked out.
    UpdateStatusType();
    m_ePreparation = Prep::Init;
    m_ePanel = m_eNextPanel = PanelPhase::Init;
    // Cleared at each SetData. A caller that wants the OtherInit and OtherLoading steps has to set
    // the flag afterwards, before Loading reaches LoadLevel.
    m_bOtherLoading = false;
}

// Keeps the party record, its entry and the silhouette flag from the earlier call, and drops only
// the box entry.
void MaouRoomStatus::SetData(FadeTask*, eng::ui::Panel* prevPanel, bool set, bool nonstop) {
    m_upPrev = prevPanel;
    m_pBoxData = nullptr;
    m_bPartySet = set;
    m_bNonstop = nonstop;
    UpdateStatusType();
    m_ePreparation = Prep::Init;
    m_ePanel = m_eNextPanel = PanelPhase::Init;
    m_bOtherLoading = false;
}

const Domain::Box::BoxEntryModel* MaouRoomStatus::Entry() const {
    if (partyEntry_) return &*partyEntry_;
    return m_pBoxData;
}

void MaouRoomStatus::UpdateStatusType() {
    m_eStatusType = static_cast<StatusType>(
        UI::EntrySheetViews::SheetOf(m_pBoxData, static_cast<int>(m_eStatusType)));
    UI::EntrySheetViews::ShowOnly(m_pStatusList, static_cast<int>(m_eStatusType));
}

// The party record goes before the box entry, as in GetBoxSeq and GetFavoriteFLag, so that the
// request's number and its lock state come from the same source. With neither, the result is
// false.
bool MaouRoomStatus::IsFavoriteNow() const {
    if (m_CmlcMonster) return m_CmlcMonster->IsFavorite();
    return m_pBoxData && m_pBoxData->IsFavorite();
}

std::string MaouRoomStatus::GetBoxSeq() const {
    if (m_CmlcMonster) return m_CmlcMonster->boxseq.value_or("");
    return m_pBoxData ? m_pBoxData->GetBoxSeq() : std::string();
}

// Compares with the remembered state and stores the new one: after a change from false to true the
// first call returns true and the next false.
bool MaouRoomStatus::CheckFavoriteFLag() {
    const bool now = IsFavoriteNow();
    if (now == m_bPrevFavorite) return false;
    m_bPrevFavorite = now;
    return true;
}

std::string MaouRoomStatus::GetFavoriteFLag() const {
    // A party record without a flag gives an empty string here, whereas the box path gives "1" or
    // "0".
    if (m_CmlcMonster) return m_CmlcMonster->favoriteflg.value_or("");
    return m_pBoxData && m_pBoxData->IsFavorite() ? "1" : "0";
}

void MaouRoomStatus::SetStatusObjects() {
    // Sets the starting point for CheckFavoriteFLag, so that filling the sheet with another entry
    // does not count as a lock change.
    m_bPrevFavorite = IsFavoriteNow();
    switch (m_eStatusType) {
        case StatusType::Hero:
            SetStatusObjectsHero();
            break;
        case StatusType::Item:
            SetStatusObjectsItem();
            break;
        default:
            SetStatusObjectsMonster();
            break;
    }
    // Comes after the switch, because each branch points m_usFavorite at its own sheet's sprite.
    if (eng::ui::Sprite* lock = m_usFavorite.Get()) lock->Owner().SetLocalScale({2.f, 2.f, 1.f});
}

void MaouRoomStatus::SetStatusObjectsMonster() {
    if (m_CmlcMonster)
        SetStatusObjectsMonsterParty();
    else
        SetStatusObjectsMonsterBox();
    // White is set explicitly, because the same image widget serves each opening and would keep
    // the silhouette colour.
    SetMonsterColor(m_bSilhouette ? TextColor::EvolveInability() : eng::Color::White());
    m_usFavorite = m_pMonsterObjects->favorite;
}

void MaouRoomStatus::SetStatusObjectsMonsterBox() {
    if (m_pBoxData) FillMonster(*m_pBoxData);
}

void MaouRoomStatus::SetStatusObjectsMonsterParty() {
    if (partyEntry_) FillMonster(*partyEntry_);
}

void MaouRoomStatus::FillMonster(const Domain::Box::BoxEntryModel& e) {
    MonsterObjects& m = *m_pMonsterObjects;
    // Uses the reinforce data that Loading created in its Init step, so for a monster that step
    // has to run before the sheet is filled.
    UI::EntrySheetViews::Fill(m, e, _synthesisReinforceData, m_bPartySet);
    if (MonsterEvolveView* pips = m.evolveView.Get()) {
        pips->SetData(e.GetEvolutionCurrent(), e.GetEvolutionMax());
        pips->SetActiveGrid();
    }
    if (PassiveSkillIconView* icons = m.passiveSkillIconView.Get()) icons->SetSkillIcon(e.GetID());
}

void MaouRoomStatus::SetStatusObjectsHero() {
    m_usFavorite = m_pHeroObjects->favorite;
    if (m_pBoxData) UI::EntrySheetViews::Fill(*m_pHeroObjects, *m_pBoxData);
}

void MaouRoomStatus::SetStatusObjectsItem() {
    m_usFavorite = m_pItemOBjects->favorite;
    if (m_pBoxData) UI::EntrySheetViews::Fill(*m_pItemOBjects, *m_pBoxData);
}

void MaouRoomStatus::SetMonsterColor(eng::Color color) {
    if (eng::ui::TextureWidget* image = m_pMonsterObjects->imageTexture.Get())
        image->SetColor(color);
}

// Finds the button on the sheet of the current type; null if the list is too short or the sheet or
// its child is missing.
eng::GameObject* MaouRoomStatus::LockButton() const {
    const auto i = static_cast<size_t>(m_eStatusType);
    eng::GameObject* sheet = i < m_pStatusList.size() ? m_pStatusList[i].Get() : nullptr;
    return sheet ? sheet->Find("Center/Left/BG") : nullptr;
}

// --- The two machines ---

void MaouRoomStatus::InitSynthesisReinforceData() {
    _synthesisReinforceData.CreateSynthesisReinforceData();
}

// Does one step per call and returns true only from Complete. A plain opening takes three calls:
// Init, LoadLevel, then true. With m_bOtherLoading set, OtherInit and OtherLoading come in between
// and the fifth call returns true.
bool MaouRoomStatus::Loading(float) {
    switch (m_ePreparation) {
        case Prep::Init:
            if (m_eStatusType == StatusType::Mosnter) InitSynthesisReinforceData();
            m_ePanel = PanelPhase::Init;
            m_ePrevPreparation = Prep::Init;
            m_ePreparation = Prep::LoadLevel;
            return false;
        case Prep::LoadLevel:
            m_ePreparation = m_bOtherLoading ? Prep::OtherInit : Prep::Complete;
            return false;
        case Prep::SendFavorite:
            // Both phases are set before the request goes out. An answer given during Send could
            // otherwise have its Complete overwritten, and after an error m_ePrevPreparation leads
            // back here to send again.
            m_ePrevPreparation = Prep::SendFavorite;
            m_ePreparation = Prep::SendFavoriteLoading;
            FavoriteSet();
            return false;
        // Nothing to do but wait; EndApiBoxFavoriteSet moves on to Complete when the answer
        // arrives.
        case Prep::SendFavoriteLoading:
            return false;
        case Prep::OtherInit:
            m_ePrevPreparation = Prep::OtherInit;
            OtherInit();
            m_ePreparation = Prep::OtherLoading;
            return false;
        case Prep::OtherLoading:
            OtherLoading();
            m_ePreparation = Prep::Complete;
            return false;
        case Prep::Complete:
            return true;
        // Lasts one step, then returns to the step noted in m_ePrevPreparation, so the failed work
        // is repeated: SendFavorite after a lock request, for example.
        case Prep::Error:
            LoadingError();
            m_ePreparation = m_ePrevPreparation;
            return false;
    }
    return false;
}

// Gives the room back the previous phase that ConnectionError put aside.
void MaouRoomStatus::LoadingError() {
    if (m_CmrParent) m_CmrParent->SetPrevPhase(m_eTemporaryPhase);
    m_eTemporaryPhase = MaouRoomPhase::None;
}

void MaouRoomStatus::ConnectionError(const std::string& code) {
    m_ePreparation = Prep::Error;
    if (!m_CmrParent) return;
    // The room's previous phase is saved because the next line replaces it with the current one.
    // If the room is in phase A and came from B, B is saved and A becomes the previous phase until
    // LoadingError restores B. GetPhase is read before the error dialog is set, so the dialog
    // cannot alter what is stored.
    m_eTemporaryPhase = m_CmrParent->GetPrevPhase();
    m_CmrParent->SetPrevPhase(m_CmrParent->GetPhase());
    m_CmrParent->SetErrorDialog(code);
}

void MaouRoomStatus::Process(float) {
    switch (m_ePanel) {
        case PanelPhase::Init:
            // The fade sets alpha to 0 and the sheet is filled before its object is switched on,
            // so neither old content nor a full-strength frame appears.
            SetFade(true);
            SetStatusObjects();
            if (eng::ui::Panel* panel = m_upStatus.Get()) panel->Owner().SetActive(true);
            break;
        case PanelPhase::Fade:
            // Throws away button presses made during the fade, so they do not take effect once it
            // is over.
            if (m_CmrParent)
                if (MenuInfoManager* info = m_CmrParent->GetMenuInfoManager())
                    info->ResetSelectButton();
            if (!IsFade()) break;
            if (m_eNextPanel == PanelPhase::End)
                if (eng::ui::Panel* panel = m_upStatus.Get()) panel->Owner().SetActive(false);
            // SetFade chose the next phase, Draw after fading in or End after fading out. The
            // object is switched off just before End is reported.
            m_ePanel = m_eNextPanel;
            break;
        case PanelPhase::Draw:
        case PanelPhase::End:
            break;
    }
}

bool MaouRoomStatus::IsEnd() const {
    return m_ePreparation == Prep::Complete && m_ePanel == PanelPhase::End;
}

// Gate for both sheet buttons. While a lock request runs, preparation is not Complete, so a second
// lock click or a close click is refused.
bool MaouRoomStatus::CheckDrawPhase() const {
    return m_ePreparation == Prep::Complete && m_ePanel == PanelPhase::Draw;
}

void MaouRoomStatus::SetFade(bool fadein) {
    float from = 0.f, to = 1.f;
    if (fadein) {
        m_eNextPanel = PanelPhase::Draw;
    } else {
        m_eNextPanel = PanelPhase::End;
        // Runs before the panel behind is switched on again below, so the hook can change that
        // list first.
        if (onFadeOut_) onFadeOut_();
        from = 1.f;
        to = 0.f;
    }
    // The panel behind is shown for a cross-fade, or hidden at once when nonstop is set. The flag
    // is then cleared, so it applies to one fade only and the closing fade brings that panel back.
    if (eng::ui::Panel* prev = m_upPrev.Get()) prev->Owner().SetActive(!m_bNonstop);
    m_bNonstop = false;
    // Set at once, since IsFade first moves the alpha in a later step.
    if (eng::ui::Panel* panel = m_upStatus.Get()) panel->SetAlpha(from);
    alphaAnim->Reset();
    alphaAnim->PlayTwoKeys(from, libdef::SECOND / 2, to);
    m_ePanel = PanelPhase::Fade;
}

// Advances the cross-fade and returns true only when the animation is already at rest. The step
// that reaches the last value still returns false, so the phase changes one call later.
bool MaouRoomStatus::IsFade() {
    if (alphaAnim->IsSuspend()) return true;
    alphaAnim->Process();
    const float v = alphaAnim->GetNowValue();
    if (eng::ui::Panel* panel = m_upStatus.Get()) panel->SetAlpha(v);
    eng::ui::Panel* prev = m_upPrev.Get();
    // The two panels mirror each other: at 0.25 for the sheet, the panel behind has 0.75.
    if (prev) prev->SetAlpha(1.f - v);
    if (alphaAnim->IsEndAnimation()) {
        alphaAnim->Suspend();
        // After fading in, the panel behind has alpha 0 and is switched off; after fading out it
        // has 1 and stays on.
        if (prev) prev->Owner().SetActive(prev->Alpha() != 0.f);
    }
    return false;
}

void MaouRoomStatus::StatusClose() {
    // Refused while a fade is running or after the end, so the fade and its hook do not start
    // twice.
    if (!alphaAnim->IsSuspend() || m_ePanel == PanelPhase::End) return;
    if (m_ePreparation != Prep::Complete) m_ePreparation = Prep::Init;
    SetFade(false);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

// --- The favourite lock ---

void MaouRoomStatus::StartFavorite() {
    m_ePreparation = Prep::SendFavorite;
}

void MaouRoomStatus::FavoriteSet() {
    auto request =
        API::Request::Box::BoxFavoriteSetApiRequest::Toggle(GetBoxSeq(), IsFavoriteNow());
    // The callbacks hold a weak pointer, so they neither keep the shared pointer alive nor touch a
    // sheet destroyed while the request ran.
    std::weak_ptr<MaouRoomStatus*> alive = alive_;
    auto end = [alive](bool answered) {
        if (auto p = alive.lock(); p && *p) (*p)->EndApiBoxFavoriteSet(answered);
    };
    API::Controller::ApiController::Send<API::Controller::ApiKind::No::BoxFavoriteSet>(
        request, [end](auto&) { end(true); }, [end] { end(false); });
}

void MaouRoomStatus::EndApiBoxFavoriteSet(bool answered) {
    // A failure changes nothing here: the lock keeps its old state and preparation is left as it
    // is.
    if (!answered) return;
    Screen::HideWaitIcon(0);
    UpdateAppearance();
    m_ePreparation = Prep::Complete;
}

void MaouRoomStatus::UpdateAppearance() {
    // Worked out before any record is written, because IsFavoriteNow reads those same records.
    // With a flag of "0", locked becomes true and "1" goes into each source that is set. The
    // server's reply is not read for this.
    const bool locked = !IsFavoriteNow();
    const std::string flag = locked ? "1" : "0";
    if (m_CmlcMonster) m_CmlcMonster->favoriteflg = flag;
    if (partyEntry_) partyEntry_->SetFavorite(flag);
    if (m_pBoxData) m_pBoxData->SetFavorite(flag);
    UI::EntrySheetViews::ShowLock(m_usFavorite.Get(), locked);
}

// --- Buttons ---

void MaouRoomStatusButton::_OnClickClose() {
    // Also covers a sheet that has been destroyed, since its destructor sets this parent to null.
    if (!m_CmrParent || !m_CmrParent->CheckDrawPhase()) return;
    m_CmrParent->StatusClose();
}

void MaouRoomStatusButton::_OnClickFavorite() {
    if (!m_CmrParent || !m_CmrParent->CheckDrawPhase()) return;
    // Only marks the step; the request itself goes out at the next call of Loading.
    m_CmrParent->StartFavorite();
    Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
}

}  // namespace Qel::Room
