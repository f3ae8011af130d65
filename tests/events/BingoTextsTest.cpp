// The bingo square texts on the sample tables (placeholders, the twelve keywords, the log
// lines of missing records, the picture beside the condition) and the screen's small rules
// (gauge, reward texts, block colours, dialog titles and flash).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/GlobalData.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "events/BingoOpenKindUtility.h"
#include "events/BingoRules.h"
#include "masterdata/MasterCsvManager.h"
#include "support/ScreenHarness.h"

namespace qeltest {
namespace {

using Qel::Domain::Bingo::BingoOpenKindUtility;
using namespace Qel::Bingo;

class BingoTextsTest : public ::testing::Test {
protected:
    void SetUp() override { Qel::Domain::Core::GlobalData::Instance().Initilize(); }
    // Runs the two steps in the order placeholders, then keywords, with the same parameters for
    // both. A text can so use a parameter directly as $1$ or through a keyword such as
    // #HERO_NAME#.
    static std::string Fill(const std::string& text, const char* p1, const char* p2,
                            const char* p3 = "") {
        return BingoOpenKindUtility::ReplaceKeyword(
            BingoOpenKindUtility::ReplaceParam(text, p1, p2, p3), p1, p2, p3);
    }
    ScreenHarness h;
};

TEST_F(BingoTextsTest, PlaceholdersAndKeywords) {
    struct Row {
        const char* text;
        const char* p1;
        const char* p2;
        std::string expected;
        const char* logLine;  // nullptr: none asked for
    };
    // Both $1$ take the first parameter and the bar becomes a line break, as does a written
    // backslash and n. For #MINUTE#, 90 gives 1 minute 30 seconds, 120 drops the zero seconds, and
    // 30 keeps its zero minutes. For #CLEAR_RANK#, 5 is the highest value here with a name, while
    // 0 and 6 leave an empty text instead of the keyword.
    const Row rows[] = {
        {"$1$と$1$|終", "7", "", "7と7\n終", nullptr},
        {"a\\nb$2$$3$", "", "x", "a\nbx", nullptr},
        {"#MINUTE#", "", "90", "1分30秒", nullptr},
        {"#MINUTE#", "", "120", "2分", nullptr},
        {"#MINUTE#", "", "30", "0分30秒", nullptr},
        {"#CLEAR_RANK#以上", "", "5", "SS以上", nullptr},
        {"#CLEAR_RANK#以上", "", "0", "以上", nullptr},
        {"#CLEAR_RANK#以上", "", "6", "以上", nullptr},
        {"#HERO_NAME#を倒す", "1", "", "見習い剣士ポルカを倒す", nullptr},
        {"#LAND_NAME#の#STAGE_NAME#", "2_0_1_4", "", "ヒムロ雪原の", nullptr},
        {"#DIGSKILL_NAME#", "2", "", "穴掘り職人", nullptr},
        {"ふつう", "1", "2", "ふつう", "ReplaceKeyword() : ふつう\n1 : 2 : "},
        // Missing records (or a parameter that is no number, or a short stage text) keep
        // the keyword and say what is missing.
        {"#LAND_NAME#", "99_0_1_1", "", "#LAND_NAME#", "[99_0_1_1]の大陸が存在しません。"},
        {"#LAND_NAME#", "1_0", "", "#LAND_NAME#", "[1_0]の大陸が存在しません。"},
        {"#DUNGEON_NAME#", "9_0_9_1", "", "#DUNGEON_NAME#", "[9_0_9_1]のダンジョンが存在しません。"},
        {"#DIGSKILL_NAME#", "abc", "", "#DIGSKILL_NAME#", "[abc]の堀スキルが存在しません。"},
        {"#EVENT_NAME#", "999", "", "#EVENT_NAME#", "[999]のイベントが存在しません。"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text + std::string(" / ") + row.p1 + " / " + row.p2);
        // Without this a message logged by an earlier row could satisfy the check of a later one.
        h.Log().Clear();
        std::string got = Fill(row.text, row.p1, row.p2);
        // The stage name is checked apart: only its land part is fixed here.
        if (std::string(row.text).find("#STAGE_NAME#") != std::string::npos)
            got = got.substr(0, std::string(row.expected).size());
        EXPECT_EQ(got, row.expected);
        // Rows without a log line don't claim that the log is empty; it is simply not looked at.
        if (row.logLine) {
            EXPECT_TRUE(h.Log().Contains(row.logLine)) << h.Log().Joined();
        }
    }
}

TEST_F(BingoTextsTest, PictureBesideTheCondition) {
    auto& tables = Qel::Data::Master::Csv::MasterCsvManager::Instance();
    // Loads a small table of its own, so the four kinds used below don't depend on the sample's
    // rows. Kind 50 names both a monster and a hero, 51 a hero's job, 52 a monster alone and 53 no
    // keyword at all.
    ASSERT_TRUE(tables.LoadMasterCsvBingoOpenKind(
        "openKind,panelKind,squareText,infoText\n"
        "50,1,x,#MONSTER_NAME#と#HERO_NAME#\n"
        "51,1,x,#HERO_JOB#を倒す\n"
        "52,2,x,#MONSTER_NAME#で\n"
        "53,3,x,魔物誕生\n"));
    eng::GameObject* obj = eng::GameObject::Create("Picture");
    auto* texture = obj->AddComponent<eng::ui::TextureWidget>();
    auto* caption = obj->AddComponent<eng::ui::Label>();
    // A tint that no row expects from a successful call, so red afterwards means the widget was
    // not touched.
    const eng::Color red{1, 0, 0, 1};
    struct Row {
        int openKind;
        const char* p1;
        const char* p2;
        const char* p3;
        std::string caption;
        eng::Color tint;
    };
    const Row rows[] = {
        // Both named: the hero's picture and name.
        {50, "1", "1", "", "見習い剣士ポルカ", {1, 1, 1, 1}},
        {51, "Warrior", "2", "10", "Lv. 10 以上", {0, 0, 0, 1}},
        // No hero of that type: left as it was.
        {51, "Nobody", "2", "10", "before", red},
        {50, "-1", "1", "", "before", red},
        {53, "", "30", "", "", {1, 1, 1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.openKind);
        // Caption and tint are reset for each row. A row that expects "before" and red thus proves
        // that this call changed nothing, whatever the row before it had set.
        caption->SetText("before");
        texture->SetColor(red);
        BingoOpenKindUtility::SetInfoTextureAndLabel(row.openKind, row.p1, row.p2, row.p3,
                                                     texture, caption);
        EXPECT_EQ(caption->Text(), row.caption);
        const eng::Color c = texture->GetColor();
        // Compared as lists of four floats, so a failure prints all the channels at once.
        EXPECT_EQ((std::vector<float>{c.r, c.g, c.b, c.a}),
                  (std::vector<float>{row.tint.r, row.tint.g, row.tint.b, row.tint.a}));
    }
    // Checked apart because only the presence of a name is fixed here. The last row left the
    // caption empty, so any text in it comes from this call.
    BingoOpenKindUtility::SetInfoTextureAndLabel(52, "", "1", "", texture, caption);
    EXPECT_FALSE(caption->Text().empty()) << "the monster's name";
}

TEST(BingoRulesTest, GaugeOfASquare) {
    struct Row {
        int status;
        const char* value;
        int target;
        std::string text;
        float bar;
    };
    // A status other than 0 shows the target on both sides, whatever the value says: status 1 with
    // "abc" and target 4 gives 4/4. With status 0 the value counts, and one that is no number
    // reads as 0. The bar is value over target, 3 / 10 = 0.3, and stops at 1, while the text keeps
    // the real value, as in 12/10.
    const Row rows[] = {
        {0, "3", 10, "3/10", 0.3f},
        {2, "1", 5, "5/5", 1.f},    // cleared: the target on both sides
        {1, "abc", 4, "4/4", 1.f},
        {0, "0", 0, "0/0", 0.f},    // no progress: empty even at target 0
        {0, "7", 0, "7/0", 1.f},    // a target of 0 with progress: full, no division
        {0, "x", 8, "0/8", 0.f},
        {0, "12", 10, "12/10", 1.f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        Qel::API::Response::Bingo::BingoSquareResponse s;
        s.clearStatus = row.status;
        s.value = row.value;
        const SquareProgress p = ProgressOf(s, row.target);
        EXPECT_EQ(p.Text(), row.text);
        EXPECT_FLOAT_EQ(p.bar, row.bar);
    }
}

TEST(BingoRulesTest, RewardTextsBlocksTitlesAndFlash) {
    const auto entries = ParseRewardText("7_1_300|3_12_2");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ((std::vector<int>{entries[1].kind, entries[1].id, entries[1].count}),
              (std::vector<int>{3, 12, 2}));
    // Empty entries and parts are dropped; entries that are not three numbers are skipped.
    const auto loose = ParseRewardText("|7__1_5||x_1_1|4_5|2_44_1_9|6_6001_+");
    // Only "7__1_5" survives: without its empty part it reads 7, 1, 5. The others fail on a
    // letter, on two or four parts, or on a lone plus sign.
    ASSERT_EQ(loose.size(), 1u);
    EXPECT_EQ(loose[0].count, 5);
    EXPECT_TRUE(ParseRewardText("").empty());

    EXPECT_EQ(BlockSpriteName(3), "name_Square_red");
    EXPECT_EQ(BlockSpriteName(1), "name_Square_green");
    EXPECT_EQ(BlockSpriteName(5), "name_Square_purple");
    // The numbers just outside 1 to 5 fall back to the white block instead of giving a name
    // without a sprite.
    EXPECT_EQ(BlockSpriteName(0), "BlockWhite");
    EXPECT_EQ(BlockSpriteName(6), "BlockWhite");

    // The complete title needs both the last entry, index 1 of 2, and the flag. With either one
    // missing the bingo title is used.
    EXPECT_EQ(RewardTitle(0, 2, true, "報酬"), "ビンゴ報酬");
    EXPECT_EQ(RewardTitle(1, 2, true, "報酬"), "コンプリート報酬");
    EXPECT_EQ(RewardTitle(1, 2, false, "報酬"), "ビンゴ報酬");

    // The expected values follow x * 3 + 0.01: 0.01, 0.04, 0.13, 0.40, and then 1.21, which is cut
    // to 1.
    const auto out = FlashOutAlphas();
    const std::vector<float> outExpected{0.01f, 0.04f, 0.13f, 0.40f, 1.f};
    ASSERT_EQ(out.size(), outExpected.size());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(out[i], outExpected[i], 1e-5f) << i;
    // Falls by 0.3 a step from the given start: 0.7, 0.4, 0.1, and then 0 in place of -0.2.
    const auto in = FlashInAlphas(1.f);
    const std::vector<float> inExpected{0.7f, 0.4f, 0.1f, 0.f};
    // The sizes must match before the loop, which indexes both lists by the length of the first.
    ASSERT_EQ(in.size(), inExpected.size());
    for (size_t i = 0; i < in.size(); ++i) EXPECT_NEAR(in[i], inExpected[i], 1e-5f) << i;
    EXPECT_TRUE(FlashInAlphas(0.f).empty()) << "no flash before the first entry";
}

}  // namespace
}  // namespace qeltest
