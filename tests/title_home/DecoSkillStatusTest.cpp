// The decoration skill pop-up and its button: what the pop-up shows without a set
// decoration, that the opening tap cannot close it while any later ended touch does, that
// every menu button ignores touches while it shows, and where and when the button shows.
#include <gtest/gtest.h>

#include "core/scenes/InputManager.h"
#include "domain/DecoEntity.h"
#include "domain/GlobalData.h"
#include "engine/InputGate.h"
#include "engine/ui/Panel.h"
#include "title_home/home/DecoSkillStatus.h"
#include "title_home/TitleHomeComponents.h"
#include "ui/MenuButton.h"
#include "ui/SharedUiFixture.h"
#include "ui/TutorialManager.h"

namespace qeltest {
namespace {

using Qel::DecoSkillStatusButton;
using Qel::DecoSkillStatusDialog;
using State = DecoSkillStatusDialog::State;

class DecoSkillStatusTest : public SharedUiTest {
protected:
    void SetUp() override {
        SharedUiTest::SetUp();
        Qel::RegisterTitleHomeComponents();
        Qel::Domain::Core::GlobalData::Instance().Initilize();
        Decos().SetVisible(true);
        party = eng::GameObject::Create("Party", root);
        dialog = Place(DecoSkillStatusDialog::kTemplate)->GetComponent<DecoSkillStatusDialog>();
        button = Place(DecoSkillStatusButton::kTemplate)->GetComponent<DecoSkillStatusButton>();
    }
    void TearDown() override {
        Decos().SetVisible(false);
        SharedUiTest::TearDown();
    }
    static Qel::Domain::Deco::DecoEntity& Decos() {
        return *Qel::Domain::Core::GlobalData::Instance().DecoEntity();
    }
    void Build() {
        dialog->Initialize(root);
        button->Initialize(party, dialog);
        button->SetPosition(DecoSkillStatusButton::kPartyX, DecoSkillStatusButton::kPartyY);
    }
    eng::GameObject* party = nullptr;
    DecoSkillStatusDialog* dialog = nullptr;
    DecoSkillStatusButton* button = nullptr;
};

TEST_F(DecoSkillStatusTest, TheOpeningTapLeavesItOpenALaterTouchClosesIt) {
    Build();
    EXPECT_EQ(button->Owner().Parent(), party);
    EXPECT_EQ(button->Owner().LocalPosition(), (eng::Vec3{250.f, -285.f, 0.f}));
    ASSERT_TRUE(button->Owner().ActiveSelf());
    // No decoration is set: only the no-deco line shows.
    EXPECT_TRUE(dialog->NonDecoObject()->ActiveSelf());
    EXPECT_FALSE(dialog->SkillStatus()->Owner().ActiveSelf());

    // Held on the button past the fade-in: the dialog waits for the touch to end first.
    h.PressAt(h.ScreenPointOf(button->Owner()), 1);
    h.Release();
    EXPECT_EQ(dialog->GetState(), State::FadeIn);
    EXPECT_FALSE(eng::InputGate::IsOpen(eng::InputGate::kMenuButtons));
    h.Step(10);
    EXPECT_EQ(dialog->GetState(), State::Wait);
    EXPECT_FLOAT_EQ(dialog->Panel()->Alpha(), 1.f);
    EXPECT_FALSE(dialog->IsClose());

    h.TapAt(Screen(-300.f, 500.f));  // anywhere, outside the window too
    EXPECT_EQ(dialog->GetState(), State::FadeOut);
    h.Step(10);
    EXPECT_EQ(dialog->GetState(), State::None);
    EXPECT_TRUE(dialog->IsClose());
    EXPECT_TRUE(eng::InputGate::IsOpen(eng::InputGate::kMenuButtons));
    EXPECT_TRUE(input->IsEnable());

    // Opened again, it no longer reads as closed.
    dialog->ShowDialog();
    EXPECT_FALSE(dialog->IsClose());
}

TEST_F(DecoSkillStatusTest, HiddenDuringTheTutorialAndWithoutVisibleDecorations) {
    auto* tutorial = eng::GameObject::Create("Tutorial")->AddComponent<Qel::TutorialManager>();
    tutorial->SetMainState(Qel::MainTutorialState::SelectDungeon01);
    Build();
    EXPECT_FALSE(button->Owner().ActiveSelf());
    EXPECT_TRUE(dialog->Owner().ActiveSelf());
    tutorial->UpdateMainState(Qel::MainTutorialState::MainTutorialEnd);
    Decos().SetVisible(false);
    Build();
    EXPECT_FALSE(button->Owner().ActiveSelf());
    EXPECT_FALSE(dialog->Owner().ActiveSelf());
}

}  // namespace
}  // namespace qeltest
