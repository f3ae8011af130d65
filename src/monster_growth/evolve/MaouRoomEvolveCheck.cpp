/*
 * Fills the evolution confirmation panel, decides whether the evolution may go ahead, sends the
 * request and keeps the answer until others collect it. The constructor binds the widgets,
 * Initialize supplies the room, and EvolvePanelInit then writes the base monster. UpdateCostData
 * has to come after that, because its colours, cautions and decision are all measured against the
 * stored base values. SendEvolveData empties the stored answer and EndApiSynthesisEvolutionExec
 * fills it, so whether the optional holds a value is the signal that the request is over. The
 * small cost-over window keeps its close press as a flag, to be read later.
 */
#include "monster_growth/evolve/MaouRoomEvolveCheck.h"

#include "api/ApiController.h"
#include "core/TextID.h"
#include "domain/ItemKindUtility.h"
#include "domain/MonsterUtility.h"
#include "domain/images/MonsterLoadTexture.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "monster_growth/evolve/MaouRoomEvolveScreen.h"
#include "monster_room/MaouRoom.h"
#include "monster_room/common/MonsterEvolveView.h"
#include "monster_room/common/RoomChildRefs.h"
#include "ui/BlockBGClass.h"
#include "ui/ScreenServices.h"
#include "ui/TextColor.h"
#include "ui/boxcell/BoxObjData.h"

namespace Qel::Growth {

namespace {
using API::Controller::ApiController;
using API::Controller::ApiKind;
using Room::At;
constexpr eng::Color kCheckWhite{1.f, 1.f, 1.f, 1.f};
// The comparison is exact, with no tolerance. UpdateCostData uses it to tell a satisfied material
// from a short one, so a tint that differs from 1 in a single channel, alpha included, counts as
// short.
bool IsWhite(const eng::Color& c) {
    return c.r == 1.f && c.g == 1.f && c.b == 1.f && c.a == 1.f;
}
// An unbound label is skipped, so the other fields are still filled.
void SetCheckText(const eng::Ref<eng::ui::Label>& l, const std::string& text) {
    if (eng::ui::Label* label = l.Get()) label->SetText(text);
}
}  // namespace

MaouRoomEvolveCheck::MaouRoomEvolveCheck(eng::GameObject* root) {
    const char* columns[] = {"Top/Befor", "Top/After"};
    for (size_t i = 0; i < 2; ++i) {
        eng::GameObject* c = root ? root->Find(columns[i]) : nullptr;
        Column& column = columns_[i];
        column.monster = At<eng::ui::TextureWidget>(c, "Monster");
        if (eng::GameObject* portrait = c ? c->Find("Monster") : nullptr) {
            // A button component already on the portrait is reused, so binding the same object
            // again does not stack a second one.
            auto* b = portrait->GetComponent<MaouRoomEvolveButton>();
            if (!b) b = portrait->AddComponent<MaouRoomEvolveButton>();
            b->Bind(MaouRoomEvolveButton::Action::Status);
            column.status = b;
        }
        column.nameBg = At<eng::ui::Sprite>(c, "Name");
        column.name = At<eng::ui::Label>(c, "Name/Name");
        column.level = At<eng::ui::Label>(c, "Level/Value");
        column.attack = At<eng::ui::Label>(c, "Attack/Value");
        column.cost = At<eng::ui::Label>(c, "Cost/Value");
        column.evolve = At<Room::MonsterEvolveView>(c, "Evo/EvoGrid");
    }
    m_ulCaution = At<eng::ui::Label>(root, "Top/Caution");
    // The child order fixes the index of a slot. UpdateCostData pairs slot i here with slot i of
    // the chosen destination's block.
    if (eng::GameObject* costs = root ? root->Find("Center/Costs") : nullptr)
        for (eng::GameObject* slot : costs->Children()) m_CecoCostiList.emplace_back(slot, true);
    m_ulPower = At<eng::ui::Label>(root, "Center/Points/Power");
    m_ulCost = At<eng::ui::Label>(root, "Center/Points/Cost");
    m_bdDecision.btn = At<eng::ui::Button>(root, "Bottom/Button");
    m_bdDecision.sprite = At<eng::ui::Sprite>(root, "Bottom/Button");
    m_bdDecision.text = At<eng::ui::Label>(root, "Bottom/Label");
    if (eng::GameObject* decision = root ? root->Find("Bottom/Button") : nullptr) {
        auto* b = decision->GetComponent<MaouRoomEvolveButton>();
        if (!b) b = decision->AddComponent<MaouRoomEvolveButton>();
        b->Bind(MaouRoomEvolveButton::Action::Evolve);
        m_mebDecision = b;
    }
}

// Gives both portraits the room and tells them which side they stand for: true for the base, false
// for the new form. The decision button is set up in EvolvePanelInit instead, since it needs the
// monster and its cell number.
void MaouRoomEvolveCheck::Initialize(Room::MaouRoom* parent) {
    m_CmrParent = parent;
    for (size_t i = 0; i < 2; ++i)
        if (MaouRoomEvolveButton* b = columns_[i].status.Get()) {
            b->Init(parent, 0, 0);
            b->SetStatusData(i == 0);
        }
}

// Max and values outside the enum give an empty string.
std::string MaouRoomEvolveCheck::CautionText(int type) {
    switch (static_cast<CautionType>(type)) {
        case CautionType::Level:
            return Screen::Text(TextID::ID_MENU_MAOUROOM_EVOLVE_CAUTION_LEVEL);
        case CautionType::Item:
            return Screen::Text(TextID::ID_MENU_MAOUROOM_EVOLVE_CAUTION_ITEM);
        case CautionType::Power:
            return Screen::Text(TextID::ID_MENU_MAOUROOM_EVOLVE_CAUTION_POWER);
        case CautionType::SkillChange:
            return Screen::Text(TextID::ID_MENU_MAOUROOM_EVOLVE_CAUTION_SKILL_CHANGE);
        default:
            return {};
    }
}

// Colours text by the direction of the change: 10 to 12 gets the plus colour, 10 to 8 the shortage
// colour, and 10 to 10 comes back without markup. A caller for whom a rise is bad swaps the two
// numbers.
std::string MaouRoomEvolveCheck::ConvertTextColor(int before, int after, const std::string& text) {
    if (after > before) return TextColor::ColorCodeString(TextColor::Plus(), text);
    if (after < before) return TextColor::ColorCodeString(TextColor::Shortage(), text);
    return text;
}

// Stores the base's level, plus, skill, attack and cost as well as showing them, because the after
// column and the skill caution are compared with these later. It also resets the cautions, so it
// must run before UpdateCostData for a newly picked monster.
void MaouRoomEvolveCheck::EvolvePanelInit(const UI::BoxObjData& base, int num, uint32_t power) {
    m_iBoxNum = num;
    m_sBoxSeq = base.GetBoxSeq();
    _monsterIds[0] = base.GetID();
    Column& c = columns_[0];
    if (auto* tex = c.monster.Get())
        Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(base.GetID(), tex, false,
                                                                         nullptr);
    if (auto* bg = c.nameBg.Get())
        bg->SetSpriteName(BlockBGClass::GetSprite(base.GetMonsterBlockLv()));
    SetCheckText(c.name, base.GetName());
    const int level = base.GetLv();
    const int limit = base.GetLevelLimit();
    baseLevel_ = level;
    basePlus_ = base.GetPlus();
    baseSkill_ = base.GetSkillID();
    // Below the limit just the current level is greyed: level 35 of 50 gives "[A0A0A0]35[-]/50",
    // while a full one gives "50/50".
    SetCheckText(c.level, level < limit
                              ? "[A0A0A0]" + std::to_string(level) + "[-]/" + std::to_string(limit)
                              : std::to_string(level) + "/" + std::to_string(limit));
    // The level goes in as one less, so level 1 is passed as 0.
    m_iAttackList[0] =
        Domain::Monster::MonsterUtility::GetAttack(base.GetID(), level - 1, basePlus_);
    SetCheckText(c.attack, std::to_string(m_iAttackList[0]));
    cellCost_[0] = base.GetCost();
    SetCheckText(c.cost, std::to_string(cellCost_[0]));
    if (auto* v = c.evolve.Get()) v->SetData(base.GetEvolutionCurrent(), base.GetEvolutionMax());
    SetCheckText(m_ulPower, std::to_string(power));
    SetCheckText(m_ulCost, "0");
    m_bCaution = {};
    // The base must stand exactly at its limit: 50 of 50 allows the evolution, 49 of 50 blocks it
    // and raises the Level caution. UpdateCostData starts from this flag for whichever destination
    // is chosen.
    m_bButton = level == limit;
    m_bCaution[static_cast<size_t>(CautionType::Level)] = !m_bButton;
    if (MaouRoomEvolveButton* b = m_mebDecision.Get())
        b->Init(m_CmrParent.Get(), base.GetID(), num);
}

// Relies on EvolvePanelInit having stored the base values, since level, attack and cost are
// coloured by comparison with them. The plus value of the base is carried into the attack of the
// new form.
void MaouRoomEvolveCheck::UpdateAfterData(const EvolveMonster& destination, bool silhouette) {
    m_bSilhouette = silhouette;
    _monsterIds[1] = destination.GetId();
    Column& c = columns_[1];
    if (auto* tex = c.monster.Get()) {
        Domain::Monster::MonsterLoadTexture::Instance().LoadTextureAsync(destination.GetId(), tex,
                                                                         false, nullptr);
        // The colour is set in both cases, so the dark tint of an earlier silhouette does not stay
        // on the next destination.
        tex->SetColor(silhouette ? TextColor::EvolveInability() : kCheckWhite);
    }
    // The name plate is copied from the before column, which therefore has to be filled first.
    if (auto* bg = c.nameBg.Get())
        if (auto* before = columns_[0].nameBg.Get()) bg->SetSpriteName(before->SpriteName());
    SetCheckText(c.name, destination.GetMonsterName());
    // The colour covers the level but not the limit. A base at 50 becoming level 1 of 70 shows the
    // 1 in the shortage colour, followed by a plain "/70".
    SetCheckText(c.level, ConvertTextColor(baseLevel_, destination.GetLevel(),
                                           std::to_string(destination.GetLevel())) +
                              "/" + std::to_string(destination.GetLevelLimit()));
    m_iAttackList[1] =
        Domain::Monster::MonsterUtility::GetAttack(destination.GetId(), 0, basePlus_);
    SetCheckText(c.attack, ConvertTextColor(m_iAttackList[0], m_iAttackList[1],
                                            std::to_string(m_iAttackList[1])));
    // Operands swapped: a dearer form shows in the shortage colour.
    cellCost_[1] = destination.GetCost();
    SetCheckText(c.cost,
                 ConvertTextColor(cellCost_[1], cellCost_[0], std::to_string(cellCost_[1])));
    if (auto* v = c.evolve.Get())
        v->SetData(destination.GetEvolutionCurrent(), destination.GetEvolutionMax());
}

// Combines four conditions into the decision button: base at its limit, materials held, enough
// power, and a material count within CostItemLimit. It can be called again for another listNum
// without repeating EvolvePanelInit.
void MaouRoomEvolveCheck::UpdateCostData(int listNum, const MaouRoomEvolve& evolve,
                                         uint32_t power) {
    m_iListNum = listNum;
    // Starts from the level condition; the checks below can turn it off but not back on.
    bool b = m_bButton;
    // Level is left out because it depends on the base alone and was settled by EvolvePanelInit.
    for (auto t : {CautionType::Item, CautionType::Power, CautionType::SkillChange})
        m_bCaution[static_cast<size_t>(t)] = false;
    const EvolveMonster* destination = evolve.GetEvolveMonsterData(listNum);
    const EvolveObjects* block = evolve.GetEvolveObjects(listNum);
    if (!destination || !block) return;
    // A copy is kept, so GetEvolveMonster does not depend on the list inside evolve staying
    // unchanged.
    _evolveMonster = *destination;
    UpdateAfterData(*destination, block->Silhouette());

    int shown = 0;
    const auto& slots = block->Costs();
    // The loop runs over this panel's own slots, so those beyond the block's list are switched off
    // rather than left showing an earlier material.
    for (size_t i = 0; i < m_CecoCostiList.size(); ++i) {
        EvolveCostObjects& mine = m_CecoCostiList[i];
        const bool active = i < slots.size() && slots[i].GetActive();
        mine.SetActive(active);
        if (!active) continue;
        const EvolveCostObjects& theirs = slots[i];
        mine.Initialize(m_CmrParent.Get(), theirs.KindId(), theirs.ObjectId(), theirs.Level(),
                        theirs.Star(), nullptr, nullptr, 0);
        // The block's colour is both shown and used as the verdict on the material; the amounts
        // held are not counted again here.
        mine.SetColor(theirs.Color());
        const bool white = IsWhite(theirs.Color());
        b = b && white;
        ++shown;
        bool& item = m_bCaution[static_cast<size_t>(CautionType::Item)];
        if (!item) item = !white;
    }
    // Positions are given to the first shown slots, so the active ones have to be at the front of
    // the list.
    SortCostObject(shown);

    const int64_t need = block->EvolveNeedPower();
    // Both sides are 64-bit, so a large unsigned power cannot turn negative. A need equal to the
    // power passes.
    if (need > static_cast<int64_t>(power)) {
        SetCheckText(m_ulCost,
                     TextColor::ColorCodeString(TextColor::Shortage(), std::to_string(need)));
        m_bCaution[static_cast<size_t>(CautionType::Power)] = true;
        b = false;
    } else {
        SetCheckText(m_ulCost, std::to_string(need));
    }
    // Read on the model's full list, so a destination needing more pieces than a block shows
    // cannot pass on the trimmed view.
    const bool m = MaouRoomEvolve::CostItemLimit >= destination->GetAllMaterialCount();
    // This caution warns without blocking: b stays true. It appears just when the evolution is
    // otherwise possible, and not for a base whose skill ID is 0.
    if (b && m && baseSkill_ > 0 && baseSkill_ != destination->GetSkillID())
        m_bCaution[static_cast<size_t>(CautionType::SkillChange)] = true;
    UpdateCautionText();
    m_bdDecision.SetEnabled(b && m);
}

// Centres the first n slots around x = 0 and keeps their y and z. With the interval of 120, three
// slots land at -120, 0 and 120, two at -60 and 60, and one at 0. The 60 is half the interval and
// has to change with it.
void MaouRoomEvolveCheck::SortCostObject(int n) {
    for (int i = 0; i < n && i < static_cast<int>(m_CecoCostiList.size()); ++i)
        if (eng::GameObject* o = m_CecoCostiList[static_cast<size_t>(i)].Root()) {
            eng::Vec3 p = o->LocalPosition();
            p.x = m_cfCostInterval * static_cast<float>(i) - 60.f * static_cast<float>(n - 1);
            o->SetLocalPosition(p);
        }
}

// Enum order is the priority, and two lines are the most shown. With Level, Item and Power all
// raised, the label reads Level, then Item, and Power is dropped. With none raised the label is
// emptied.
void MaouRoomEvolveCheck::UpdateCautionText() {
    std::string text;
    int lines = 0;
    for (int i = 0; i < static_cast<int>(CautionType::Max) && lines < 2; ++i) {
        if (!m_bCaution[static_cast<size_t>(i)]) continue;
        if (lines++ > 0) text += "\n";
        text += CautionText(i);
    }
    SetCheckText(m_ulCaution, text);
}

void MaouRoomEvolveCheck::SendEvolveData() {
    API::Request::Synthesis::SynthesisEvolutionExecApiRequest request{m_sBoxSeq,
                                                                      std::to_string(m_iListNum)};
    // Cleared before sending; otherwise an answer from the previous evolution would pass at once
    // for this one.
    _synthesisEvolutionExecApiResponse.reset();
    // The callback holds a reference to the room instead of this object. The screen is looked up
    // when the answer arrives, and the answer is dropped if the room or screen is gone by then.
    eng::Ref<Room::MaouRoom> room(m_CmrParent);
    ApiController::Send<ApiKind::No::SynthesisEvolutionExec>(request, [room](auto& answer) {
        if (Room::MaouRoom* r = room.Get())
            if (MaouRoomEvolveScreen* screen = MaouRoomEvolveScreen::Of(*r))
                screen->Check().EndApiSynthesisEvolutionExec(&static_cast<const Answer&>(answer));
    });
}

// A null answer changes nothing, so the request still counts as running. Otherwise the answer is
// copied, which lets callers read it after the callback has returned.
void MaouRoomEvolveCheck::EndApiSynthesisEvolutionExec(const Answer* answer) {
    if (!answer) return;
    Screen::HideWaitIcon(0);
    _synthesisEvolutionExecApiResponse = *answer;
    m_bCostOVer = answer->GetCostOver();
}

// --- MaouRoomEvolveCostOver ---

MaouRoomEvolveCostOver::MaouRoomEvolveCostOver(eng::GameObject* root) {
    close_ = Room::ObjectAt(root, "CloseBtn");
    name = At<eng::ui::Label>(root, "MaouRoomCostOverData/Name/Label");
    cost = At<eng::ui::Label>(root, "MaouRoomCostOverData/Cost/Label");
    // The handler captures this, so the window object must stay at one address for as long as the
    // button can fire.
    if (auto* button = close_ ? close_->GetComponent<eng::ui::Button>() : nullptr)
        button->onClick.Set([this] { pressed_ = true; });
}

// With a null entry the window keeps its earlier texts.
void MaouRoomEvolveCostOver::EvolveCostOverInit(
    const API::Response::Synthesis::EvolveExecCostOverListClass* first) {
    if (!first) return;
    // Drops a press left from an earlier showing, which would otherwise close the window as soon
    // as it opened.
    pressed_ = false;
    SetCheckText(name, first->GetPartyName());
    SetCheckText(cost,
                 TextColor::ColorCodeString(TextColor::Shortage(), first->GetCost().value_or("")));
}

// Reading the press also clears it, so one press yields true once.
bool MaouRoomEvolveCostOver::Close() {
    const bool pressed = pressed_;
    pressed_ = false;
    return pressed;
}

}  // namespace Qel::Growth
