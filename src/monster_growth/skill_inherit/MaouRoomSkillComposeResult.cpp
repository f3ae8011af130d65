// The decision with its warning window, the execution request and its answer, and the
// result presentation's record and the panel shown again after it.
#include "api/ApiController.h"
#include "core/FoodItemClass.h"
#include "core/TextID.h"
#include "core/libdef.h"
#include "core/notifications/AppLogManager.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/MonsterSkillUtility.h"
#include "domain/ItemKindUtility.h"
#include "domain/MonsterUtility.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_growth/skill_inherit/MaouRoomSkillCompose.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/box/MaouRoomBox.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/anim/AnimationProc.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Growth {

namespace {
using P = MaouRoomPhase;
using API::Controller::ApiController;
using API::Controller::ApiKind;
using API::Request::Synthesis::SynthesisInheritanceExecApiRequest;
using Domain::Box::ItemAttribute;
using Info = Room::MaouRoomMonsterAnimInfo;
}  // namespace

// --- The decision ---

void MaouRoomSkillCompose::OnClickDecision() {
    // Remembered so that the End step of SetFadeWarn can return to the phase the decision was
    // tapped in.
    room_.SetPrevPhase(room_.GetPhase());
    // One reason is enough to ask first: a base already at a limit, or a material that is rare or
    // carries plus experience. Otherwise the request goes out without a question.
    if (CheckBaseData() || CheckItemData()) {
        room_.SetPhase(P::MaouRoomPhaseSkillComposeWarn);
        // This only arms the fade. The texts, the yes button and the animations are set by the
        // first ProcessSkillComposeWarn calls after the phase change.
        SetFadePhase(FadePhase::FadeIn);
        Screen::PlaySe(SE_PUZZLE::SE_MENU_OK);
        return;
    }
    room_.SetPhase(P::MaouRoomPhaseSkillComposeSend);
    Screen::PlaySe(SE_PUZZLE::SE_COMPOSE_DECREASE_POWER);
}

// True when the base has nothing more to gain on one side: its plus value has reached the limit,
// or its skill is at the top level. A base without a skill is answered by its plus value alone,
// before the levels are compared.
bool MaouRoomSkillCompose::CheckBaseData() const {
    if (m_CscoBase.GetPlus() >= m_iPlusLimit) return true;
    if (m_CscoBase.GetSkillID() <= 0) return false;
    return m_CscoBase.GetSkillLv() == MaxSkillLevel();
}

// The index -1 asks about all slots, so one matching material is enough.
bool MaouRoomSkillCompose::CheckItemData() const {
    return CheckItemDataRare(-1) || CheckItemDataSkillCompose(-1);
}

// A negative index looks at every slot and any other index at that slot alone: with 2, slots 0, 1,
// 3 and 4 are skipped. An index past the last slot matches nothing and gives false, as does an
// empty slot.
bool MaouRoomSkillCompose::CheckItemDataRare(int index) const {
    for (int i = 0; i < kSlotCount; ++i) {
        if (index >= 0 && i != index) continue;
        const SkillComposeObjects& slot = m_CscoCostList[static_cast<size_t>(i)];
        if (!slot.Empty() && slot.GetRank() >= m_ciRarityBorder) return true;
    }
    return false;
}

// The slot rule is the same as in CheckItemDataRare, but the test is whether the material already
// holds plus experience.
bool MaouRoomSkillCompose::CheckItemDataSkillCompose(int index) const {
    for (int i = 0; i < kSlotCount; ++i) {
        if (index >= 0 && i != index) continue;
        const SkillComposeObjects& slot = m_CscoCostList[static_cast<size_t>(i)];
        if (!slot.Empty() && slot.GetPlusExp() > 0) return true;
    }
    return false;
}

// --- The warning window ---

void MaouRoomSkillCompose::SetFadePhase(FadePhase phase) {
    // The step being left is kept because SetFadeWarnWait looks at it.
    m_ePrevPhase = m_ePhase;
    m_ePhase = phase;
}

// The room's buttons have run first; the home steps the advice window itself.
void MaouRoomSkillCompose::ProcessSkillComposeWarn() {
    // The returned value is not needed here; the call is made for its steps, one per frame.
    IsFadeAnimationEnd();
}

// While either animation runs, both are stepped and the window's state stands still. The frame in
// which the last one ends still returns false, so SetFadeWarn is reached one frame later, with
// both at rest.
bool MaouRoomSkillCompose::IsFadeAnimationEnd() {
    if (!warnBGAnim->IsSuspend() || !warnPanelAnim->IsSuspend()) {
        ProcessAnimationWarnBG();
        ProcessAnimationWarnPanel();
        return false;
    }
    return SetFadeWarn();
}

// One window runs through FadeIn, Wait, FadeOut and End. The first step leads to Wait by itself,
// Wait stays until "no" is tapped, and End hands the room back to the phase stored by
// OnClickDecision.
bool MaouRoomSkillCompose::SetFadeWarn() {
    switch (m_ePhase) {
        case FadePhase::FadeIn:
            SetFadeWarnFadeIn();
            return false;
        case FadePhase::Wait:
            return SetFadeWarnWait();
        case FadePhase::FadeOut:
            // End is set before the animations start, yet it is acted on only once both are
            // suspended, so the room changes phase after the window has faded.
            SetFadePhase(FadePhase::End);
            SetFadeAnimationWarn(AnimationType::BG, false);
            SetFadeAnimationWarn(AnimationType::Panel, false);
            if (PuzzleMessage* advice = room_.AdviceWindow()) advice->EndMessage();
            return false;
        case FadePhase::End:
            room_.SetPhase(room_.GetPrevPhase());
            return false;
        case FadePhase::None:
            return false;
    }
    return false;
}

void MaouRoomSkillCompose::SetFadeWarnFadeIn() {
    // Texts and positions are set while the window is still transparent, so the player does not
    // see them change.
    SetWarnTopText();
    SetWarnBottomText();
    if (eng::ui::Button* yes = ButtonOf(ButtonIndex::WarnYes))
        yes->onClick.Set([this] {
            // The first tap moves the room to the send phase, so a second tap on the same window
            // fails this check and sends nothing.
            if (room_.CheckPhase(P::MaouRoomPhaseSkillComposeWarn)) OnClickWarnYes();
        });
    // A "no" tapped during the fade-in replaces this Wait: the fade-in ends, then it fades out.
    SetFadePhase(FadePhase::Wait);
    SetFadeAnimationWarn(AnimationType::BG, true);
    SetFadeAnimationWarn(AnimationType::Panel, true);
    // The row is laid out on each opening, because the materials may differ from the last time.
    if (m_pSelectDataManager) m_pSelectDataManager->SortItemData();
}

bool MaouRoomSkillCompose::SetFadeWarnWait() {
    if (m_ePrevPhase == FadePhase::FadeOut) return false;
    if (m_pSelectDataManager) m_pSelectDataManager->Process();
    return true;
}

// Starts one of the two fades. A widget already at its target alpha is skipped and its animation
// stays suspended, so IsFadeAnimationEnd does not wait for it.
void MaouRoomSkillCompose::SetFadeAnimationWarn(AnimationType type, bool fadein) {
    const float v = fadein ? 1.f : 0.f;
    if (type == AnimationType::Panel) {
        eng::ui::Panel* panel = m_upWarn.Get();
        if (!panel || panel->Alpha() == v) return;
        panel->Owner().SetActive(true);
        warnPanelAnim->Reset();
        warnPanelAnim->PlayTwoKeys(fadein ? 0.f : 1.f, libdef::FADE_TIME, v);
        return;
    }
    eng::ui::Sprite* bg = m_usWarnBG.Get();
    // The animation runs from 0 to 1 while the sprite's full alpha is m_cfWarnBGAlpha, so the
    // target is scaled here in the same way as ProcessAnimationWarnBG scales what it writes.
    if (!bg || bg->Alpha() == v * m_cfWarnBGAlpha) return;
    bg->gameObject()->SetActive(true);
    warnBGAnim->Reset();
    warnBGAnim->PlayTwoKeys(fadein ? 0.f : 1.f, libdef::FADE_TIME, v);
}

// Writes the animated value to the sprite and switches the object off at zero. Suspending at the
// end is what lets IsFadeAnimationEnd go on.
void MaouRoomSkillCompose::ProcessAnimationWarnBG() {
    if (warnBGAnim->IsSuspend()) return;
    warnBGAnim->Process();
    const float v = warnBGAnim->GetNowValue();
    if (eng::ui::Sprite* bg = m_usWarnBG.Get()) {
        bg->SetAlpha(v * m_cfWarnBGAlpha);
        bg->gameObject()->SetActive(v > 0.f);
    }
    if (warnBGAnim->IsEndAnimation()) warnBGAnim->Suspend();
}

// Works like the background step, but the panel takes the animated value unscaled.
void MaouRoomSkillCompose::ProcessAnimationWarnPanel() {
    if (warnPanelAnim->IsSuspend()) return;
    warnPanelAnim->Process();
    const float v = warnPanelAnim->GetNowValue();
    if (eng::ui::Panel* panel = m_upWarn.Get()) {
        panel->SetAlpha(v);
        panel->Owner().SetActive(v > 0.f);
    }
    if (warnPanelAnim->IsEndAnimation()) warnPanelAnim->Suspend();
}

// The top line is only about rare materials. Without one it is emptied, so that a text from an
// earlier opening does not remain.
void MaouRoomSkillCompose::SetWarnTopText() {
    if (eng::ui::Label* top = m_ulWarnTop.Get())
        top->SetText(CheckItemDataRare(-1)
                         ? Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_TOP)
                         : std::string());
}

// Builds up to two lines: plus experience in the materials first, then one limit of the base. A
// base at both limits gets the plus line only, and a warning raised by rarity alone leaves the
// text empty.
void MaouRoomSkillCompose::SetWarnBottomText() {
    std::string text;
    if (CheckItemDataSkillCompose(-1))
        text = Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_SKILL_EXP_BOTTOM) + "\n";
    if (m_CscoBase.GetPlus() >= m_iPlusLimit)
        text += Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_PLUS_BOTTOM);
    else if (m_CscoBase.GetSkillID() > 0 && m_CscoBase.GetSkillLv() == MaxSkillLevel())
        text += Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_WARNING_SKILL_LEVEL_BOTTOM);
    const bool rare = CheckItemDataRare(-1);
    // Moves a label vertically only; its x and z stay as the layout set them.
    const auto place = [](eng::ui::Label* label, float y) {
        if (!label) return;
        eng::GameObject* o = label->gameObject();
        const eng::Vec3 at = o->LocalPosition();
        o->SetLocalPosition({at.x, y, at.z});
    };
    if (eng::ui::Label* bottom = m_ulWarnBottom.Get()) bottom->SetText(text);
    // With the top line in use the lower texts make room for it: the bottom label drops from 20 to
    // -100 and the fixed line from -25 to -155.
    place(m_ulWarnBottom.Get(), rare ? -100.f : 20.f);
    place(m_ulWarnFixBottom.Get(), rare ? -155.f : -25.f);
}

// The room's phase is not touched here. It changes in the End step, after the fade-out.
void MaouRoomSkillCompose::OnClickWarnNo() {
    SetFadePhase(FadePhase::FadeOut);
    Screen::PlaySe(SE_PUZZLE::SE_MENU_CANCEL);
}

// Leaves the warning by the room's phase alone. FadeOut and End are not run, as End would go back
// to the previous phase instead of sending.
void MaouRoomSkillCompose::OnClickWarnYes() {
    room_.SetPhase(P::MaouRoomPhaseSkillComposeSend);
    Screen::PlaySe(SE_PUZZLE::SE_COMPOSE_DECREASE_POWER);
}

// --- The execution ---

void MaouRoomSkillCompose::ProcessSkillComposeSend() {
    // The phase moves on to loading in the same call, so one entry sends one request.
    MaouRoomSkillReinforceExecSend();
    // With the send phase as the previous one, closing the room's error dialog leads back here and
    // sends again.
    room_.SetPrevPhase(P::MaouRoomPhaseSkillComposeSend);
    room_.SetPhase(P::MaouRoomPhaseSkillComposeSendLoading);
}

void MaouRoomSkillCompose::MaouRoomSkillReinforceExecSend() {
    ApiController::Send<ApiKind::No::SynthesisInheritanceExec>(
        SynthesisInheritanceExecApiRequest::Make(m_CscoBase.GetBoxSeq(), m_sItemList),
        AnswerTo(room_, &MaouRoomSkillCompose::EndApiSynthesisInheritanceExec));
}

void MaouRoomSkillCompose::EndApiSynthesisInheritanceExec(const ExecAnswer* responseObj) {
    // A failure waits behind the request layer's error dialog, whose retry answers here.
    if (!responseObj) return;
    Screen::HideWaitIcon(0);
    // The player record is optional in the answer; without it the saved user and the menu's
    // figures stay as they are.
    if (const auto& player = responseObj->GetResultPlayerInfo()) {
        if (GlobalVariable* global = GlobalVariable::Instance()) global->SetLoginUserInfo(*player);
        if (MenuInfoManager* info = room_.GetMenuInfoManager()) info->InitPlayerInfo(*player);
    }
    // Kept until DirectResult. The presentation still works from the old base and materials, so
    // the new box must not replace them yet.
    exec_ = *responseObj;
    // The materials are looked up in the box by their sequence, so this has to run before
    // DirectResult puts in the new list.
    SendAppLog();
    // The achievement phase fades the screen out and then enters the phase named here, so the
    // presentation is set up in the dark.
    room_.SetAchievementNextPhase(P::MaouRoomPhaseSkillComposeDirectInit);
    room_.SetPhase(P::MaouRoomPhaseAchienement);
}

// Sends one consumption entry of amount 1 for each material. Without a log manager or a box
// nothing is logged, and the inheritance goes on.
void MaouRoomSkillCompose::SendAppLog() {
    AppLogManager* log = AppLogManager::Instance();
    Room::MaouRoomBox* box = Box();
    if (!log || !box) return;
    for (const std::string& seq : m_sItemList) {
        const UI::BoxObjData* cell = box->GetBoxData(seq);
        // A material the box no longer holds is left out.
        if (!cell) continue;
        // Monsters and items are logged under different kinds, so the cell's attribute decides
        // which kind goes with the id.
        const bool monster = cell->GetItemAttribute() == ItemAttribute::ItemAttributeMonster;
        const std::string item = FoodItemClass::GetItemLogString(
            static_cast<int>(monster ? ItemKindID::Monster : ItemKindID::Item), cell->GetID());
        log->SendItemConsume(item, AppLogGameID::Room, AppLogScreenType::RoomTakeover, 1,
                             AppLogItemReasonID::Inheritance, "");
    }
}

// --- The result presentation ---

Room::MaouRoom::DirectStart MaouRoomSkillCompose::DirectInitialize() {
    // The record is cleared first, so nothing from an earlier presentation shows through in this
    // one.
    Info& info = room_.MonsterAnimInfo();
    info.Clear();
    const SkillComposeObjects& base = m_CscoBase;
    // A copy is taken, so it remains usable after estimate_ is reset below. Without an estimate a
    // default answer stands in.
    const EstimateAnswer e = estimate_.value_or(EstimateAnswer{});
    const SkillDataListClass* found = ExpData(base.GetBoxSeq());
    const SkillDataListClass r = found ? *found : SkillDataListClass{};
    // A skill level of 0 in the estimate means it says nothing about the skill; the "next" side
    // then repeats the base's own level and turn.
    const bool estimatedSkill = e.GetSkillLevel() != 0;
    info.Initialize(Info::Now, base.GetID(), 0, 0, base.GetSkillLv(), 0, "", base.GetSkillTurn());
    info.Initialize(Info::Next, base.GetID(), 0, 0,
                    estimatedSkill ? e.GetSkillLevel() : base.GetSkillLv(), 0, "",
                    estimatedSkill ? e.GetSkillTurn() : base.GetSkillTurn());
    info.SetAttack(Info::Now, base.GetAttack());
    // The attack afterwards is worked out for the same monster level with the estimated plus
    // value. GetCalculateLevel is one below the shown level, so level 50 goes in as 49.
    info.SetAttack(Info::Next, Domain::Monster::MonsterUtility::GetAttack(
                                   base.GetID(), base.GetCalculateLevel(), e.GetPlus()));
    // These three are cleared up front because the block below sets them only for a base with a
    // skill.
    for (int flag : {Info::SkillIncrement, Info::SkillLevelup, Info::SkillLimit})
        info.SetSkillMixFlag(flag, false);
    if (base.GetSkillID() > 0) {
        if (estimatedSkill) {
            info.SetEXP(e.GetExpNumerator());
            info.SetMaxEXP(e.GetExpDenominator());
            // The progress before comes from the experience list and the progress after from the
            // estimate: 20 before and 50 after sets the increment flag, and equal levels leave the
            // level-up flag off.
            info.SetSkillMixFlag(Info::SkillIncrement, r.GetExpNumerator() < e.GetExpNumerator());
            info.SetSkillMixFlag(Info::SkillLevelup, r.GetSkillLevel() < e.GetSkillLevel());
        } else {
            info.SetEXP(r.GetExpNumerator());
            info.SetMaxEXP(r.GetExpDenominator());
        }
        info.SetSkillMixFlag(Info::SkillLimit,
                             e.GetSkillLevel() ==
                                 Domain::Monster::MonsterSkillUtility::GetMaxSkillLv(
                                     base.GetSkillID()));
    } else {
        // Without a skill there is no progress to show, so both ends of the bar are zero.
        info.SetEXP(0);
        info.SetMaxEXP(0);
    }
    info.SetPlus(Info::Now, base.GetPlus());
    info.SetPlus(Info::Next, e.GetPlus());
    info.SetPlusEXP(e.GetPlusExpNumerator());
    info.SetMaxPlusEXP(e.GetPlusExpDenominator());
    // The plus flags do not depend on a skill and are set for every base.
    info.SetSkillMixFlag(Info::PlusIncrement, r.GetPlusExpNumerator() < e.GetPlusExpNumerator());
    info.SetSkillMixFlag(Info::PlusLevelup, base.GetPlus() < e.GetPlus());
    info.SetSkillMixFlag(Info::PlusLimit, e.GetPlus() >= m_iPlusLimit);
    info.SetSkillID(base.GetSkillID());
    info.SetSkillName(base.GetSkillName());
    // An estimate serves one presentation only.
    estimate_.reset();
    auto& materials = room_.MonsterAnimResInfoList();
    // Refilling the whole list drops the materials of an earlier presentation.
    materials.assign(Room::MaouRoomAnimManager::ResourceMaxCount, Room::MonsterAnimResInfo{});
    size_t next = 0;
    // Filled slots are packed to the front: with slots 0 and 3 in use, entries 0 and 1 are written
    // and the rest stay blank.
    for (const SkillComposeObjects& slot : m_CscoCostList)
        if (!slot.Empty() && next < materials.size())
            materials[next++] = Room::MonsterAnimResInfo{slot.id, slot.kindId};
    return {Room::MaouRoomAnimType::SkillMix, base.GetName()};
}

void MaouRoomSkillCompose::DirectResult() {
    // Copied first, since the steps below release the chosen entries and the sequence is needed to
    // find the base again.
    const std::string oldBase = m_CscoBase.GetBoxSeq();
    ReleaseComposeItem();
    SetShowAfterParam(false);
    if (exec_) {
        SetExpData(exec_->expdatalist);
        // The new list must be in the room before UpdateBoxData and the search for the old base,
        // which work on the refreshed box. Missing counts become empty strings.
        room_.ResetItemBoxData(exec_->num.value_or(""), exec_->maxbox.value_or(""),
                               exec_->boxlist);
    }
    InitializeData();
    UpdateBoxData();
    // Without the old base in the new box no base is chosen again.
    if (Room::MaouRoomBox* box = Box()) {
        const int index = box->SearchBoxDataIndex(oldBase);
        if (index >= 0) SetBaseMonster(index);
    }
    m_CbdDecision.SetEnabled(false);
}

}  // namespace Qel::Growth
