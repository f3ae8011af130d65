// The room's side of a growth result presentation, on a screen that registers it as the
// growth screens do: the opening line with the target's name, the player started when it is
// read, the closing line at the player's wait, the back key held off until then, and the
// return to the screen's own panel and phase with the header shown again.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ConvertClass.h"
#include "core/CoreHooks.h"
#include "core/TextID.h"
#include "core/scenes/EscapeButtonManager.h"
#include "domain/GlobalData.h"
#include "masterdata/MasterCsvManager.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/presentation/MaouRoomAnimManager.h"

namespace roomtest {
namespace {

using Qel::PuzzleMessage;
using Qel::Room::MaouRoomAnimManager;
using Qel::Room::MaouRoomAnimType;
using Qel::Room::MonsterAnimResInfo;
using Panel = MaouRoomPhasePanel;
using Direct = MaouRoom::DirectPhase;

const std::string kDirectMonsters =
    "monsterID,className,typeName,monsterName,blockLv,rarity,evolutionMax,evolutionCurrent,"
    "attribute,attack,activeSkillID,passiveSkillID,cost,plusExp,changePower,fileName,"
    "voiceNameBorn,voiceNameAttack,voiceNameDamage,voiceNameDead,text,isEnable,textureId,"
    "effectId,no,created,updated\n"
    "1,A,Normal,ニジリ,1,1,2,0,1,40,107,0,3,100,10,A,None,a,a,a,t,1,1,0,1,x,x\n";

// A growth screen that owns nothing but its presentation.
class DirectScreen final : public Qel::Room::MaouRoomScreen {
public:
    DirectScreen(MaouRoom& room, int& resets) : room_(room), resets_(resets) {}
    void Register(MaouRoomPhaseTable& table) override {
        room_.RegisterDirect(table, "compose",
                             {P::MaouRoomPhaseComposeDirectInit, P::MaouRoomPhaseComposeDirect,
                              P::MaouRoomPhaseComposeDirectResult, P::MaouRoomPhaseCompose,
                              Panel::MaouRoomPhasePanelCompose, true,
                              [this] {
                                  auto& info = room_.MonsterAnimInfo();
                                  info.Initialize(0, 1, 0, 0, 10, 100, "", 0);
                                  info.Initialize(1, 1, 30, 120, 12, 130, "", 0);
                                  auto& materials = room_.MonsterAnimResInfoList();
                                  for (int i = 0; i < 2; ++i)
                                      materials[i] = MonsterAnimResInfo{11, 3};
                                  return MaouRoom::DirectStart{MaouRoomAnimType::Mix, "ニジリ"};
                              },
                              [this] { ++resets_; }});
    }

private:
    MaouRoom& room_;
    int& resets_;
};

class MaouRoomDirectTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // The back key is only ever enabled once the main tutorial has ended.
        savedTutorialEnd_ = Qel::CoreHooks::Get().isEndMainTutorial;
        Qel::CoreHooks::Get().isEndMainTutorial = [] { return std::optional<bool>(true); };
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        ASSERT_TRUE(Qel::Data::Master::Csv::MasterCsvManager::Instance().LoadMasterCsvMonster(
            kDirectMonsters));
        Qel::Room::MaouRoomScreenFactories::Get().compose = [this](MaouRoom& room) {
            return std::make_unique<DirectScreen>(room, resets);
        };
        withAdvice = true;
        Build();
        ASSERT_TRUE(Open());
    }
    void TearDown() override {
        Qel::CoreHooks::Get().isEndMainTutorial = savedTutorialEnd_;
        RoomFixture::TearDown();
    }
    // Reads the advice window's line to its end, as a player's taps do.
    ::testing::AssertionResult ReadLine() {
        return h.StepUntil(
            [&] {
                if (advice->IsEndMessageWindow()) return true;
                advice->NextMessage();
                return false;
            },
            600, "the line read");
    }
    bool Escape() { return Qel::EscapeButtonManager::Instance()->IsEnableEscape(); }
    int resets = 0;

private:
    std::function<std::optional<bool>()> savedTutorialEnd_;
};

TEST_F(MaouRoomDirectTest, ThePresentationSpeaksOverThePlayerAndReturnsToTheScreen) {
    Enter(P::MaouRoomPhaseComposeDirectInit);
    h.Step();
    MaouRoomAnimManager* player = MaouRoomAnimManager::Instance();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(PanelOf(Panel::MaouRoomPhasePanelAnimation)->Owner().ActiveSelf());
    EXPECT_FALSE(PanelOf(Panel::MaouRoomPhasePanelCompose)->Owner().ActiveSelf());
    EXPECT_EQ(advice->GetText(),
              Qel::ConvertClass::ConvertMessage(
                  Qel::Screen::Text(TextID::ID_COMPOSE_EVOLUTION_START), {"ニジリ"}));
    EXPECT_EQ(advice->GetFaceType(), PuzzleMessage::FaceTypeMaou4);
    // The composition, the evolution and the skill inheritance share the opening and the
    // closing line: neither may name one of them.
    auto namesNoScreen = [&](const std::string& line) {
        for (const char* word : {"進化", "強化", "継承", "合成"})
            if (line.find(word) != std::string::npos) return false;
        return !line.empty();
    };
    EXPECT_TRUE(namesNoScreen(advice->GetText())) << advice->GetText();
    EXPECT_EQ(Room()->GetDirectPhase(), Direct::StartMessage);
    EXPECT_FALSE(Escape()) << "the back key waits for the closing line";
    ASSERT_TRUE(h.StepUntil([&] { return Room()->CheckPhase(P::MaouRoomPhaseComposeDirect); }, 100,
                            "the presentation phase"));
    h.Step(5);
    EXPECT_EQ(player->GetState(), MaouRoomAnimManager::State::None)
        << "the player waits for the opening line";

    ASSERT_TRUE(ReadLine());
    ASSERT_TRUE(h.StepUntil([&] { return Room()->GetDirectPhase() == Direct::EndWait; }, 600,
                            "the player's wait"));
    EXPECT_TRUE(player->IsEndWait());
    EXPECT_EQ(advice->GetText(), Qel::Screen::Text(TextID::ID_COMPOSE_POWERUP_COMPLETED));
    EXPECT_TRUE(namesNoScreen(advice->GetText())) << advice->GetText();
    EXPECT_EQ(advice->GetFaceType(), PuzzleMessage::FaceTypeMaou2);
    EXPECT_FALSE(Escape());
    EXPECT_EQ(resets, 0);

    ASSERT_TRUE(ReadLine());
    ASSERT_TRUE(h.StepUntil([&] { return Room()->CheckPhase(P::MaouRoomPhaseCompose); }, 200,
                            "back on the screen"));
    EXPECT_TRUE(Escape());
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(Room()->GetDecision());
    EXPECT_EQ(Room()->GetDirectPhase(), Direct::None);
    EXPECT_EQ(player->GetState(), MaouRoomAnimManager::State::End);
    EXPECT_TRUE(PanelOf(Panel::MaouRoomPhasePanelCompose)->Owner().ActiveSelf());
    EXPECT_FALSE(PanelOf(Panel::MaouRoomPhasePanelAnimation)->Owner().ActiveSelf());
}

}  // namespace
}  // namespace roomtest
