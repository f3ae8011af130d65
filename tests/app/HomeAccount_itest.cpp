// The menu's account screens against the local game server: the profile's ten rows from a
// user_info answer, the card and pick icon by pick level, and the name change with its length
// rule, question, cancel paths, the accepted name shown without asking again and a refused
// name leaving the held one; the transfer code's panels, password rules, issue and copy, and
// the whole road of an account to a second device.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "api/ApiController.h"
#include "api/ApiHooks.h"
#include "api/messages/MessageGetters.h"
#include "api/view/ApiView.h"
#include "app/HomePanelFixture.h"
#include "core/TextID.h"
#include "core/assets/PuzzleTextResource.h"
#include "core/savedata/GlobalVariable.h"
#include "core/savedata/LocalStorage.h"
#include "core/savedata/LocalStorageKeys.h"
#include "engine/GameObject.h"
#include "engine/SoftwareKeyboard.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Texture.h"
#include "platform/Clipboard.h"
#include "support/FrameCapture.h"
#include "title_home/home/MenuPanelManager.h"
#include "title_home/home/MenuScreenParts.h"
#include "title_home/home/MenuUserTakeOver.h"
#include "title_home/home/NameChangeManager.h"
#include "title_home/home/ProfileManager.h"
#include "ui/DialogBoxManager.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleMessage.h"

namespace {

using Qel::MenuPanelManager;
using Qel::NameChangeManager;
using Qel::ProfileManager;
using Qel::SE_PUZZLE;
using Item = ProfileManager::Item;
using NameState = NameChangeManager::State;

// Scene path of the menu's panel. The lookups below append to it to reach the profile, the
// takeover screen and the rows of the list.
constexpr const char* kPanel = "OverUIRoot/Camera/MenuPanel";
// The face of the menu's standard button.
constexpr float kButtonWidth = 240.f;
// Only the check that the password fields' first texts fit reads these two. It keeps 16 of the
// width free, so a text may print up to 240 - 16 = 224 wide, and the full 80 high.
constexpr float kButtonHeight = 80.f;

// Drives the profile and its name window in a fixed order: ReachMenu, OpenProfile, OpenWindow,
// then Decide and Answer. Each step waits for the state the next one needs. The lookups search the
// scene on every call instead of keeping pointers, so they stay usable after a scene is loaded
// anew.
class HomeProfileTest : public apptest::HomePanelFixture {
protected:
    void SetUp() override {
        apptest::HomePanelFixture::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be asked
        // for here before more is built on it.
        if (HasFatalFailure()) return;
        StubScenes({"WorldMapNew", "Dig", "Gacha"});
        // The recorder writes into this fixture's list. Tests take a count before an action and
        // expect one more after it, so sounds from the way there do not matter.
        Qel::MenuScreen::SetSePlayer([this](SE_PUZZLE se) { sounds.push_back(se); });
    }
    MenuPanelManager* Menu() {
        eng::GameObject* obj = h.Find(kPanel);
        return obj ? obj->GetComponent<MenuPanelManager>() : nullptr;
    }
    ProfileManager* Profile() {
        eng::GameObject* obj = h.Find(std::string(kPanel) + "/ProfilePanel");
        return obj ? obj->GetComponent<ProfileManager>() : nullptr;
    }
    // Goes through Profile() without a null check, so it may be called only once the menu's panels
    // are in the scene.
    NameChangeManager* Window() { return Profile()->NameChange(); }
    Qel::PuzzleMessage* Advice() {
        eng::GameObject* obj = h.Find("OverUIRoot/Camera/AdviceWindow");
        return obj ? obj->GetComponent<Qel::PuzzleMessage>() : nullptr;
    }
    int Count(SE_PUZZLE se) {
        return static_cast<int>(std::count(sounds.begin(), sounds.end(), se));
    }
    std::string ServerName() {
        // Reads the name from the server's own account state, where it is held as Base64. It
        // therefore shows what was really stored, whatever the client believes.
        auto account = server->Control("GET", "account");
        return Qel::API::Get::Base64Text(account["state"]["status"]["name"].get<std::string>());
    }
    std::string HeldName() {
        // The login info is empty until an account is held. The placeholder lets a wait poll this
        // early, and makes a failed comparison readable.
        const auto& info = Qel::GlobalVariable::Instance()->GetLoginUserInfo();
        return info ? info->GetPlayerName() : "<none>";
    }
    ::testing::AssertionResult ReachMenu() {
        if (auto r = ReachHome([] { return nlohmann::json::object(); }); !r) return r;
        Root()->InfoButtons().Button(Qel::MainMenuItemButton::Menu)->OnClick();
        return Await(
            [&] {
                // The order of the conditions matters: Menu() is null until the panel exists, and
                // the && before its GetState stops the call until then.
                return Root()->GetState() == Qel::MainMenu::Status::Waiting &&
                       Root()->GetMenuType() == Qel::MainMenu::MenuType::Menu && Menu() &&
                       Menu()->GetState() == MenuPanelManager::State::Wait;
            },
            "menu waiting");
    }
    ::testing::AssertionResult OpenProfile() {
        // Rows are indexed by the value of MenuType, so the list's order must match the enum. The
        // click goes straight to the handler and not through a touch.
        Menu()->Rows()[static_cast<size_t>(MenuPanelManager::MenuType::UserInfo)]->OnClick();
        // The states and the request count are streamed onto the result. They show up only when
        // the wait fails, and tell whether the screen was stuck before or after asking the server.
        return Await([&] { return Profile()->GetState() == ProfileManager::State::Wait; },
                     "profile waits")
               << " profile " << static_cast<int>(Profile()->GetState()) << " menu "
               << static_cast<int>(Menu()->GetState()) << " asked " << Sent("user_info");
    }
    ::testing::AssertionResult OpenWindow() {
        Profile()->NameChangeBtn()->OnClick();
        return Await([&] { return Window()->GetState() == NameState::Wait; }, "window waits");
    }
    // Decides on name; the advice window then says text.
    ::testing::AssertionResult Decide(const std::string& name, NameState next, const char* text) {
        // Sets the name directly, so the software keyboard and the check it sends are passed over
        // and only the window's own judgement is tested. A refused name leads to MaouAngry, an
        // acceptable one to the question in MaouTalk. The text is compared only once that state is
        // reached, since until then the advice may still hold an older message.
        Window()->SetPlayerName(name);
        Window()->DecideBtn()->OnClick();
        if (auto r = Await([&] { return Window()->GetState() == next; }, "judged"); !r) return r;
        if (Advice()->GetText() != text)
            return ::testing::AssertionFailure() << "advice says " << Advice()->GetText();
        return ::testing::AssertionSuccess();
    }
    // Only selects the header's button. The screens react as frames run, so a caller has to step
    // or wait before it looks at the result.
    void Back() { Root()->MenuInfo()->SetSelectButton(Qel::MenuButtonType::Back); }
    // Answers the question once its buttons have come.
    ::testing::AssertionResult Answer(bool yes) {
        return h.StepUntil(
            [&] {
                // The press is repeated on every poll because one made before the buttons are up
                // does nothing. Leaving MaouTalk ends the loop, so the answer is not given again
                // to a later state. No leads back to Wait, Yes on to Download.
                if (yes)
                    Advice()->OnSelectYesButton();
                else
                    Advice()->OnSelectNoButton();
                return Window()->GetState() != NameState::MaouTalk;
            },
            300, "answered");
    }

    std::vector<SE_PUZZLE> sounds;
};

// BackgroundOf is static, so no scene is needed. The cases sit on both sides of each band's edge:
// up to 1 is card 1, 2 to 3 card 2, 4 to 6 card 3, 7 to 9 card 4. Level 10 falls back to card 1,
// as does -1, so a level out of range still names a card.
TEST(ProfileCard, FollowsThePickLevelInBands) {
    struct Case {
        int pick;
        const char* card;
    };
    // The first entry names its type so that the list's element type can be deduced; the bare
    // braces after it then take that type.
    for (const Case& c : {Case{-1, "1"},
                          {0, "1"},
                          {1, "1"},
                          {2, "2"},
                          {3, "2"},
                          {4, "3"},
                          {6, "3"},
                          {7, "4"},
                          {9, "4"},
                          {10, "1"}})
        EXPECT_EQ(ProfileManager::BackgroundOf(c.pick),
                  std::string("UI/Menu/Profile_card_bg") + c.card)
            << c.pick;
}

TEST_F(HomeProfileTest, RowsCardAndIconFollowTheAnswer) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(
        Menu()->Rows()[static_cast<size_t>(MenuPanelManager::MenuType::UserInfo)]->IsEnableTouch());
    // The ID row is filled from this value and not from the user_info answer, so it must be set
    // before the profile opens. It prints in groups of three digits, 123456789 as "123 456 789".
    Qel::GlobalVariable::Instance()->SetServerPID("123456789");
    // Starts with a colour code on purpose: the row's value must be the raw name, while the
    // label's text must be the escaped form.
    const std::string name = "[ff0000]まお";
    struct Case {
        const char* axelv;
        const char* pick;
        const char* icon;
        const char* card;
    };
    // The level shown is axelv plus one, the icon uses axelv itself, and the card follows the
    // level shown. So "7" gives level 8, icon pickel_07 and, in the band 7 to 9, card 4. Text that
    // is no number counts as 0, which gives level 1, pickel_00 and card 1.
    for (const Case& c : {Case{"0", "1", "pickel_00", "UI/Menu/Profile_card_bg1"},
                          {"7", "8", "pickel_07", "UI/Menu/Profile_card_bg4"},
                          {"x", "1", "pickel_00", "UI/Menu/Profile_card_bg1"}}) {
        SCOPED_TRACE(c.axelv);
        // Plants the answer before the profile opens, because opening is what sends the request.
        // The name goes in as Base64 and the numbers as strings, the form the client has to read.
        server->Control("POST", "answers",
                        {{"path", "user_info"},
                         {"data",
                          {{"name", Qel::API::Get::Base64Of(name)},
                           {"lv", "12"},
                           {"exp", "345"},
                           {"nextexp", "55"},
                           {"maxcombo", "17"},
                           {"clearrate", "40"},
                           {"herorate", "25"},
                           {"monsterrate", "5"},
                           {"axelv", c.axelv}}}});
        // Counted anew in each round: every opening of the profile must ask the server once and
        // not reuse the answer of the round before.
        const int asked = Sent("user_info");
        ASSERT_TRUE(OpenProfile());
        EXPECT_EQ(Sent("user_info"), asked + 1);
        auto* texts = Qel::PuzzleTextResource::Instance();
        struct Row {
            Item item;
            const char* object;
            TextID title;
            std::string value;
            float y;
        };
        // Values follow the answer except for the ID, the level and the three rates, which gain a
        // percent sign. The heights fall by 46 from row to row, such as 96, 50, 4, -42; only the
        // gap under the name is wider, 158 - 96 = 62.
        for (const Row& r :
             {Row{Item::Name, "Name", TextID::ID_MENU_PROF_NAME, name, 158},
              {Item::UserID, "UserID", TextID::ID_MENU_PROF_ID, "123 456 789", 96},
              {Item::Rank, "Level", TextID::ID_MENU_PROF_RANK, "12", 50},
              {Item::Pick, "Pick", TextID::ID_MENU_PROF_PICK, c.pick, 4},
              {Item::Combo, "Combo", TextID::ID_MENU_PROF_COMBO, "17", -42},
              {Item::Exp, "Exp", TextID::ID_MENU_PROF_EXP, "345", -88},
              {Item::NextExp, "NextExp", TextID::ID_MENU_PROF_NEXT_EXP, "55", -134},
              {Item::Clear, "Clear", TextID::ID_MENU_PROF_CLEAR, "40%", -180},
              {Item::HeroBook, "HeroBook", TextID::ID_MENU_PROF_HERO_BOOK, "25%", -226},
              {Item::MonsterBook, "MonsterBook", TextID::ID_MENU_PROF_MONSTER_BOOK, "5%", -272}}) {
            Qel::ProfileItem* row = Profile()->Row(r.item);
            ASSERT_NE(row, nullptr) << r.object;
            EXPECT_EQ(row->Owner().Name(), r.object);
            EXPECT_EQ(row->GetTitle(), texts->Get(r.title)) << r.object;
            // Without this, a title missing from the text table could pass the comparison above as
            // two empty strings.
            EXPECT_FALSE(row->GetTitle().empty()) << r.object;
            EXPECT_EQ(row->GetLabel(), r.value) << r.object;
            EXPECT_FLOAT_EQ(row->Owner().LocalPosition().y, r.y) << r.object;
        }
        // The server's name prints as typed: its colour code is not obeyed.
        EXPECT_EQ(Profile()->Row(Item::Name)->ValueLabel()->Text(), eng::EscapeColorCodes(name));
        EXPECT_EQ(Profile()->PickIcon()->SpriteName(), c.icon);
        ASSERT_NE(Profile()->Background()->GetTexture(), nullptr);
        EXPECT_EQ(Profile()->Background()->GetTexture()->Name(), c.card);

        const int cancels = Count(SE_PUZZLE::SE_MENU_CANCEL);
        Back();
        // One frame is enough for the profile to take the Back and begin its fade. The wait for
        // the list afterwards is needed because the next round clicks a row of it.
        h.Step();
        EXPECT_EQ(Profile()->GetState(), ProfileManager::State::FadeOut);
        EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_CANCEL), cancels + 1);
        ASSERT_TRUE(Await([&] { return Menu()->GetState() == MenuPanelManager::State::Wait; },
                          "list back"));
    }
    server->Control("POST", "answers/clear", {{"path", "user_info"}});
}

// Runs through each way of leaving the name window without a change. The request counts at the end
// cover the whole test, so one stray request from any of these steps fails it.
TEST_F(HomeProfileTest, NameLengthsNoCancelAndBackSendNothing) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(OpenProfile());
    const std::string held = Profile()->Row(Item::Name)->GetLabel();
    ASSERT_TRUE(OpenWindow());
    EXPECT_EQ(Window()->GetPlayerName(), held);

    // Refusals wait until read, then the window waits with both buttons.
    struct Refused {
        // The two names outside the limits: none at all, and eleven characters, one more than the
        // ten that are accepted further down. The limit counts characters and not bytes, since ten
        // kana already take 30 bytes in UTF-8.
        std::string name;
        const char* text;
    };
    for (const Refused& c : {Refused{"", "お名前が入力されていませんぞ"},
                             {"あいうえおかきくけこさ", "名前が長すぎますぞ"}}) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(Decide(c.name, NameState::MaouAngry, c.text));
        // Decide is off while the advice speaks, so the same name cannot be judged twice.
        EXPECT_FALSE(Window()->DecideBtn()->IsEnable());
        ASSERT_TRUE(h.StepUntil(
            [&] {
                // Asked for on every poll, because the message moves on only when told to, and a
                // single call may come before it is ready.
                Advice()->NextMessage();
                return Window()->GetState() == NameState::Wait;
            },
            300, "read"));
        EXPECT_TRUE(Window()->DecideBtn()->IsEnable());
        EXPECT_TRUE(Window()->CancelBtn()->IsEnable());
        EXPECT_EQ(Window()->GetPlayerName(), c.name) << "the name stays for editing";
    }

    // Ten characters are asked about; No returns to editing with the cancel sound.
    ASSERT_TRUE(Decide("あいうえおかきくけこ", NameState::MaouTalk, "この名前にするのですな？"));
    // Taken after the question has come, so that only the sound of the No is counted.
    int cancels = Count(SE_PUZZLE::SE_MENU_CANCEL);
    ASSERT_TRUE(Answer(false));
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_CANCEL), cancels + 1);
    EXPECT_TRUE(Window()->DecideBtn()->IsEnable());

    // Cancel closes the window; the profile keeps its name and waits again.
    Window()->CancelBtn()->OnClick();
    ASSERT_TRUE(
        Await([&] { return Profile()->GetState() == ProfileManager::State::Wait; }, "cancelled"));
    // IsChange tells a cancelled window from an accepted one once both are closed. Here it must be
    // false, and the row must still show the old name.
    EXPECT_FALSE(Window()->IsChange());
    EXPECT_EQ(Profile()->Row(Item::Name)->GetLabel(), held);

    // The header's Back closes only the window while it is open.
    ASSERT_TRUE(OpenWindow());
    // Counted again because the Cancel just pressed may have added a sound of its own.
    cancels = Count(SE_PUZZLE::SE_MENU_CANCEL);
    Back();
    ASSERT_TRUE(Await([&] { return Window()->IsEnd(); }, "window shut by back"));
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_CANCEL), cancels + 1);
    // These frames give a Back that reached past the window time to show. The profile must still
    // wait, and the menu must still be in Menu, its state while a panel is open over the list.
    h.Step(3);
    EXPECT_EQ(Profile()->GetState(), ProfileManager::State::Wait);
    EXPECT_EQ(Menu()->GetState(), MenuPanelManager::State::Menu);
    // The profile was opened once and the window twice, so one user_info in all shows that opening
    // or closing the window does not ask for the profile again.
    EXPECT_EQ(Sent("user_name_change"), 0);
    EXPECT_EQ(Sent("user_info"), 1);
}

// The name comes in by touches on the keys here and not through SetPlayerName, so the way from the
// keyboard back into the window is covered as well.
TEST_F(HomeProfileTest, TypedNameIsSentAndShownWithoutAskingAgain) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(OpenProfile());
    ASSERT_TRUE(OpenWindow());
    Window()->NameWindow()->OnClick();
    ASSERT_TRUE(Await([&] { return Window()->GetState() == NameState::ShowKeyboard; }, "keys"));
    Qel::KeyboardManager* keyboard = Window()->Keyboard();
    // The window reaches ShowKeyboard before the keyboard itself takes keys, so both states are
    // waited for.
    ASSERT_TRUE(Await([&] { return keyboard->GetState() == Qel::KeyboardManager::State::Wait; },
                      "keyboard waits"));
    // A second tap on the name opens no second keyboard.
    Window()->NameWindow()->OnClick();
    h.Step(2);
    EXPECT_EQ(Window()->GetState(), NameState::ShowKeyboard);
    EXPECT_EQ(keyboard->GetState(), Qel::KeyboardManager::State::Wait);
    // The keyboard opens with text already in it, so it is emptied one character at a time before
    // typing. A frame runs after each tap so that the next one counts as a new touch.
    while (!keyboard->GetText().empty()) {
        h.TapAt(h.ScreenPointOf(keyboard->BackKey()->Owner()));
        h.Step();
    }
    for (const char* key : {"ま", "お"}) {
        ASSERT_NE(keyboard->FindKey(key), nullptr) << key;
        h.TapAt(h.ScreenPointOf(keyboard->FindKey(key)->Owner()));
        h.Step();
    }
    h.TapAt(h.ScreenPointOf(keyboard->EndKey()->Owner()));
    // The End key sends ngword_check, so the window returns to Wait only after the server has
    // answered.
    ASSERT_TRUE(Await([&] { return Window()->GetState() == NameState::Wait; }, "typed"));
    EXPECT_EQ(Window()->GetPlayerName(), "まお");

    ASSERT_TRUE(Decide("まお", NameState::MaouTalk, "この名前にするのですな？"));
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(
        Await([&] { return Profile()->GetState() == ProfileManager::State::Wait; }, "changed"));
    EXPECT_TRUE(Window()->IsChange());
    // The body is compared as exact text: one field, the name in Base64. The vector holds a single
    // entry, so a second request would fail here too.
    const std::vector<std::string> sent{R"({"sName":")" + Qel::API::Get::Base64Of("まお") +
                                        R"("})"};
    EXPECT_EQ(Bodies("user_name_change"), sent);
    // The new name has to arrive in three separate places: the row on screen, the login info the
    // client holds and the server's account.
    EXPECT_EQ(Profile()->Row(Item::Name)->GetLabel(), "まお");
    EXPECT_EQ(HeldName(), "まお");
    EXPECT_EQ(ServerName(), "まお");
    EXPECT_EQ(Sent("user_info"), 1) << "the new name shows without asking again";
    EXPECT_TRUE(Advice()->Fixed);
}

TEST_F(HomeProfileTest, DroppedNameRequestsRetriedFromTheDialogGoThrough) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(OpenProfile());
    ASSERT_TRUE(OpenWindow());
    auto* dialog = Qel::API::View::ApiView::Instance()->Dialog();
    // Retry once the dialog for a dropped request has come and takes a press.
    auto retryDropped = [&](const char* path) {
        // Works in two stages. Calling it plants the fault at once, so that must come before the
        // action that sends the request; the returned function is run after that action and
        // presses retry.
        server->Control("POST", "faults", {{"path", path}, {"kind", "drop"}});
        // The path is captured by copy because the parameter is gone once the outer lambda has
        // returned. What is captured by reference belongs to the test and outlives both.
        return [&, path] {
            if (auto r = Await([&] { return dialog->IsEnableButton(); }, path); !r) return r;
            return h.TapErrorDialog("リトライ");
        };
    };

    // Planted before typing begins, since the End key is what sends this request.
    auto retryCheck = retryDropped("ngword_check");
    Window()->NameWindow()->OnClick();
    Qel::KeyboardManager* keyboard = Window()->Keyboard();
    ASSERT_TRUE(Await([&] { return keyboard->GetState() == Qel::KeyboardManager::State::Wait; },
                      "keyboard waits"));
    while (!keyboard->GetText().empty()) {
        h.TapAt(h.ScreenPointOf(keyboard->BackKey()->Owner()));
        h.Step();
    }
    for (const char* key : {"ま", "お"}) {
        h.TapAt(h.ScreenPointOf(keyboard->FindKey(key)->Owner()));
        h.Step();
    }
    h.TapAt(h.ScreenPointOf(keyboard->EndKey()->Owner()));
    ASSERT_TRUE(retryCheck());
    // Behind the dialog the name was never shown as refused.
    EXPECT_EQ(keyboard->TitleLabel()->Text().find("[ff0000]"), std::string::npos);
    ASSERT_TRUE(Await([&] { return Window()->GetState() == NameState::Wait; }, "typed"));
    EXPECT_EQ(Window()->GetPlayerName(), "まお");
    // One dropped request and one retry. A count of 1 would mean that the retry never went out, a
    // higher one that it was repeated.
    EXPECT_EQ(Sent("ngword_check"), 2);

    // The question is still asked and answered as usual. The request goes out only on Yes, so the
    // fault can be planted ahead of Decide.
    auto retryChange = retryDropped("user_name_change");
    ASSERT_TRUE(Decide("まお", NameState::MaouTalk, "この名前にするのですな？"));
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(retryChange());
    ASSERT_TRUE(
        Await([&] { return Profile()->GetState() == ProfileManager::State::Wait; }, "changed"));
    EXPECT_EQ(Sent("user_name_change"), 2);
    EXPECT_EQ(HeldName(), "まお");
    EXPECT_EQ(ServerName(), "まお");
    EXPECT_EQ(Profile()->Row(Item::Name)->GetLabel(), "まお");
}

// The length rule passes this name, so the question comes as for any other. Decide skips the
// keyboard and its word check, which leaves the refusal to the server's answer to the name change.
TEST_F(HomeProfileTest, RefusedNameWaitsBehindTheDialogWithTheHeldNameKept) {
    ASSERT_TRUE(ReachMenu());
    ASSERT_TRUE(OpenProfile());
    const std::string held = HeldName();
    ASSERT_TRUE(OpenWindow());
    ASSERT_TRUE(Decide("まおばか", NameState::MaouTalk, "この名前にするのですな？"));
    ASSERT_TRUE(Answer(true));
    auto* view = Qel::API::View::ApiView::Instance();
    // The dialog may not exist yet on the first polls, so it is tested before it is asked
    // anything.
    ASSERT_TRUE(Await([&] { return view->Dialog() && view->Dialog()->IsShown(); }, "dialog"));
    // More frames with the dialog left open, to show that the window stays in Download and does
    // not slip on to a finished change behind it.
    h.Step(10);
    EXPECT_EQ(Window()->GetState(), NameState::Download);
    EXPECT_FALSE(Window()->IsChange());
    EXPECT_FALSE(Profile()->IsWaiting()) << "the header waits while the name is sent";
    EXPECT_EQ(HeldName(), held);
    EXPECT_EQ(ServerName(), held);
    EXPECT_EQ(Profile()->Row(Item::Name)->GetLabel(), held);
}

// --- Transfer code ---

using TakeOver = Qel::MenuUserTakeOver;
using TakeState = TakeOver::State;

// Adds the takeover screen to the profile's helpers. A test opens the screen by its row, types
// with Type, presses buttons by their path below the screen, and calls Settled between steps. The
// states met are a question for an existing or expired code, Password, its two error states,
// CodeGet, the notice in Stone, then End.
class HomeTakeOverTest : public HomeProfileTest {
protected:
    TakeOver* Screen() {
        eng::GameObject* obj = h.Find(std::string(kPanel) + "/MenuUserTakeOver");
        return obj ? obj->GetComponent<TakeOver>() : nullptr;
    }
    // Opens the screen by a touch on its row, as a player does.
    ::testing::AssertionResult Open(TakeState first) {
        // Which state comes first depends on the server's answer to the confirm request: Password
        // without a code, CodeReGet with a valid one, CodeExpiration with one that has run out.
        // The caller has to name the one it expects.
        if (auto r = h.Tap(std::string(kPanel) + "/MenuScroll/Grid/005"); !r) return r;
        return Settled(first);
    }
    // The state reached with no panel fading.
    ::testing::AssertionResult Settled(TakeState state) {
        // The state changes before its panels have finished fading. Waiting for both lets tests
        // check the alphas against nearly 0 or 1 and touch the new panel's buttons.
        return Await([&] { return Screen()->GetState() == state && !Screen()->IsFading(); },
                     "takeover state " + std::to_string(static_cast<int>(state)));
    }
    // A touch on one of the screen's buttons, as a player gives it.
    void Press(const char* path) { (void)h.Tap(std::string(kPanel) + "/MenuUserTakeOver/" + path); }
    std::string Field(const char* path) {
        const Qel::MenuButton* button = Screen()->Button(path);
        // EXPECT and not ASSERT, because ASSERT can be used only in a function returning void. The
        // empty text then keeps the test running with the failure recorded.
        EXPECT_NE(button, nullptr) << path;
        return button ? button->GetText() : std::string();
    }
    // Types text into a field through the software keyboard.
    ::testing::AssertionResult Type(const char* field, const std::string& text) {
        // The keyboard exists only after the touch has been handled, hence the frame before it is
        // looked up.
        Press(field);
        h.Step();
        eng::SoftwareKeyboard* keyboard = eng::SoftwareKeyboard::Current();
        if (!keyboard) return ::testing::AssertionFailure() << "no keyboard";
        // Checked on every entry, so each password typed in these tests also proves that its field
        // hides the text and asks for ASCII.
        if (!keyboard->GetOptions().secure ||
            keyboard->GetOptions().type != eng::KeyboardType::ASCIICapable)
            return ::testing::AssertionFailure() << "not a secure ASCII keyboard";
        // Empties what the field may have handed over, so that the entry is exactly the given
        // text. The screen takes the result in the frames after Submit.
        keyboard->SetText("");
        keyboard->Type(text);
        keyboard->Submit();
        h.Step(2);
        return ::testing::AssertionSuccess();
    }
    Qel::DialogBoxManager* Box() { return Root()->DialogBox(); }
    std::string Uid() { return Qel::GlobalVariable::Instance()->GetPlayerUID(); }
};

// Length is judged before characters: "abc!" is reported as short although it also holds a
// forbidden sign. Lengths 8 and 16 pass and 17 is too long. Length counts characters, since the
// eight kana take 24 bytes and are still refused for their characters and not as too long.
TEST(TransferPassword, RulesInTheirOrder) {
    struct Case {
        const char* text;
        TextID problem;  // ID_NONE when it passes
    };
    // PasswordProblem returns a text's number as an int, and 0 when there is nothing to report.
    const auto none = static_cast<TextID>(0);
    for (const Case& c : {Case{"abc", TextID::PASSWORD_ERROR_SHORT},
                          {"", TextID::PASSWORD_ERROR_SHORT},
                          {"abcdefghijklmnopq", TextID::PASSWORD_ERROR_LONG},
                          {"abcdefgh!x", TextID::PASSWORD_ERROR_NOT_STRING},
                          {"あいうえおかきく", TextID::PASSWORD_ERROR_NOT_STRING},
                          {"abc!", TextID::PASSWORD_ERROR_SHORT},
                          {"aZ09_-aZ", none},
                          {"abcdefghijklmnop", none}})
        EXPECT_EQ(TakeOver::PasswordProblem(c.text), static_cast<int>(c.problem)) << c.text;
    // This check looks at the characters only, so an empty text passes it. Emptiness is caught by
    // the length rule, as the second case above shows.
    EXPECT_TRUE(TakeOver::_CheckString(""));
}

TEST_F(HomeTakeOverTest, AnExistingOrExpiredCodeAsksFirstAndNoSendsNothing) {
    ASSERT_TRUE(ReachMenu());
    server->Control("POST", "codes/issue", {{"password", "abcdefgh"}, {"valid_seconds", 600}});
    struct Case {
        const char* call;  // how the server's code is left
        TakeState asked;
        const char* yes;
        const char* no;
        bool byBack;
    };
    // The order of the cases matters: the first uses the code issued above while it is valid, the
    // second expires that same code. They also leave by different ways, the panel's own button and
    // the header's Back, and both must sound the cancel once.
    for (const Case& c : {Case{nullptr, TakeState::CodeReGet, "CodeReGetPanel/YesBtn",
                               "CodeReGetPanel/NoBtn", false},
                          {"codes/expire", TakeState::CodeExpiration, "CodeExpirationPanel/YesBtn",
                           "CodeExpirationPanel/NoBtn", true}}) {
        SCOPED_TRACE(static_cast<int>(c.asked));
        if (c.call) server->Control("POST", c.call);
        ASSERT_TRUE(Open(c.asked));
        // The password page must stay hidden while the question is open.
        EXPECT_LT(Screen()->PanelAlpha("PasswordPanel"), 0.01f);
        const int cancels = Count(SE_PUZZLE::SE_MENU_CANCEL);
        if (c.byBack)
            Back();
        else
            Press(c.no);
        ASSERT_TRUE(Await([&] { return Menu()->GetState() == MenuPanelManager::State::Wait; },
                          "list back"));
        EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_CANCEL), cancels + 1);
        // Yes leads on to the password.
        ASSERT_TRUE(Open(c.asked));
        Press(c.yes);
        ASSERT_TRUE(Settled(TakeState::Password));
        EXPECT_GT(Screen()->PanelAlpha("PasswordPanel"), 0.99f);
        // The password page is left by the header's back or by its own Cancel.
        if (c.byBack) {
            Back();
        } else {
            EXPECT_EQ(Field("PasswordPanel/CancelBtn"), "キャンセル");
            Press("PasswordPanel/CancelBtn");
        }
        ASSERT_TRUE(Await([&] { return Menu()->GetState() == MenuPanelManager::State::Wait; },
                          "list back"));
    }
    // Two cases with two openings each make four confirm requests. Issuing needs a decided
    // password, which no round gets to.
    EXPECT_EQ(Sent("transfer_code_confirm"), 4);
    EXPECT_EQ(Sent("transfer_code_issue"), 0);
}

TEST_F(HomeTakeOverTest, PasswordRulesIssueShowCopyAndNotice) {
    ASSERT_TRUE(ReachMenu());
    // The log is searched for the code and the password at the end, so it starts empty just before
    // the screen opens.
    h.Log().Clear();
    ASSERT_TRUE(Open(TakeState::Password));
    const std::vector<std::string> asked{R"({"uid":")" + Uid() + R"("})"};
    EXPECT_EQ(Bodies("transfer_code_confirm"), asked);
    EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), Text(TextID::PASSWORD_INPUT_2));
    // The first text of both fields fits on their faces.
    for (const char* field : {"PasswordPanel/PasswordBtn", "PasswordPanel/RePasswordBtn"}) {
        auto* label = h.Find(std::string(kPanel) + "/MenuUserTakeOver/" + field + "/Label")
                          ->GetComponent<eng::ui::Label>();
        ASSERT_NE(label, nullptr) << field;
        EXPECT_LE(label->PrintedWidth(), kButtonWidth - 16.f) << field;
        EXPECT_LE(label->PrintedHeight(), kButtonHeight) << field;
    }

    // A typed entry that breaks a rule is told in the message box; the field keeps its entry.
    struct Bad {
        std::string text;
        TextID problem;
    };
    // Each entry breaks one rule and is judged as soon as it is submitted, before Decide is
    // pressed. The field goes on showing its first text because the refused entry is not taken
    // over.
    for (const Bad& c : {Bad{"abc", TextID::PASSWORD_ERROR_SHORT},
                         {"abcdefghijklmnopq", TextID::PASSWORD_ERROR_LONG},
                         {"abcdefgh!x", TextID::PASSWORD_ERROR_NOT_STRING}}) {
        SCOPED_TRACE(c.text);
        ASSERT_TRUE(Type("PasswordPanel/PasswordBtn", c.text));
        ASSERT_TRUE(Settled(TakeState::KeyboardError));
        EXPECT_EQ(Box()->TextLabel()->Text(), Text(c.problem));
        // The box takes its button once it has faded in.
        ASSERT_TRUE(h.StepUntil(
            [&] {
                // Pressed on every poll, since a press during the fade is lost. The loop stops
                // once the screen is back at Password.
                Box()->EtcButton()->OnClick();
                return Screen()->GetState() == TakeState::Password;
            },
            300, "message read"));
        EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), Text(TextID::PASSWORD_INPUT_2));
    }

    // Decide with a field empty only sounds.
    ASSERT_TRUE(Type("PasswordPanel/RePasswordBtn", "abcdefghijklmnop"));
    // One star for each character: 16 typed, 16 shown. At this point only the second field is
    // filled, which the Decide below relies on.
    EXPECT_EQ(Field("PasswordPanel/RePasswordBtn"), std::string(16, '*'));
    int oks = Count(SE_PUZZLE::SE_MENU_OK);
    Press("PasswordPanel/YesBtn");
    h.Step(3);
    EXPECT_EQ(Count(SE_PUZZLE::SE_MENU_OK), oks + 1);
    EXPECT_EQ(Screen()->GetState(), TakeState::Password);

    // Two valid entries that differ are refused only at decide; both fields are then cleared.
    ASSERT_TRUE(Type("PasswordPanel/PasswordBtn", "abcdefgh"));
    EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), std::string(8, '*'));
    // The entries have 8 and 16 characters, so each one passes the rules alone and only their
    // comparison can fail.
    Press("PasswordPanel/YesBtn");
    ASSERT_TRUE(Settled(TakeState::PasswordError));
    EXPECT_EQ(Screen()->ErrorText(), Text(TextID::PASSWORD_ERROR_DIFFERENT));
    Press("PasswordErrorPanel/Button");
    ASSERT_TRUE(Settled(TakeState::Password));
    // Both fields now ask for the password again. That alone would not prove that the entries are
    // gone, so Decide is pressed once more and must do nothing, as with an empty field before.
    EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), TakeOver::kRetypeText);
    EXPECT_EQ(Field("PasswordPanel/RePasswordBtn"), TakeOver::kRetypeText);
    Press("PasswordPanel/YesBtn");
    h.Step(3);
    EXPECT_EQ(Screen()->GetState(), TakeState::Password) << "the entries were emptied";

    // Mixes the kinds of characters the rules allow, and is distinctive enough that finding it in
    // the log could only mean that it was written there.
    const std::string password = "Qel_pass-0809";
    ASSERT_TRUE(Type("PasswordPanel/PasswordBtn", password));
    ASSERT_TRUE(Type("PasswordPanel/RePasswordBtn", password));
    Press("PasswordPanel/YesBtn");
    ASSERT_TRUE(Settled(TakeState::CodeGet));
    // Compared as exact text, so the key passward and the order of the fields are part of what is
    // checked.
    const std::vector<std::string> issued{R"({"uid":")" + Uid() + R"(","passward":")" + password +
                                          R"("})"};
    EXPECT_EQ(Bodies("transfer_code_issue"), issued);
    const std::string code = Screen()->CodeText();
    // An ASSERT because the rest of the test looks for this code in the clipboard and the log, and
    // an empty text would be found in anything.
    ASSERT_EQ(code.size(), 8u) << code;
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos) << code;

    // The code reaches the clipboard on the tap only.
    auto& clipboard = Qel::API::ApiHooks::Clipboard();
    // Emptied first, so that a copy made before the tap shows up in the check that follows.
    clipboard.SetText("");
    h.Step(5);
    EXPECT_EQ(clipboard.GetText(), "");
    Press("CodeGetPanel/CopyBtn");
    h.Step(2);
    EXPECT_EQ(clipboard.GetText(), code);

    // Back while the code shows leads to the notice, whose button closes the screen.
    Back();
    ASSERT_TRUE(Settled(TakeState::Stone));
    EXPECT_GT(Screen()->PanelAlpha("StonePanel"), 0.99f);
    Press("StonePanel/YesBtn");
    ASSERT_TRUE(
        Await([&] { return Menu()->GetState() == MenuPanelManager::State::Wait; }, "list back"));
    EXPECT_EQ(Screen()->GetState(), TakeState::End);

    // Neither the code nor the password is written to the log or kept for a retry.
    EXPECT_FALSE(h.Log().Contains(code)) << h.Log().Joined();
    EXPECT_FALSE(h.Log().Contains(password)) << h.Log().Joined();
    // A request's data is optional, so an entry without any counts as empty text.
    for (const auto& entry : Qel::API::Controller::ApiController::RetryHistory())
        EXPECT_EQ(entry->Data.value_or("").find(password), std::string::npos);
}

// The mask over the home fades in fully whether the confirm answer comes in the fade's first
// frame or after it has ended, and out fully on closing. The server keeps its own answer; the
// test hands the screen one when it chooses (one opening a test: the held request holds back
// the next).
class HomeTakeOverMaskTest : public HomeTakeOverTest, public ::testing::WithParamInterface<int> {};

TEST_P(HomeTakeOverMaskTest, FadesInFullWhenTheAnswerComes) {
    // Frames to let pass between the start of the fade and the answer: 0 answers while the mask
    // still fades in, 12 after it has ended.
    const int answerAfter = GetParam();
    ASSERT_TRUE(ReachMenu());
    // Keeps the confirm request open without an answer, so the screen hears only the one the test
    // hands it below.
    server->Control(
        "POST", "faults",
        {{"path", "transfer_code_confirm"}, {"kind", "no_answer"}, {"hold_seconds", 60}});
    // Open is not used here: it waits for a settled first state, and that cannot come before the
    // answer.
    ASSERT_TRUE(h.Tap(std::string(kPanel) + "/MenuScroll/Grid/005"));
    ASSERT_TRUE(Await([&] { return Screen()->GetState() == TakeState::FadeIn; }, "fading in"));
    h.Step(answerAfter);
    // Only the late case can see this state: the mask is full and the screen waits for the server
    // in CodeCheck. With 0 frames the screen is still in FadeIn.
    if (answerAfter > 0) {
        EXPECT_EQ(Screen()->GetState(), TakeState::CodeCheck);
        EXPECT_GT(Screen()->BaseAlpha(), 0.99f);
    }
    // An answer with nothing filled in stands for an account without a code, so the screen must go
    // on to the password and not to a question.
    const Qel::API::Response::Account::TransferCodeConfirmApiResponse none{};
    Screen()->EndApiTransferCodeConfirm(&none);
    ASSERT_TRUE(Settled(TakeState::Password));
    // The point of both cases: an answer that comes early must not leave the mask stuck half
    // faded.
    EXPECT_GT(Screen()->BaseAlpha(), 0.99f);
    EXPECT_GT(Screen()->PanelAlpha("PasswordPanel"), 0.99f);
    Back();
    ASSERT_TRUE(Await([&] { return Screen()->GetState() == TakeState::End; }, "closed"));
    EXPECT_LT(Screen()->BaseAlpha(), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(AnswerTimes, HomeTakeOverMaskTest, ::testing::Values(0, 12));

TEST_F(HomeTakeOverTest, ACodeAboveThirtyTwoBitsShowsInFull) {
    ASSERT_TRUE(ReachMenu());
    // The number is 2^53 + 1. It does not fit in 32 bits, and a double cannot hold it either: it
    // would come out ending in 992 instead of 993. The text on screen matches only if the value
    // stays a 64-bit integer all the way.
    server->Control(
        "POST", "answers",
        {{"path", "transfer_code_issue"}, {"data", {{"transfercode", 9007199254740993LL}}}});
    ASSERT_TRUE(Open(TakeState::Password));
    ASSERT_TRUE(Type("PasswordPanel/PasswordBtn", "abcdefgh"));
    ASSERT_TRUE(Type("PasswordPanel/RePasswordBtn", "abcdefgh"));
    Press("PasswordPanel/YesBtn");
    ASSERT_TRUE(Settled(TakeState::CodeGet));
    EXPECT_EQ(Screen()->CodeText(), "9007199254740993");
    server->Control("POST", "answers/clear", {{"path", "transfer_code_issue"}});
}

}  // namespace

// The whole road of a transfer: A issues a code in the menu; another device with an account of
// its own takes it over on its title screen and is A from its next login, while A's first
// folder no longer reaches A.
TEST_F(HomeTakeOverTest, ACodeCarriesTheAccountToAnotherDevice) {
    ASSERT_TRUE(ReachMenu());
    // "ゆうしゃ", so the home on the other device shows A's name and not a default one.
    server->Control("POST", "account", {{"status", {{"name", "44KG44GG44GX44KD"}}}});
    // Kept as a copy, because Uid() reads the account of whichever device is running and will soon
    // answer for another one.
    const std::string uidA = Uid();
    const std::string password = "road2Takeover";
    ASSERT_TRUE(Open(TakeState::Password));
    ASSERT_TRUE(Type("PasswordPanel/PasswordBtn", password));
    ASSERT_TRUE(Type("PasswordPanel/RePasswordBtn", password));
    Press("PasswordPanel/YesBtn");
    ASSERT_TRUE(Settled(TakeState::CodeGet));
    const std::string code = Screen()->CodeText();

    // The second device: a fresh data folder that registers on its own.
    clientDir = root / "second-device";
    // Starts the client again on the folder set above. It reports by fatal failures and returns no
    // result, so the macro is what stops the test here.
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    // Its registration is told by its own home_data, not by A's in the log.
    server->ClearLog();
    ASSERT_TRUE(ReachTitle());
    const std::string uidB = Uid();
    // If both accounts were the same, the later check that the login is A's would prove nothing.
    ASSERT_NE(uidB, uidA);
    // The stored form of the user id before the takeover, kept to show afterwards that the
    // takeover replaced it.
    const std::string keyB =
        Qel::LocalStorage::Store().GetText(Qel::LocalStorageKeys::GetUIDKey()).value_or("");
    h.Log().Clear();
    ASSERT_TRUE(OpenTakeOver());
    ASSERT_NO_FATAL_FAILURE(TypeTakeOver("PasswordPanel/CodeBtn", code));
    ASSERT_NO_FATAL_FAILURE(TypeTakeOver("PasswordPanel/PasswordBtn", password));
    TakeOverPanel()->Button("PasswordPanel/YesBtn")->OnClick();
    ASSERT_TRUE(TakeOverSettled(TakeOverPage::Complete));
    // The last verify request carries the second device's own id along with A's password and code.
    // The code travels as a quoted string here.
    EXPECT_EQ(Bodies("transfer_code_verify").back(), R"({"uid":")" + uidB + R"(","passward":")" +
                                                         password + R"(","transfercode":")" + code +
                                                         R"("})");
    // Cleared after the verify request, so the list of paths below holds only what leaving the
    // finished page sets off.
    server->ClearLog();
    h.PressBack();
    ASSERT_TRUE(Await(
        [&] { return TitleRoot()->GetState() == Qel::Title::State::TitleWait && Sent("login"); },
        "logged in again"));
    // The whole list is compared: a version check and one login, with no new registration in
    // between.
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"check_version", "login"}));
    EXPECT_EQ(Uid(), uidA) << "the login after the takeover is A's";
    const std::string keyAfter =
        Qel::LocalStorage::Store().GetText(Qel::LocalStorageKeys::GetUIDKey()).value_or("");
    // The stored text must have changed, and the plain id must not be found in it.
    EXPECT_NE(keyAfter, keyB) << "the stored user id is A's now";
    EXPECT_EQ(keyAfter.find(uidA), std::string::npos) << "and enciphered";
    // Neither the code nor the password is written to the title's log or kept for a retry.
    EXPECT_FALSE(h.Log().Contains(password)) << h.Log().Joined();
    EXPECT_FALSE(h.Log().Contains(code)) << h.Log().Joined();
    for (const auto& entry : Qel::API::Controller::ApiController::RetryHistory())
        EXPECT_EQ(entry->Data.value_or("").find(password), std::string::npos);

    // The home on the second device is A's.
    (void)h.LoadScene(Qel::MainMenu::kSceneName);
    ASSERT_TRUE(Await([&] { return Sent("home_data") >= 1; }, "home asked"));
    // Root() is tested first because the scene may still be loading. The name arrives with the
    // server's data, so it is polled for and not read once.
    ASSERT_TRUE(Await([&] { return Root() && HeldName() == "ゆうしゃ"; }, "A's name held"));

    // A's first folder logs in to no one: the server answers its login as an unknown account.
    clientDir = root / "client";
    ASSERT_NO_FATAL_FAILURE(StartAgain());
    // Drops the second device's requests, so the logins gathered at the end come from the old
    // folder alone.
    server->ClearLog();
    (void)h.LoadScene(Qel::Title::kSceneName);
    ASSERT_TRUE(Await(
        [&] {
            // Called on every poll, so that the terms are passed whenever they come up and the
            // login can follow.
            PassTerms();
            return Sent("login") >= 1;
        },
        "the old folder's login"));
    // Either a dialog or a new registration shows that the client has received and handled the
    // refusal.
    ASSERT_TRUE(Await([&] { return DialogShown() || Sent("regist") >= 1; }, "answered"));
    std::vector<std::string> answers;
    for (auto& r : server->Requests())
        if (r["path"] == "login") answers.push_back(r["code"].get<std::string>());
    // The list must hold exactly one code, so a second login attempt would fail this as well as a
    // different answer.
    EXPECT_EQ(answers, std::vector<std::string>{"1001"});
}

// Headless frames of the profile with the fourth card and of a shown code over the menu.
TEST_F(HomeTakeOverTest, TheProfileCardAndAShownCodeAreDrawn) {
    ASSERT_TRUE(ReachMenu());
    qeltest::FrameCapture frame(h);
    const std::string codeLabel =
        std::string(kPanel) + "/MenuUserTakeOver/CodeGetPanel/CodeNumLabel";
    ASSERT_TRUE(frame.Capture());
    // The colour under the code's label while only the menu is drawn. It has to be taken now,
    // because the last check compares the same point once the code is shown.
    const eng::Color menuAtCode = frame.At(*h.ScreenPointOf(codeLabel));

    // Only the level matters for this picture: axelv 7 shows as level 8, which falls in the band
    // of the fourth card.
    server->Control("POST", "answers", {{"path", "user_info"}, {"data", {{"axelv", "7"}}}});
    ASSERT_TRUE(OpenProfile());
    h.Step(10);
    ASSERT_TRUE(frame.Capture());
    ASSERT_TRUE(frame.Save(root / "profile.png"));
    // The card's gold ground, shaded to 0.85 of its colour halfway across.
    const eng::Color card = frame.At(h.ScreenPointOf(Profile()->Background()->Owner()));
    // A shade of 0.85 on a ground of about 200, 160, 49 gives 170, 136, 42. The tolerance of 12
    // leaves room for small differences in drawing.
    EXPECT_TRUE(qeltest::Near(card, 170, 136, 42, 12)) << qeltest::Rgb(card);
    EXPECT_EQ(Profile()->PickIcon()->SpriteName(), "pickel_07");
    Back();
    ASSERT_TRUE(
        Await([&] { return Menu()->GetState() == MenuPanelManager::State::Wait; }, "list back"));
    // Takes the planted answer away again before the takeover part begins.
    server->Control("POST", "answers/clear", {{"path", "user_info"}});

    ASSERT_TRUE(Open(TakeState::Password));
    ASSERT_TRUE(Type("PasswordPanel/PasswordBtn", "abcdefgh"));
    ASSERT_TRUE(Type("PasswordPanel/RePasswordBtn", "abcdefgh"));
    h.Step(5);
    ASSERT_TRUE(frame.Capture());
    ASSERT_TRUE(frame.Save(root / "code-password.png"));
    EXPECT_EQ(Field("PasswordPanel/PasswordBtn"), "********");
    Press("PasswordPanel/YesBtn");
    ASSERT_TRUE(Settled(TakeState::CodeGet));
    h.Step(5);
    ASSERT_TRUE(frame.Capture());
    ASSERT_TRUE(frame.Save(root / "code-shown.png"));
    // The panel must be fully faded in before the pixel counts, otherwise the colour could differ
    // only because of a fade still running.
    EXPECT_GT(Screen()->PanelAlpha("CodeGetPanel"), 0.99f);
    EXPECT_EQ(Screen()->CodeText().size(), 8u);
    EXPECT_TRUE(qeltest::Differs(frame.At(*h.ScreenPointOf(codeLabel)), menuAtCode))
        << "the code's page over the menu: " << qeltest::Rgb(frame.At(*h.ScreenPointOf(codeLabel)));
}
