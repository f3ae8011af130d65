// Skill inheritance on the room's layout with the real box and the scripted server, over
// small tables of its own: species A (block level 1, rank 2) and B (block level 1, rank 3)
// with the skill 901 whose turn counts [10, 9, 9, 8, 8, 8, 0 ...] make level 6 its highest,
// C (block level 1, no active skill), D (block level 2, skill 901) and E (block level 1, a
// skill the table lacks); skill baits of block levels 1 (rank 2 and rank 3) and 2, an
// evolution stone, a hero. The plus limit is 10.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "masterdata/MasterCsvManager.h"
#include "monster_growth/skill_inherit/MaouRoomSkillCompose.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/box/MaouRoomBox.h"
#include "ui/MenuInfoManager.h"
#include "ui/TutorialManager.h"
#include "ui/boxcell/BoxObjData.h"

namespace skilltest {

using namespace roomtest;
using Qel::Growth::MaouRoomSkillCompose;
using Qel::Room::MaouRoomBox;
using json = nlohmann::json;
using Btn = MaouRoomSkillCompose::ButtonIndex;
using Multi = MaouRoomSkillCompose::MultipleText;

inline const std::string kMonsters =
    "monsterID,className,typeName,monsterName,blockLv,rarity,evolutionMax,evolutionCurrent,"
    "attribute,attack,activeSkillID,passiveSkillID,cost,plusExp,changePower,fileName,"
    "voiceNameBorn,voiceNameAttack,voiceNameDamage,voiceNameDead,text,isEnable,textureId,"
    "effectId,no,created,updated\n"
    "1,A,Normal,アルファ,1,2,2,0,1,40,901,0,3,100,10,A,None,a,a,a,t,1,1,0,1,x,x\n"
    "2,B,Normal,ベータ,1,3,2,0,1,50,901,0,3,100,10,B,None,a,a,a,t,1,2,0,2,x,x\n"
    "3,C,Normal,ガンマ,1,1,2,0,1,30,0,0,3,100,10,C,None,a,a,a,t,1,3,0,3,x,x\n"
    "4,D,Normal,デルタ,2,1,2,0,1,30,901,0,3,100,10,D,None,a,a,a,t,1,4,0,4,x,x\n"
    "5,E,Normal,イプシロン,1,1,2,0,1,30,999,0,3,100,10,E,None,a,a,a,t,1,5,0,5,x,x\n";
inline const std::string kBaits =
    "baitID,baitKind,baitName,exp,changePower,rank,typeName,blockLv,text,textureId,created,"
    "updated\n"
    "1,1,石,0,5,1,1,1,t,1,x,x\n"
    "21,3,書,0,5,2,3,1,t,21,x,x\n"
    "22,3,書二,0,5,4,3,2,t,22,x,x\n"
    "23,3,書三,0,5,3,3,1,t,23,x,x\n";

// The sample skill table's header and first row, made skill 901 with the turns above.
inline std::string SkillTable() {
    std::ifstream in(std::string(QEL_SOURCE_DIR) + "/content/masterdata/monster_skill.csv");
    std::string header, row;
    std::getline(in, header);
    std::getline(in, row);
    std::vector<std::string> f;
    std::stringstream cells(row);
    for (std::string c; std::getline(cells, c, ',');) f.push_back(c);
    f[0] = "901";
    const int turns[10] = {10, 9, 9, 8, 8, 8, 0, 0, 0, 0};
    for (int i = 0; i < 10; ++i) f[static_cast<size_t>(17 + i)] = std::to_string(turns[i]);
    std::string out = header + "\n";
    for (size_t i = 0; i < f.size(); ++i) out += (i ? "," : "") + f[i];
    return out + "\n";
}

struct E {
    std::string seq, kind;
    int id;
    int plus = 0, skilllv = 1;
    bool party = false, favourite = false;
    int plusexp = 0;
};

// The box: every case the screen's rules tell apart.
inline std::vector<E> Entries() {
    return {
        {"1", "2", 1},                            // base A below both limits
        {"2", "2", 1, 10, 6},                     // A at both limits
        {"3", "2", 1, 10, 3},                     // A at the plus limit, skill below
        {"4", "2", 3, 10},                        // C (no skill) at the plus limit
        {"5", "2", 3, 3},                         // C below it
        {"6", "2", 1, 0, 1, false, true},         // A, a favourite
        {"7", "2", 1, 0, 1, true},                // A in a party
        {"8", "2", 4},                            // D: another block level
        {"9", "2", 2},                            // B: another species, rare
        {"10", "3", 21},                          // skill bait of block level 1
        {"11", "3", 22},                          // skill bait of block level 2
        {"12", "3", 1},                           // evolution stone of block level 1
        {"13", "1", 1},                           // a hero
        {"14", "2", 1},                           // A
        {"15", "2", 1, 0, 1, false, false, 30},   // A carrying plus experience
        {"16", "3", 23},                          // a rare skill bait of block level 1
        {"17", "2", 5, 10},                       // E at the plus limit, skill unknown
        {"18", "2", 1},                           // A
        {"19", "2", 1, 0, 6},                     // A with the skill at its highest
        {"20", "2", 2},                           // B
    };
}

inline std::string BoxList(const std::vector<E>& entries) {
    std::string list;
    for (const E& e : entries)
        list += (list.empty() ? "" : ",") +
                json({{"boxseq", e.seq},
                      {"boxkind", e.kind},
                      {"id", std::to_string(e.id)},
                      {"lv", "5"},
                      {"lvlimit", "10"},
                      {"exp", "0"},
                      {"skilllv", std::to_string(e.skilllv)},
                      {"pskilllv", "1"},
                      {"plus", std::to_string(e.plus)},
                      {"plusexp", std::to_string(e.plusexp)},
                      {"partyflg", e.party ? "1" : "0"},
                      {"getdate", std::to_string(100 - std::stoi(e.seq))},
                      {"favoriteflg", e.favourite ? "1" : "0"}})
                    .dump();
    return list;
}

inline json ExpRecord(const std::string& seq, int lv, int expN, int expD, int pN, int pD) {
    return {{"boxseq", seq},
            {"lv", std::to_string(lv)},
            {"exp_n", std::to_string(expN)},
            {"exp_d", std::to_string(expD)},
            {"plusexp_n", std::to_string(pN)},
            {"plusexp_d", std::to_string(pD)}};
}

inline json Data(const std::vector<E>& entries, const std::string& limit = "10") {
    json list = json::array();
    for (const E& e : entries)
        if (e.kind == "2") list.push_back(ExpRecord(e.seq, e.skilllv, 20, 100, e.plusexp, 100));
    return {{"pluslimit", limit}, {"expdatalist", list}};
}

struct Est {
    int skilllv = 1, expN = 20, expD = 100, turn = 10;
    long long need = 100;
    int plus = 0, plusN = 0, plusD = 100;
    std::string Json() const {
        return json({{"skilllv", std::to_string(skilllv)},
                     {"exp_n", std::to_string(expN)},
                     {"exp_d", std::to_string(expD)},
                     {"skillturn", std::to_string(turn)},
                     {"percent", "100"},
                     {"needpower", std::to_string(need)},
                     {"plus", std::to_string(plus)},
                     {"plusexp", std::to_string(plusN)},
                     {"plusexp_n", std::to_string(plusN)},
                     {"plusexp_d", std::to_string(plusD)}})
            .dump();
    }
};

class SkillComposeFixture : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        Qel::Domain::Core::GlobalData::DestroyInstance();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        auto& tables = Qel::Data::Master::Csv::MasterCsvManager::Instance();
        ASSERT_TRUE(tables.LoadMasterCsvMonster(kMonsters));
        ASSERT_TRUE(tables.LoadMasterCsvBait(kBaits));
        ASSERT_TRUE(tables.LoadMasterCsvMonsterSkill(SkillTable()));
        auto& f = Qel::Room::MaouRoomScreenFactories::Get();
        f.boxCells = [](MaouRoom& room) { return std::make_unique<MaouRoomBox>(room); };
        f.skillCompose = [](MaouRoom& room) {
            return std::make_unique<MaouRoomSkillCompose>(room);
        };
        if (!Qel::TutorialManager::Instance())
            eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
        Qel::TutorialManager::Instance()->SetMainState(Qel::MainTutorialState::MainTutorialEnd);
        Qel::TutorialManager::Instance()->SetSubState(Qel::TutorialType::SubMonsterInheritance,
                                                      true);
    }
    void TearDown() override {
        Qel::Domain::Core::GlobalData::DestroyInstance();
        RoomFixture::TearDown();
    }
    // The base choice, after the skill data.
    ::testing::AssertionResult OpenScreen(const std::vector<E>& entries = Entries(),
                                          const json& data = json()) {
        Build();
        const auto n = static_cast<int>(entries.size());
        if (auto r = Open(MaouRoomPanelManager::DestinationType::Top,
                          BoxAnswer(n, 100, BoxList(entries)));
            !r)
            return r;
        info->SetPower(1000);
        h.Answer(Kind::SynthesisInheritanceData, (data.is_null() ? Data(entries) : data).dump());
        Enter(P::MaouRoomPhaseSkillComposeMonsterInit);
        return AwaitPhase(P::MaouRoomPhaseSkillComposeMonster, "the base choice");
    }
    ::testing::AssertionResult AwaitPhase(P phase, const char* what) {
        return h.StepUntilWithAnswers([&, phase] { return Room()->GetPhase() == phase; }, what,
                                      600);
    }
    MaouRoomSkillCompose& S() { return *MaouRoomSkillCompose::Of(*Room()); }
    MaouRoomBox& TheBox() { return *dynamic_cast<MaouRoomBox*>(Room()->BoxCells()); }
    Qel::UI::BoxObjData* Cell(const std::string& seq) { return TheBox().GetBoxData(seq); }
    bool Enabled(const std::string& seq) {
        return Cell(seq)->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled();
    }
    bool Checked(const std::string& seq) { return Cell(seq)->GetCheckActive(); }
    bool Marked(const std::string& seq, const char* marker) {
        eng::GameObject* o = Cell(seq)->GetItemObj()->Find(marker);
        return o && o->ActiveSelf();
    }
    void TapCell(const std::string& seq) {
        Cell(seq)->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
    }
    static void Click(eng::ui::Button* b) { b->onClick(); }
    ::testing::AssertionResult ChooseBase(const std::string& seq) {
        TapCell(seq);
        return AwaitPhase(P::MaouRoomPhaseSkillCompose, "the panel");
    }
    // The material box, in bulk (slot -1) or for one slot.
    ::testing::AssertionResult OpenMaterials(int slot = -1) {
        Click(slot < 0 ? S().ButtonOf(Btn::BulkAdd) : S().SlotButton(slot));
        return AwaitPhase(P::MaouRoomPhaseSkillComposeItem, "the material box");
    }
    // A material tapped, its estimate answered (when one is asked for), and the phase after.
    ::testing::AssertionResult TapMaterial(const std::string& seq, const Est& estimate = {},
                                           P after = P::MaouRoomPhaseSkillComposeItem) {
        h.Answer(Kind::SynthesisInheritanceEstimate, estimate.Json());
        TapCell(seq);
        return AwaitPhase(after, "after the estimate");
    }
    // The box window's decision: the choice estimated once more, then the panel.
    ::testing::AssertionResult CloseMaterials(const Est& estimate = {}) {
        h.Answer(Kind::SynthesisInheritanceEstimate, estimate.Json());
        Click(S().BoxDecisionButton());
        return AwaitPhase(P::MaouRoomPhaseSkillCompose, "the panel");
    }
    std::vector<std::string> SlotSeqs() {
        std::vector<std::string> out;
        for (int i = 0; i < MaouRoomSkillCompose::kSlotCount; ++i)
            out.push_back(S().Slot(i).GetBoxSeq());
        return out;
    }
    int Estimates() {
        const auto paths = h.SentPaths();
        return static_cast<int>(
            std::count(paths.begin(), paths.end(), "synthesis_inheritance_estimate"));
    }
    static std::string Text(eng::ui::Label* l) { return l ? l->Text() : "<none>"; }
    static std::string Green(const std::string& s) { return "[00ff00]" + s + "[-]"; }
};

}  // namespace skilltest
