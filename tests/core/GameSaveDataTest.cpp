// The in-memory save record: the first monsters after start, one copy per process, the
// home data's and the stage start's updates by block level (levels stored once 0-based,
// never wrapped), short parties, and the player's name as Base64.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/savedata/GameSaveData.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/Base64.h"

namespace Qel {
namespace {

// The monster master lookup is static state next to the engine, so both are set up and cleared
// around each test. Without the SetLookup({}) in TearDown the fake table would stay installed for
// whatever test runs next in the same process.
class GameSaveDataTest : public testing::Test {
protected:
    void SetUp() override {
        eng::Engine::Reset();
        // Ids 0 to 999 are known and any other id gives nullopt. The first two numbers are derived
        // from the id, so an expected skill text can be worked out by hand: id 7 yields 107 and
        // 207.
        SaveDataMonsterMaster::SetLookup([](int id) -> std::optional<SaveDataMonsterMasterInfo> {
            if (id < 0 || id >= 1000) return std::nullopt;
            return SaveDataMonsterMasterInfo{100 + id, 200 + id, 1, 0};
        });
        save = Make();
    }
    void TearDown() override {
        SaveDataMonsterMaster::SetLookup({});
        eng::Engine::Reset();
    }
    // The tests never delete the returned component; it belongs to the game object it was added
    // to. The pointer must not be used after the engine reset in TearDown.
    static GameSaveData* Make() {
        auto* object = eng::GameObject::Create("GameSaveData");
        object->SetTag("GameSaveData");
        auto* component = object->AddComponent<GameSaveData>();
        eng::Engine::Get().Step();  // runs Start
        return component;
    }
    GameSaveData* save = nullptr;
};

TEST_F(GameSaveDataTest, StartHoldsTheFirstMonsters) {
    // The index is the block level. Monster id 0 is a real monster, which is why an empty place is
    // marked with -1 and not with 0.
    const int first[] = {0, 40, 78, 193, 147};
    for (int level = 0; level < 5; ++level) {
        EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterBlockLevel(level), first[level]) << level;
        EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterLevel(level), 0) << level;
        EXPECT_EQ(save->GetMonsterSkillDataFromEquippedMonsterBlockLevel(level), "") << level;
        EXPECT_EQ(save->GetSaveDataMonsterFromEquippedMonsterBlockLevel(level)->mExperiencePoint,
                  0u);
    }
    EXPECT_EQ(save->gGameSaveData.version, 15);
    // Only column 0 holds a monster.
    EXPECT_EQ((*save->GetPointerOfSaveDataMonsterArray(3))[1].mId, -1);
    // Two samples stand for the empty part of the grid: column 1 of block level 3 and column 47 of
    // block level 4.
    EXPECT_EQ((*save->GetPointerOfSaveDataMonsterArray(4))[47].mId, -1);
    EXPECT_EQ(save->GetPlayerName(), "破壊神様");
    EXPECT_EQ(save->GetPlayerNameFromBase64(),
              platform::Base64::Encode(platform::AsBytes("破壊神様")));
}

// The second copy is only recognised once the engine steps, so the checks come after that step.
// The copy that stays must be the first one, since the fixture and other callers already hold a
// pointer to it.
TEST_F(GameSaveDataTest, OneCopyPerProcess) {
    EXPECT_EQ(GameSaveData::Instance(), save);
    auto* second = eng::GameObject::Create("GameSaveData");
    second->SetTag("GameSaveData");
    second->AddComponent<GameSaveData>();
    eng::Engine::Get().Step();
    EXPECT_EQ(eng::GameObject::CountWithTag("GameSaveData"), 1);
    EXPECT_EQ(GameSaveData::Instance(), save);
}

TEST_F(GameSaveDataTest, HomeDataSetsIdsAndEmptiesSkills) {
    // Start leaves the skill text empty, so a text is written first. Only then does the empty
    // result below show that ChangeMonster overwrites an old skill text, and not that nobody ever
    // set one.
    save->ChangeMonster(1, 41, "0,1,2");
    for (int level = 0; level < 5; ++level) save->ChangeMonster(level, 500 + level, "");
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterBlockLevel(1), 501);
    EXPECT_EQ(save->GetMonsterSkillDataFromEquippedMonsterBlockLevel(1), "");
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterBlockLevel(4), 504);
}

TEST_F(GameSaveDataTest, StageStartSetsSkillTextAndZeroBasedLevel) {
    // Levels as the party list's reader gives them: the server's level minus 1.
    const std::vector<SaveDataPartyMonster> party{{7, 0}, {41, 9}, {80, 4}, {193, 2}, {148, 29}};
    // The block level doubles as the index into the party, so entry 0 goes to block level 0 and
    // entry 4 to block level 4.
    for (int level = 0; level < 5; ++level) save->ChangeMonsterSaveData(level, party);
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterBlockLevel(0), 7);
    // The text is a leading 0 followed by the two numbers from the fake master: 100 + 7 and 200 +
    // 7. For id 148 at block level 4 the same sum gives 248 and 348.
    EXPECT_EQ(save->GetMonsterSkillDataFromEquippedMonsterBlockLevel(0), "0,107,207");
    EXPECT_EQ(save->GetMonsterSkillDataFromEquippedMonsterBlockLevel(4), "0,248,348");
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterLevel(0), 0);  // server level 1 stays level 0
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterLevel(1), 9);
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterLevel(4), 29);

    // This setter takes the server's 1-based level and subtracts 1 itself, so 10 is stored as 9.
    // ChangeMonsterSaveData above stores the level of the party entry unchanged, so passing one
    // kind of level to the other setter would be off by one.
    save->ChangeMonsterLevelSaveData(2, 10);
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterLevel(2), 9);
    // Levels never wrap in the one-byte field.
    save->ChangeMonsterLevelSaveData(2, 0);
    // Server level 0 would become -1, which a byte would hold as 255; it is held at 0 instead.
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterLevel(2), 0);
    save->ChangeMonsterLevel(3, 300);
    // ChangeMonsterLevel stores its argument without subtracting. A plain cast of 300 to a byte
    // would give 300 - 256 = 44, so the value is limited to 255.
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterLevel(3), 255);
}

TEST_F(GameSaveDataTest, ShortPartyAndUnknownMonsters) {
    eng::LogCapture log;
    const std::vector<SaveDataPartyMonster> party{{7, 3}, {5000, 1}};
    save->ChangeMonsterSaveData(1, party);  // unknown to the master data
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterBlockLevel(1), 5000);
    // The id is kept even though the master lookup has no entry for it; only the skill numbers
    // fall back to 0.
    EXPECT_EQ(save->GetMonsterSkillDataFromEquippedMonsterBlockLevel(1), "0,0,0");
    // Block level 3 gets an id, a skill text and a level first, so the three checks after the
    // short party show that all of them are cleared.
    save->ChangeMonster(3, 193, "x");
    save->ChangeMonsterLevel(3, 5);
    save->ChangeMonsterSaveData(3, party);  // no fourth entry: the block level is emptied
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterBlockLevel(3), -1);
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterLevel(3), 0);
    EXPECT_EQ(save->GetMonsterSkillDataFromEquippedMonsterBlockLevel(3), "");
    save->ChangeMonsterSaveData(0, {});
    // An empty party is treated like a short one. The result is -1 because 0 would name a real
    // monster.
    EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterBlockLevel(0), -1);
}

TEST_F(GameSaveDataTest, BlockLevelsOutsideTheGridAreRefused) {
    save->ChangeMonster(5, 9, "s");
    save->ChangeMonster(-1, 9, "s");
    save->ChangeMonsterLevel(5, 3);
    // The party has eight entries, so index 7 exists in it. The refusal therefore has to come from
    // the range of the grid and not from the short party rule.
    save->ChangeMonsterSaveData(7, std::vector<SaveDataPartyMonster>(8, {1, 1}));
    // Valid block levels run from 0 to 4, and these are the nearest values outside on either side.
    // Every getter has its own neutral answer there: a null pointer, id -1, level 0 or an empty
    // text.
    for (int level : {-1, 5}) {
        EXPECT_EQ(save->GetSaveDataMonsterFromEquippedMonsterBlockLevel(level), nullptr);
        EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterBlockLevel(level), -1);
        EXPECT_EQ(save->GetMonsterIDFromEquippedMonsterLevel(level), 0);
        EXPECT_EQ(save->GetMonsterSkillDataFromEquippedMonsterBlockLevel(level), "");
        EXPECT_EQ(save->GetPointerOfSaveDataMonsterArray(level), nullptr);
    }
    // Id 9 is not among the first monsters, so finding it in a valid block level would mean that a
    // refused write had landed in a neighbouring one.
    for (int level = 0; level < 5; ++level)
        EXPECT_NE(save->GetMonsterIDFromEquippedMonsterBlockLevel(level), 9);
}

TEST_F(GameSaveDataTest, PlayerNameIsStoredAsBase64OfUtf8) {
    save->SetPlayerName("魔王ちゃん");
    // The expected text is encoded from the UTF-8 bytes of the name, so the check pins the stored
    // form, while the next one pins the way back.
    EXPECT_EQ(save->GetPlayerNameFromBase64(),
              platform::Base64::Encode(platform::AsBytes("魔王ちゃん")));
    EXPECT_EQ(save->GetPlayerName(), "魔王ちゃん");
    save->InitSaveFile();  // a fresh record brings the default name back
    EXPECT_EQ(save->GetPlayerName(), "破壊神様");
}

}  // namespace
}  // namespace Qel
