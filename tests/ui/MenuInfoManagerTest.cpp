// The header and footer bar built as a scene template would wire it: the header from a
// player status, pick recovery on the game clock, the experience bar's guarded fraction,
// one selection per frame, the conversion tweens and the notifications around a pause; the
// footer held by a dialog and a tutorial panel at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SharedUiFixture.h"
#include "TutorialTestSupport.h"
#include "core/CoreHooks.h"
#include "core/DateTime.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/BoxCollider2D.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/DialogBoxManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/MessageWindow.h"
#include "ui/PuzzleMessage.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"
#include "ui/TutorialPanelManager.h"

namespace qeltest {
namespace {

using Qel::BinaryDateTime;
using Qel::MenuButtonType;
using Qel::MenuInfoManager;
using Info = Qel::API::ResponseParam::LoginUserInfo;

// RegisterAll and CancelAll fill in only the name, so their records keep kind and value at 0.
struct BookedCall {
    std::string what;
    int kind = 0;
    int64_t value = 0;  // unix ms of a time, or the delay in seconds
};

// All four calls go into one list, so a test can check their order as well as their content.
// Nothing clears the list between phases: a test that wants a fresh count calls calls.clear()
// itself.
class RecordingBooker : public Qel::MenuNotificationBooker {
public:
    // The two trailing integers are dropped, so no test here can tell what the bar passes in them.
    void ReserveRegister(int kind, BinaryDateTime when, int, int) override {
        calls.push_back({"reserve", kind, when.UnixMillis()});
    }
    void ReserveRegisterDelay(int kind, int64_t delaySeconds) override {
        calls.push_back({"delay", kind, delaySeconds});
    }
    void RegisterAll() override { calls.push_back({"registerAll"}); }
    void CancelAll() override { calls.push_back({"cancelAll"}); }
    std::vector<BookedCall> calls;
};

// Builds the bar by hand from single objects instead of the layout prefab, so that each test can
// reach the labels, sliders and buttons directly. The bar starts without an advice window and with
// no button selected.
class MenuInfoTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        // The game clock is set from the device's own time, sent as text in the binary date form
        // the server uses. Device and game clock therefore start together, and advancing the
        // device later makes picks fall due.
        global = eng::GameObject::Create("Global")->AddComponent<Qel::GlobalVariable>();
        serverNowMs = h.Device().utcMillis;
        global->SetServerTime(
            std::to_string(BinaryDateTime::FromUnixMillis(serverNowMs, 0).ToBinary()));
        eng::GameObject* barObj = eng::GameObject::Create("Bar", root);
        bar = barObj->AddComponent<MenuInfoManager>();
        auto label = [&](const char* name) {
            return eng::GameObject::Create(name, barObj)->AddComponent<eng::ui::Label>();
        };
        bar->_infoRankLabel = label("Rank");
        bar->_infoPowerLabel = label("Power");
        bar->_infoPickLabel = label("Pick");
        bar->_infoPickTimeTitle = label("PickTimeTitle");
        bar->_infoPickTimeLabel = label("PickTime");
        bar->_infoGoldStoneLabel = label("Gold");
        bar->_infoSilverStoneLabel = label("Silver");
        bar->_infoRankSlider =
            eng::GameObject::Create("RankBar", barObj)->AddComponent<eng::ui::ProgressBar>();
        bar->_infoPickSliderTimeSlider =
            eng::GameObject::Create("PickBar", barObj)->AddComponent<eng::ui::ProgressBar>();
        bar->_infoPickIcon =
            eng::GameObject::Create("PickIcon", barObj)->AddComponent<eng::ui::Sprite>();
        // Buttons side by side on the footer line, each with its badge.
        const char* names[] = {"",         "Back", "Plus",  "Home", "Dungeon",
                               "MaouRoom", "Dig",  "Gacha", "Shop"};
        eng::Ref<Qel::MenuButton>* slots[] = {
            nullptr,           &bar->_infoBackBtn,   &bar->_infoGoldStonePlusBtn,
            &bar->_buttonHome, &bar->_buttonDungeon, &bar->_buttonMaouRoom,
            &bar->_buttonDig,  &bar->_buttonGacha,   &bar->_buttonShop};
        eng::Ref<Qel::BadgeClass>* badges[] = {nullptr,
                                               &bar->_infoBackBtnBadge,
                                               nullptr,
                                               &bar->_buttonHomeBadge,
                                               &bar->_buttonDungeonBadgeBadge,
                                               &bar->_buttonMaouRoomBadge,
                                               &bar->_buttonDigBadge,
                                               &bar->_buttonGachaBadge,
                                               &bar->_buttonShopBadge};
        for (int i = 1; i < 9; ++i) {
            // The centres are 82 units apart and the colliders 80 wide, so neighbours leave a gap
            // of 2 and a tap on a centre hits one button. For i = 1 the centre is at -248, for i =
            // 8 at 326.
            eng::GameObject* b = Place("Prefab/UI/MenuButton", -330.f + 82.f * i, -500.f);
            b->SetName(names[i]);
            b->GetComponent<eng::BoxCollider2D>()->SetSize({80, 80});
            *slots[i] = b->GetComponent<Qel::MenuButton>();
            // Plus has a null entry here and goes without a badge.
            if (badges[i]) {
                eng::GameObject* badge = eng::Instantiate("Prefab/UI/Badge", b);
                *badges[i] = badge->GetComponent<Qel::BadgeClass>();
            }
        }
        // Placed far above the footer line at y = -500, so taps on the rank never meet a footer
        // button.
        eng::GameObject* rank = Place("Prefab/UI/MenuButton", 0, 400);
        rank->SetName("RankBtn");
        bar->_infoRankButton = rank->GetComponent<Qel::MenuButton>();
        // The bar gets the address of a fixture member, so whatever it books during the whole test
        // ends up in the same record.
        bar->SetNotificationBooker(&booker);
        bar->Initialize(MenuButtonType::None, nullptr, true);
        h.Step();
    }

    // A status as the server sends it; times relative to the game clock's now.
    Info Status(int picks, int max, int64_t dueInMs, int minutes, int add = 1) const {
        // With these defaults the experience fraction is (150 - 100) / (299 + 1 - 100) = 0.25.
        // Fields not set here stay as Info constructs them, and tests add the ones they need.
        Info i;
        i.lv = "7";
        i.exp = "150";
        i.exp_prev = "100";
        i.exp_next = "299";  // the next rank starts at 300
        i.power = "40";
        i.axe = std::to_string(picks);
        i.axe_plus = "0";
        i.maxaxe = std::to_string(max);
        // Picks gained per recovery step; the next field is the length of a step in minutes.
        i.axerecoverynum = std::to_string(add);
        i.axerecoverytime = std::to_string(minutes);
        // A negative dueInMs puts the recovery in the past: -10'000 means the step fell due ten
        // seconds ago.
        i.axerecoverydate =
            std::to_string(BinaryDateTime::FromUnixMillis(NowMs() + dueInMs, 0).ToBinary());
        i.axelv = "3";
        return i;
    }
    // Reads the clock anew on each call, so an expected time has to be computed before the clock
    // moves on.
    int64_t NowMs() const { return global->GetNowTime().UnixMillis(); }
    std::string Txt(const eng::Ref<eng::ui::Label>& l) const { return l.Get()->Text(); }
    // A missing badge, a badge without a label and a disabled label all give an empty string, so a
    // test for "" means that no text is shown, not that the badge exists.
    std::string BadgeText(const char* button) const {
        eng::GameObject* b = h.Find(std::string("UI Root/") + button + "/Badge/Label");
        auto* label = b ? b->GetComponent<eng::ui::Label>() : nullptr;
        return label && label->Enabled() ? label->Text() : "";
    }

    Qel::GlobalVariable* global = nullptr;
    MenuInfoManager* bar = nullptr;
    RecordingBooker booker;
    int64_t serverNowMs = 0;
};

// The bonus picks count in the number on the label but not in the slider: 4 + 2 shows as 6, while
// the slider stays at 4 / 10.
TEST_F(MenuInfoTest, TheHeaderShowsTheStatus) {
    Info s = Status(4, 10, 60'000, 3);
    s.axe_plus = "2";
    s.axelv = "12";
    s.boxfull = "1";
    s.presentcnt = "90";
    s.noticecnt = "15";
    s.digcnt = "3";
    s.salelimitcnt = "0";
    s.freegold = "5";
    s.paygold = "7";
    s.silver = "33";
    global->SetLoginUserInfo(s);
    bar->InitPlayerInfo(s);
    EXPECT_EQ(Txt(bar->_infoRankLabel), "7");
    EXPECT_EQ(Txt(bar->_infoPowerLabel), "40");
    EXPECT_EQ(Txt(bar->_infoPickLabel), "[00FF00]6[-] / 10");              // the bonus in green
    EXPECT_FLOAT_EQ(bar->_infoPickSliderTimeSlider.Get()->Value(), 0.4f);  // bonus not counted
    EXPECT_TRUE(bar->_infoPickTimeTitle.Get()->Enabled());
    EXPECT_EQ(Txt(bar->_infoPickTimeLabel), "01:00");
    EXPECT_FLOAT_EQ(bar->GetExpPercent(), 0.25f);  // (150-100)/(300-100)
    EXPECT_EQ(bar->_infoPickIcon.Get()->SpriteName(), "PickelSmall_12");
    // Free and paid gold are shown as one sum, 5 + 7.
    EXPECT_EQ(Txt(bar->_infoGoldStoneLabel), "12");
    EXPECT_EQ(Txt(bar->_infoSilverStoneLabel), "33");
    // The home badge adds presents and notices: 90 + 15 = 105, which is over the two-digit limit
    // and shows as +99. Neither count would reach the limit alone, so this also proves the sum.
    EXPECT_EQ(BadgeText("Home"), "+99");
    EXPECT_EQ(BadgeText("MaouRoom"), "!");
    EXPECT_EQ(BadgeText("Dig"), "3");
    // A count of 0 leaves the badge without text instead of showing a zero.
    EXPECT_EQ(BadgeText("Shop"), "");

    // Full picks: no timer, full bar; a single-digit pick level gets its leading zero.
    Info full = Status(5, 5, 0, 3);
    bar->InitPlayerInfo(full);
    EXPECT_EQ(Txt(bar->_infoPickLabel), "5 / 5");
    EXPECT_FALSE(bar->_infoPickTimeTitle.Get()->Enabled());
    EXPECT_EQ(Txt(bar->_infoPickTimeLabel), "");
    EXPECT_FLOAT_EQ(bar->_infoPickSliderTimeSlider.Get()->Value(), 1.f);
    EXPECT_EQ(bar->_infoPickIcon.Get()->SpriteName(), "PickelSmall_03");

    // A maximum that is not a number keeps the previous one instead of failing.
    full.maxaxe = "x";
    bar->InitPlayerInfo(full);
    // The 5 comes from the status applied just before, not from a built-in default.
    EXPECT_EQ(bar->GetPickMax(), 5u);
}

// The fraction is (exp - prev) / (next + 1 - prev), held between 0 and 1. An experience of 50
// gives -50 / 200 and becomes 0; 900 gives 800 / 200 = 4 and becomes 1.
TEST_F(MenuInfoTest, TheExperienceFractionIsClampedAndGuarded) {
    struct Case {
        const char *exp, *prev, *next;
        float want;
    };
    // In the third case the width is 99 + 1 - 100 = 0, so it must not be divided by. In the last
    // one both parts are negative, -4 / -5, which would give a plausible 0.8; the width has to be
    // checked before the division, since clamping the result would not catch it.
    for (const Case& c : {Case{"150", "100", "299", 0.25f}, Case{"50", "100", "299", 0.f},
                          Case{"100", "100", "99", 0.f},  // next rank starts where this one did
                          Case{"900", "100", "299", 1.f}, Case{"5", "9", "3", 0.f}}) {
        Info s = Status(5, 5, 0, 3);
        s.exp = c.exp;
        s.exp_prev = c.prev;
        s.exp_next = c.next;
        bar->InitPlayerInfo(s);
        EXPECT_FLOAT_EQ(bar->GetExpPercent(), c.want) << c.exp << " " << c.prev << " " << c.next;
    }
}

TEST_F(MenuInfoTest, PickRecoveryCatchesUpInOneStep) {
    // Due 10 s ago, 3-minute steps: one pick now, the next in 2:50.
    bar->InitPlayerInfo(Status(3, 5, -10'000, 3));
    h.Step();
    // One step covers the ten seconds: the due time moves from 10 s ago to 180 - 10 = 170 s ahead,
    // which is the 02:50 below, and the slider goes to 4 / 5.
    EXPECT_EQ(bar->GetPickNum(), 4u);
    EXPECT_EQ(Txt(bar->_infoPickLabel), "4 / 5");
    EXPECT_NEAR(bar->_infoPickSliderTimeSlider.Get()->Value(), 0.8f, 1e-6f);
    EXPECT_EQ(Txt(bar->_infoPickTimeLabel), "02:50");

    // Twenty minutes away: full at once, the timer gone, the due time moved past now.
    bar->InitPlayerInfo(Status(3, 5, -20 * 60'000, 3));
    // Called directly so that the check runs without a frame passing. Twenty minutes hold more
    // than six steps of three minutes, far beyond the two missing picks, so the count stops at the
    // maximum of 5.
    bar->_CheckPickNum();
    EXPECT_EQ(bar->GetPickNum(), 5u);
    EXPECT_EQ(Txt(bar->_infoPickTimeLabel), "");
    EXPECT_FALSE(bar->_infoPickTimeTitle.Get()->Enabled());
    EXPECT_GT(bar->PickRecoveryTime().UnixMillis(), NowMs());

    // A step of 0 picks still adds one; years away with a big maximum stays one bounded step.
    bar->InitPlayerInfo(Status(1, 1'000'000, -400LL * 24 * 3600'000, 1, 0));
    bar->_CheckPickNum();
    // 400 days are 400 * 1440 = 576,000 minutes, each worth one pick on top of the 1 already
    // there. The maximum of a million is out of reach, so the result shows the count itself and
    // not the cap.
    EXPECT_EQ(bar->GetPickNum(), 576'001u);  // 400 days of one-minute steps
}

// With an interval of 0 no number of steps could move the due time past now, so catching up step
// by step would never end. The count stays as the server sent it and the timer rests at zero, even
// over several frames.
TEST_F(MenuInfoTest, AZeroIntervalWaitsForTheServerInsteadOfLooping) {
    bar->InitPlayerInfo(Status(2, 5, -60'000, 0));
    h.Step(3);
    EXPECT_EQ(bar->GetPickNum(), 2u);
    EXPECT_EQ(Txt(bar->_infoPickTimeLabel), "00:00");
}

TEST_F(MenuInfoTest, OneSelectionPerFrameLowestTypeFirstAndSticky) {
    // Both presses arrive before the same frame, Gacha first. Home still wins, so the choice
    // follows the type's order and not the order of the presses.
    bar->Button(MenuButtonType::Gacha)->OnSelectCallback();
    bar->Button(MenuButtonType::Home)->OnSelectCallback();
    h.Step();
    EXPECT_EQ(bar->GetSelectButton(), MenuButtonType::Home);
    h.Step(3);  // the other press was reset, not delivered later
    EXPECT_EQ(bar->GetSelectButton(), MenuButtonType::Home);
    bar->ResetSelectButton();
    // With the selection cleared, a Gacha press that was still waiting would surface in one of
    // these frames.
    h.Step(2);
    EXPECT_EQ(bar->GetSelectButton(), MenuButtonType::None);

    ASSERT_TRUE(h.Tap("UI Root/Shop"));
    EXPECT_EQ(bar->GetSelectButton(), MenuButtonType::Shop);

    // Switched off by a dialog: a tap selects nothing.
    bar->ResetSelectButton();
    Qel::Screen::FooterHold dialog("dialog");
    dialog.Take(bar);
    // The tap itself still finds its target, so Tap returns true; it is the selection that must
    // stay at None. The same tap after Release selects, which shows that the hold was the only
    // thing in the way.
    ASSERT_TRUE(h.Tap("UI Root/Dig"));
    h.Step();
    EXPECT_EQ(bar->GetSelectButton(), MenuButtonType::None);
    dialog.Release();
    ASSERT_TRUE(h.Tap("UI Root/Dig"));
    EXPECT_EQ(bar->GetSelectButton(), MenuButtonType::Dig);
}

// A target below 1.0 moves only the experience bar, here from 0.25 to 0.5, and leaves the pick bar
// at 2 / 4. A target of 1.0 takes both to the end.
TEST_F(MenuInfoTest, TheConversionMovesTheBarsOverSevenFrames) {
    bar->InitPlayerInfo(Status(2, 4, 60'000, 3));  // exp bar 0.25, pick bar 0.5
    bar->SetConvertAnimation(0.5f);
    int frames = 0;
    // The limit of 20 turns an animation that never ends into a failed frame count instead of a
    // hung test.
    while (!bar->IsEndAnimation() && frames < 20) {
        h.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_FLOAT_EQ(bar->GetExpPercent(), 0.5f);
    EXPECT_FLOAT_EQ(bar->_infoPickSliderTimeSlider.Get()->Value(), 0.5f);  // only at 1.0

    bar->SetConvertAnimation(1.0f);
    // Three of the seven frames: the pick bar must be strictly between its start and its end, so a
    // jump straight to 1 fails here. The four frames that follow complete the seven.
    h.Step(3);
    EXPECT_GT(bar->_infoPickSliderTimeSlider.Get()->Value(), 0.5f);
    EXPECT_LT(bar->_infoPickSliderTimeSlider.Get()->Value(), 1.f);
    h.Step(4);
    EXPECT_TRUE(bar->IsEndAnimation());
    EXPECT_FLOAT_EQ(bar->GetExpPercent(), 1.f);
    EXPECT_FLOAT_EQ(bar->_infoPickSliderTimeSlider.Get()->Value(), 1.f);
}

TEST_F(MenuInfoTest, NotificationsAreBookedAtPauseAndWithdrawnAtResume) {
    Info s = Status(3, 5, 60'000, 3);
    s.maxaxerecoverydate =
        std::to_string(BinaryDateTime::FromUnixMillis(NowMs() + 600'000, 0).ToBinary());
    bar->InitPlayerInfo(s);
    // Applying a status books the reservation at once, without waiting for a pause. Kind 0 carries
    // the time at which all picks are back.
    ASSERT_EQ(booker.calls.size(), 1u);
    EXPECT_EQ(booker.calls[0].what, "reserve");
    EXPECT_EQ(booker.calls[0].kind, 0);
    // No frame has been stepped since the status was made, so NowMs() still gives the value the
    // date was built from.
    EXPECT_EQ(booker.calls[0].value, NowMs() + 600'000);

    // Already full: nothing to announce.
    booker.calls.clear();
    // A recovery date one second in the past means the picks are already back.
    s.maxaxerecoverydate =
        std::to_string(BinaryDateTime::FromUnixMillis(NowMs() - 1000, 0).ToBinary());
    bar->InitPlayerInfo(s);
    EXPECT_TRUE(booker.calls.empty());

    // With notifications switched off, neither the pause nor the resume may reach the booker, not
    // even to cancel.
    global->SetNotification(false);
    bar->OnApplicationPause(true);
    EXPECT_TRUE(booker.calls.empty());
    // The status put the next step 60 s ahead, so 61 s away makes exactly one step due and the
    // count goes from 3 to 4.
    h.Device().Advance(61'000);  // a step fell due while away
    bar->OnApplicationPause(false);
    EXPECT_TRUE(booker.calls.empty());
    EXPECT_EQ(bar->GetPickNum(), 4u);  // recomputed on resume all the same

    global->SetNotification(true);
    bar->OnApplicationPause(true);
    bar->OnApplicationPause(false);
    // The pause makes the first two calls and the resume the third. The delayed notice has to be
    // reserved before registerAll, which comes last at the pause.
    ASSERT_EQ(booker.calls.size(), 3u);
    EXPECT_EQ(booker.calls[0].what, "delay");
    EXPECT_EQ(booker.calls[0].kind, 6);
    // Seven days in seconds: 7 * 24 * 3600.
    EXPECT_EQ(booker.calls[0].value, 604800);
    EXPECT_EQ(booker.calls[1].what, "registerAll");
    EXPECT_EQ(booker.calls[2].what, "cancelAll");
}

TEST_F(MenuInfoTest, SetPowerBeforeAnyStatusIsStoredDoesNotFail) {
    // No user info is stored in the global yet, so the bar has only its own label and number to
    // update.
    bar->SetPower(12);
    EXPECT_EQ(Txt(bar->_infoPowerLabel), "12");
    global->SetLoginUserInfo(Status(1, 5, 0, 3));
    // The change applies to the 12 the bar holds, not to the 40 in the stored status: 12 - 20 is
    // below zero and becomes 0, where 40 - 20 would have left 20. The result is then written to
    // the stored status.
    bar->UpdatePower(-20);  // clamped at 0
    EXPECT_EQ(global->GetLoginUserInfo()->power.value_or(""), "0");
    // Only the label after the second call is checked; the negative amount must merely pass
    // without failing.
    bar->SetGold(-1);
    bar->SetGold(9);
    EXPECT_EQ(Txt(bar->_infoGoldStoneLabel), "9");
}

TEST_F(MenuInfoTest, TheRankTalksAboutTheExperienceLeftNeverBelowZero) {
    auto* texts = eng::GameObject::Create("Texts")->AddComponent<Qel::PuzzleTextResource>();
    ASSERT_TRUE(texts->Read());
    auto* advice = Place("Prefab/UI/AdviceWindow")->GetComponent<Qel::PuzzleMessage>();
    ASSERT_NE(advice, nullptr);
    advice->Initialize(Qel::PuzzleMessage::WindowTypeGame);
    // An empty player keeps the advice window from playing voices during the test.
    advice->SetVoicePlayer([](Qel::SE_PUZZLE) {});
    bool tutorialEnded = false;
    // The hook captures the flag by reference, so changing tutorialEnded below takes effect at the
    // bar's next query without setting the hook again.
    Qel::CoreHooks::Get().isEndMainTutorial = [&] { return std::optional<bool>(tutorialEnded); };
    // The fixture initialized the bar without an advice window; this second call supplies the one
    // the rank button talks through.
    bar->Initialize(MenuButtonType::None, advice, true);
    struct Case {
        const char *exp, *next;
        const char* left;
    };
    // The experience left is next + 1 - exp: 299 + 1 - 150 = 150. With 400 it would be -100, and
    // the text must say 0.
    for (const Case& c : {Case{"150", "299", "150"}, Case{"400", "299", "0"}}) {
        Info s = Status(5, 5, 0, 3);
        s.exp = c.exp;
        s.exp_next = c.next;
        bar->InitPlayerInfo(s);
        tutorialEnded = false;
        ASSERT_TRUE(h.Tap("UI Root/RankBtn"));
        EXPECT_EQ(bar->GetState(), MenuInfoManager::State::Wait);  // not during the tutorial
        tutorialEnded = true;
        ASSERT_TRUE(h.Tap("UI Root/RankBtn"));
        h.Step();
        EXPECT_EQ(bar->GetState(), MenuInfoManager::State::MaouTalk);
        // The expected text comes from the same resource with the number filled in, so the test
        // does not depend on the wording.
        EXPECT_EQ(advice->GetText(), texts->GetText(TextID::ID_MAOU_TALK_NEXT_RANK, c.left));
        // The point is clear of both the rank button at y = 400 and the footer. Going back to Wait
        // also gives the next case a clean start.
        h.TapAt(Screen(0, 200));  // the next touch anywhere ends it
        h.Step();
        EXPECT_EQ(bar->GetState(), MenuInfoManager::State::Wait);
    }
}

TEST_F(MenuInfoTest, AnErrorBoxLocksTheBarUntilItIsHidden) {
    bool tutorialEnded = false;
    Qel::CoreHooks::Get().isEndMainTutorial = [&] { return std::optional<bool>(tutorialEnded); };
    auto* box = Place(Qel::DialogBoxManager::kLayout)->GetComponent<Qel::DialogBoxManager>();
    // Replaces the network check, so the box behaves as if online wherever the test runs.
    box->SetReachability([] { return true; });
    box->Initialize();
    box->SetMenuInfoManager(bar);
    box->InitErrorMessage(std::string("0202"), 0, "");
    EXPECT_FALSE(bar->Button(MenuButtonType::Home)->IsEnableTouch());
    EXPECT_FALSE(bar->Button(MenuButtonType::Back)->IsEnableTouch());

    box->DispOff();  // during the main tutorial the bar stays as the tutorial left it
    EXPECT_FALSE(bar->Button(MenuButtonType::Home)->IsEnableTouch());

    tutorialEnded = true;
    // A selection is left standing on purpose, so that the check below can see the unlock clear
    // it.
    bar->SetSelectButton(MenuButtonType::Gacha);
    // The box was hidden by the first call already. Calling DispOff again still frees the bar now
    // that the tutorial counts as over, so the release depends on the tutorial's state at the time
    // of the call.
    box->DispOff();
    EXPECT_TRUE(bar->Button(MenuButtonType::Home)->IsEnableTouch());
    EXPECT_EQ(bar->GetSelectButton(), MenuButtonType::None);
}

// The footer comes back only when both the box and the lesson's panel are gone, whichever
// opened or closed first; during the main tutorial a closed box leaves it to the panel.
TEST_F(MenuInfoTest, ADialogOverTheTutorialPanelKeepsTheFooterOutUntilBothAreGone) {
    bool tutorialEnded = true;
    Qel::CoreHooks::Get().isEndMainTutorial = [&] { return std::optional<bool>(tutorialEnded); };
    auto* box = Place(Qel::DialogBoxManager::kLayout)->GetComponent<Qel::DialogBoxManager>();
    box->SetReachability([] { return true; });
    box->Initialize();
    box->SetMenuInfoManager(bar);
    auto* lessons = eng::GameObject::Create("Lessons")->AddComponent<Qel::TutorialManager>();
    RequestRecorder requests;
    // Requests from the tutorial go to the recorder instead of a server.
    lessons->SetApiSender(requests.MakeSender<Qel::TutorialManager::ApiSender>());
    h.Step();

    enum Step { PanelOpens, BoxOpens, PanelCloses, BoxCloses };
    // Returns nothing because ASSERT_TRUE needs a void function. A failed assert only leaves this
    // lambda, so the caller wraps it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto run = [&](Step step) {
        switch (step) {
            case PanelOpens:
                lessons->InitTutorialPanel(bar, Qel::TutorialType::SubBox,
                                           Qel::TutorialPanelType::MaouBox, "UI Root/Camera");
                break;
            case BoxOpens:
                box->InitErrorMessage(std::string("0202"), 0, "");
                break;
            case PanelCloses: {
                auto* panel = lessons->PanelObject()->GetComponent<Qel::TutorialPanelManager>();
                // The test plays the part of the owning screen here: it hands the panel the frame
                // time and then steps the frame, fifteen times before the close button is pressed.
                for (int i = 0; i < 15; ++i) {
                    lessons->ProcessPanelManager(FrameMs());
                    h.Step();
                }
                panel->_closeButton->OnSelectCallback();
                bool closed = false;
                // ProcessPanelManager returns true once the panel is closed. The limit of 30
                // frames makes a panel that never closes fail at the assert below.
                for (int i = 0; i < 30 && !closed; ++i) {
                    closed = lessons->ProcessPanelManager(FrameMs());
                    h.Step();
                }
                ASSERT_TRUE(closed);
                break;
            }
            case BoxCloses:
                box->DispOff();
                break;
        }
    };
    // The cases share one bar, box and tutorial manager. Each sequence ends with both closed and
    // the footer on, which is the state the next one starts from; a new case has to keep to that.
    const struct {
        const char* what;
        bool mainTutorialOver;
        std::vector<std::pair<Step, bool>> steps;  // each step and the footer's touch after it
    } cases[] = {
        {"the panel closes first under the box", true,
         {{PanelOpens, false}, {BoxOpens, false}, {PanelCloses, false}, {BoxCloses, true}}},
        {"the box closes first over the panel", true,
         {{PanelOpens, false}, {BoxOpens, false}, {BoxCloses, false}, {PanelCloses, true}}},
        {"the box opened before the panel", true,
         {{BoxOpens, false}, {PanelOpens, false}, {BoxCloses, false}, {PanelCloses, true}}},
        {"during the main tutorial the panel decides", false,
         {{PanelOpens, false}, {BoxOpens, false}, {BoxCloses, false}, {PanelCloses, true}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the steps run, since the hook reads this flag when the box closes. In the
        // last case it is false, so closing the box must not bring the footer back.
        tutorialEnded = c.mainTutorialOver;
        int n = 0;
        for (const auto& [step, touch] : c.steps) {
            ASSERT_NO_FATAL_FAILURE(run(step));
            EXPECT_EQ(bar->Button(MenuButtonType::Home)->IsEnableTouch(), touch) << "step " << n;
            EXPECT_EQ(bar->Button(MenuButtonType::Shop)->IsEnableTouch(), touch) << "step " << n;
            ++n;
        }
    }
}

}  // namespace
}  // namespace qeltest

namespace qeltest {
namespace {

// The template a scene places: every reference resolves and a tap on the footer selects.
TEST_F(SharedUiTest, TheBarTemplateWiresEveryButtonAndBadge) {
    eng::GameObject* go = Place(Qel::MenuInfoManager::kLayout);
    ASSERT_NE(go, nullptr);
    auto* bar = go->GetComponent<Qel::MenuInfoManager>();
    bar->Initialize(MenuButtonType::None, nullptr, true);
    // kButtonCount includes None at 0, which has no button, so the loop starts at 1.
    for (int i = 1; i < Qel::MenuInfoManager::kButtonCount; ++i) {
        const auto t = static_cast<MenuButtonType>(i);
        EXPECT_NE(bar->Button(t), nullptr) << i;
        EXPECT_EQ(bar->Badge(t) != nullptr, t != MenuButtonType::Plus) << i;
    }
    ASSERT_NE(bar->_infoRankLabel.Get(), nullptr);
    ASSERT_NE(bar->_infoPickSliderTimeSlider.Get(), nullptr);
    h.Step();
    // The path runs through the layout's own hierarchy, so renaming a node in the template breaks
    // this tap.
    ASSERT_TRUE(h.Tap("UI Root/MenuInfo/Btn/Button/Gacha"));
    EXPECT_EQ(bar->GetSelectButton(), MenuButtonType::Gacha);
}

// Switched off and on again (as the dig does after "finish at once"), or pressed and let go,
// every plate keeps the colour it was built with.
TEST_F(SharedUiTest, ThePlatesComeBackInTheColourTheyWereBuiltWith) {
    eng::GameObject* go = Place(Qel::MenuInfoManager::kLayout);
    ASSERT_NE(go, nullptr);
    auto* bar = go->GetComponent<Qel::MenuInfoManager>();
    bar->Initialize(MenuButtonType::None, nullptr, true);
    // Reads the colour from the sprite itself, so the comparison covers what is drawn and not a
    // value the button remembers.
    auto plate = [&](MenuButtonType t) {
        return Qel::Color32::From(bar->Button(t)->WindowSprite()->GetColor());
    };
    std::vector<Qel::Color32> built;
    // None is skipped, so a type's colour sits at its value minus one: Back, type 1, is built[0].
    for (int i = 1; i < Qel::MenuInfoManager::kButtonCount; ++i)
        built.push_back(plate(static_cast<MenuButtonType>(i)));
    bar->ChangeMenuButtonOff();
    // Without a visible change here, the equality checks after switching on again would pass even
    // if nothing had been restored.
    EXPECT_NE(plate(MenuButtonType::Back), built[0]) << "greyed out while off";
    bar->ChangeMenuButtonOn();
    bar->ResetMenuButtonColor();
    for (int i = 1; i < Qel::MenuInfoManager::kButtonCount; ++i)
        EXPECT_EQ(plate(static_cast<MenuButtonType>(i)), built[static_cast<size_t>(i - 1)]) << i;
    h.Step();
    ASSERT_TRUE(h.Tap("UI Root/MenuInfo/Info/Back"));
    h.Step(2);
    EXPECT_EQ(plate(MenuButtonType::Back), built[0]) << "after a press";
}

}  // namespace
}  // namespace qeltest
