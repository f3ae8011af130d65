// The dig scene in process with a scripted server: the order of its first requests, the
// slots a dig data answer builds (state, labels, colours, the action of a tap), the
// countdown on the server clock, the item panels of running items and the dialog of the
// items in use, collecting an ended slot and its result (the item's look
// and loop effect, the recipe mix, the drawn page of ten, the notice of presents past the
// box), the dig dialog and its return to the phase it was opened from, and the footer's exits.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/TimeUtility.h"
#include "core/notifications/AppLogManager.h"
#include "core/notifications/LocalNotificationManager.h"
#include "core/notifications/LocalNotificationUtility.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/SceneManager.h"
#include "dig/Dig.h"
#include "dig/DigDialog.h"
#include "dig/DigMain.h"
#include "dig/DigMainData.h"
#include "dig/DigMainDialog.h"
#include "dig/DigPanelManager.h"
#include "dig/DigScreenTestSupport.h"
#include "dig/GachaAnimManager.h"
#include "dig/buttons/GachaMainButton.h"
#include "domain/ItemKindUtility.h"
#include "domain/images/EventLoadTexture.h"
#include "domain/images/HeroLoadTexture.h"
#include "engine/ui/Texture.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/ui/ClipPlayer.h"
#include "ui/MenuButton.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"
#include "gacha_shop/ShopDialog.h"
#include "gacha_shop/ShopItem.h"
#include "gacha_shop/ShopItemList.h"
#include "gacha_shop/ShopPanelManager.h"
#include "gacha_shop/ShopTexts.h"
#include "platform/EventSinks.h"
#include "support/UiProbe.h"
#include "support/FrameCapture.h"
#include "support/ScreenHarness.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialProgressManager.h"

namespace qeltest {
namespace {

using Qel::Dig;
using Qel::DigMain;
using Qel::DigMainData;
using Qel::DigPanelManager;
using Color = DigMainData::ColorType;
using Kind = ScreenHarness::Kind;
using Phase = DigPanelManager::DigPhase;
using dig::At;

// Steps the whole dig scene frame by frame, with the server's replies queued before the requests
// that take them. Open writes slot rows as a dig data answer, loads the scene and steps until the
// slots accept input; a test then taps a path or presses a footer button and steps until the
// expected state appears. Slot times are given relative to now, so advancing the device's clock is
// what ends a dig, a rental or an item. A second fixture builds on the first to buy completions in
// the shop opened from a slot. Some tests also capture a frame and compare its pixels, since a
// widget can be active and still be drawn wrongly.
constexpr const char* kSlots = dig::kSlotsGrid;

// Stands in for the analytics receiver. It counts every record, so a test can show that an action
// added none, and keeps the screen ids apart.
class RecordingSink final : public platform::AnalyticsSink {
public:
    void Send(const std::string&, const nlohmann::json& fields) override {
        ++records;
        // A record without "data" yields an empty object here, so it is counted and adds no
        // screen.
        const auto& data = fields.value("data", nlohmann::json::object());
        if (data.contains("screen_id")) screens.push_back(data["screen_id"].get<std::string>());
    }
    size_t records = 0;
    std::vector<std::string> screens;
};

// The defaults describe a free, normal slot, so a test writes {} for one and names only the fields
// that differ. Times are seconds from now, which SlotJson turns into server times; a negative one
// lies in the past.
struct SlotRow {
    int status = 0;              // 0 free, 1 digging, 2 ended
    int expand = 1;              // 1 normal, 2 rental
    // Any negative value leaves the rental field out of the JSON; 0 would send a rental that ends
    // now.
    int64_t rentalSeconds = -1;  // from now; -1: not rented
    // Used only when status is not 0; a free slot is sent with the end date "0".
    int64_t endSeconds = 0;      // from now
    int timeitem = 0;
    // The dig items the slot runs with: effect number, end (from now) and name.
    int shortening = 0;
    int rewardup = 0;
    // Zero is sent as "0", no end time, and not as an end at this moment.
    int64_t shorteningEndSeconds = 0;
    int64_t rewardupEndSeconds = 0;
    // Plain text here; SlotJson encodes both names to Base64, the form the answer carries them in.
    std::string shorteningName = "";
    std::string rewardupName = "";
};

// Replaces the sound player and sets up a player and the clocks before each test. Opening the
// scene is left to the test, so that it can change the player, the banner or the queued answers
// first.
class DigSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Sounds are kept as numbers in the order they are played, so a test can compare a whole
        // sequence.
        Qel::Screen::SetSePlayer(
            [this](Qel::SE_PUZZLE se) { sounds.push_back(static_cast<int>(se)); });
        SetPlayer(19);
        dig::StartClocks();
    }
    // The installed player holds a pointer to this fixture, which dies after the test. Leaving it
    // in place would let a later sound write into a destroyed vector.
    void TearDown() override { Qel::Screen::SetSePlayer(nullptr); }

    void SetPlayer(int mainTutorial, bool boxFull = false) {
        Qel::GlobalVariable::Instance()->SetLoginUserInfo(dig::Player(mainTutorial, boxFull));
    }
    // Writes one slot of the dig data. The party (heroes 1 and 2), rank B and grade 3 are the same
    // for every slot, and tests compare against them. The object stays open until the return so
    // that the rental field can be added only where the slot has one.
    static std::string SlotJson(int grid, const SlotRow& r) {
        std::string json = fmt::format(
            R"({{"gridid":"{}","digstatus":"{}","enddate":"{}","skillid":"1","skillkind":"1",)"
            R"("herolist":[{{"heroid":"1"}},{{"heroid":"2"}}],"rank":"B","grade":"3",)"
            R"("digexpandtype":{},"timeitem":"{}")",
            grid, r.status, r.status ? At(r.endSeconds) : "0", r.expand, r.timeitem);
        if (r.rentalSeconds >= 0)
            json += fmt::format(R"(,"rental_endtime":"{}")", At(r.rentalSeconds));
        using Qel::GlobalVariable;
        json += fmt::format(
            R"(,"shortening_effectnum":"{}","shortening_endtime":"{}","shortening_name":"{}",)"
            R"("rewardup_effectnum":"{}","rewardup_endtime":"{}","rewardup_name":"{}")",
            r.shortening, r.shorteningEndSeconds ? At(r.shorteningEndSeconds) : "0",
            GlobalVariable::ConvertStringToBase64(r.shorteningName), r.rewardup,
            r.rewardupEndSeconds ? At(r.rewardupEndSeconds) : "0",
            GlobalVariable::ConvertStringToBase64(r.rewardupName));
        return json + "}";
    }
    // Grid ids start at 1, so row 0 becomes grid "1". The announced count is normally the number
    // of rows; passing another value lets the answer claim more slots than it lists.
    std::string DigData(const std::vector<SlotRow>& rows, int announced = -1) const {
        std::string list;
        for (size_t i = 0; i < rows.size(); ++i)
            list += (i ? "," : "") + SlotJson(static_cast<int>(i) + 1, rows[i]);
        return fmt::format(
            R"({{"boxfullflg":"0","bannername":"{}","maxnormallist":"{}","normallist":[{}]}})",
            banner, announced < 0 ? rows.size() : static_cast<size_t>(announced), list);
    }
    // Opens the scene on that dig data and steps until the slots wait for the player.
    void Open(const std::vector<SlotRow>& rows, int announced = -1,
              const std::string& shopData = "{}") {
        // Both answers are queued before the load, because the scene asks for them by itself while
        // it opens.
        h.Answer(Kind::ShopData, shopData);
        h.Answer(Kind::GachaInfo, DigData(rows, announced));
        ASSERT_TRUE(h.LoadScene("Dig"));
        // Taken anew on every Open, since loading the scene again makes a new root and the old
        // pointer must not be used.
        root = eng::Scenes::ActiveRoot<Dig>();
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(h.StepUntilAnswered());
        ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 300, "slots waiting"));
    }
    // True when a tap on a slot or the footer will be acted on: the scene waits, the slot page
    // exists and waits, and no dialog or other panel has taken over the phase. Main() is tested
    // before its use, and a non-null result also means that Page() exists.
    bool Ready() const {
        DigMain* main = Main();
        return root->GetState() == Dig::State::Waiting && main &&
               main->CheckPhase(DigMain::MainPhase::Wait) &&
               root->Page()->CurrentDigPhase() == Phase::Main;
    }
    // Null until the scene has built its page, so it can be called in any frame after the root is
    // known.
    DigMain* Main() const { return root && root->Page() ? root->Page()->MainPage() : nullptr; }
    DigMainData* Slot(int i) const { return Main()->Slot(i); }
    std::string SlotText(int i, const char* part) const {
        return h.Text(fmt::format("{}{}/{}", kSlots, i, part)).value_or("<none>");
    }
    bool Tap(int slot, const char* part) {
        return h.Tap(fmt::format("{}{}/{}", kSlots, slot, part));
    }
    // Sets the header's selected button directly, without a touch on the screen. The scene reads
    // the selection when it steps, so nothing happens until the test steps after it.
    void Press(Qel::MenuButtonType button) { root->Header()->SetSelectButton(button); }
    // A collection whose two presents went past the full box, besides the items given.
    void PresentsNoticeEndsTheResult(const std::string& items) {
        const std::string presents =
            R"("presentlist":[{"itemid":"7002","itemkind":"7","itemnum":"1"},)"
            R"({"itemid":"7002","itemkind":"7","itemnum":"2"}],)";
        // The ended slot is the third one, so the taps below use index 2.
        Open({{}, {}, {.status = 2, .endSeconds = -5}});
        h.Answer(Kind::GachaEnd, R"({"itemlist":)" + items + "," + presents +
                                     R"("playerinfo":{"lv":"4","gold":"55","boxfull":"0"},)"
                                     R"("digseq":"9","recipeID":0})");
        ASSERT_TRUE(Tap(2, "Center/EndObject/FinishButton"));
        ASSERT_TRUE(h.StepUntilAnswered());
        Qel::GachaAnimManager* anim = root->Page()->Animation();
        const std::string notice = "OverUIRoot/Camera/ExceedLimitNotice/Body/";
        // With an item given, the result must first wait for its own OK and the notice must still
        // be hidden. With an empty list there is no item to confirm, and the notice has to come
        // without any tap.
        if (items != "[]") {
            ASSERT_TRUE(h.StepUntil(
                [&] { return anim->Steps().GetState() == Qel::GachaAnimSteps::State::Wait; }, 300,
                "the result waiting"));
            h.Step(5);
            EXPECT_FALSE(h.IsActive(notice)) << "not over the item";
            ASSERT_TRUE(h.Tap("OverUIRoot/Camera/DigPanel/AnimationPanel/ItemBox/BtnOK"));
        }
        ASSERT_TRUE(h.StepUntil([&] { return h.IsActive(notice); }, 400, "the notice"));
        EXPECT_TRUE(anim->IsPlaying()) << "over the result";
        // The two presents are of the same item, yet each keeps its own line: ×1 and ×2, not a sum
        // of 3.
        EXPECT_EQ(h.Text(notice + "Header/NumLabel"), "×1\n×2");
        EXPECT_EQ(h.Text(notice + "Footer/BtnL/Label"), "魔王のへやへ");
        EXPECT_EQ(h.Text(notice + "Footer/BtnR/Label"), "閉じる");
        h.Step(30);
        EXPECT_TRUE(anim->IsPlaying()) << "the result waits for the notice";
        ASSERT_TRUE(h.Tap(notice + "Footer/BtnR"));
        // Waits for the object to be gone and not just hidden; the last line then shows that it
        // was not opened again on the way back.
        ASSERT_TRUE(
            h.StepUntil([&] { return h.Find("OverUIRoot/Camera/ExceedLimitNotice") == nullptr; },
                        60, "the notice closed"));
        ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 300, "back on the slots"));
        EXPECT_EQ(h.Find("OverUIRoot/Camera/ExceedLimitNotice"), nullptr) << "told once";
    }

    ScreenHarness h;
    // Points into the loaded scene and is not owned here.
    Dig* root = nullptr;
    std::vector<int> sounds;
    std::string banner;  // the dig data's banner name
};

TEST_F(DigSceneTest, TheDigDataNamesTheBannerOverTheSlots) {
    using Qel::Domain::Event::EventLoadTexture;
    // Already cached, so the picture is on the widget without a bundle load.
    std::shared_ptr<eng::Texture> picture(eng::Texture::Solid(6, 2, eng::Color::White()));
    auto& pictures = EventLoadTexture::Instance();
    // The cache key is built from the loader's own banner path and the bare name, the same name
    // that the dig data sends.
    pictures.EntryCacheTexture(EventLoadTexture::CacheKey(pictures.BannerPath(), "dig_banner"),
                               picture);
    // Must be set before Open, which writes it into the dig data.
    banner = "dig_banner";
    Open({{}});
    eng::GameObject* shown = h.Find("OverUIRoot/Camera/DigPanel/MainPanel/Scroll/Banner");
    ASSERT_NE(shown, nullptr);
    // Compares the pointers, so a different picture of the same size and colour would not pass.
    EXPECT_EQ(shown->GetComponent<eng::ui::TextureWidget>()->SharedTexture(), picture);
    // The loader is shared by the whole process; destroying it keeps the test's picture out of
    // later tests.
    EventLoadTexture::DestroyInstance();
}

TEST_F(DigSceneTest, ShopDataGoesFirstAndTheDigDataAfterItsAnswer) {
    Open({{}});
    // Comparing the whole list fixes the order and also shows that opening sends nothing else.
    EXPECT_EQ(h.SentPaths(), (std::vector<std::string>{"shop_data", "gacha_info"}));
    EXPECT_TRUE(root->ShopDataResponse().has_value());
    EXPECT_FALSE(root->FooterHeld());
}

TEST_F(DigSceneTest, EachSlotShowsItsStateAndATapDoesWhatItsStateAllows) {
    // Covers every state at once: free, digging, ended, a rental place not rented, a rented one
    // that is free, and another not rented.
    Open({{.status = 0},
          {.status = 1, .endSeconds = 90},
          {.status = 2, .endSeconds = -5},
          {.expand = 2},
          {.expand = 2, .rentalSeconds = 3600},
          {.expand = 2}});
    const struct {
        Color type;
        const char* status;
        const char* number;
    } want[] = {{Color::Free, "空き採掘枠", "01"},
                {Color::Dig, "", "02"},
                {Color::End, "", "03"},
                {Color::Expand, "　　　レンタル採掘枠", "04"},
                {Color::Free, "空き採掘枠", "05"},
                {Color::Expand, "　　　レンタル採掘枠", "06"}};
    ASSERT_EQ(Main()->SlotCount(), 6);
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Slot(i)->GetColorType(), want[i].type);
        EXPECT_EQ(SlotText(i, "Center/Status"), want[i].status);
        EXPECT_EQ(SlotText(i, "Left/Number"), want[i].number);
    }
    // Rental places count from 0 and the rented one is counted too: slots 3, 4 and 5 are places 0,
    // 1 and 2.
    EXPECT_EQ(Slot(3)->ExpandIndex(), 0);
    EXPECT_EQ(Slot(5)->ExpandIndex(), 2);
    EXPECT_EQ(Slot(1)->HeroIds(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(h.IsActive(fmt::format("{}4/Center/RentalTimer", kSlots)));
    // A search that may match only at position 0 tests the beginning of the text. The time after
    // it is left open.
    EXPECT_EQ(SlotText(4, "Center/RentalTimer").rfind("残り時間 ", 0), 0u)
        << SlotText(4, "Center/RentalTimer");

    // A locked slot up to grid 5 offers the rental in the shop, past it the limit notice.
    ASSERT_TRUE(Tap(3, "Right"));
    ASSERT_TRUE(h.StepUntil([&] { return root->Page()->CurrentDigPhase() == Phase::Dialog; }, 60));
    EXPECT_EQ(root->Page()->Dialog()->Type(), DigPanelManager::DialogType::Shop);
    EXPECT_EQ(root->Page()->DialogShopPage(), Qel::ShopMenuType::MiningSizeUp);
    // The shop learns which place to rent from this shared value, so it has to be set when the
    // dialog opens.
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetRentalMiningExpandIndex(), 0);
    root->Page()->Dialog()->CallDialogClose();
    ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 60));
    // Slot 5 is grid 6, the first one past the limit.
    ASSERT_TRUE(Tap(5, "Right"));
    ASSERT_TRUE(h.StepUntil([&] { return root->Page()->CurrentDigPhase() == Phase::Dialog; }, 60));
    EXPECT_EQ(root->Page()->Dialog()->Type(), DigPanelManager::DialogType::ExpandMax);
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetRentalMiningExpandIndex(), 2);
}

TEST_F(DigSceneTest, DuringTheMainTutorialAnEndedSlotWithoutAnItemWaitsAtOneSecond) {
    SetPlayer(9);
    // Both slots have ended on the server and differ only in timeitem. The first is shown as still
    // digging, the second as ended.
    Open({{.status = 2, .endSeconds = -5}, {.status = 2, .endSeconds = -5, .timeitem = 1}});
    EXPECT_EQ(Slot(0)->GetColorType(), Color::Dig);
    EXPECT_EQ(SlotText(0, "Center/DigObject/Timer"), "00:00:01");
    EXPECT_EQ(Slot(1)->GetColorType(), Color::End);
    // Five seconds are far more than the one second shown, so a timer that still ran would have
    // reached its end.
    h.Device().Advance(5000);
    h.Step(5);
    EXPECT_EQ(Slot(0)->GetColorType(), Color::Dig) << "never ends by itself";
    EXPECT_EQ(SlotText(0, "Center/DigObject/Timer"), "00:00:01");
}

TEST_F(DigSceneTest, TheCountdownRunsOnTheServerClockAndEndsKeepingTheParty) {
    Open({{.status = 1, .endSeconds = 90}, {.status = 1, .endSeconds = 24 * 3600}});
    h.Step();
    EXPECT_EQ(SlotText(0, "Center/DigObject/Timer"), "00:01:30");
    EXPECT_EQ(SlotText(1, "Center/DigObject/Timer"), "1日 00:00:00");
    // Half a second remains of the 90. Only whole seconds count, so that is already the end.
    h.Device().Advance(89'500);
    h.Step();
    EXPECT_EQ(Slot(0)->GetColorType(), Color::End);
    // The slot turns to ended on the phone, without a new answer, so the party and the rank must
    // come from what it already held.
    EXPECT_EQ(Slot(0)->HeroIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(SlotText(0, "Center/EndObject/Rank"), "B");
    // A day and half a second left is not ended: the whole time counts, days included.
    EXPECT_EQ(Slot(1)->GetColorType(), Color::Dig);
    // 24 hours less 89.5 seconds is 23:58:30.5, shown without the fraction.
    EXPECT_EQ(SlotText(1, "Center/DigObject/Timer"), "23:58:30");
}

TEST_F(DigSceneTest, ARentedFreeSlotLocksWhenItsRentalEnds) {
    Open({{}, {.expand = 2, .rentalSeconds = 120}});
    EXPECT_EQ(Slot(1)->GetColorType(), Color::Free);
    // One second past the rental's 120, with no new dig data: the slot locks by its own check of
    // the clock.
    h.Device().Advance(121'000);
    h.Step(2);
    EXPECT_EQ(Slot(1)->GetColorType(), Color::Expand);
    EXPECT_FALSE(h.IsActive(fmt::format("{}1/Center/RentalTimer", kSlots)));
}

TEST_F(DigSceneTest, CollectingSendsTheGridAndFreesTheSlotAfterTheResult) {
    // The scene reports its screen once on opening; a collection adds no analytics record.
    auto sink = std::make_shared<RecordingSink>();
    Qel::AppLogManager::SetSink(sink);
    struct Unset {
        // A destructor takes the sink out again, so this happens on every way out of the test,
        // including a failed ASSERT, which returns at once.
        ~Unset() { Qel::AppLogManager::SetSink(nullptr); }
    } unset;
    Open({{}, {}, {.status = 2, .endSeconds = -5}});
    EXPECT_EQ(sink->screens, std::vector<std::string>{"Gacha"});
    // Taken after the opening, whose own record is expected, so the comparison at the end covers
    // the collection alone.
    const size_t recordsBefore = sink->records;
    // The recipe id of 5 is what brings the mix into the result; the collections with recipeID 0
    // in the other tests go without it.
    h.Answer(Kind::GachaEnd,
             R"({"itemlist":[{"itemid":"7002","itemkind":"7","itemnum":"3"}],"presentlist":[],)"
             R"("playerinfo":{"lv":"4","gold":"55","boxfull":"0"},"digseq":"8","recipeID":5})");
    ASSERT_TRUE(Tap(2, "Center/EndObject/FinishButton"));
    ASSERT_TRUE(h.StepUntilAnswered());
    const auto sent = h.LastSent(Kind::GachaEnd);
    ASSERT_TRUE(sent.has_value());
    // The request names the grid and not the index: slot 2 is sent as "3".
    EXPECT_NE(sent->Json().find(R"("gridid":"3")"), std::string::npos) << sent->Json();
    // The player info in the answer replaces the level as soon as it arrives, before the result
    // has been played.
    EXPECT_EQ(Qel::GlobalVariable::Instance()->GetLoginUserInfo()->lv, "4");
    Qel::GachaAnimManager* anim = root->Page()->Animation();
    ASSERT_EQ(anim->Items().size(), 1u);
    EXPECT_EQ(anim->RecipeId(), 5);
    // The recipe mix stands over the paused clip with its comment until a tap ends it; then
    // the success shows, the comment ends and the clip goes on.
    const std::string animPath = "OverUIRoot/Camera/DigPanel/AnimationPanel/Anim/";
    ASSERT_TRUE(h.StepUntil([&] { return h.IsActive(animPath + "RecipeMix"); }, 100, "the mix"));
    auto* advice = h.Find("OverUIRoot/Camera/AdviceWindow")->GetComponent<Qel::PuzzleMessage>();
    // The raw text carries quotes and a written line break, so the expected comment goes through
    // the same conversion as the one on screen.
    const std::string comment = Qel::DigPanelManager::ExpectationText(Qel::Screen::Text(1346));
    ASSERT_TRUE(h.StepUntil([&] { return advice->GetText() == comment; }, 100, "the comment"))
        << advice->GetText();
    // Drops the trailing slash, so that the path names the Anim object itself.
    auto* player =
        h.Find(animPath.substr(0, animPath.size() - 1))->GetComponent<eng::ui::ClipPlayer>();
    const float paused = player->Time();
    h.Step(10);
    // Ten frames without any movement show that the clip is paused and not merely slow.
    EXPECT_EQ(player->Time(), paused);
    EXPECT_TRUE(anim->Steps().MixShown());
    // A touch on the open screen and not on a button; it is the tap that ends the mix.
    h.TapAt({360, 900});
    h.Step(3);
    EXPECT_FALSE(h.IsActive(animPath + "RecipeMix"));
    EXPECT_TRUE(h.IsActive(animPath + "RecipeSuccess"));
    EXPECT_FALSE(advice->IsDisp());
    EXPECT_GT(player->Time(), paused);
    // The single item then waits on a touch; the OK button is one.
    ASSERT_TRUE(
        h.StepUntil([&] { return anim->Steps().GetState() == Qel::GachaAnimSteps::State::Wait; },
                    300, "the result waiting"));
    EXPECT_TRUE(anim->Steps().RecipeSuccessShown());
    // Five more frames leave the state as it is, so the result waits for the touch and does not
    // time out.
    h.Step(5);
    EXPECT_EQ(anim->Steps().GetState(), Qel::GachaAnimSteps::State::Wait);
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/DigPanel/AnimationPanel/ItemBox/BtnOK"));
    ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 300, "back on the slots"));
    EXPECT_EQ(Slot(2)->GetColorType(), Color::Free);
    EXPECT_EQ(sink->records, recordsBefore);
    // Counts the requests, since tapping through the result must not collect the slot a second
    // time.
    int ends = 0;
    for (const std::string& p : h.SentPaths()) ends += p == "gacha_end";
    EXPECT_EQ(ends, 1);
}

// Prizes the full box sent to the presents are told by the result on the lottery's notice
// when it would close (at once when nothing else was paid); closing the notice ends the
// result.
TEST_F(DigSceneTest, PrizesSentToThePresentsAreToldByTheResultAndClosingTheNoticeEndsIt) {
    PresentsNoticeEndsTheResult(R"([{"itemid":"7002","itemkind":"7","itemnum":"3"}])");
}

TEST_F(DigSceneTest, PrizesAllSentToThePresentsAreToldAtOnceAndClosingTheNoticeEndsIt) {
    PresentsNoticeEndsTheResult("[]");
}

// One monster: its rarity's clip, capsule, sound and loop effect, its picture, stars, "NEW"
// and name, and every clip the result plays at hand from the content.
TEST_F(DigSceneTest, ASingleItemShowsItsRaritysCapsuleAndLookAndStartsItsLoopEffect) {
    Open({{.status = 2, .endSeconds = -5}});
    h.Answer(Kind::GachaEnd,
             R"({"itemlist":[{"itemid":"1","itemkind":"2","itemnum":"1","newflag":"1"}],)"
             R"("presentlist":[],"playerinfo":{"lv":"4"},"digseq":"8","recipeID":0})");
    ASSERT_TRUE(Tap(0, "Center/EndObject/FinishButton"));
    ASSERT_TRUE(h.StepUntilAnswered());
    Qel::GachaAnimManager* anim = root->Page()->Animation();
    const std::string base = "OverUIRoot/Camera/DigPanel/AnimationPanel/Anim/";
    auto* player = h.Find(base.substr(0, base.size() - 1))->GetComponent<eng::ui::ClipPlayer>();
    ASSERT_NE(player, nullptr);
    // Walks the list the result itself uses, so a clip added there is checked too. A clip counts
    // as present only if it is found under its file name and has a length.
    for (const std::string& resource : Qel::GachaAnimManager::ClipResources()) {
        const std::string name = resource.substr(resource.rfind('/') + 1);
        ASSERT_NE(player->Find(name), nullptr) << name;
        EXPECT_GT(player->ClipLength(name), 0.f) << name;
    }
    for (const char* name : {"Dig_Continuity_Start2", "Dig_Continuity_Start4"})
        EXPECT_NE(player->Find(name), nullptr) << name;
    const auto* mix = h.Find(base + "RecipeMix")->GetComponent<eng::ui::ClipPlayer>();
    EXPECT_GT(mix->ClipLength("RecipeMixAnim"), 0.f);

    using Utility = Qel::Scripts::Domain::ItemKind::ItemKindUtility;
    const int stars = Utility::GetItemStar(Qel::ItemKindID::Monster, 1);
    // What to expect is taken from the item's stars in the master data, so a change of that hero's
    // rarity moves the clip, capsule, sound and prefix together.
    const Qel::GachaRarity& rarity = Qel::GachaRarityOf(stars);
    ASSERT_TRUE(h.StepUntil([&] { return h.IsActive(base + "LoopEffect"); }, 300, "the loop"));
    h.Step();
    EXPECT_EQ(player->CurrentClip(), rarity.monsterClip);
    const auto textureOf = [&](const std::string& path) {
        const auto* t = h.Find(base + path)->GetComponent<eng::ui::TextureWidget>();
        return t && t->GetTexture() ? t->GetTexture()->Name() : std::string("<none>");
    };
    // The last argument picks the open or the closed picture. Only the file name after the last
    // slash is searched for in the texture's name.
    const std::string closed = Qel::GachaCapsuleTexture(rarity.capsule, false);
    const std::string open = Qel::GachaCapsuleTexture(rarity.capsule, true);
    EXPECT_NE(textureOf("Capsule").find(closed.substr(closed.rfind('/') + 1)), std::string::npos)
        << textureOf("Capsule");
    EXPECT_NE(textureOf("OpenCapsule").find(open.substr(open.rfind('/') + 1)), std::string::npos)
        << textureOf("OpenCapsule");
    EXPECT_TRUE(h.IsActive(base + "Reveal/NewObject"));
    EXPECT_EQ(h.Text(base + "Reveal/Name"),
              Utility::GetItemName(Qel::ItemKindID::Monster, 1) + "×1");
    // Counts the lit stars and does not look at which ones they are.
    int shownStars = 0;
    for (int i = 0; i < 5; ++i)
        shownStars += h.IsActive(fmt::format("{}Reveal/StarGrid/Star{}", base, i));
    EXPECT_EQ(shownStars, stars);
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), rarity.sound), sounds.end());
    // The prefix is part of the clip's name: ring 0 plays "UltraItem00", "SuperItem00" or plain
    // "Item00".
    const char* prefix = rarity.type == Qel::GachaRareType::UltraRare   ? "Ultra"
                         : rarity.type == Qel::GachaRareType::SuperRare ? "Super"
                                                                        : "";
    for (int n = 0; n < 3; ++n) {
        const auto* ring = h.Find(fmt::format("{}LoopEffect/Effect01/Item{:02d}", base, n))
                               ->GetComponent<eng::ui::ClipPlayer>();
        EXPECT_TRUE(ring->IsPlaying(fmt::format("{}Item{:02d}", prefix, n))) << ring->CurrentClip();
        // Particle groups 0 and 1 are on for every rarity; group 2 is added for ultra rare alone.
        EXPECT_EQ(h.IsActive(fmt::format("{}ParticleEffect/Group{:02d}", base, n)),
                  n != 2 || rarity.type == Qel::GachaRareType::UltraRare)
            << n;
    }
    ASSERT_TRUE(
        h.StepUntil([&] { return anim->Steps().GetState() == Qel::GachaAnimSteps::State::Wait; },
                    400, "the result waiting"));
    ASSERT_TRUE(h.Tap("OverUIRoot/Camera/DigPanel/AnimationPanel/ItemBox/BtnOK"));
    ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 300, "back on the slots"));
    // The whole animation object is off again, so nothing of it is left over the slots.
    EXPECT_FALSE(h.IsActive(base.substr(0, base.size() - 1)));
}

TEST_F(DigSceneTest, TenItemsFillTheResultPageWithWindowsByKindAndOkAlone) {
    Open({{.status = 2, .endSeconds = -5}});
    std::string items;
    // Even places hold monster 1 and odd ones stone 7002. The two kinds differ in name and window
    // size, so a mix-up of places would be noticed.
    for (int n = 0; n < 10; ++n)
        items += fmt::format(R"({}{{"itemid":"{}","itemkind":"{}","itemnum":"1"}})", n ? "," : "",
                             n % 2 ? 7002 : 1, n % 2 ? 7 : 2);
    h.Answer(Kind::GachaEnd, R"({"itemlist":[)" + items +
                                 R"(],"presentlist":[],"playerinfo":{"lv":"4"},)"
                                 R"("digseq":"8","recipeID":0})");
    ASSERT_TRUE(Tap(0, "Center/EndObject/FinishButton"));
    Qel::GachaAnimManager* anim = root->Page()->Animation();
    const std::string box = "OverUIRoot/Camera/DigPanel/AnimationPanel/ItemBox/";
    // Skip leads past the ten clips to the result page.
    ASSERT_TRUE(h.StepUntil([&] { return h.IsActive(box + "BtnSkip"); }, 300, "Skip shown"));
    {
        // Skip stands clear below the header, which is drawn over the page.
        const eng::GameObject* header = h.Find("OverUIRoot/Camera/MenuInfomation/Info/Frame");
        ASSERT_NE(header, nullptr);
        const auto bar = UiProbe::ScreenRect(*header);
        const auto skip = UiProbe::ScreenRect(*h.Find(box + "BtnSkip"));
        ASSERT_TRUE(bar && skip);
        // Screen y grows upwards and a rectangle's y is its lower edge, so the top of Skip must
        // not pass the bottom of the header.
        EXPECT_LE(skip->y + skip->h, bar->y);
    }
    ASSERT_TRUE(h.Tap(box + "BtnSkip"));
    ASSERT_TRUE(
        h.StepUntil([&] { return anim->Steps().GetState() == Qel::GachaAnimSteps::State::Wait; },
                    300, "the result waiting"));
    // The page says what it is, and each find its name and count under its window, clear of
    // the row below.
    EXPECT_EQ(h.Text(box + "Title"), "採掘結果");
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        using Kinds = Qel::Scripts::Domain::ItemKind::ItemKindUtility;
        const std::string place = fmt::format("{}ItemList/Item{:02d}", box, n);
        const std::string want =
            (n % 2 ? Kinds::GetItemName(Qel::ItemKindID::Stone, 7002)
                   : Kinds::GetItemName(Qel::ItemKindID::Monster, 1)) + "×1";
        EXPECT_EQ(h.Text(place + "/Name"), want);
        EXPECT_TRUE(h.IsActive(place + "/Name"));
        // Its line of 18 px text (two at most) between its window and the row below.
        const float nameY = h.ScreenPointOf(place + "/Name")->y;
        const auto window = UiProbe::ScreenRect(*h.Find(place + "/Window"));
        ASSERT_TRUE(window);
        // The label's point is its middle, so half of an 18 px line reaches 9 px above it.
        EXPECT_LE(nameY + 9.f, window->y) << "under its window";
        // Only the first five places have a row beneath them; place n stands above place n + 5.
        if (n < 5) {
            const auto below = UiProbe::ScreenRect(
                *h.Find(fmt::format("{}ItemList/Item{:02d}/Window", box, n + 5)));
            ASSERT_TRUE(below);
            EXPECT_GE(nameY - 18.f, below->y + below->h) << "above the next row";
        }
    }
    for (int n = 0; n < 10; ++n) {
        const std::string place = fmt::format("{}ItemList/Item{:02d}", box, n);
        ASSERT_TRUE(h.IsActive(place)) << n;
        const auto* window = h.Find(place + "/Window")->GetComponent<eng::ui::Sprite>();
        const float side = n % 2 ? 122.f : 120.f;
        EXPECT_EQ(window->Width(), side) << n;
        EXPECT_EQ(window->Height(), side) << n;
    }
    EXPECT_FALSE(h.IsActive(box + "BtnSkip"));
    ASSERT_TRUE(h.IsActive(box + "BtnOK"));
    // With Skip gone, OK moves to the middle, which is x 0 in its parent.
    EXPECT_EQ(h.Find(box + "BtnOK")->LocalPosition().x, 0.f);
    // One of three capsule layouts held the ten capsules, each its item's closed capsule.
    const int layout = anim->CapsuleLayout();
    // The layout may be any of the three, so the test reads which one was used. It goes into the
    // path below and has to be in range first.
    ASSERT_GE(layout, 0);
    ASSERT_LT(layout, 3);
    using Utility = Qel::Scripts::Domain::ItemKind::ItemKindUtility;
    for (int n = 0; n < 10; ++n) {
        const eng::GameObject* capsule = h.Find(fmt::format(
            "OverUIRoot/Camera/DigPanel/AnimationPanel/Anim/Continuity/Layout{:02d}/Capsule{:02d}",
            layout, n));
        ASSERT_NE(capsule, nullptr) << n;
        EXPECT_TRUE(capsule->ActiveSelf()) << n;
        const auto* texture = capsule->GetComponent<eng::ui::TextureWidget>();
        const int stars = n % 2 ? Utility::GetItemStar(Qel::ItemKindID::Stone, 7002)
                                : Utility::GetItemStar(Qel::ItemKindID::Monster, 1);
        // Items with the same stars share a capsule, so the expected picture comes from the stars
        // of the item at that place.
        const std::string want = Qel::GachaCapsuleTexture(Qel::GachaRarityOf(stars).capsule, false);
        ASSERT_NE(texture->GetTexture(), nullptr) << n;
        EXPECT_NE(texture->GetTexture()->Name().find(want.substr(want.rfind('/') + 1)),
                  std::string::npos)
            << n << " " << texture->GetTexture()->Name();
    }
    // The drawn page: each window as wide and high as its kind's, beside its icon; OK alone
    // in the middle of the screen.
    h.Step(30);
    FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        const std::string place = fmt::format("{}ItemList/Item{:02d}", box, n);
        const eng::Vec2 c = *h.ScreenPointOf(place + "/Window");
        // The gap above each row of places is the page's backdrop.
        const eng::Color backdrop = frame.At(c + eng::Vec2{0, 75});
        // From just inside the window outwards to the first pixel of backdrop; the side is
        // what lies between the two such pixels.
        const auto edge = [&](eng::Vec2 from, eng::Vec2 step) {
            int run = 0;
            while (run < 80 && Differs(frame.At(from + step * static_cast<float>(run)), backdrop))
                ++run;
            return 53 + run;
        };
        const eng::Color inside = frame.At(c + eng::Vec2{53, 0});
        const int width = edge(c + eng::Vec2{53, 0}, {1, 0}) + edge(c + eng::Vec2{-53, 0}, {-1, 0});
        // Measured 53 px to the right of the middle, so that the walk up and down passes beside
        // the icon.
        const int height =
            edge(c + eng::Vec2{53, 53}, {0, 1}) + edge(c + eng::Vec2{53, -53}, {0, -1});
        const int side = n % 2 ? 122 : 120;
        // The two distances together count one pixel too many. A 120 px window covering -60 to 59
        // meets the backdrop at 60 and at -61, which adds up to 121.
        EXPECT_EQ(width - 1, side) << Rgb(inside);
        EXPECT_EQ(height - 1, side) << Rgb(inside);
    }
    const eng::Vec2 ok = *h.ScreenPointOf(box + "BtnOK");
    EXPECT_EQ(ok.x, 360.f);
    // Compares the button with the page 120 px above it, so an active button that draws nothing
    // would fail.
    EXPECT_TRUE(Differs(*frame.AtObject(box + "BtnOK"), frame.At(ok + eng::Vec2{0, 120})))
        << "the button is drawn";
    ASSERT_TRUE(h.Tap(box + "BtnOK"));
    ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 300, "back on the slots"));
    EXPECT_EQ(Slot(0)->GetColorType(), Color::Free);
    EXPECT_FALSE(h.IsActive(box + "ItemList/Item00"));
}

TEST_F(DigSceneTest, WithTheBoxFullCollectingOpensTheBoxDialogAndSendsNothing) {
    SetPlayer(19, true);
    Open({{.status = 2, .endSeconds = -5}});
    ASSERT_TRUE(Tap(0, "Center/EndObject/FinishButton"));
    ASSERT_TRUE(h.StepUntil([&] { return root->Page()->CurrentDigPhase() == Phase::Dialog; }, 60));
    EXPECT_EQ(root->Page()->Dialog()->Type(), DigPanelManager::DialogType::Box);
    EXPECT_FALSE(h.LastSent(Kind::GachaEnd).has_value());
    // Still ended and collectable: refusing for a full box must not use the slot up.
    EXPECT_EQ(Slot(0)->GetColorType(), Color::End);
}

TEST_F(DigSceneTest, ADialogReturnsToThePhaseItWasOpenedFrom) {
    Open({{}});
    DigPanelManager* page = root->Page();
    // Leaves the slots first. A dialog opened from the slots could not show whether the phase is
    // restored or simply set to Main.
    page->SetTargetPanelChangeFade(DigPanelManager::PhasePanel::Select, Phase::Select);
    ASSERT_TRUE(h.StepUntil([&] { return page->CurrentDigPhase() == Phase::Select; }, 60));
    page->OpenGachaDialogData(DigPanelManager::DialogType::Hero, Qel::ShopMenuType::None);
    ASSERT_TRUE(h.StepUntil([&] { return page->CurrentDigPhase() == Phase::Dialog; }, 60));
    EXPECT_TRUE(h.IsActive("OverUIRoot/Camera/DigPanel/DialogPanel"));
    // A footer tap during the fade is dropped; Back on the open dialog closes it.
    Press(Qel::MenuButtonType::Back);
    h.Step();
    ASSERT_TRUE(h.StepUntil([&] { return page->CurrentDigPhase() == Phase::Select; }, 60));
    // The phase and the panel are kept separately, so both are checked to have come back.
    EXPECT_EQ(page->CurrentPhasePanel(), DigPanelManager::PhasePanel::Select);
    EXPECT_FALSE(h.IsActive("OverUIRoot/Camera/DigPanel/DialogPanel"));
    EXPECT_EQ(root->GetState(), Dig::State::Waiting);
}

TEST_F(DigSceneTest, TheDialogShowsTheButtonsOfItsType) {
    Open({{}});
    Qel::DigDialog* dialog = root->Page()->Dialog();
    const std::string base = "OverUIRoot/Camera/DigPanel/DialogPanel/Dialog/";
    // The explanation is only the beginning of the expected text. For the last three types it is
    // empty, which matches any text, so those rows check the buttons and the background.
    const struct {
        DigPanelManager::DialogType type;
        const char* explanation;
        bool left, center, right;
    } rows[] = {{DigPanelManager::DialogType::Shop, "ショップでアイテム", false, true, false},
                {DigPanelManager::DialogType::Pay, "魔石が足りません", false, true, false},
                {DigPanelManager::DialogType::Hero, "採掘に出せる勇者", true, false, true},
                {DigPanelManager::DialogType::Box, "ボックスがいっぱい", true, false, true},
                {DigPanelManager::DialogType::ExpandMax, "これ以上", false, true, false},
                {DigPanelManager::DialogType::ExceedPresent, "", false, false, false},
                {DigPanelManager::DialogType::ExceedLimit, "", false, false, false},
                {DigPanelManager::DialogType::ExceedLimit_10, "", false, false, false}};
    // The dialog is set up directly here, without the page's own opening, so its panel has to be
    // switched on by hand for the activity checks to mean anything.
    h.Find("OverUIRoot/Camera/DigPanel/DialogPanel")->SetActive(true);
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.type));
        dialog->PhaseChangeInit(r.type);
        EXPECT_EQ(h.Text(base + "Explanation").value_or("").rfind(r.explanation, 0), 0u);
        EXPECT_EQ(h.IsActive(base + "Left"), r.left);
        EXPECT_EQ(h.IsActive(base + "Center"), r.center);
        EXPECT_EQ(h.IsActive(base + "Right"), r.right);
        EXPECT_TRUE(h.IsActive(base + "Background"));
    }
    EXPECT_EQ(h.Text(base + "Right/Label"), "魔王の部屋へ");  // the last row with buttons: Box
}

TEST_F(DigSceneTest, TheFooterLeadsOutRowByRow) {
    // Each button fixes the way out, the two sounds it makes, the mode left for the next scene and
    // that scene's name. Four of the six lead to the same scene, "MainMenu", and there the mode
    // tells the next scene what to show.
    const struct {
        Qel::MenuButtonType button;
        Dig::EndType end;
        std::vector<int> sounds;
        Qel::DispMenuMode mode;
        const char* scene;
    } rows[] = {
        {Qel::MenuButtonType::Back,
         Dig::EndType::GotoMainMenu,
         {67, 68},
         Qel::DispMenuMode::Mine,
         "MainMenu"},
        {Qel::MenuButtonType::Home,
         Dig::EndType::GotoMainMenu,
         {67, 67},
         Qel::DispMenuMode::Mine,
         "MainMenu"},
        {Qel::MenuButtonType::Dungeon,
         Dig::EndType::GotoPuzzle,
         {67, 67},
         Qel::DispMenuMode::Mine,
         "WorldMapNew"},
        {Qel::MenuButtonType::MaouRoom,
         Dig::EndType::GotoMaouRoom,
         {67, 67},
         Qel::DispMenuMode::MaouRoom,
         "MainMenu"},
        {Qel::MenuButtonType::Gacha,
         Dig::EndType::GotoGacha,
         {67, 67},
         Qel::DispMenuMode::Gacha,
         "Gacha"},
        {Qel::MenuButtonType::Shop,
         Dig::EndType::GotoShop,
         {67, 67},
         Qel::DispMenuMode::Shop,
         "MainMenu"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.button));
        // Every press leaves the scene, so each row needs a newly opened one.
        Open({{}});
        // Drops whatever the opening played, leaving only the sounds of the press.
        sounds.clear();
        Press(r.button);
        h.Step();
        EXPECT_EQ(root->GetEndType(), r.end);
        EXPECT_EQ(sounds, r.sounds);
        EXPECT_TRUE(root->FooterHeld()) << "the footer is dead while the screen fades out";
        EXPECT_EQ(Qel::GlobalVariable::Instance()->GetDispMenuMode(), r.mode);
        // The scene is still fading out after one step, so the name is asked for and no change of
        // scene is awaited.
        EXPECT_EQ(Dig::SceneOf(r.end), r.scene);
    }
}

TEST_F(DigSceneTest, TheDigButtonStaysAndFooterTapsDuringFadesAreDropped) {
    // The answers are queued by hand because Open returns only when the slots are ready, and the
    // footer has to be looked at before that.
    h.Answer(Kind::ShopData, "{}");
    h.Answer(Kind::GachaInfo, DigData({{}}));
    ASSERT_TRUE(h.LoadScene("Dig"));
    root = eng::Scenes::ActiveRoot<Dig>();
    h.Step(2);
    EXPECT_TRUE(root->FooterHeld());
    ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 300));
    Press(Qel::MenuButtonType::Dig);
    h.Step();
    EXPECT_EQ(root->GetState(), Dig::State::Waiting);
    // The selection is cleared even though the Dig button leads nowhere; left in place, it would
    // be handled again on the next frame.
    EXPECT_EQ(root->Header()->GetSelectButton(), Qel::MenuButtonType::None);
    Press(Qel::MenuButtonType::Back);
    h.Step();
    // Waits for the next scene to be really loaded, so the way out is followed here to its end.
    ASSERT_TRUE(h.StepUntilSceneLoaded("MainMenu", 120));
}

TEST_F(DigSceneTest, TheBoxSortIsSavedOncePerChange) {
    Open({{}});
    const int before = root->BoxSortSaves();
    // Nothing has changed since the opening, so this call must not save.
    root->UpdateBoxSort();
    EXPECT_EQ(root->BoxSortSaves(), before);
    Qel::GlobalVariable::Instance()->SetBoxSortType(
        Qel::GlobalVariable::Instance()->GetBoxSortType() + 1);
    // The first call saves the new value and the second finds it already saved, giving one save
    // for one change.
    root->UpdateBoxSort();
    root->UpdateBoxSort();
    EXPECT_EQ(root->BoxSortSaves(), before + 1);
}

TEST_F(DigSceneTest, AShortSlotListBuildsTheSlotsItHas) {
    // The answer announces four slots and lists two. The list decides how many are built, and the
    // difference goes to the log.
    Open({{}, {}}, 4);
    EXPECT_EQ(Main()->SlotCount(), 2);
    EXPECT_TRUE(h.Log().Contains("4 slots announced, 2 listed"));
}

TEST_F(DigSceneTest, TheSlotColoursFollowTheirState) {
    Open({{}, {.status = 1, .endSeconds = 90}, {.status = 2, .endSeconds = -5}, {.expand = 2}});
    const struct {
        int side[3], center[3];
    } want[] = {{{50, 135, 120}, {25, 110, 95}},
                {{25, 110, 95}, {0, 85, 70}},
                {{180, 95, 140}, {150, 65, 100}},
                {{120, 120, 120}, {80, 80, 80}}};
    // Adds a half before cutting to whole numbers, so that a colour made from 135 / 255 comes back
    // as 135 and not as 134.
    auto bytes = [](eng::Color c) {
        return std::vector<int>{static_cast<int>(c.r * 255 + .5f),
                                static_cast<int>(c.g * 255 + .5f),
                                static_cast<int>(c.b * 255 + .5f)};
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto sprite = [&](const char* part) {
            return h.Find(fmt::format("{}{}/{}", kSlots, i, part))
                ->GetComponent<eng::ui::Sprite>()
                ->color;
        };
        // The two pointers mark the three numbers of the C array that the vector copies.
        EXPECT_EQ(bytes(sprite("Left/Bg")), std::vector<int>(want[i].side, want[i].side + 3));
        EXPECT_EQ(bytes(sprite("Center/Bg")), std::vector<int>(want[i].center, want[i].center + 3));
        const auto* button =
            h.Find(fmt::format("{}{}/Right", kSlots, i))->GetComponent<eng::ui::Button>();
        const eng::Color side =
            DigMainData::BgColor(Slot(i)->GetColorType(), DigMainData::BGType::Side);
        // The pressed tint is the side colour at 60 %, so it follows the state as well: red 50 of
        // a free slot becomes 30.
        EXPECT_EQ(bytes(button->pressed), bytes({side.r * 0.6f, side.g * 0.6f, side.b * 0.6f}));
        // Hovering uses 80 % of the same side colour, which is 40 for that red of 50.
        EXPECT_NEAR(Slot(i)->RightButtonHoverColor().r, want[i].side[0] / 255.f * 0.8f, 1e-4);
    }
}

// The lesson's rows as the dig plays them: a row's operations in order (the masks and the
// guide on the first slot in one row, as the shipped table writes them), a wait of nothing
// moving on at once, and the lit Home button whose push reports the step before the scene
// leaves for the home; a button of another row's choosing is dropped.
TEST_F(DigSceneTest, TheLessonStepsRunRowByRowAndTheHomeStepReportsBeforeLeaving) {
    SetPlayer(static_cast<int>(Qel::MainTutorialState::Dig));
    auto& steps = Qel::TutorialProgressManager::Instance();
    // A small table of the test's own replaces the shipped one. It has to be set before
    // Initialize, which works from it.
    steps.SetTableTextForTests(
        "state,progress,operationParam,nextProgressWait\n"
        "9,1,6_0,0\n9,2,127|109,0\n9,3,130_3|131_3,0\n9,4,132_3,0\n");
    steps.Initialize(Qel::MainTutorialState::Dig);
    Open({{}, {}});
    h.Step(3);
    EXPECT_FALSE(h.IsActive(fmt::format("{}0/Right/DarkMask", kSlots))) << "the guided slot";
    EXPECT_TRUE(h.IsActive(fmt::format("{}1/Right/DarkMask", kSlots)));
    EXPECT_EQ(root->GetState(), Dig::State::Waiting);
    // The rows run so far must not have reported anything; the report belongs to the push of the
    // Home button.
    EXPECT_FALSE(h.LastSent(Kind::TutorialUpdate).has_value());
    Press(Qel::MenuButtonType::Back);  // not the lit one: dropped
    h.Step(2);
    EXPECT_EQ(root->GetState(), Dig::State::Waiting);
    Press(Qel::MenuButtonType::Home);
    h.Step(2);
    // The request has to be answered before the scene goes, so the way out is checked only after
    // this wait.
    ASSERT_TRUE(h.StepUntilAnswered());
    EXPECT_TRUE(h.LastSent(Kind::TutorialUpdate).has_value());
    h.Step();
    EXPECT_EQ(root->GetEndType(), Dig::EndType::GotoMainMenu);
    // The manager outlives the test, so the table is handed back for the tests that follow.
    steps.SetTableTextForTests(std::nullopt);
}

TEST_F(DigSceneTest, AFrameShowsEachSlotStateInItsColours) {
    Open({{}, {.status = 1, .endSeconds = 90}, {.status = 2, .endSeconds = -5}, {.expand = 2}});
    h.Step(2);
    FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const struct {
        int side[3], center[3];
        const char* shown;  // the part only this state shows
    } want[] = {{{50, 135, 120}, {25, 110, 95}, "Right/Caption"},
                {{25, 110, 95}, {0, 85, 70}, "Center/DigObject/Timer"},
                {{180, 95, 140}, {150, 65, 100}, "Center/EndObject/FinishButton"},
                {{120, 120, 120}, {80, 80, 80}, "Center/GoldObject"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Beside the labels: the left plate left of the number, the centre plate at its left end.
        const eng::Vec2 left =
            *h.ScreenPointOf(fmt::format("{}{}/Left/Bg", kSlots, i)) + eng::Vec2{-35, 0};
        const eng::Vec2 center =
            *h.ScreenPointOf(fmt::format("{}{}/Center/Bg", kSlots, i)) + eng::Vec2{-180, 0};
        EXPECT_TRUE(Near(frame.At(left), want[i].side[0], want[i].side[1], want[i].side[2]))
            << Rgb(frame.At(left));
        EXPECT_TRUE(Near(frame.At(center), want[i].center[0], want[i].center[1], want[i].center[2]))
            << Rgb(frame.At(center));
        EXPECT_TRUE(h.IsActive(fmt::format("{}{}/{}", kSlots, i, want[i].shown)));
        EXPECT_EQ(SlotText(i, "Left/Number"), fmt::format("{:02d}", i + 1));
    }
    EXPECT_EQ(SlotText(1, "Center/DigObject/Timer"), "00:01:30");
    EXPECT_FALSE(h.IsActive(fmt::format("{}0/Center/DigObject", kSlots)));
}

// The collect button of an ended slot reads as a button: its face in the button colour, its
// caption drawn over it, and the party's pictures fitted to their places once loaded.
TEST_F(DigSceneTest, AnEndedSlotDrawsItsCollectButtonAndFitsItsPartyToTheirPlaces) {
    // Pictures larger than their places, at hand as the loader keeps them.
    auto& images = Qel::Domain::Hero::HeroLoadTexture::Instance();
    // The pictures are 120 by 160, neither the size nor the shape of the 44 by 44 places, so a
    // picture shown at its own size is noticed.
    std::vector<std::shared_ptr<eng::Texture>> pictures;
    for (int id : {1, 2}) {
        pictures.push_back(eng::Texture::Solid(120, 160, eng::Color::FromBytes(200, 40, 40)));
        // The key is the hero's texture id padded to six digits, the name under which the loader
        // looks a picture up.
        images.EntryCacheTexture(fmt::format("{:06d}.png", images.GetTextureId(id)), pictures.back());
    }
    Open({{.status = 2, .endSeconds = -5}});
    h.Step(5);
    const std::string finish = fmt::format("{}0/Center/EndObject/FinishButton", kSlots);
    ASSERT_TRUE(h.IsActive(finish));
    EXPECT_EQ(SlotText(0, "Center/EndObject/FinishButton/Fix"), "報酬を受け取る");
    FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const eng::Vec2 centre = *h.ScreenPointOf(finish);
    // The face beside the caption, at the button's right end.
    const eng::Color face = frame.At(centre + eng::Vec2{115, 0});
    EXPECT_TRUE(Near(face, 60, 185, 145, 12)) << Rgb(face);
    // Across the caption some pixels are the caption's, apart from the face.
    int caption = 0;
    // Looks at 161 by 5 points around the middle. More than 20 of the 805 must differ strongly
    // from the face, which a button without its caption would not reach.
    for (float x = -80; x <= 80; x += 1)
        for (float y = -8; y <= 8; y += 4)
            caption += Differs(frame.At(centre + eng::Vec2{x, y}), face, 120);
    EXPECT_GT(caption, 20) << "the caption is drawn apart from its face";
    for (int n = 0; n < 2; ++n) {
        SCOPED_TRACE(n);
        // The hero's picture and the white copy used for the glow are separate widgets, and both
        // have to be fitted.
        for (const char* part : {"", "/SkillEffect/WhiteHero"}) {
            const std::string path = fmt::format("{}0/Right/DigObject/Heros/{}{}", kSlots, n, part);
            eng::GameObject* place = h.Find(path);
            ASSERT_NE(place, nullptr) << path;
            const auto* picture = place->GetComponent<eng::ui::TextureWidget>();
            EXPECT_NE(picture->GetTexture(), nullptr) << path;
            EXPECT_EQ(picture->width, 44.f) << path;
            EXPECT_EQ(picture->height, 44.f) << path;
        }
        // This slot was opened already ended, so no start clip has played and the glow has to be
        // off.
        EXPECT_FALSE(h.IsActive(fmt::format("{}0/Right/DigObject/Heros/{}/SkillEffect", kSlots, n)))
            << "the skill glow belongs to a dig's start";
    }
}

// A dig registered on a slot starts with its clip: the party and its skill glow first, the
// countdown and items after; the slot buttons and the footer wait for it, and what it held
// back shows once it has played.
TEST_F(DigSceneTest, ANewDigPlaysItsStartClipAndHoldsTheSlotsAndTheFooterMeanwhile) {
    Open({{}, {.status = 1, .endSeconds = 600}});
    DigMainData* slot = Slot(0);
    const std::string base = fmt::format("{}0/", kSlots);
    // One hour from now by the device's clock, in the binary date form that SetDigData takes.
    const int64_t end = Qel::BinaryDateTime::FromUnixMillis(eng::Device().UtcNowMillis() + 3'600'000, 1)
                            .ToBinary();
    // The first argument is the grid id, so 1 is the slot at index 0. It is registered straight on
    // the page, without a request.
    Main()->SetDigData(1, end, "A", 4, "採掘の心得", true, {1, 2}, {});
    h.Step();
    EXPECT_TRUE(slot->IsPlayingAnimation());
    EXPECT_TRUE(Main()->IsDigItemPlaingAnimation());
    EXPECT_TRUE(h.IsActive(base + "Right/DigObject/Heros/0/SkillEffect"));
    EXPECT_TRUE(h.IsActive(base + "Right/DigObject/Heros/1/SkillEffect"));
    EXPECT_FALSE(h.IsActive(base + "Center/DigObject")) << "the countdown comes after the party";
    // Held: the other slot's finish-at-once and the footer do nothing meanwhile.
    ASSERT_TRUE(Ready());
    // The tap does reach the button, which is why it succeeds; the checks after it show that it
    // has no effect.
    ASSERT_TRUE(Tap(1, "Center/DigObject/Items/Shortening/Button"));
    Press(Qel::MenuButtonType::Back);
    h.Step();
    EXPECT_EQ(root->Page()->CurrentDigPhase(), Phase::Main);
    EXPECT_EQ(root->GetState(), Dig::State::Waiting);
    EXPECT_EQ(root->Header()->GetSelectButton(), Qel::MenuButtonType::None)
        << "a tap during the clip is dropped, not kept for its end";
    ASSERT_TRUE(h.StepUntil([&] { return !slot->IsPlayingAnimation(); }, 200, "the clip ended"));
    h.Step(2);
    EXPECT_TRUE(h.IsActive(base + "Center/DigObject"));
    EXPECT_TRUE(h.IsActive(base + "Center/DigObject/Timer"));
    // The shortening panel is the one in front when the countdown appears, fully opaque.
    EXPECT_EQ(slot->Items().PanelAlpha(DigMainData::ItemData::PanelType::Shortening), 1.f);
    EXPECT_FALSE(h.IsActive(base + "Right/DigObject/Heros/0/SkillEffect"));
    EXPECT_EQ(root->GetState(), Dig::State::Waiting) << "the dropped Back does not act late";
    EXPECT_EQ(SlotText(0, "Center/DigObject/Rank"), "A");
    Press(Qel::MenuButtonType::Back);
    h.Step();
    EXPECT_EQ(root->GetEndType(), Dig::EndType::GotoMainMenu) << "the footer answers again";
}

// --- The item panels and the dialog of the items in use ---

using Panel = DigMainData::ItemData::PanelType;
// Relative to one slot, and therefore joined to kSlots and an index, while the dialog's path below
// starts at the root of the page.
constexpr const char* kItems = "Center/DigObject/Items/";
constexpr const char* kItemDialog = "OverUIRoot/Camera/DigPanel/MainPanel/ItemDialog/";

// Reads the button's resting colour, not the pressed one. A missing object gives a default colour
// instead of a crash.
eng::Color ButtonColor(ScreenHarness& h, const std::string& path) {
    eng::GameObject* obj = h.Find(path);
    return obj ? obj->GetComponent<eng::ui::Button>()->normal : eng::Color{};
}

// Alpha is left out on purpose of comparing tints alone. The tolerance of 0.01 is about two and a
// half steps of 255.
bool SameRgb(eng::Color a, eng::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f &&
           std::abs(a.b - b.b) < 0.01f;
}

TEST_F(DigSceneTest, ItemPanelsShowTheEffectsAndAlternateWhileARewardUpRuns) {
    // One slot runs both items, one only a reward-up and one none, the three cases the panels tell
    // apart.
    Open({{.status = 1, .endSeconds = 3600, .shortening = 30, .rewardup = 1},
          {.status = 1, .endSeconds = 3600, .rewardup = 1},
          {.status = 1, .endSeconds = 3600}});
    using Items = DigMainData::ItemData;
    const std::string both = fmt::format("{}0/{}", kSlots, kItems);
    // An effect number of 30 is shown as 70％ and a reward-up of 1 as 2倍, so the labels are worked
    // out and not copied.
    EXPECT_EQ(SlotText(0, "Center/DigObject/Items/Shortening/Button/Value"), "70％");
    EXPECT_EQ(SlotText(0, "Center/DigObject/Items/Rewardup/Button/Value"), "2倍");
    EXPECT_TRUE(h.IsActive(both + "Shortening/Button/Title"));
    EXPECT_FALSE(h.IsActive(both + "Shortening/Button/Default"));
    EXPECT_TRUE(SameRgb(ButtonColor(h, both + "Shortening/Button"), Items::ColorBGEnabled));
    // Only a reward-up: the shortening button keeps its caption and still finishes at once.
    const std::string rewardOnly = fmt::format("{}1/{}", kSlots, kItems);
    EXPECT_TRUE(h.IsActive(rewardOnly + "Shortening/Button/Default"));
    EXPECT_FALSE(h.IsActive(rewardOnly + "Shortening/Button/Value"));
    EXPECT_TRUE(SameRgb(ButtonColor(h, rewardOnly + "Shortening/Button"), Items::ColorBGDisabled));
    // The alternation depends on the reward-up: it runs here without a shortening, and not on the
    // slot without items.
    EXPECT_TRUE(Slot(1)->Items().IsTextChange());
    // No item: white timer, no alternation; items: the timer in yellow.
    const auto timer = [&](int i) {
        return h.Find(fmt::format("{}{}/Center/DigObject/Timer", kSlots, i))
            ->GetComponent<eng::ui::Label>()
            ->GetColor();
    };
    EXPECT_TRUE(SameRgb(timer(0), Items::ColorTimerUse));
    EXPECT_TRUE(SameRgb(timer(2), eng::Color::White()));
    EXPECT_FALSE(Slot(2)->Items().IsTextChange());

    // The alternation from the opening: 105 frames shortening, 14 of cross-fade, 105
    // reward-up, 14 back. The slots have stepped since they were set up, so count from a
    // fresh set-up.
    DigMainData::ItemData& items = Slot(0)->Items();
    // Starts the count at frame 0 again. The last argument is the slot's grid id, 1 for index 0.
    items.Initialize(Main(), {30, 1}, 1);
    // Each row adds its frames to those before it. After 104 frames shortening still stands alone;
    // 1 more ends the hold and 7 of the 14 fade frames bring 0.5; 7 more finish it. The other
    // three rows are the way back.
    const struct {
        int frames;
        float rewardup;
    } marks[] = {{104, 0.f}, {1 + 7, 0.5f}, {7, 1.f}, {104, 1.f}, {1 + 7, 0.5f}, {7, 0.f}};
    for (const auto& m : marks) {
        // Processes the panels directly, so the frame count is exact and nothing else in the scene
        // moves.
        for (int f = 0; f < m.frames; ++f) items.Process();
        // The tolerance of 0.08 is slightly more than one fade frame, 1 / 14 or about 0.071.
        EXPECT_NEAR(items.PanelAlpha(Panel::Rewardup), m.rewardup, 0.08f) << m.frames;
        EXPECT_NEAR(items.PanelAlpha(Panel::Shortening), 1.f - m.rewardup, 0.08f);
    }
    // Only the panel in front takes the tap.
    items.Initialize(Main(), {30, 1}, 1);
    ASSERT_TRUE(Tap(0, "Center/DigObject/Items/Shortening/Button"));
    ASSERT_TRUE(h.StepUntil([&] { return Main()->CheckPhase(DigMain::MainPhase::Dialog); }, 60,
                            "the dialog of the items in use"));

    // Only a reward-up: a tap on the shortening panel finishes at once.
    Main()->DialogPanelFadeOut();
    ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 60, "back on the slots"));
    // No shortening and a reward-up of 1, for grid 2. The panel in front is the shortening one, in
    // its disabled look.
    Slot(1)->Items().Initialize(Main(), {0, 1}, 2);
    EXPECT_TRUE(Tap(1, "Center/DigObject/Items/Shortening/Button"));
    h.Step(2);
    // Neither the dialog nor its fade has begun after two frames, so the tap took the other way.
    EXPECT_FALSE(Main()->CheckPhase(DigMain::MainPhase::Dialog));
    EXPECT_FALSE(Main()->CheckPhase(DigMain::MainPhase::DialogFade));
}

TEST_F(DigSceneTest, TheItemDialogCountsEachItemDownAndTheSlotNamesStandInForTheReplys) {
    // The first item has 45 seconds left and the second one day, 5 hours, 7 minutes and 30
    // seconds; the row of the second drops the seconds.
    Open({{.status = 1, .endSeconds = 3600, .shortening = 30, .rewardup = 1,
           .shorteningEndSeconds = 45, .rewardupEndSeconds = 86400 + 5 * 3600 + 7 * 60 + 30,
           .shorteningName = "時短ドリル", .rewardupName = "報酬アップ"}});
    ASSERT_TRUE(Tap(0, "Center/DigObject/Items/Shortening/Button"));
    ASSERT_TRUE(h.StepUntil([&] { return Main()->CheckPhase(DigMain::MainPhase::Dialog); }, 60,
                            "the dialog of the items in use"));
    const std::string rows = std::string(kItemDialog) + "Dialog/Items/";
    EXPECT_EQ(h.Text(rows + "0/Name"), "時短ドリル");
    EXPECT_EQ(h.Text(rows + "1/Name"), "報酬アップ");
    EXPECT_EQ(h.Text(rows + "0/Time/Value"), "00:45");
    EXPECT_EQ(h.Text(rows + "1/Time/Value"), "1日 05:07");
    const auto color = [&](const std::string& path) {
        return h.Find(path)->GetComponent<eng::ui::Label>()->GetColor();
    };
    EXPECT_TRUE(SameRgb(color(rows + "0/Time/Value"), Qel::DigMainDialog::UseColor));
    // The short item runs out while the dialog is open: "00:00" in red, and it stays.
    h.Device().Advance(46000);
    h.Step(2);
    EXPECT_EQ(h.Text(rows + "0/Time/Value"), "00:00");
    EXPECT_TRUE(SameRgb(color(rows + "0/Time/Value"), {1.f, 0.f, 0.f, 1.f}));
    // The flag behind the row changes together with its text and colour, and the expired row stays
    // in the list.
    EXPECT_FALSE(Main()->ItemDialog()->Rows()[0].m_bUse);
    EXPECT_TRUE(Main()->ItemDialog()->Rows()[1].m_bUse);
    // The close returns to the slots, and the dialog leaves the page.
    sounds.clear();
    ASSERT_TRUE(h.Tap(std::string(kItemDialog) + "Dialog/Button"));
    ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 60, "back on the slots"));
    EXPECT_FALSE(h.IsActive(std::string(kItemDialog)));
    // The list was cleared just before the tap, so closing makes exactly this one sound.
    EXPECT_EQ(sounds, (std::vector<int>{static_cast<int>(Qel::SE_PUZZLE::SE_MENU_OK)}));
}

TEST_F(DigSceneTest, AFrameShowsBothItemPanelsInTheirColours) {
    // The reward-up slot without a shortening shows its shortening panel first.
    Open({{.status = 1, .endSeconds = 3600, .shortening = 30, .rewardup = 1},
          {.status = 1, .endSeconds = 3600, .rewardup = 1},
          {.status = 1, .endSeconds = 3600}});
    // Both slots begin their alternation anew, so the shortening panels are opaque when the frame
    // is taken and no fade mixes the colours.
    Slot(0)->Items().Initialize(Main(), {30, 1}, 1);
    Slot(1)->Items().Initialize(Main(), {0, 1}, 2);
    h.Step(2);
    FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    // A corner of each button, off its labels.
    const eng::Vec2 corner{-40, 20};
    const eng::Color enabled =
        frame.At(*h.ScreenPointOf(fmt::format("{}0/{}Shortening/Button", kSlots, kItems)) + corner);
    const eng::Color disabled =
        frame.At(*h.ScreenPointOf(fmt::format("{}1/{}Shortening/Button", kSlots, kItems)) + corner);
    EXPECT_TRUE(Near(enabled, 200, 90, 130)) << Rgb(enabled);
    EXPECT_TRUE(Near(disabled, 90, 100, 200)) << Rgb(disabled);
    // The countdown's glyphs: yellow on a slot running items, white on one without.
    const auto timerHas = [&](int slot, int r, int g, int b) {
        const eng::Vec2 at =
            *h.ScreenPointOf(fmt::format("{}{}/Center/DigObject/Timer", kSlots, slot));
        for (int dy = -14; dy <= 14; ++dy)
            for (int dx = -70; dx <= 70; ++dx)
                if (Near(frame.At(at + eng::Vec2{float(dx), float(dy)}), r, g, b, 24)) return true;
        return false;
    };
    EXPECT_TRUE(timerHas(0, 255, 255, 0));
    EXPECT_FALSE(timerHas(0, 255, 255, 255));
    EXPECT_TRUE(timerHas(2, 255, 255, 255));
    EXPECT_FALSE(timerHas(2, 255, 255, 0));
    // Half way through the first cross-fade the reward-up panel shows through.
    DigMainData::ItemData& items = Slot(0)->Items();
    // 105 frames of hold and 14 of fade bring the reward-up panel to the front. The few frames
    // stepped besides fall into its own hold of 105, so its button shows the full colour.
    for (int f = 0; f < 105 + 14; ++f) items.Process();
    h.Step(1);
    ASSERT_TRUE(frame.Capture());
    const eng::Color rewardup =
        frame.At(*h.ScreenPointOf(fmt::format("{}0/{}Rewardup/Button", kSlots, kItems)) + corner);
    EXPECT_TRUE(Near(rewardup, 200, 90, 130)) << Rgb(rewardup);
    EXPECT_EQ(SlotText(0, "Center/DigObject/Items/Rewardup/Button/Value"), "2倍");
}

TEST(DigMainDialog, TimeTextsByWhatIsLeft) {
    using Qel::DigMainDialog;
    using Qel::TimeSpan;
    // Three forms by what is left: with a day or more, days and hours:minutes (29 h 7 min is "1日
    // 05:07"); from a minute up, hours:minutes; below a minute, minutes:seconds. So "00:01" is one
    // minute, while "00:45" is 45 seconds.
    const struct {
        TimeSpan left;
        const char* text;
    } cases[] = {{TimeSpan::FromHms(29, 7, 0), "1日 05:07"},
                 {TimeSpan::FromSeconds(45), "00:45"},
                 {TimeSpan::FromHms(0, 1, 5), "00:01"},
                 {TimeSpan::FromHms(5, 0, 0), "05:00"},
                 // Days left with no hours or minutes still show the days.
                 {TimeSpan::FromHms(24, 0, 30), "1日 00:00"}};
    for (const auto& c : cases) EXPECT_EQ(DigMainDialog::TimeText(c.left), c.text) << c.text;
}

TEST(DigGridIds, ConversionsClampAtTheirEdges) {
    // The capture is opened before the first conversion, because the log lines checked at the end
    // come from the bad values below.
    eng::LogCapture log;
    const struct { int in, id, index; } rows[] = {{0, 1, 0}, {4, 5, 0}, {-1, 1, 0}, {-5, 1, 0}};
    // An index becomes an id by adding 1, and a negative index gives id 1, the first slot.
    for (const auto& r : rows) EXPECT_EQ(DigMain::ConvertGridIndexToGridId(r.in), r.id) << r.in;
    EXPECT_EQ(DigMain::ConvertGridIdToGridIndex(1), 0);
    EXPECT_EQ(DigMain::ConvertGridIdToGridIndex(6), 5);
    // Ids start at 1, so 0 is out of range. It gives index 0, the same as id 1, and the log line
    // is what tells them apart.
    EXPECT_EQ(DigMain::ConvertGridIdToGridIndex(0), 0);
    EXPECT_TRUE(log.Contains("Error GridIndex ! [-1]"));
    EXPECT_TRUE(log.Contains("Error GridId ! [0]"));
}

TEST(DigTexts, TheExpectationCommentDropsQuotesAndBreaksAtBackslashN) {
    // In the raw string the break is written as a backslash and an n, two characters that become
    // one line feed. The outer quotes go, and a backslash before anything else stays, as the next
    // line shows.
    EXPECT_EQ(DigPanelManager::ExpectationText(R"("よい\nチームだ")"), "よい\nチームだ");
    EXPECT_EQ(DigPanelManager::ExpectationText(R"(a\b\)"), R"(a\b\)");
    // The values are milliseconds. Time already past is shown as zero and not as a negative time.
    EXPECT_EQ(DigMainData::TimerText({90'000}), "00:01:30");
    EXPECT_EQ(DigMainData::TimerText({-3'000}), "00:00:00");
    EXPECT_EQ(DigMainData::TimerText({86'400'500}), "1日 00:00:00");
    // One day and half a second. Looking only at the hours, minutes and seconds would read this as
    // 0 and end the dig a day early.
    EXPECT_FALSE(DigMainData::IsEnded({86'400'500}));
    // Less than one whole second left counts as ended.
    EXPECT_TRUE(DigMainData::IsEnded({999}));
}

// --- The completion shop ---

// Two completions: this slot for gold, every digging slot for silver.
std::string CompletionShop() {
    using Qel::GlobalVariable;
    // The last argument goes into effectnum, which tells how far a completion reaches: "0" for
    // this slot, "1" for every digging one. Sale, discount and limit are all off, so only the time
    // left changes the price.
    auto item = [](const char* id, const char* name, const char* gold, const char* silver,
                   const char* scope) {
        return fmt::format(
            R"({{"itemid":"{}","itemname":"{}","itemtype":"6","gold":"{}","silver":"{}",)"
            R"("saleend":"0","discountflg":"0","limitflg":"0","effectnum":"{}","effecttime":"0"}})",
            id, GlobalVariable::ConvertStringToBase64(name), gold, silver, scope);
    };
    return fmt::format(R"({{"list":[{},{}]}})", item("601", "即完了", "30", "0", "0"),
                       item("602", "全即完了", "0", "900", "1"));
}

// Adds to the scene fixture what a purchase needs: opening the list from a slot, reading and
// choosing its rows, and the player's stones.
class DigShopTest : public DigSceneTest {
protected:
    Qel::ShopPanelManager* Shop() const { return root->Page()->ShopPanel(); }
    Qel::ShopItemList* List() const { return Shop()->ItemList(); }
    Qel::ShopDialog* Dialog() const { return Shop()->Dialog(); }
    ::testing::AssertionResult OnPanel(Qel::ShopPanelManager::PanelType panel, const char* what) {
        return dig::OnShopPanel(h, *root, panel, what);
    }
    // The list of a digging slot, opened by its finish-at-once button.
    ::testing::AssertionResult OpenList(int slot) {
        return dig::OpenCompletionList(h, *root, slot);
    }
    std::string Price(int row) const {
        Qel::ShopItem* item = List()->Row(row);
        eng::GameObject* label = item ? item->Owner().Find("Right/Stone/Num") : nullptr;
        auto* l = label ? label->GetComponent<eng::ui::Label>() : nullptr;
        return l ? l->Text() : "<none>";
    }
    // Calls the row's own click handler without a touch, so a row is chosen wherever the list is
    // scrolled.
    void Choose(int row) {
        List()->Row(row)->OnClick();
    }
    // Changes the stones and keeps the rest of the login info. All gold is given as free gold with
    // no paid part, so that the total and its two parts agree.
    void SetStones(int gold, int silver) {
        Qel::GlobalVariable::LoginUserInfo info =
            Qel::GlobalVariable::Instance()->GetLoginUserInfo().value_or(
                Qel::GlobalVariable::LoginUserInfo{});
        info.freegold = std::to_string(gold);
        info.paygold = "0";
        info.gold = std::to_string(gold);
        info.silver = std::to_string(silver);
        Qel::GlobalVariable::Instance()->SetLoginUserInfo(info);
    }
};

TEST_F(DigShopTest, TheListIsPricedByTheStoneRowForTheTimeLeftAndRepricedAcrossAStep) {
    Open({{.status = 1, .endSeconds = 3599}, {.status = 1, .endSeconds = 7200}}, -1,
         CompletionShop());
    ASSERT_TRUE(OpenList(0));
    ASSERT_EQ(List()->GetItemNum(), 2);
    // This slot's 59:59 takes the 3600 row (3 gold); every digging slot is priced by the
    // longest, two hours, the 10800 row (40 silver).
    EXPECT_EQ(Price(0), "3");
    EXPECT_EQ(Price(1), "40");
    // The item's data carries the new price as well as the label, replacing the 30 the shop sent.
    EXPECT_EQ(List()->GetShopItemInfo(0)->gold, "3");
    // Drawn over the dig page: a gold row and a silver row with their coins.
    qeltest::FrameCapture frame(h);
    ASSERT_TRUE(frame.Capture());
    const std::string grid = "OverUIRoot/Camera/DigPanel/ShopPanel/ItemList/ScrollView/Grid/";
    // The label tells the amount only; the coin's colour tells which stone is asked for.
    const auto goldCoin = frame.AtObject(grid + "0/Right/Stone/Sprite");
    const auto silverCoin = frame.AtObject(grid + "1/Right/Stone/Sprite");
    ASSERT_TRUE(goldCoin && silverCoin);
    EXPECT_TRUE(qeltest::Near(*goldCoin, 240, 200, 40, 30)) << qeltest::Rgb(*goldCoin);
    EXPECT_TRUE(qeltest::Near(*silverCoin, 200, 200, 210, 30)) << qeltest::Rgb(*silverCoin);
    // Saves the picture for looking at when the variable names a folder; otherwise nothing is
    // written.
    if (const char* out = std::getenv("QEL_TEST_FRAMES"))
        frame.Save(std::string(out) + "/dig_shop_list.png");
    // Below 30 minutes the 1800 row applies to the slot's row in that frame; the longest has
    // 1:30 left, still the 10800 row.
    h.Device().Advance((3599 - 1799) * 1000);
    h.Step();
    EXPECT_EQ(Price(0), "2");
    EXPECT_EQ(Price(1), "40");
    // The header's Back leaves for the slots; a new opening for the other slot is priced for
    // its own time, and the gold-only item still has no silver row.
    Press(Qel::MenuButtonType::Back);
    ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 120, "back on the slots"));
    ASSERT_TRUE(OpenList(1));
    ASSERT_EQ(List()->GetItemNum(), 2);
    EXPECT_EQ(List()->GetSelectItemPriceKindType(), Qel::PriceKindType::Max);
    // This list was opened for the second slot, whose 5,400 seconds take the 10800 row at 5 gold.
    // The silver row stays at 40, since the longest dig has not changed.
    EXPECT_EQ(Price(0), "5");
    EXPECT_EQ(Price(1), "40");
}

TEST_F(DigShopTest, APurchaseEndsItsSlotsOnTheAnswerAndItsMessageLeavesForTheSlots) {
    // The posted grid id is what separates the two: "1" is the slot the list was opened from and
    // "0" stands for every slot. The colours show which slots have to be ended afterwards.
    const struct {
        int row;
        const char* gridid;
        std::vector<Color> after;
    } cases[] = {{0, "1", {Color::End, Color::Dig}}, {1, "0", {Color::End, Color::End}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gridid);
        Open({{.status = 1, .endSeconds = 3000}, {.status = 1, .endSeconds = 5000}}, -1,
             CompletionShop());
        auto* notices = Qel::LocalNotificationManager::Instance();
        ASSERT_NE(notices, nullptr);
        notices->Initialize();
        // Both digs get a notification of their own, so that withdrawing one can be told from
        // withdrawing both.
        for (int g : {1, 2})
            notices->ReserveRegister(Qel::LocalNotificationUtility::GetKindFromDigGridId(g),
                                     Qel::GlobalVariable::Instance()->GetNowTime(), g, 1);
        SetStones(100, 2000);
        // How the header and the footer look before the shop restyles them.
        struct Look {
            bool icon;
            eng::Color window, label;
        };
        std::vector<Look> before;
        // Reads every button the header has. Missing ones are skipped in the same way each time,
        // so equal positions in two lists mean the same button.
        const auto looks = [&] {
            std::vector<Look> now;
            for (int t = 0; t <= static_cast<int>(Qel::MenuButtonType::Plus); ++t) {
                const Qel::MenuButton* b =
                    root->Header()->Button(static_cast<Qel::MenuButtonType>(t));
                if (!b || !b->WindowSprite()) continue;
                now.push_back({b->IconSprite() && b->IconSprite()->Enabled(),
                               b->WindowSprite()->GetColor(),
                               b->TextLabel() ? b->TextLabel()->GetColor() : eng::Color{}});
            }
            return now;
        };
        // Must be read before the shop opens, since opening it changes the buttons' looks.
        before = looks();
        ASSERT_TRUE(OpenList(0));
        Choose(c.row);
        ASSERT_TRUE(OnPanel(Qel::ShopPanelManager::PanelType::Dialog, "the dialog"));
        ASSERT_TRUE(Dialog()->IsButtonShown(Qel::ShopDialogBtnType::Yes));
        // Queued before Yes is chosen, because the step after that sends the purchase.
        h.Answer(Kind::ShopBuy, R"({"playerinfo":{"lv":"3","gold":"97","freegold":"97",)"
                                R"("paygold":"0","silver":"2000","maintutorial":"19",)"
                                R"("subtutorial":"111111111111111"}})");
        // The shop data again after the purchase.
        h.Answer(Kind::ShopData, CompletionShop());
        Dialog()->SetSelectButtonType(Qel::ShopDialogBtnType::Yes);
        h.Step();
        // Until the answer the dialog stays the question, without its buttons.
        EXPECT_EQ(Dialog()->GetShopDialogType(), Qel::ShopDialogType::Select);
        EXPECT_FALSE(Dialog()->IsButtonShown(Qel::ShopDialogBtnType::Yes));
        ASSERT_TRUE(OnPanel(Qel::ShopPanelManager::PanelType::Dialog, "the answer"));
        ASSERT_EQ(Dialog()->GetShopDialogType(), Qel::ShopDialogType::Message);
        // Parsed, so the fields can be compared without depending on their order in the text.
        const auto sent = nlohmann::json::parse(h.LastSent(Kind::ShopBuy)->Json());
        EXPECT_EQ(sent["gridid"], c.gridid);
        EXPECT_EQ(sent["buykind"], "1");
        // Marked and withdrawn on the answer, before any OK.
        for (size_t i = 0; i < c.after.size(); ++i) {
            EXPECT_EQ(Slot(static_cast<int>(i))->GetColorType(), c.after[i]) << i;
            const auto* booked = notices->Find(
                Qel::LocalNotificationUtility::GetKindFromDigGridId(static_cast<int>(i) + 1));
            EXPECT_EQ(booked && booked->DigGridId != Qel::LocalNotificationUtility::DigGridNone,
                      c.after[i] == Color::Dig)
                << i;
        }
        // The 97 comes from the answer's player info; the phone does not work it out from the
        // price.
        EXPECT_EQ(Qel::GlobalVariable::Instance()->GetGold(), 97);
        // The header's Back is the message's OK.
        Press(Qel::MenuButtonType::Back);
        ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 120, "back on the slots"));
        EXPECT_EQ(Slot(0)->GetColorType(), Color::End);
        // Back on the slots every header and footer button looks as it did: no icon over
        // its caption, its caption's colour. (The header's Back, Plus and Home plates come
        // back in the menu's default tint rather than the white they opened with.)
        const std::vector<Look> after = looks();
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(after[i].icon, before[i].icon);
            EXPECT_EQ(qeltest::UiProbe::Hex(after[i].label), qeltest::UiProbe::Hex(before[i].label));
        }
    }
}

// Slots with 500 s and 5,000 s left, the list opened from the first: this slot's completion
// costs the 600 row (1 gold), every slot's the 10800 row (5 gold), as the server charges. The
// dialog says that price and what it ends, offers Yes with just enough stones and only Close
// with one fewer, and the purchase posts the price shown.
TEST_F(DigShopTest, EachCompletionIsOfferedCheckedAndPostedAtWhatTheServerCharges) {
    using Qel::ShopDialogBtnType;
    // Each completion is tried twice, with exactly its price in gold and with one less, the two
    // sides of the limit.
    const struct {
        int row, gold;
        bool enough;
        TextID title;
        const char* price;
    } cases[] = {
        {0, 1, true, TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_TOP_LABEL, "1"},
        {0, 0, false, TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_TOP_LABEL, "1"},
        {1, 5, true, TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_All_TOP_LABEL, "5"},
        {1, 4, false, TextID::ID_SHOP_DIALOG_MININGEND_ATONCE_All_TOP_LABEL, "5"},
    };
    // Both items are sent at 40 gold, a price that none of the cases expects, so a row that kept
    // the list's price would fail.
    auto item = [](const char* id, const char* scope) {
        return fmt::format(
            R"({{"itemid":"{}","itemname":"{}","itemtype":"6","gold":"40","silver":"0",)"
            R"("saleend":"0","discountflg":"0","limitflg":"0","effectnum":"{}","effecttime":"0"}})",
            id, Qel::GlobalVariable::ConvertStringToBase64("即完了"), scope);
    };
    const std::string shop = fmt::format(R"({{"list":[{},{}]}})", item("601", "0"), item("602", "1"));
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " with " + std::to_string(c.gold));
        Open({{.status = 1, .endSeconds = 500}, {.status = 1, .endSeconds = 5000}}, -1, shop);
        SetStones(c.gold, 0);
        ASSERT_TRUE(OpenList(0));
        EXPECT_EQ(Price(c.row), c.price);
        Choose(c.row);
        ASSERT_TRUE(OnPanel(Qel::ShopPanelManager::PanelType::Dialog, "the dialog"));
        // Built with the dialog's own text and formatter. The price and the title that fits the
        // scope are what is compared.
        EXPECT_EQ(Dialog()->SelectView().GetTopLabel()->Text(),
                  Qel::ShopTexts::Format(c.title, Qel::Screen::Text(TextID::ID_GOLD_NAME), c.price));
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::Yes), c.enough);
        EXPECT_EQ(Dialog()->IsButtonShown(ShopDialogBtnType::Close), !c.enough);
        // With too few stones the case ends here, since there is no Yes to choose.
        if (!c.enough) continue;
        h.Answer(Kind::ShopBuy, R"({"playerinfo":{"lv":"3","gold":"0","freegold":"0",)"
                                R"("paygold":"0","silver":"0","maintutorial":"19",)"
                                R"("subtutorial":"111111111111111"}})");
        h.Answer(Kind::ShopData, shop);
        Dialog()->SetSelectButtonType(ShopDialogBtnType::Yes);
        h.Step();
        ASSERT_TRUE(h.StepUntilAnswered());
        const auto bought = h.LastSent(Kind::ShopBuy);
        ASSERT_TRUE(bought);
        const auto sent = nlohmann::json::parse(bought->Json());
        // The request has to carry the price that was shown, not the 40 of the shop data.
        EXPECT_EQ(sent["gold"], c.price);
        EXPECT_EQ(sent["gridid"], c.row == 0 ? "1" : "0");
        ASSERT_TRUE(h.StepUntil(
            [&] { return Dialog()->GetShopDialogType() == Qel::ShopDialogType::Message; }, 120,
            "the success message"));
        Press(Qel::MenuButtonType::Back);  // the message's OK
        ASSERT_TRUE(h.StepUntil([&] { return Ready(); }, 120, "back on the slots"));
    }
}

// The dig asks no quotes: each row shows the effect duration the shop list gives its item.
TEST_F(DigShopTest, RowsShowTheirItemsEffectDurationFromTheList) {
    auto item = [](const char* id, const char* minutes) {
        return fmt::format(
            R"({{"itemid":"{}","itemname":"{}","itemtype":"6","gold":"40","silver":"0",)"
            R"("saleend":"0","discountflg":"0","limitflg":"0","effectnum":"0","effecttime":"{}"}})",
            id, Qel::GlobalVariable::ConvertStringToBase64("即完了"), minutes);
    };
    // Two items alike but for their effect time: 2880 for the first, 0 for the second.
    Open({{.status = 1, .endSeconds = 3000}}, -1,
         fmt::format(R"({{"list":[{},{}]}})", item("601", "2880"), item("602", "0")));
    ASSERT_TRUE(OpenList(0));
    ASSERT_EQ(List()->GetItemNum(), 2);
    const auto effect = [&](int row) {
        eng::GameObject* label = List()->Row(row)->Owner().Find("Left/Label");
        auto* l = label ? label->GetComponent<eng::ui::Label>() : nullptr;
        return l ? l->Text() : "<none>";
    };
    // The expected text comes from the item's own conversion. It is checked not to be empty, since
    // otherwise two empty texts would agree and prove nothing.
    const std::string expected = List()->GetShopItemInfo(0)->GetEffectTime().value_or("");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(effect(0), expected);
    EXPECT_EQ(effect(1), "") << "an item that lasts nothing shows no duration";
}

// No on the completion question backs out with the cancel sound and buys nothing.
TEST_F(DigShopTest, NoOnTheQuestionCancelsWithTheCancelSound) {
    Open({{.status = 1, .endSeconds = 3000}}, -1, CompletionShop());
    SetStones(100, 2000);
    ASSERT_TRUE(OpenList(0));
    Choose(0);
    ASSERT_TRUE(OnPanel(Qel::ShopPanelManager::PanelType::Dialog, "the dialog"));
    ASSERT_TRUE(Dialog()->IsButtonShown(Qel::ShopDialogBtnType::No));
    // Cleared once the dialog stands, so the sounds of opening the list and choosing the row are
    // not counted.
    sounds.clear();
    Dialog()->SetSelectButtonType(Qel::ShopDialogBtnType::No);
    ASSERT_TRUE(OnPanel(Qel::ShopPanelManager::PanelType::ItemList, "back on the list"));
    EXPECT_EQ(sounds, std::vector<int>{static_cast<int>(Qel::SE_PUZZLE::SE_MENU_CANCEL)});
    // No purchase was ever sent, not even one that was given up later.
    EXPECT_EQ(h.LastSent(Kind::ShopBuy), std::nullopt);
}

TEST_F(DigShopTest, BackOnTheQuestionIsNoAndAShortageOffersOnlyClose) {
    Open({{.status = 1, .endSeconds = 3000}}, -1, CompletionShop());
    // 3,000 seconds take the 3600 row at 3 gold, one more than the player has.
    SetStones(2, 0);
    ASSERT_TRUE(OpenList(0));
    Choose(0);
    ASSERT_TRUE(OnPanel(Qel::ShopPanelManager::PanelType::Dialog, "the dialog"));
    EXPECT_TRUE(Dialog()->IsButtonShown(Qel::ShopDialogBtnType::Close));
    EXPECT_FALSE(Dialog()->IsButtonShown(Qel::ShopDialogBtnType::Yes));
    // The header's Back has to work in the question too, though the dialog shows no button but
    // Close.
    Press(Qel::MenuButtonType::Back);
    ASSERT_TRUE(OnPanel(Qel::ShopPanelManager::PanelType::ItemList, "back on the list"));
    EXPECT_EQ(h.LastSent(Kind::ShopBuy), std::nullopt);
    // The slot goes on digging: backing out changes nothing on it.
    EXPECT_EQ(Slot(0)->GetColorType(), Color::Dig);
}

}  // namespace
}  // namespace qeltest
