// The evolution confirmation: the base beside the monster it becomes, the materials the
// server will take, the power and its cost, up to two caution lines and the decision; the
// request it sends and the answer it keeps; and the cost-over window that names the first
// party a new form would push past its cost limit.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/messages/SynthesisMessages.h"
#include "engine/Ref.h"
#include "monster_growth/evolve/MaouRoomEvolve.h"
#include "monster_room/common/ButtonData.h"

namespace eng::ui {
class Label;
class Sprite;
class TextureWidget;
}  // namespace eng::ui
namespace Qel {
class MenuButton;
}

namespace Qel::Growth {

class MaouRoomEvolveCheck {
public:
    using Answer = API::Response::Synthesis::SynthesisEvolutionExecApiResponse;
    enum class CautionType : int { Level = 0, Item = 1, Power = 2, SkillChange = 3, Max = 4 };
    static constexpr float m_cfCostInterval = 120.f;

    // One column: before (0) or after (1).
    struct Column {
        eng::Ref<eng::ui::TextureWidget> monster;
        eng::Ref<MaouRoomEvolveButton> status;
        eng::Ref<eng::ui::Sprite> nameBg;
        eng::Ref<eng::ui::Label> name, level, attack, cost;
        eng::Ref<Room::MonsterEvolveView> evolve;
    };

    explicit MaouRoomEvolveCheck(eng::GameObject* root);
    void Initialize(Room::MaouRoom* parent);

    // The before column from box cell num.
    void EvolvePanelInit(const UI::BoxObjData& base, int num, uint32_t power);
    // The after column, the materials and the cautions for destination listNum.
    void UpdateCostData(int listNum, const MaouRoomEvolve& evolve, uint32_t power);
    void SetActiveDecisionButton(bool enabled) { m_bdDecision.SetEnabled(enabled); }

    // The request; the stored answer is cleared until its own answer comes.
    void SendEvolveData();
    void EndApiSynthesisEvolutionExec(const Answer* answer);
    void DirectResult() { _synthesisEvolutionExecApiResponse = Answer{}; }

    static std::string CautionText(int type);
    static std::string ConvertTextColor(int before, int after, const std::string& text);

    const EvolveMonster* GetEvolveMonster() const {
        return _evolveMonster ? &*_evolveMonster : nullptr;
    }
    int GetAttack(int index) const {
        return index == 0 || index == 1 ? m_iAttackList[static_cast<size_t>(index)] : 0;
    }
    const std::optional<Answer>& GetEvolveExecdata() const {
        return _synthesisEvolutionExecApiResponse;
    }
    bool IsEndApiSynthesisEvolutionExec() const {
        return _synthesisEvolutionExecApiResponse.has_value();
    }
    void SetEvolveID(int now, int next) { m_iEvolveID = {now, next}; }
    const std::vector<int>& EvolveID() const { return m_iEvolveID; }
    bool Silhouette() const { return m_bSilhouette; }
    bool CostOVer() const { return m_bCostOVer; }
    bool Caution(CautionType t) const { return m_bCaution[static_cast<size_t>(t)]; }
    const std::string& BoxSeq() const { return m_sBoxSeq; }
    int BoxNum() const { return m_iBoxNum; }
    int ListNum() const { return m_iListNum; }
    int MonsterId(int index) const { return _monsterIds[static_cast<size_t>(index)]; }

    const Column& ColumnAt(int index) const { return columns_[static_cast<size_t>(index)]; }
    const std::vector<EvolveCostObjects>& Costs() const { return m_CecoCostiList; }
    eng::ui::Label* CautionLabel() const { return m_ulCaution.Get(); }
    eng::ui::Label* PowerLabel() const { return m_ulPower.Get(); }
    eng::ui::Label* CostLabel() const { return m_ulCost.Get(); }
    const Room::ButtonData& Decision() const { return m_bdDecision; }
    MaouRoomEvolveButton* DecisionButton() const { return m_mebDecision.Get(); }

private:
    void UpdateAfterData(const EvolveMonster& destination, bool silhouette);
    void SortCostObject(int n);
    void UpdateCautionText();

    eng::Ref<Room::MaouRoom> m_CmrParent;
    std::array<Column, 2> columns_;
    eng::Ref<eng::ui::Label> m_ulCaution, m_ulPower, m_ulCost;
    std::vector<EvolveCostObjects> m_CecoCostiList;
    Room::ButtonData m_bdDecision;
    eng::Ref<MaouRoomEvolveButton> m_mebDecision;

    std::array<int, 2> _monsterIds{0, 0};
    std::array<int, 2> m_iAttackList{0, 0};
    std::array<int, 2> cellCost_{0, 0};
    int baseLevel_ = 0;
    int basePlus_ = 0;
    int baseSkill_ = 0;
    int m_iBoxNum = 0;
    std::string m_sBoxSeq;
    int m_iListNum = 0;
    std::optional<EvolveMonster> _evolveMonster;
    std::vector<int> m_iEvolveID;
    bool m_bSilhouette = false;
    bool m_bButton = false;
    std::array<bool, 4> m_bCaution{};
    bool m_bCostOVer = false;
    std::optional<Answer> _synthesisEvolutionExecApiResponse;
};

class MaouRoomEvolveCostOver {
public:
    explicit MaouRoomEvolveCostOver(eng::GameObject* root);
    void EvolveCostOverInit(const API::Response::Synthesis::EvolveExecCostOverListClass* first);
    // True once the close button was pressed; the press is taken.
    bool Close();
    eng::ui::Label* NameLabel() const { return name.Get(); }
    eng::ui::Label* CostLabel() const { return cost.Get(); }
    eng::GameObject* CloseButton() const { return close_.Get(); }

private:
    eng::Ref<eng::GameObject> close_;
    eng::Ref<eng::ui::Label> name, cost;
    bool pressed_ = false;
};

}  // namespace Qel::Growth
