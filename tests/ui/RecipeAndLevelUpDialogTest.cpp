// The recipe-release notice and the rank-up dialog: opening with and without clips, the
// button and the back key, the fades and sounds, and what a closed dialog leaves behind.
#include <gtest/gtest.h>

#include <vector>

#include "SharedUiFixture.h"
#include "core/savedata/GlobalVariable.h"
#include "engine/BoxCollider2D.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "ui/LevelUpDialog.h"
#include "ui/MenuButton.h"
#include "ui/RecipeReleaseDialog.h"

namespace qeltest {
namespace {

using Qel::SE_PUZZLE;
using Qel::Ui::Dialog::RecipeReleaseDialog;

// The dialog is wired by hand: it is created outside the screen, and Initialize hangs it under
// parent, which the first test checks. Sounds go into a list instead of being played, so a test
// can tell one close from two.
class RecipeDialogTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        parent = eng::GameObject::Create("Screen", root);
        eng::GameObject* go = eng::GameObject::Create("Recipe");
        dialog = go->AddComponent<RecipeReleaseDialog>();
        // Place puts the button under the UI root, so it has to be moved into the dialog. The new
        // name counts too: the tap below looks for "UI Root/Screen/Recipe/Close".
        eng::GameObject* button = Place("Prefab/UI/MenuButton", 0, 0);
        button->SetParent(go, false);
        button->SetName("Close");
        dialog->_menuButton = button->GetComponent<Qel::MenuButton>();
        dialog->SetSePlayer([this](SE_PUZZLE se) { sounds.push_back(se); });
        dialog->Initialize(parent);
        h.Step();
    }
    eng::GameObject* parent = nullptr;
    RecipeReleaseDialog* dialog = nullptr;
    std::vector<SE_PUZZLE> sounds;
};

// No step runs between Display and the check for open, so without a clip the dialog has to open
// within the call itself. Closing also drops the data given to Setup, so IsExistData is false
// again afterwards.
TEST_F(RecipeDialogTest, WithoutClipsItOpensAtOnceAndTheBackKeyClosesIt) {
    EXPECT_EQ(dialog->Owner().Parent(), parent);
    EXPECT_FALSE(dialog->IsDisplay());
    dialog->Setup({{}});
    EXPECT_TRUE(dialog->IsExistData());
    dialog->Display();
    EXPECT_TRUE(dialog->IsDisplay());
    EXPECT_TRUE(dialog->IsOpen());
    h.PressBack();
    EXPECT_TRUE(dialog->IsEndClose());
    EXPECT_FALSE(dialog->IsDisplay());
    EXPECT_FALSE(dialog->IsExistData());
    EXPECT_EQ(sounds, std::vector<SE_PUZZLE>{SE_PUZZLE::SE_MENU_OK});
}

// Display is called without Setup here, so the dialog shows even with no data. The button must
// take the dialog's back-key callback away when it closes; a callback left behind would swallow
// the next back press and play a second sound.
TEST_F(RecipeDialogTest, ClosedByItsButtonNoBackKeyIsLeftBehind) {
    dialog->Display();
    ASSERT_TRUE(h.Tap("UI Root/Screen/Recipe/Close"));
    EXPECT_TRUE(dialog->IsEndClose());
    EXPECT_EQ(sounds.size(), 1u);
    EXPECT_FALSE(escape->IsExistCallback());
    h.PressBack();  // the snack bar's turn now, not a second close
    EXPECT_EQ(sounds.size(), 1u);
}

// The clips' events carry the dialog from state to state: it counts as open only after "OnOpen"
// and as closed only after "OnClose". Both events sit at 0.2 s, the very end of their clips, so
// each state changes as its clip finishes.
TEST_F(RecipeDialogTest, TheButtonWaitsForTheOpenClip) {
    auto* player = dialog->Owner().AddComponent<eng::ui::ClipPlayer>();
    eng::ui::AnimationClip open;
    open.name = "Open";
    open.length = 0.2f;
    open.events.push_back({0.2f, "OnOpen"});
    player->AddClip(open);
    eng::ui::AnimationClip close;
    close.name = "Close";
    close.length = 0.2f;
    close.events.push_back({0.2f, "OnClose"});
    player->AddClip(close);
    dialog->_dialogAnimation = player;
    dialog->_openAnimationName = "Open";
    dialog->_closeAnimationName = "Close";
    // SetUp has already initialized the dialog without clips, so it is initialized again once the
    // player and both clip names are set.
    dialog->Initialize(parent);

    dialog->Display();
    EXPECT_FALSE(dialog->IsOpen());
    dialog->_menuButton.Get()->OnSelectCallback();  // pressed before the clip has ended
    h.Step();
    EXPECT_TRUE(sounds.empty());
    // The early press is cleared before the wait, so that the close further down comes from the
    // back key alone.
    dialog->_menuButton.Get()->Reset();
    dialog->_menuButton.Get()->IsSelect();
    // Twenty steps is only a limit that keeps a stuck clip from hanging the test, not the expected
    // length.
    QEL_STEP_UNTIL(h, dialog->IsOpen(), 20);

    h.PressBack();
    // Open ends as soon as the close begins, but the end of the close waits for its clip. In
    // between both are false, so "not open" must not be read as "closed".
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->IsEndClose());  // the close clip is playing
    QEL_STEP_UNTIL(h, dialog->IsEndClose(), 20);
    EXPECT_FALSE(dialog->IsDisplay());
}

// Unlike the recipe fixture, this one assigns none of the dialog's widget fields. The dialog has
// only the children's names and places to go by, so the tree must be complete before Initialize,
// and renaming a child here breaks the lookup.
class LevelUpTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        // The pickaxe icon is chosen from the login info held here, so this component has to exist
        // before SetData is called.
        global = eng::GameObject::Create("Global")->AddComponent<Qel::GlobalVariable>();
        go = eng::GameObject::Create("LevelUp", root);
        go->AddComponent<eng::ui::Panel>();
        dialog = go->AddComponent<Qel::LevelUpDialog>();
        eng::GameObject* button = Place("Prefab/UI/MenuButton", 0, 0);
        button->SetParent(go, false);
        button->SetName("Button");
        for (const char* group : {"OldLabel", "NewLabel"}) {
            eng::GameObject* g = eng::GameObject::Create(group, go);
            for (const char* name : {"Rank", "Pick", "PartyCost"})
                eng::GameObject::Create(name, g)->AddComponent<eng::ui::Label>();
        }
        for (const char* name : {"PickIcon", "WhitePickIcon"})
            eng::GameObject::Create(name, go)->AddComponent<eng::ui::Sprite>();
        dialog->SetSePlayer([this](SE_PUZZLE se) { sounds.push_back(se); });
        dialog->Initialize();
        h.Step();
    }
    float Alpha() const { return go->GetComponent<eng::ui::Panel>()->Alpha(); }
    // The path is relative to the dialog, as in "OldLabel/Rank". Neither lookup is checked, so it
    // must name an existing label.
    std::string Text(const char* path) const {
        return go->Find(path)->GetComponent<eng::ui::Label>()->Text();
    }
    Qel::GlobalVariable* global = nullptr;
    eng::GameObject* go = nullptr;
    Qel::LevelUpDialog* dialog = nullptr;
    std::vector<SE_PUZZLE> sounds;
};

TEST_F(LevelUpTest, FillsTheValuesAndThePickaxeIcon) {
    struct Case {
        const char* level;
        const char* sprite;
    };
    // The level is padded to two digits, so "7" gives pickel_07. It comes from the login info and
    // not from SetData's numbers: 7 is none of the values passed, yet it picks the icon. The info
    // therefore has to be stored before SetData.
    for (const Case& c : {Case{"12", "pickel_12"}, Case{"7", "pickel_07"}}) {
        Qel::API::ResponseParam::LoginUserInfo info;
        info.axelv = c.level;
        global->SetLoginUserInfo(info);
        dialog->SetData(4, 10, 30, 5, 12, 33);
        EXPECT_EQ(go->Find("PickIcon")->GetComponent<eng::ui::Sprite>()->SpriteName(), c.sprite);
        EXPECT_EQ(go->Find("WhitePickIcon")->GetComponent<eng::ui::Sprite>()->SpriteName(),
                  c.sprite);
    }
    // The arguments run old rank, pick and party cost, then the same three for the new rank, so 4,
    // 10, 30 fill OldLabel and 5, 12, 33 fill NewLabel.
    EXPECT_EQ(Text("OldLabel/Rank"), "4");
    EXPECT_EQ(Text("OldLabel/Pick"), "10");
    EXPECT_EQ(Text("OldLabel/PartyCost"), "30");
    EXPECT_EQ(Text("NewLabel/Rank"), "5");
    EXPECT_EQ(Text("NewLabel/Pick"), "12");
    EXPECT_EQ(Text("NewLabel/PartyCost"), "33");
}

TEST_F(LevelUpTest, FadesInSoundsOnceClosesByTheBackKeyAndThenTakesNoTouch) {
    // Initialize leaves the object inactive; Show is what brings it up.
    EXPECT_FALSE(go->ActiveSelf());
    dialog->Show();
    EXPECT_TRUE(dialog->IsDisp());
    int frames = 0;
    // The limit of 20 keeps a fade that never ends from hanging the test; the real length, 7
    // frames, is checked after the loop.
    while (dialog->GetState() == Qel::LevelUpDialog::State::FadeIn && frames < 20) {
        h.Step();
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_FLOAT_EQ(Alpha(), 1.f);
    // Five more frames at full alpha give a sound started on every frame the chance to show up as
    // extra entries.
    h.Step(5);
    EXPECT_EQ(sounds, std::vector<SE_PUZZLE>{SE_PUZZLE::SE_MENU_LEVELUP});

    h.PressBack();
    h.Step();
    // IsEnd answers as soon as the close has begun, while the state reaches End only after the
    // fade-out, so the two are checked apart.
    EXPECT_TRUE(dialog->IsEnd());
    EXPECT_EQ(sounds.back(), SE_PUZZLE::SE_MENU_OK);
    frames = 0;
    while (dialog->GetState() != Qel::LevelUpDialog::State::End && frames < 20) {
        h.Step();
        ++frames;
    }
    // One step of the fade-out has already run before this count starts, hence an upper bound and
    // not an exact number.
    EXPECT_LE(frames, 7);
    EXPECT_FLOAT_EQ(Alpha(), 0.f);
    // The object stays active at alpha 0, so its button would still be there to touch. That is why
    // the close has to switch off the button itself.
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_FALSE(dialog->CloseButton()->IsEnableTouch());  // invisible, so no touch either
    EXPECT_FALSE(dialog->CloseButton()->IsEnable());       // and the back key goes elsewhere
}

}  // namespace
}  // namespace qeltest
