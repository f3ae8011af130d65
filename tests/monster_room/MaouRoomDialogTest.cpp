// The box screen's shop dialog and the box-full confirmation, the room's small buttons and
// the button holder the growth and dig screens switch, on the room's layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextID.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "monster_room/MaouRoomBoxScreenFixture.h"
#include "monster_room/box/MaouRoomBoxPanelManager.h"
#include "monster_room/common/ButtonData.h"
#include "monster_room/presentation/MaouRoomDialog.h"

namespace roomtest {
namespace {

using Qel::Room::ButtonData;
using Qel::Room::MaouRoomDialog;
using DialogPhase = MaouRoomDialog::DialogPhase;

// Adjacent raw strings join into one comma-separated run of three entries with no enclosing
// brackets. The count matters: a capacity of 3 makes this box exactly full, while the default of
// 100 leaves 97 places free.
const std::string kDialogList = R"({"boxseq":"1","boxkind":"2","id":"1","lv":"1"},)"
                                R"({"boxseq":"2","boxkind":"1","id":"1","lv":"1"},)"
                                R"({"boxseq":"3","boxkind":"3","id":"1","lv":"1"})";

class DialogTest : public BoxScreenFixture {
protected:
    ::testing::AssertionResult OpenBox(int capacity = 100) {
        // The 3 matches the number of entries in kDialogList, so change the two together.
        return BoxScreenFixture::OpenBox(kDialogList, 3, "", capacity);
    }
    // Searches the room's screens by dynamic type on each call, so no pointer is kept across a
    // rebuild. The box must have been opened first.
    Qel::Room::MaouRoomBoxScreen& BoxScreen() {
        for (const auto& s : Room()->Screens())
            if (auto* b = dynamic_cast<Qel::Room::MaouRoomBoxScreen*>(s.get())) return *b;
        // Throwing keeps the return a plain reference; GoogleTest reports the exception as a
        // failure of the running test.
        throw std::logic_error("no box screen");
    }
    MaouRoomDialog& Dialog() { return BoxScreen().Dialog(); }
    eng::GameObject* BoxButton(size_t b) { return Box().PanelManager()->ButtonObjects()[b].Get(); }
    // Runs the handler directly, without a touch position. The object must carry a Button, because
    // the result of GetComponent is used unchecked.
    static void Click(eng::GameObject* o) { o->GetComponent<eng::ui::Button>()->onClick(); }
    // Counts over every sound recorded so far, so a test takes the number before a click and
    // compares against it plus one.
    int Oks() const {
        return static_cast<int>(
            std::count(sounds.begin(), sounds.end(), Qel::SE_PUZZLE::SE_MENU_OK));
    }
    ::testing::AssertionResult StepTo(P phase) {
        return h.StepUntil([&] { return Room()->GetPhase() == phase; }, 60, "the phase");
    }
    int Sent(const std::string& path) {
        // The local keeps begin and end on the same container, which two separate calls to
        // SentPaths might not.
        const auto paths = h.SentPaths();
        return static_cast<int>(std::count(paths.begin(), paths.end(), path));
    }
};

TEST_F(DialogTest, TheShopButtonOpensTheDialogOnTheBoxAndWhileConvertingOnly) {
    ASSERT_TRUE(OpenBox());
    eng::GameObject* shop = BoxButton(0);
    for (P elsewhere :
         {P::MaouRoomPhaseBoxLoading, P::MaouRoomPhaseEditStatus, P::MaouRoomPhaseComposeItem}) {
        // Forces the phase without stepping, so the check after the click sees the handler's
        // effect alone.
        Room()->SetPhase(elsewhere);
        // Compares the total number of sounds, not just the OK ones, so a refused click that
        // played a cancel would fail too.
        const size_t before = sounds.size();
        Click(shop);
        EXPECT_EQ(Room()->GetPhase(), elsewhere);
        EXPECT_EQ(sounds.size(), before);
    }
    eng::ui::Panel* panel = PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelDialog);
    for (P from : {P::MaouRoomPhaseBox, P::MaouRoomPhaseBoxChangePower}) {
        SCOPED_TRACE(static_cast<int>(from));
        // This phase is also where closing the dialog has to lead: the round ends by waiting for
        // the same value.
        Room()->SetPhase(from);
        const int oks = Oks();
        Click(shop);
        EXPECT_EQ(Oks(), oks + 1);
        // The click only starts the change; the dialog phase is reached by stepping, and the panel
        // is checked after that.
        ASSERT_TRUE(StepTo(P::MaouRoomPhaseDialog));
        EXPECT_EQ(panel->Alpha(), 1.f);
        EXPECT_TRUE(Dialog().CheckPhase(DialogPhase::Wait));
        EXPECT_EQ(Dialog().Explain()->Text(), Qel::Screen::Text(TextID::ID_MENU_DIALOG_SHOP));
        // The lottery and the dig show this text too: it must not offer dig slots here.
        EXPECT_NE(Dialog().Explain()->Text().find("ショップ"), std::string::npos);
        EXPECT_EQ(Dialog().Explain()->Text().find("採掘"), std::string::npos);
        EXPECT_FALSE(Dialog().Left()->ActiveSelf());
        EXPECT_FALSE(Dialog().Right()->ActiveSelf());
        EXPECT_TRUE(Dialog().Center()->ActiveSelf());
        // No home here, so no shop panel: the way there stays off.
        EXPECT_FALSE(Dialog().Center()->GetComponent<eng::ui::Button>()->IsEnabled());
        // The back key on the first round, a tap on the background on the second.
        const int cancels = Cancels();
        // Ties one way of closing to each starting phase, so both are covered in two rounds. Each
        // must add exactly one cancel.
        if (from == P::MaouRoomPhaseBox)
            Press(Qel::MenuButtonType::Back);
        else
            Click(panel->Owner().Find("BG"));
        ASSERT_TRUE(StepTo(from));
        EXPECT_EQ(Cancels(), cancels + 1);
        EXPECT_TRUE(Dialog().CheckPhase(DialogPhase::End));
        EXPECT_FALSE(panel->Owner().ActiveSelf());
        // The box panel is expected back in both rounds, as converting is shown on it too.
        EXPECT_TRUE(PanelOf(MaouRoomPhasePanel::MaouRoomPhasePanelBox)->Owner().ActiveSelf());
    }
}

TEST_F(DialogTest, TheCentreButtonLeavesTheRoomForTheShopOnce) {
    ASSERT_TRUE(OpenBox());
    Click(BoxButton(0));
    ASSERT_TRUE(StepTo(P::MaouRoomPhaseDialog));
    eng::GameObject* centre = Dialog().Center();
    EXPECT_EQ(Dialog().CenterLabel()->Text(),
              Qel::Screen::Text(TextID::ID_MENU_DIALOG_BUTTON_CONFIRM));
    // Click calls the handler itself, so this works although the button is disabled without a shop
    // panel. No step follows, so the phase and the dialog's end must both be set inside the
    // handler.
    Click(centre);
    EXPECT_EQ(Room()->GetPhase(), P::CloseAnime);
    EXPECT_TRUE(Dialog().CheckPhase(DialogPhase::End));
    // A second tap finds the dialog no longer waiting.
    Click(centre);
    EXPECT_EQ(Room()->GetPhase(), P::CloseAnime);
    ASSERT_TRUE(h.StepUntil([&] { return manager->IsMain(); }, 60, "the menu list"));
}

TEST_F(DialogTest, BelowCapacityTheScreenIsBuiltTwiceWithoutConfirmation) {
    ASSERT_TRUE(OpenBox());
    // Same number of builds as for a full box; what differs is that no confirmation is sent.
    EXPECT_EQ(BoxScreen().Builds(), 2);
    EXPECT_EQ(Sent("box_confirm"), 0);
    EXPECT_EQ(std::count(sink->screens.begin(), sink->screens.end(), "RoomBox"), 1);
}

TEST_F(DialogTest, AFullBoxIsConfirmedOnEveryEntryAndBuiltAgainOnTheAnswer) {
    // Three entries against a capacity of 3: being equal already counts as full.
    ASSERT_TRUE(OpenBox(3));
    ASSERT_TRUE(h.StepUntilAnswered());
    EXPECT_EQ(Sent("box_confirm"), 1);
    const auto sent = h.LastSent(Kind::BoxConfirm);
    ASSERT_TRUE(sent.has_value());
    EXPECT_EQ(sent->Field("data"), "<absent>");
    EXPECT_EQ(BoxScreen().Builds(), 2);
    ASSERT_TRUE(StepTo(P::MaouRoomPhaseBox));
    // Back to the menu list and in again.
    Press(Qel::MenuButtonType::Back);
    ASSERT_TRUE(h.StepUntil([&] { return manager->IsMain(); }, 60, "the menu list"));
    // The phase is set before the menu list is left, so the room starts from the box's init phase
    // on the next step.
    Room()->SetPhase(P::MaouRoomPhaseBoxInit);
    manager->SetMain(false);
    h.Step();
    ASSERT_TRUE(h.StepUntilAnswered());
    ASSERT_TRUE(StepTo(P::MaouRoomPhaseBox));
    // Both counts run over the whole test: two entries with one confirmation each give 2, and two
    // builds each give 4.
    EXPECT_EQ(Sent("box_confirm"), 2);
    EXPECT_EQ(BoxScreen().Builds(), 4);
}

TEST_F(DialogTest, LeavingASelectionRestoresTheBoxLook) {
    ASSERT_TRUE(OpenBox());
    auto* panel = Box().PanelManager();
    // Puts each flag in the opposite of its expected state first, so a reset that skipped one
    // would be caught.
    for (eng::GameObject* w : {panel->EditionCheckPanel(), panel->ComposeDataPanel(),
                               panel->SkillComposeDataPanel(), panel->ConvertDataPanel()})
        w->SetActive(true);
    for (const auto& e : Box().GetBoxObjData()) {
        e->SetCheckActive(true);
        e->SetButtonEnabled(false);
    }
    BoxScreen().ResetBox();
    for (eng::GameObject* w : {panel->EditionCheckPanel(), panel->ComposeDataPanel(),
                               panel->SkillComposeDataPanel(), panel->ConvertDataPanel()})
        EXPECT_FALSE(w->ActiveSelf());
    for (const auto& e : Box().GetBoxObjData()) {
        EXPECT_FALSE(e->GetCheckActive());
        EXPECT_TRUE(e->GetItemObj()->GetComponent<eng::ui::Button>()->IsEnabled());
    }
    // The reset also has to leave the decision flag set, not just restore the look.
    EXPECT_TRUE(Room()->GetDecision());
}

TEST_F(DialogTest, ThePhaseChangeButtonFadesToItsPhaseAndNoneIgnoresClicks) {
    ASSERT_TRUE(OpenBox());
    auto* change =
        eng::GameObject::Create("Change", host)->AddComponent<Qel::Room::MaouRoomPhaseChange>();
    change->Parent = Room();
    const size_t before = sounds.size();
    // ChangePhase is still at its default here, which must mean no target: neither phase nor sound
    // may change.
    change->OnClick();
    EXPECT_EQ(Room()->GetPhase(), P::MaouRoomPhaseBox);
    EXPECT_EQ(sounds.size(), before);
    change->ChangePhase = static_cast<int>(P::MaouRoomPhaseMonsterBookInit);
    change->OnClick();
    // Without a step the fade has only begun, so the target shows up as the next phase and not as
    // the current one.
    EXPECT_EQ(Room()->GetPhase(), P::FadeOut);
    EXPECT_EQ(Room()->GetNextPhase(), P::MaouRoomPhaseMonsterBookInit);
    EXPECT_EQ(sounds.back(), Qel::SE_PUZZLE::SE_MENU_OK);
}

TEST_F(DialogTest, TheParameterCloseActsInTheParameterPhasesOnly) {
    ASSERT_TRUE(OpenBox());
    auto* close = eng::GameObject::Create("Close", host)->AddComponent<Qel::Room::MaouRoomClose>();
    int closes = 0;
    // The callback holds a reference to the local counter, so the component must not be clicked
    // after this test's scope ends.
    close->Init(Room(), [&] { ++closes; });
    // The room is still in the box phase, so this click must not reach the callback.
    close->OnClickParameter();
    EXPECT_EQ(closes, 0);
    for (P phase : {P::MaouRoomPhaseEditCompare, P::MaouRoomPhaseEvolveParam}) {
        Room()->SetPhase(phase);
        const int cancels = Cancels();
        close->OnClickParameter();
        EXPECT_EQ(Cancels(), cancels + 1);
    }
    // One call from each of the two parameter phases, and none from the earlier click in the box
    // phase.
    EXPECT_EQ(closes, 2);
}

TEST_F(DialogTest, ButtonDataGreysTheCaptionAndThePictureWhenThereIsOne) {
    Build();
    eng::GameObject* o = eng::GameObject::Create("Button", host);
    ButtonData data;
    data.btn = o->AddComponent<eng::ui::Button>();
    data.text = eng::GameObject::Create("Label", o)->AddComponent<eng::ui::Label>();
    // The sprite is still unset, so this call also checks that a button without a picture is
    // accepted.
    data.SetEnabled(false);
    EXPECT_FALSE(data.btn.Get()->IsEnabled());
    EXPECT_EQ(data.text.Get()->GetColor(), ButtonData::kDisabledColor);
    data.sprite = o->AddComponent<eng::ui::Sprite>();
    // Called again because the sprite was attached after the first call and has not been coloured
    // yet.
    data.SetEnabled(false);
    EXPECT_EQ(data.sprite.Get()->GetColor(), ButtonData::kDisabledColor);
    data.SetEnabled(true);
    EXPECT_TRUE(data.btn.Get()->IsEnabled());
    EXPECT_EQ(data.text.Get()->GetColor(), eng::Color::White());
    EXPECT_EQ(data.sprite.Get()->GetColor(), eng::Color::White());
}

}  // namespace
}  // namespace roomtest
