// Skill inheritance in the monster room: a base monster takes up to five materials from the
// box. The server holds the gains and the cost: the screen downloads the skill-experience
// table, asks for an estimate after every change of the materials and sends the execution;
// it decides itself which entries may be chosen, previews the estimate against the base,
// warns before wasting rare materials or a full base, and hands the result to the room's
// presentation before showing the same base with its new values.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/SynthesisMessages.h"
#include "engine/Ref.h"
#include "engine/ui/Color.h"
#include "monster_growth/skill_inherit/SkillComposePanel.h"
#include "monster_growth/skill_inherit/SkillComposeView.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/MaouRoomScreens.h"
#include "monster_room/common/ButtonData.h"

namespace Qel::Room {
class MaouRoom;
class MaouRoomBox;
}  // namespace Qel::Room

namespace Qel::UI {
class BoxObjData;
}

namespace Qel::Growth {

class MaouRoomSkillCompose final : public Room::MaouRoomScreen, private SkillComposePanel {
public:
    using DataAnswer = API::Response::Synthesis::SynthesisInheritanceDataApiResponse;
    using EstimateAnswer = API::Response::Synthesis::SynthesisInheritanceEstimateApiResponse;
    using ExecAnswer = API::Response::Synthesis::SynthesisInheritanceExecApiResponse;
    using SkillDataListClass = API::Response::Synthesis::SkillDataListClass;
    using ExpDataList = decltype(DataAnswer::expdatalist);

    enum class FadePhase : int { None = 0, FadeIn = 1, FadeOut = 2, Wait = 3, End = 4 };
    enum class SkillBoxOpen : int { Monster = 0, Item = 1, Max = 2 };
    enum class MultipleText : int { Num = 0, Plus = 1, Skill = 2, Use = 3, Max = 4 };
    enum class AnimationType : int { BG = 0, Panel = 1 };
    // The screen's buttons, in the order of its button list.
    enum class ButtonIndex : int { Base = 0, BulkAdd = 1, Decision = 2, WarnNo = 3, WarnYes = 4 };

    using SkillComposePanel::kSlotCount;
    using SkillComposePanel::kSlotTemplate;
    static constexpr int m_ciRarityBorder = 3;
    static constexpr float m_cfWarnBGAlpha = 0.8f;
    // The bait kind that feeds the skill.
    static constexpr int kItemTypeSkillCompose = 3;

    explicit MaouRoomSkillCompose(Room::MaouRoom& room);
    ~MaouRoomSkillCompose() override;
    // The room's skill inheritance screen, if it has one.
    static MaouRoomSkillCompose* Of(const Room::MaouRoom& room);

    void Register(Room::MaouRoomPhaseTable& table) override;
    void Initialize() override;
    // Back on the menu list the box window is closed.
    void OnClose() override;

    // --- Entering and the skill-experience table ---
    void EndApiSynthesisInheritanceData(const DataAnswer* responseObj);
    void UpdateMaouRoomSkillReinforceData(const DataAnswer& result);
    void ResetMaouRoomSkillReinforceData();
    void InitializeData();
    void UpdateBoxData();
    // The record of a box sequence in the table; null when it has none.
    const SkillDataListClass* ExpData(const std::string& boxseq) const;
    int PlusLimit() const { return m_iPlusLimit; }

    // --- The base and the materials ---
    void SetActiveLimitAndButtonEnabled(UI::BoxObjData& cell);
    // True when the cell's monster is at both limits: it cannot be a base.
    bool IsBaseLimited(const Domain::Box::BoxEntryModel& cell) const;
    void SelectBoxOpen(SkillBoxOpen type, int num);
    void SelectBoxDataMonsterInit();
    void SelectBoxDataItemInit();
    bool CheckSelect(bool skilllimit, bool pluslimit, const Domain::Box::BoxEntryModel& cell) const;
    bool IsCheckMarkOn(const Domain::Box::BoxEntryModel& cell) const;
    void SetBaseMonster(int num);
    void ResetAfterData();
    bool SetComposeItem(int num);
    void ReleaseComposeItem();
    void RejectComposeItem(int num);
    void UpdateComposeData();
    void SetShowAfterParam(bool active);
    // A tap in the material box: the choice, then the estimate step.
    void SetSkillComposeItem(int num);
    void SkillComposeItemClose(bool end);
    void SkillComposeSelectBoxClose();

    // --- The estimate and the preview ---
    bool IsSendEstimateApi() const;
    bool MaouRoomSkillReinforceEstimateDownload();
    void EndApiSynthesisInheritanceEstimate(const EstimateAnswer* responseObj);
    void UpdateMaouRoomSkillReinforceEstimate(const EstimateAnswer& result);
    void ResetMaouRoomSkillReinforceEstimate();
    void UpdateSkillExp();
    void UpdatePlusExp();
    void UpdateBottomButton();
    static eng::Color GetComparisonColor(int now, int next);
    static std::string BuildExpString(int now, int max, bool limit, bool levelup, bool increment);
    void UpdateExpBar(int now, int max, int level);
    void UpdateNeedPowerLabel(eng::ui::Label* mainLabel, eng::ui::Label* selectLabel,
                              int64_t nowPower, int64_t usePower);
    const std::optional<EstimateAnswer>& HeldEstimate() const { return estimate_; }

    // --- The decision, the warning and the execution ---
    void OnClickDecision();
    void OnClickWarnYes();
    void OnClickWarnNo();
    bool CheckBaseData() const;
    bool CheckItemData() const;
    // index -1: any filled slot.
    bool CheckItemDataRare(int index) const;
    bool CheckItemDataSkillCompose(int index) const;
    bool IsFadeAnimationEnd();
    void SetFadePhase(FadePhase phase);
    FadePhase GetFadePhase() const { return m_ePhase; }
    void SetWarnTopText();
    void SetWarnBottomText();
    void EndApiSynthesisInheritanceExec(const ExecAnswer* responseObj);
    void SendAppLog();
    Room::MaouRoom::DirectStart DirectInitialize();
    void DirectResult();

    // --- Views, for the screen's tests and its window test ---
    const SkillComposeObjects& Base() const { return m_CscoBase; }
    const SkillComposeObjects& Slot(int i) const { return m_CscoCostList[static_cast<size_t>(i)]; }
    const SkillComposeParameterObjects& Plate(int i) const {
        return m_CscpoParam[static_cast<size_t>(i)];
    }
    const std::vector<std::string>& ItemList() const { return m_sItemList; }
    int CostSetCount() const { return m_iCostSetCount; }
    bool IsMultiple() const { return m_bComposeMultiple; }
    int TargetItem() const { return m_iTargetItem; }
    eng::ui::Label* ExpLabel() const { return m_ulExp.Get(); }
    eng::ui::Label* PlusExpLabel() const { return m_pPlusExp.Get(); }
    eng::ui::Label* PowerLabel() const { return m_pPower.Get(); }
    eng::ui::Label* MultipleLabel(MultipleText t) const {
        return m_ulMultiple[static_cast<size_t>(t)].Get();
    }
    eng::ui::ProgressBar* ExpBar() const { return m_usExpBar.Get(); }
    eng::ui::Button* ButtonOf(ButtonIndex b) const;
    eng::ui::Button* SlotButton(int i) const { return Slot(i).button.Get(); }
    eng::ui::Button* BoxClearButton() const { return m_CmrscbSelectList[0].Get(); }
    eng::ui::Button* BoxDecisionButton() const { return m_CmrscbSelectList[1].Get(); }
    const Room::ButtonData& Decision() const { return m_CbdDecision; }
    eng::GameObject* BottomValid() const { return m_pBottomValid.Get(); }
    eng::GameObject* BottomInvalid() const { return m_pBottomInvalid.Get(); }
    eng::GameObject* BulkAddButtonObject() const { return _bulkAddButtonObject.Get(); }
    eng::GameObject* AfterPlate() const { return m_afterComposeObject.Get(); }
    eng::ui::Label* WarnTop() const { return m_ulWarnTop.Get(); }
    eng::ui::Label* WarnBottom() const { return m_ulWarnBottom.Get(); }
    eng::ui::Label* WarnFix() const { return m_ulWarnFixBottom.Get(); }
    eng::ui::Sprite* WarnBG() const { return m_usWarnBG.Get(); }
    eng::ui::Panel* WarnPanel() const { return m_upWarn.Get(); }
    SelectDataManager* WarnRow() const { return m_pSelectDataManager.get(); }
    eng::GameObject* Panel() const { return baseObj_.Get(); }

private:
    // A request's answer delivered to the room's screen, if the room is still there.
    template <class Answer>
    static auto AnswerTo(Room::MaouRoom& room,
                         void (MaouRoomSkillCompose::*end)(const Answer*)) {
        return [self = eng::Ref<Room::MaouRoom>(&room), end](auto& answer) {
            if (Room::MaouRoom* r = self.Get())
                if (MaouRoomSkillCompose* screen = Of(*r))
                    (screen->*end)(&static_cast<const Answer&>(answer));
        };
    }
    Room::MaouRoomBox* Box() const;
    UI::BoxObjData* BoxCell(int index) const;
    void BindButtons();
    void ProcessSkillComposeMonsterInit();
    void MaouRoomSkillReinforceDataDownload(bool connect);
    void EndRoomApiSynthesisInheritanceData();
    void ProcessSkillCompose(float elapsedMs);
    void ProcessSkillComposeItemStatusBack();
    void ProcessSkillComposeItemEstimate();
    void EndRoomApiSynthesisInheritanceEstimate();
    void ProcessSkillComposeWarn();
    void ProcessSkillComposeSend();
    // The skill-experience table replaced by an answer's list.
    void SetExpData(const ExpDataList& list);
    void OnBaseTapped(int index);
    void ShowBoxWindow(bool shown);
    void OnClickBase();
    void OnClickItem(int index);
    void OnClickBoxClear();
    void OnClickBoxDecision();
    void SetComposeItemMultipleLock(UI::BoxObjData& cell, int num);
    void SetComposeItemMultipleRelease(UI::BoxObjData& cell);
    void SetComposeItemSingleLock(UI::BoxObjData& cell, int num);
    void SetComposeItemSingleRelease(UI::BoxObjData& cell);
    bool CostSetCountLock() const;
    void SetComposeItemData(bool show, int target, const Domain::Box::BoxEntryModel* boxobjdata,
                            int boxnum);
    void ResetComposeCheck(int num);
    // The slot holding that box sequence, -1 when none.
    int SlotOfBoxSeq(const std::string& boxseq) const;
    void SetCheck(const std::string& boxseq, bool on);
    void UpdateNameNextPlus();
    void UpdateAfterSkillLabel();
    // The estimate applies: a slot is filled and an answer is held.
    bool EstimateApplies() const { return !m_sItemList.empty() && estimate_.has_value(); }
    int MaxSkillLevel() const;
    bool SetFadeWarn();
    void SetFadeWarnFadeIn();
    bool SetFadeWarnWait();
    void SetFadeAnimationWarn(AnimationType type, bool fadein);
    void ProcessAnimationWarnBG();
    void ProcessAnimationWarnPanel();
    void MaouRoomSkillReinforceExecSend();
    std::vector<std::string> FilledSeqs() const;
    void ShowLabel(eng::ui::Label* label, const std::string& text, eng::Color color);

    Room::MaouRoom& room_;
    FadePhase m_ePhase = FadePhase::None, m_ePrevPhase = FadePhase::None;
    std::optional<EstimateAnswer> estimate_;
    std::optional<ExecAnswer> exec_;
    std::map<std::string, SkillDataListClass> m_dictExpData;
    bool haveData_ = false;
    std::vector<std::string> m_sItemList;
    bool m_bComposeMultiple = false;
    bool _isSendEstimateApi = false;
    bool m_bSelectEnd = false;
    int m_iTargetItem = -1;
    int m_iCostSetCount = 0;
    int m_iPlusLimit = 0;
};

}  // namespace Qel::Growth
