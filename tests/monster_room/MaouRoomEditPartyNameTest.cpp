// The party name entry on the room's layout with the scripted server and the advice window:
// the decide table (lengths in UTF-16 units, an unchanged name, a new one sent in Base64),
// cancel and back restoring the old name, the name window refused while something else runs,
// and a failed party_name_set that keeps the entry open until the dialog's Retry answers.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "api/messages/BoxMessages.h"
#include "api/view/ApiView.h"
#include "core/savedata/GlobalVariable.h"
#include "domain/GlobalData.h"
#include "engine/BoxCollider2D.h"
#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "monster_room/MaouRoomFixture.h"
#include "monster_room/box/MaouRoomBox.h"
#include "monster_room/party/MaouRoomEdit.h"
#include "monster_room/party/MaouRoomEditPartyName.h"
#include "monster_room/party/MaouRoomEditScreen.h"
#include "ui/DialogBoxManager.h"
#include "ui/KeyboardManager.h"
#include "ui/MenuButton.h"
#include "ui/ScreenServices.h"

namespace roomtest {
namespace {

using Qel::Room::MaouRoomEdit;
using Qel::Room::MaouRoomEditPartyName;
using Qel::Room::MaouRoomEditScreen;
using S = MaouRoomEditPartyName::NameEntryState;
using json = nlohmann::json;
using Face = Qel::PuzzleMessage::FaceType;

// Names travel in Base64 both in the party list and in the rename request, so the scripted answers
// and the expected request body are built with the same helper.
std::string PartyNameB64(const std::string& s) {
    return Qel::API::Get::Base64Of(s);
}

// Party 1 takes the name under test and the others become Party2 to Party5. The member lists are
// empty because nothing here looks at members, and the numbers are strings, as in the other
// scripted lists.
json NamedParties(const std::string& firstName) {
    json list = json::array();
    for (int p = 1; p <= 5; ++p)
        list.push_back(
            {{"partyno", std::to_string(p)},
             {"partyname", PartyNameB64(p == 1 ? firstName : "Party" + std::to_string(p))},
             {"monsterlist", json::array()}});
    return {{"num", "5"}, {"maxcost", "100"}, {"partylist", list}};
}

// Each test goes through OpenEntry() first and then works the entry through the helpers below.
// Those that click call the handlers directly, while Type() and Answer() tap at screen positions.
class MaouRoomEditPartyNameTest : public RoomFixture {
protected:
    void SetUp() override {
        RoomFixture::SetUp();
        // The domain data is a singleton, so it is dropped and initialised again to keep a former
        // test's state out of this one.
        Qel::Domain::Core::GlobalData::DestroyInstance();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        // The factories are filled in before OpenEntry() calls Build(), so the room gets the real
        // box, editor and name entry.
        auto& f = Qel::Room::MaouRoomScreenFactories::Get();
        f.boxCells = [](MaouRoom& room) { return std::make_unique<Qel::Room::MaouRoomBox>(room); };
        f.edit = [](MaouRoom& room) { return std::make_unique<MaouRoomEditScreen>(room); };
        f.editPartyName = [](MaouRoom& room) {
            return std::make_unique<MaouRoomEditPartyName>(room);
        };
        withAdvice = true;
        // The party index is global and outlives a test. Index 0 is partyno "1", the party that
        // NamedParties() gives the caller's name.
        Qel::GlobalVariable::Instance()->SetPartyIndex(0);
    }
    void TearDown() override {
        Qel::Domain::Core::GlobalData::DestroyInstance();
        RoomFixture::TearDown();
    }
    // The editor on party 1 named firstName, then its name button.
    ::testing::AssertionResult OpenEntry(const std::string& firstName) {
        Build();
        if (auto r = Open(MaouRoomPanelManager::DestinationType::Top, BoxAnswer()); !r) return r;
        // The answer is scripted before the phase is entered, since entering it is what asks for
        // the party list.
        h.Answer(Kind::PartyList, NamedParties(firstName).dump());
        Enter(P::MaouRoomPhaseEditInit);
        // This wait lets scripted answers arrive while it steps; the plain StepUntil below
        // suffices once nothing more is expected from the server.
        if (auto r = h.StepUntilWithAnswers(
                [&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; }, "the editor");
            !r)
            return r;
        Edit().Page(0)->Find("Name")->GetComponent<eng::ui::Button>()->onClick();
        return h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEditName; }, 60,
                           "the entry");
    }
    // These look the screens up on each call. The table tests rebuild the room inside one test, so
    // a reference kept from an earlier row would point into a room that is gone. They dereference
    // without a check and need OpenEntry() to have succeeded.
    MaouRoomEditScreen& EditScreen() { return *MaouRoomEditScreen::Of(*Room()); }
    MaouRoomEdit& Edit() { return *EditScreen().Edit(); }
    MaouRoomEditPartyName& Entry() { return *MaouRoomEditPartyName::Of(*Room()); }
    std::string PageName() {
        return Edit().PartyLabelOf(0, MaouRoomEdit::PartyLabel::Name)->Text();
    }
    // The name in the held party list, as opposed to PageName(), which reads the label. A rename
    // has to reach both, and the tests check them separately.
    std::string HeldName() { return EditScreen().CurrentParty()->GetPartyName(); }
    // True when both buttons are enabled, so a false result already follows from one of them being
    // disabled.
    bool ButtonsShown() {
        return Entry().DecideBtn()->IsEnable() && Entry().CancelBtn()->IsEnable();
    }
    // Counts each send of the request, so a lost one and its retry make 2.
    int NameSets() {
        const auto paths = h.SentPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), "party_name_set"));
    }
    // Calls the window's handler directly, so a tap that has no effect was turned down by the
    // entry's own state and not by something lying over the window.
    void TapWindow() {
        Entry().NameWindow()->OnClick();
        h.Step(1);
    }
    // Back-space to empty, the keys, then the end key and the word check's answer.
    ::testing::AssertionResult Type(const std::vector<const char*>& keys) {
        // The entry has to be idle here: the name window ignores the tap while a message is on
        // show, and the wait for the keys would then run out.
        TapWindow();
        Qel::KeyboardManager* kb = Entry().Keyboard();
        if (auto r = h.StepUntil(
                [&] { return kb->GetState() == Qel::KeyboardManager::State::Wait; }, 120, "keys");
            !r)
            return r;
        // Text left in the keyboard would stay in front of the new keys, and the tests compare the
        // whole name. The text is read again after each tap, so the loop needs no length.
        while (!kb->GetText().empty()) {
            h.TapAt(h.ScreenPointOf(kb->BackKey()->Owner()));
            h.Step();
        }
        for (const char* key : keys) {
            // A key missing from the layout is reported by name here instead of being dereferenced
            // as null.
            if (!kb->FindKey(key)) return ::testing::AssertionFailure() << "no key " << key;
            h.TapAt(h.ScreenPointOf(kb->FindKey(key)->Owner()));
            h.Step();
        }
        h.TapAt(h.ScreenPointOf(kb->EndKey()->Owner()));
        // The end key does not finish the entry at once: the word check has to be answered first.
        // Callers rely on the state being None again, because they call Decide() next.
        return h.StepUntilWithAnswers([&] { return Entry().GetState() == S::None; }, "typed");
    }
    void Decide() {
        Entry().DecideBtn()->OnClick();
        h.Step(1);
    }
    // Read to its end, as a tap on the window moves it on.
    ::testing::AssertionResult MessageEnds() {
        // The condition does work of its own: on each step it moves the refusal on, and it stops
        // doing so once the entry has left MaouAngry.
        return h.StepUntil(
            [&] {
                if (Entry().GetState() == S::MaouAngry) advice->NextMessage();
                return Entry().GetState() == S::None;
            },
            600, "message ends");
    }
    ::testing::AssertionResult Asked() {
        // IsConfirm() tells a question from a refusal, which shows text but offers no buttons.
        return h.StepUntil([&] { return advice->IsConfirm(); }, 600, "the question");
    }
    // Answers the question by a tap on its button once the buttons have come.
    ::testing::AssertionResult Answer(bool yes) {
        // Button1 is yes and Button2 is no.
        const std::string button =
            std::string("UI Root/Camera/AdviceWindow/") + (yes ? "Button1" : "Button2");
        // A tap is a hit test, so it would miss a button whose collider is still off. The object
        // is looked up on each step and may be null until the window has made it.
        if (auto r = h.StepUntil(
                [&] {
                    eng::GameObject* b = h.Find(button);
                    auto* c = b ? b->GetComponent<eng::BoxCollider2D>() : nullptr;
                    return c && c->Enabled();
                },
                600, "the buttons");
            !r)
            return r;
        if (auto r = h.Tap(button); !r) return r;
        // Leaving MaouTalk is the common sign of both answers: no leads to None, while yes goes on
        // to close the entry or to send the name.
        return h.StepUntil([&] { return Entry().GetState() != S::MaouTalk; }, 10, "answered");
    }
};

// The limit is 10 UTF-16 units. Ten kana are 10 units and pass, and an eleventh makes 11 and is
// refused. Five wide characters are also 10 units and pass, but with one kana they make 11 units
// in six characters and are refused.
TEST_F(MaouRoomEditPartyNameTest, TheDecideTableCountsUtf16UnitsAndAnUnchangedNameClosesUnsent) {
    struct Case {
        std::string name;
        ::TextID text;
        int face;
    };
    // Each kana is one UTF-16 unit but three bytes in UTF-8, so this is 10 units in 30 bytes and a
    // limit counted in bytes would refuse it.
    const std::string ten = "あいうえおかきくけこ";
    const std::string wide = "\xF0\xA0\xAE\xB7";  // one character, two UTF-16 units
    const auto id = [](::TextID t) { return Qel::Screen::Text(t); };
    for (const Case& c : std::vector<Case>{
             {"", ::TextID::ID_MENU_MAOUROOM_EDIT_NAME_NONE, Face::FaceTypeMaou1},
             {ten + "さ", ::TextID::ID_MENU_MAOUROOM_EDIT_NAME_LONG, Face::FaceTypeMaou1},
             {wide + wide + wide + wide + wide + "あ", ::TextID::ID_MENU_MAOUROOM_EDIT_NAME_LONG,
              Face::FaceTypeMaou1},
             {ten, ::TextID::ID_MENU_MAOUROOM_EDIT_NAME_BACK, Face::FaceTypeMaou4},
             {wide + wide + wide + wide + wide, ::TextID::ID_MENU_MAOUROOM_EDIT_NAME_BACK,
              Face::FaceTypeMaou4}}) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh room. The first TearDown() closes the SetUp() that the framework
        // ran, and the last SetUp() is closed by the framework after the test.
        TearDown();
        SetUp();
        // The name comes in through the party list and not through the keyboard, so even an
        // 11-unit name can stand in the entry and be decided on.
        ASSERT_TRUE(OpenEntry(c.name));
        EXPECT_EQ(Entry().NameLabel()->Text(), c.name);
        EXPECT_TRUE(ButtonsShown());
        Decide();
        EXPECT_FALSE(ButtonsShown());
        EXPECT_EQ(advice->GetText(), id(c.text));
        EXPECT_EQ(advice->GetFaceType(), c.face);
        // NAME_BACK is the one text in the table that asks a question; the other two are refusals.
        const bool refused = c.text != ::TextID::ID_MENU_MAOUROOM_EDIT_NAME_BACK;
        if (refused) {
            EXPECT_EQ(Entry().GetState(), S::MaouAngry);
            EXPECT_FALSE(advice->IsConfirm());
            ASSERT_TRUE(MessageEnds());
            EXPECT_TRUE(ButtonsShown());
            EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditName);
            // A refusal leaves the name in the buffer, so the player can go on from it.
            EXPECT_EQ(Entry().NameBuffer(), c.name);
        } else {
            ASSERT_TRUE(Asked());
            EXPECT_FALSE(Entry().IsNameChange());
            // No returns to the buttons; yes closes without a request.
            ASSERT_TRUE(Answer(false));
            EXPECT_EQ(Entry().GetState(), S::None);
            EXPECT_TRUE(ButtonsShown());
            // After a no the same decision can be made again and has to bring the same question.
            Decide();
            ASSERT_TRUE(Asked());
            ASSERT_TRUE(Answer(true));
            ASSERT_TRUE(h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; }, 120,
                                    "closed"));
            EXPECT_EQ(PageName(), c.name);
            EXPECT_FALSE(Entry().Panel()->Owner().ActiveSelf());
        }
        // Holds for the refused rows and for the unchanged ones, even after a yes.
        EXPECT_EQ(NameSets(), 0);
    }
}

// The scripted answer is an empty object, so the new name on the page and in the held list can
// come only from the entry's own buffer.
TEST_F(MaouRoomEditPartyNameTest, ANewNameIsAskedForAndSentInBase64AndThePageFollowsTheAnswer) {
    ASSERT_TRUE(OpenEntry("魔王軍"));
    ASSERT_TRUE(Type({"ま", "お", "う"}));
    EXPECT_EQ(Entry().NameBuffer(), "まおう");
    EXPECT_EQ(Entry().NameLabel()->Text(), "まおう");
    // Typing alone changes neither the page nor the held list.
    EXPECT_EQ(PageName(), "魔王軍");
    Decide();
    ASSERT_TRUE(Asked());
    EXPECT_EQ(advice->GetText(), Qel::Screen::Text(::TextID::ID_MENU_MAOUROOM_EDIT_NAME_CHECK));
    EXPECT_EQ(advice->GetFaceType(), Face::FaceTypeMaou2);
    EXPECT_TRUE(Entry().IsNameChange());
    // Scripted before the yes, because the yes sends the request.
    h.Answer(Kind::PartyNameSet, "{}");
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; },
                                       "the editor again"));
    auto sent = h.LastSent(Kind::PartyNameSet);
    ASSERT_TRUE(sent);
    // Compared as text, so the order of the keys counts as well. Party index 0 goes out as partyno
    // "1".
    EXPECT_EQ(sent->Json(), R"({"partyno":"1","partyname":")" + PartyNameB64("まおう") + R"("})");
    EXPECT_EQ(PageName(), "まおう");
    EXPECT_EQ(HeldName(), "まおう");
    EXPECT_EQ(NameSets(), 1);
}

TEST_F(MaouRoomEditPartyNameTest, CancelAndBackAfterTypingRestoreTheOldName) {
    for (bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "cancel");
        TearDown();
        SetUp();
        ASSERT_TRUE(OpenEntry("魔王軍"));
        ASSERT_TRUE(Type({"か"}));
        ASSERT_EQ(Entry().NameBuffer(), "か");
        // Taken after the typing, so that the difference below covers the one press under test.
        const int cancels = Cancels();
        if (back)
            Press(Qel::MenuButtonType::Back);
        else
            Entry().CancelBtn()->OnClick();
        ASSERT_TRUE(
            h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; }, 120, "closed"));
        // The buffer goes back to the old name too, not just the label, or the next opening would
        // start from the dropped one.
        EXPECT_EQ(Entry().NameBuffer(), "魔王軍");
        EXPECT_EQ(PageName(), "魔王軍");
        EXPECT_EQ(HeldName(), "魔王軍");
        EXPECT_EQ(Cancels(), cancels + 1);
        EXPECT_EQ(NameSets(), 0);
    }
}

// An empty name is refused, an unchanged one brings the question about going back, and a new one
// brings the question about the change. Back has to leave the whole entry from each of the three,
// not merely close the message.
TEST_F(MaouRoomEditPartyNameTest, BackUnderARefusalOrAQuestionAbandonsTheEntryUnsent) {
    struct Case {
        const char* oldName;
        const char* typed;  // nullptr: decide on the old name
        S shown;
    };
    for (const Case& c : std::vector<Case>{{"", nullptr, S::MaouAngry},
                                           {"魔王軍", nullptr, S::MaouTalk},
                                           {"魔王軍", "か", S::MaouTalk}}) {
        SCOPED_TRACE(c.typed ? c.typed : c.oldName);
        TearDown();
        SetUp();
        ASSERT_TRUE(OpenEntry(c.oldName));
        if (c.typed) {
            ASSERT_TRUE(Type({c.typed}));
        }
        Decide();
        if (c.shown == S::MaouTalk) {
            ASSERT_TRUE(Asked());
        }
        ASSERT_EQ(Entry().GetState(), c.shown);
        const int cancels = Cancels();
        Press(Qel::MenuButtonType::Back);
        ASSERT_TRUE(
            h.StepUntil([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; }, 120, "closed"));
        EXPECT_EQ(Cancels(), cancels + 1);
        EXPECT_FALSE(advice->IsConfirm());
        EXPECT_FALSE(Entry().Panel()->Owner().ActiveSelf());
        EXPECT_EQ(Entry().NameBuffer(), c.oldName);
        EXPECT_EQ(PageName(), c.oldName);
        // The entry is closed by now; the extra steps give anything still pending from the dropped
        // message time to send a request or move the phase.
        h.Step(30);
        EXPECT_EQ(NameSets(), 0);
        EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEdit);
    }
}

TEST_F(MaouRoomEditPartyNameTest, TheNameWindowStaysShutWhileTheKeyboardOrTheDemonLordSpeaks) {
    // With an empty name the first Decide() is refused at once, without any typing.
    ASSERT_TRUE(OpenEntry(""));
    Qel::KeyboardManager* kb = Entry().Keyboard();
    // A refusal on show.
    Decide();
    ASSERT_EQ(Entry().GetState(), S::MaouAngry);
    TapWindow();
    EXPECT_EQ(Entry().GetState(), S::MaouAngry);
    EXPECT_FALSE(kb->IsDisp());
    ASSERT_TRUE(MessageEnds());
    // The keyboard on show: a second tap opens nothing new.
    TapWindow();
    ASSERT_EQ(Entry().GetState(), S::ShowKeyboard);
    ASSERT_TRUE(h.StepUntil([&] { return kb->GetState() == Qel::KeyboardManager::State::Wait; },
                            120, "keys"));
    // The keyboard is already waiting for keys, so a reopening would show as a state other than
    // Wait.
    TapWindow();
    EXPECT_EQ(kb->GetState(), Qel::KeyboardManager::State::Wait);
    EXPECT_EQ(Entry().GetState(), S::ShowKeyboard);
}

// The typed name stays in the buffer while the request is unanswered, and the page and held list
// change only on success.
TEST_F(MaouRoomEditPartyNameTest, AFailedRequestKeepsTheEntryOpenUntilRetryAppliesTheNameOnce) {
    ASSERT_TRUE(OpenEntry("魔王軍"));
    ASSERT_TRUE(Type({"ま", "お"}));
    Decide();
    ASSERT_TRUE(Asked());
    // The first request gets lost and the answer scripted after it serves the second one, which
    // the dialog's retry sends.
    h.Lose(Kind::PartyNameSet);
    h.Answer(Kind::PartyNameSet, "{}");
    ASSERT_TRUE(Answer(true));
    auto* view = Qel::API::View::ApiView::Instance();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(h.StepUntil([&] { return view->Dialog() && view->Dialog()->IsShown(); }, 600,
                            "error dialog"));
    // Some idle steps with the dialog up show that the entry does not close or apply the name by
    // itself.
    h.Step(30);
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseEditName);
    EXPECT_EQ(Entry().GetState(), S::Check);
    EXPECT_TRUE(Entry().Panel()->Owner().ActiveSelf());
    EXPECT_EQ(Entry().NameBuffer(), "まお");
    EXPECT_EQ(PageName(), "魔王軍");
    EXPECT_EQ(HeldName(), "魔王軍");
    ASSERT_TRUE(h.TapErrorDialog("リトライ"));
    ASSERT_TRUE(h.StepUntilWithAnswers([&] { return Room()->GetPhase() == P::MaouRoomPhaseEdit; },
                                       "the retry's answer"));
    // One lost request and one retry; applying the name must not send a third.
    EXPECT_EQ(NameSets(), 2);
    EXPECT_EQ(PageName(), "まお");
    EXPECT_EQ(HeldName(), "まお");
    EXPECT_EQ(Entry().GetState(), S::End);
    EXPECT_FALSE(Entry().Panel()->Owner().ActiveSelf());
}

}  // namespace
}  // namespace roomtest
