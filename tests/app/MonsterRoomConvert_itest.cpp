// The conversion against the local server with the sample account: three seasoned heroes
// picked on the box screen's conversion mode, confirmed and converted; the rank rises, the
// rank-up dialog shows over the result, the count label drops by three and the server's box
// no longer holds them.
#include "app/MonsterRoomFixture.h"
#include "monster_growth/convert/MaouRoomConvert.h"
#include "ui/LevelUpDialog.h"
#include "ui/MenuInfoManager.h"

namespace roomflow {
namespace {

using Qel::Growth::MaouRoomConvert;

TEST_F(MonsterRoomTest, ThreeHeroesConvertedRaiseTheRankAndLeaveTheServersBox) {
    server->Control("POST", "settings", {{"sample_account", true}});
    ASSERT_TRUE(ReachHome([] { return nlohmann::json::object(); }));
    ASSERT_TRUE(OpenBox());
    const std::string box = std::string(kRoom) + "PhaseMain/BoxPanel/";
    std::vector<std::string> heroes;
    const nlohmann::json before = server->Control("GET", "account")["state"];
    for (const auto& e : before["box"])
        if (e["boxkind"] == "1" && e["lv"] == "40") heroes.push_back(e["boxseq"]);
    ASSERT_EQ(heroes.size(), 3u);
    const std::string count = h.Text(box + "VolumeValue").value_or("");

    ASSERT_TRUE(h.Tap(box + "Buttons/ConvertButton"));
    ASSERT_TRUE(Await(
        [&] { return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseBoxChangePower; },
        "the conversion"));
    MaouRoomConvert* convert = MaouRoomConvert::Of(*Panel()->Room());
    ASSERT_NE(convert, nullptr);
    for (const std::string& seq : heroes) {
        // The cell's own button, wherever the list has scrolled it.
        Box()->GetBoxData(seq)->GetItemObj()->GetComponent<eng::ui::Button>()->onClick();
        ASSERT_TRUE(Await(
            [&] {
                return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseBoxChangePower;
            },
            "selected"));
    }
    EXPECT_EQ(convert->Selection().TotalExp(), 120);
    EXPECT_EQ(convert->RankNext()->Text(), "2");
    ASSERT_TRUE(h.Tap(box + "ConvertDataPanel/DecisionButton"));
    ASSERT_TRUE(Await(
        [&] {
            return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseBoxChangePowerCheck;
        },
        "the confirmation"));
    const std::string panel = std::string(kRoom) + "PhaseMain/ConvertCheckPanel/";
    ASSERT_TRUE(h.Tap(panel + "Check/ButtonYes"));
    ASSERT_TRUE(Await(
        [&] {
            return Panel()->Room()->GetPhase() ==
                   MaouRoomPhase::MaouRoomPhaseBoxChangePowerResultLevelup;
        },
        "the rank-up"));
    Qel::LevelUpDialog* dialog = convert->LevelupDialog();
    ASSERT_TRUE(Await([&] { return dialog->GetState() == Qel::LevelUpDialog::State::Wait; },
                      "the dialog shown"));
    // The header's bar went to its end for the new rank.
    EXPECT_TRUE(Panel()->Room()->GetMenuInfoManager()->IsEndAnimation());
    EXPECT_EQ(convert->ResultFraction(), 1.f);
    EXPECT_EQ(h.Text(panel + "LevelUpDialog/OldLabel/Rank"), "1");
    EXPECT_EQ(h.Text(panel + "LevelUpDialog/NewLabel/Rank"), "2");
    EXPECT_EQ(h.Text(box + "VolumeValue"),
              std::to_string(std::stoi(count) - 3) + count.substr(count.find('/')));
    EXPECT_EQ(Sent("box_item_exchange"), 1);
    qeltest::FrameCapture shot(h);
    ASSERT_TRUE(shot.Capture());
    shot.Save(std::filesystem::path(QEL_TEST_BINARY_DIR) / "monster-room-convert.png");
    // The dialog's dark violet window over the result.
    const auto window = h.ScreenPointOf(panel + "LevelUpDialog/Window");
    ASSERT_TRUE(window);
    const eng::Color face = shot.At({window->x - 200.f, window->y - 100.f});
    EXPECT_GT(face.b, face.g);
    EXPECT_LT(face.r + face.g + face.b, 1.2f);

    dialog->CloseButton()->OnClick();
    ASSERT_TRUE(Await(
        [&] {
            return Panel()->Room()->GetPhase() == MaouRoomPhase::MaouRoomPhaseBoxChangePowerResult;
        },
        "the result"));
    ASSERT_TRUE(Await([] { return eng::InputGate::Holders().empty(); }, "touch free"));
    ASSERT_TRUE(h.Tap(panel + "Result/Button"));
    ASSERT_TRUE(AwaitBox());
    const nlohmann::json after = server->Control("GET", "account")["state"];
    for (const std::string& seq : heroes)
        for (const auto& e : after["box"]) EXPECT_NE(e["boxseq"], seq);
    EXPECT_EQ(after["status"]["lv"], "2");
    EXPECT_EQ(after["box"].size(), before["box"].size() - 3);
    EXPECT_TRUE(Panel()->Room()->GetBoxUpdate());
}

}  // namespace
}  // namespace roomflow
