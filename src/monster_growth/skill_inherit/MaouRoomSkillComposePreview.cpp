// The estimate step and the preview: what the server says the base becomes, shown against
// what it is.
#include <fmt/format.h>

#include "api/ApiController.h"
#include "core/TextID.h"
#include "domain/MonsterUtility.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "monster_growth/skill_inherit/MaouRoomSkillCompose.h"
#include "monster_room/MaouRoom.h"
#include "ui/MenuInfoManager.h"
#include "ui/ScreenServices.h"
#include "ui/TextColor.h"

namespace Qel::Growth {

namespace {
using P = MaouRoomPhase;
using API::Controller::ApiController;
using API::Controller::ApiKind;
using API::Request::Synthesis::SynthesisInheritanceEstimateApiRequest;
}  // namespace

void MaouRoomSkillCompose::ProcessSkillComposeItemEstimate() {
    // False means no request was needed and the end step has already chosen the next phase. Going
    // on to the loading phase would overwrite it and wait for an answer that never comes.
    if (!MaouRoomSkillReinforceEstimateDownload()) return;
    room_.SetPrevPhase(P::MaouRoomPhaseSkillComposeItemEstimate);
    room_.SetPhase(P::MaouRoomPhaseSkillComposeItemEstimateLoading);
}

bool MaouRoomSkillCompose::IsSendEstimateApi() const {
    if (m_sItemList.empty()) return false;
    // A request is worth sending while either value can still grow. At the plus limit a base with
    // its skill below the maximum still sends, while one without a skill does not.
    if (m_CscoBase.GetPlus() < m_iPlusLimit) return true;
    return m_CscoBase.GetSkillID() > 0 && m_CscoBase.GetSkillLv() < MaxSkillLevel();
}

bool MaouRoomSkillCompose::MaouRoomSkillReinforceEstimateDownload() {
    // The decision is kept in a member because the end step needs it to tell a null that means
    // "nothing was sent" from a null answer to a real request.
    _isSendEstimateApi = IsSendEstimateApi();
    if (!_isSendEstimateApi) {
        // The end step runs at once here, within this call, and resets the preview to the base's
        // values.
        EndApiSynthesisInheritanceEstimate(nullptr);
        return false;
    }
    ApiController::Send<ApiKind::No::SynthesisInheritanceEstimate>(
        SynthesisInheritanceEstimateApiRequest::Make(m_CscoBase.GetBoxSeq(), m_sItemList),
        AnswerTo(room_, &MaouRoomSkillCompose::EndApiSynthesisInheritanceEstimate));
    return true;
}

void MaouRoomSkillCompose::EndApiSynthesisInheritanceEstimate(const EstimateAnswer* responseObj) {
    if (_isSendEstimateApi) {
        // A failure waits behind the request layer's error dialog, whose retry answers here.
        if (!responseObj) return;
        Screen::HideWaitIcon(0);
        UpdateMaouRoomSkillReinforceEstimate(*responseObj);
    } else {
        ResetMaouRoomSkillReinforceEstimate();
    }
    EndRoomApiSynthesisInheritanceEstimate();
}

// Both ways of ending an estimate meet here. A single-slot choice closes the box, while a bulk
// choice returns to the phase stored by SkillComposeItemClose.
void MaouRoomSkillCompose::EndRoomApiSynthesisInheritanceEstimate() {
    if (m_bSelectEnd)
        SkillComposeSelectBoxClose();
    else
        room_.SetPhase(room_.GetNextPhase());
}

void MaouRoomSkillCompose::UpdateMaouRoomSkillReinforceEstimate(const EstimateAnswer& result) {
    // The answer is stored before anything else, since the calls below read it from the member and
    // UpdateAfterSkillLabel dereferences it unchecked.
    estimate_ = result;
    UpdateNameNextPlus();
    SetShowAfterParam(true);
    UpdateAfterSkillLabel();
    UpdateSkillExp();
    UpdatePlusExp();
    // UpdatePlusExp and UpdateSkillExp return early when they show an estimate, before they copy
    // their text to the bulk labels, so the copies are made here.
    if (eng::ui::Label* plus = MultipleLabel(MultipleText::Plus))
        plus->SetText(m_pPlusExp ? m_pPlusExp->Text() : std::string());
    if (eng::ui::Label* skill = MultipleLabel(MultipleText::Skill))
        skill->SetText(m_ulExp ? m_ulExp->Text() : std::string());
    const MenuInfoManager* info = room_.GetMenuInfoManager();
    // Without menu information the power counts as 0, so any positive cost disables the decision.
    const int64_t power = info ? static_cast<int64_t>(info->GetPower()) : 0;
    // The cost is read whole: a figure past 32 bits must not wrap into an affordable one.
    const int64_t need = API::Get::Long(result.needpower);
    UpdateNeedPowerLabel(m_pPower.Get(), MultipleLabel(MultipleText::Use), power, need);
    // A cost of zero or below never blocks. With 400 power, a cost of 400 leaves the button on and
    // 401 turns it off.
    m_CbdDecision.SetEnabled(need < 0 || need <= power);
    // Comes last so that the box offers only what the new estimate still leaves room for.
    SelectBoxDataItemInit();
}

void MaouRoomSkillCompose::ResetMaouRoomSkillReinforceEstimate() {
    // Nothing was estimated, so the after side is hidden and its labels return to the base's plus
    // and attack, in white as there is no change to mark.
    SetShowAfterParam(false);
    const eng::Color white = eng::Color::White();
    const SkillComposeParameterObjects& after = m_CscpoParam[1];
    ShowLabel(after.plus.Get(), std::to_string(m_CscoBase.GetPlus()), white);
    ShowLabel(after.attack.Get(), std::to_string(m_CscoBase.GetAttack()), white);
    const std::string none = Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_NONE);
    ShowLabel(after.level.Get(), none, white);
    ShowLabel(after.turn.Get(), none, white);
    if (m_CscoBase.GetSkillID() > 0) {
        const SkillDataListClass* r = ExpData(m_CscoBase.GetBoxSeq());
        UpdateExpBar(r ? r->GetPlusExpNumerator() : 0, r ? r->GetPlusExpDenominator() : 0,
                     m_CscoBase.GetPlus());
        ShowLabel(m_pPower.Get(), "0", white);
        ShowLabel(MultipleLabel(MultipleText::Use), "0", white);
    }
    // Without an estimate there is nothing to execute; the next answer decides about the button
    // again.
    m_CbdDecision.SetEnabled(false);
    SelectBoxDataItemInit();
}

void MaouRoomSkillCompose::UpdateNameNextPlus() {
    const int plus = estimate_ ? estimate_->GetPlus() : 0;
    std::string number = std::to_string(plus);
    // The color code wraps the number alone, so the brackets and the plus sign keep the label's
    // color. A base at 3 with an estimate of 5 shows a marked 5; an unchanged 3 stays plain.
    if (m_CscoBase.GetPlus() < plus) number = TextColor::ColorCodeString(TextColor::Plus(), number);
    if (eng::ui::Label* label = m_CscpoParam[1].plus.Get()) label->SetText("(+" + number + ")");
}

void MaouRoomSkillCompose::UpdateAfterSkillLabel() {
    const SkillComposeParameterObjects& after = m_CscpoParam[1];
    // The answer's plus goes into the attack formula together with the base's ID and level, so the
    // attack shown is calculated here and not read from the answer.
    const int attack = Domain::Monster::MonsterUtility::GetAttack(
        m_CscoBase.GetID(), m_CscoBase.GetCalculateLevel(), estimate_->GetPlus());
    ShowLabel(after.attack.Get(), std::to_string(attack),
              GetComparisonColor(m_CscoBase.GetAttack(), attack));
    if (m_CscoBase.GetSkillID() == 0) return;
    const int level = estimate_->GetSkillLevel(), turn = estimate_->GetSkillTurn();
    // Both figures have to be present. If either is zero, the base's current level and turns are
    // shown in white as unchanged.
    if (level != 0 && turn != 0) {
        ShowLabel(after.level.Get(), std::to_string(level),
                  GetComparisonColor(m_CscoBase.GetSkillLv(), level));
        // Fewer turns are the gain.
        ShowLabel(after.turn.Get(), std::to_string(turn),
                  GetComparisonColor(turn, m_CscoBase.GetSkillTurn()));
        return;
    }
    ShowLabel(after.level.Get(), std::to_string(m_CscoBase.GetSkillLv()), eng::Color::White());
    ShowLabel(after.turn.Get(), std::to_string(m_CscoBase.GetSkillTurn()), eng::Color::White());
}

eng::Color MaouRoomSkillCompose::GetComparisonColor(int now, int next) {
    // The second value is judged against the first, higher being better. Where lower is better the
    // caller swaps them: turns falling from 10 to 8 are passed as 8 and 10 and get the plus color.
    if (next > now) return TextColor::Plus();
    if (next < now) return TextColor::Minus();
    return eng::Color::White();
}

void MaouRoomSkillCompose::UpdateNeedPowerLabel(eng::ui::Label* mainLabel,
                                                eng::ui::Label* selectLabel, int64_t nowPower,
                                                int64_t usePower) {
    // A negative cost is shown as "0" and, with a power of zero or more, in white. A cost of 500
    // against 400 power is shown in full in the shortage color, on both labels alike.
    const std::string text = usePower < 1 ? "0" : std::to_string(usePower);
    const eng::Color color =
        usePower != 0 && nowPower < usePower ? TextColor::Shortage() : eng::Color::White();
    ShowLabel(mainLabel, text, color);
    ShowLabel(selectLabel, text, color);
}

void MaouRoomSkillCompose::UpdateSkillExp() {
    eng::ui::Label* label = m_ulExp.Get();
    // There are three outcomes: the "none" text for a base without a skill, the estimate when it
    // applies and has a skill level, and otherwise the base's record from the experience table.
    if (m_CscoBase.GetSkillID() == 0) {
        if (label) label->SetText(Screen::Text(TextID::ID_MENU_MAOUROOM_SKILL_COMPOSE_NONE));
    } else {
        const SkillDataListClass* r = ExpData(m_CscoBase.GetBoxSeq());
        const int rLevel = r ? r->GetSkillLevel() : 0, rExp = r ? r->GetExpNumerator() : 0;
        if (EstimateApplies() && estimate_->GetSkillLevel() != 0) {
            const EstimateAnswer& e = *estimate_;
            // The level is compared as well as the experience, because the numerator can shrink on
            // a level-up: going from 30/100 to 10/120 is still a gain.
            if (label)
                label->SetText(BuildExpString(e.GetExpNumerator(), e.GetExpDenominator(),
                                              e.GetSkillLevel() == MaxSkillLevel(),
                                              rLevel < e.GetSkillLevel(),
                                              rExp < e.GetExpNumerator()));
            return;
        }
        if (label)
            label->SetText(BuildExpString(rExp, r ? r->GetExpDenominator() : 0,
                                          m_CscoBase.GetSkillLv() == MaxSkillLevel(), false,
                                          false));
    }
    if (eng::ui::Label* skill = MultipleLabel(MultipleText::Skill))
        skill->SetText(label ? label->Text() : std::string());
}

void MaouRoomSkillCompose::UpdatePlusExp() {
    eng::ui::Label* label = m_pPlusExp.Get();
    const SkillDataListClass* r = ExpData(m_CscoBase.GetBoxSeq());
    // A base without a record counts as 0 of 0.
    const int rNow = r ? r->GetPlusExpNumerator() : 0, rMax = r ? r->GetPlusExpDenominator() : 0;
    if (EstimateApplies()) {
        const EstimateAnswer& e = *estimate_;
        if (label)
            label->SetText(BuildExpString(e.GetPlusExpNumerator(), e.GetPlusExpDenominator(),
                                          e.GetPlus() >= m_iPlusLimit,
                                          m_CscoBase.GetPlus() < e.GetPlus(),
                                          rNow < e.GetPlusExpNumerator()));
        // The bar follows the estimate too, using the estimated plus so that reaching the limit is
        // already visible in the preview.
        UpdateExpBar(e.GetPlusExpNumerator(), e.GetPlusExpDenominator(), e.GetPlus());
        return;
    }
    UpdateExpBar(rNow, rMax, m_CscoBase.GetPlus());
    if (label)
        label->SetText(BuildExpString(rNow, rMax, m_CscoBase.GetPlus() >= m_iPlusLimit, false,
                                      false));
    // Reached only without an estimate; otherwise UpdateMaouRoomSkillReinforceEstimate fills this
    // label.
    if (eng::ui::Label* plus = MultipleLabel(MultipleText::Plus))
        plus->SetText(label ? label->Text() : std::string());
}

std::string MaouRoomSkillCompose::BuildExpString(int now, int max, bool limit, bool levelup,
                                                 bool increment) {
    // The limit wins over the figures: "MAX" replaces the fraction and is colored only if the
    // estimate brought the base there.
    if (limit) return levelup ? TextColor::ColorCodeString(TextColor::Plus(), "MAX") : "MAX";
    const std::string n = std::to_string(now), m = std::to_string(max);
    if (levelup) return TextColor::ColorCodeString(TextColor::Plus(), n + "/" + m);
    // Without a level-up only the current figure is colored, so 40/100 marks the 40. A level-up
    // colors the whole fraction, since its maximum belongs to the new level.
    if (increment) return TextColor::ColorCodeString(TextColor::Plus(), n) + "/" + m;
    return n + "/" + m;
}

void MaouRoomSkillCompose::UpdateExpBar(int now, int max, int level) {
    eng::ui::ProgressBar* bar = m_usExpBar.Get();
    const auto invalid = [&] {
        eng::Log::Error(fmt::format("UpdateExpBar : InvalidValue!!! now = {} max = {}", now, max));
    };
    // With both figures zero, as callers pass for a base without a record, the error is logged and
    // the bar keeps the value it had.
    if (now == 0 && max == 0) {
        invalid();
        return;
    }
    if (!bar) return;
    // At the plus limit there is no next step to fill, so the bar is emptied whatever the figures
    // say.
    if (level >= m_iPlusLimit) {
        bar->SetValue(0.f);
        return;
    }
    // The server is expected never to send an empty span; should it, the bar shows nothing
    // rather than dividing by zero.
    if (max == 0) {
        invalid();
        bar->SetValue(0.f);
        return;
    }
    // The division is done in floating point because whole numbers would give 0 for any part below
    // the maximum; 25 of 100 gives 0.25.
    bar->SetValue(static_cast<float>(static_cast<double>(now) / static_cast<double>(max)));
}

void MaouRoomSkillCompose::UpdateBottomButton() {
    bool full = m_CscoBase.GetPlus() >= m_iPlusLimit;
    // A base with a skill is full only when both limits are reached, while one without is judged
    // by its plus alone. Plus at the limit with the skill below its maximum therefore still shows
    // the valid side and the bulk button.
    if (m_CscoBase.GetSkillID() > 0) full = full && m_CscoBase.GetSkillLv() == MaxSkillLevel();
    if (eng::GameObject* invalid = m_pBottomInvalid.Get()) invalid->SetActive(full);
    if (eng::GameObject* valid = m_pBottomValid.Get()) valid->SetActive(!full);
    if (eng::GameObject* bulk = _bulkAddButtonObject.Get()) bulk->SetActive(!full);
    if (eng::GameObject* text = _bulkAddTextObject.Get()) text->SetActive(!full);
}

}  // namespace Qel::Growth
