/*
 * Runs toggles, buttons, bars, sliders, text inputs and popup lists on the UiTestScene fixture and
 * checks their values, callbacks and sprite colours. Most tests send touches with Down and Up at
 * points that Screen converts from scene positions. The button test calls the handlers directly
 * instead, so it can mix hover, press and enabled states in an order of its own. Labels are read
 * after an engine step, which gives the control a frame to write its text.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "engine/SoftwareKeyboard.h"
#include "engine/ui/Controls.h"
#include "engine/ui/DebugControls.h"
#include "engine/ui/Label.h"

namespace eng::ui {
namespace {

using Controls = UiTestScene;

TEST_F(Controls, TogglesInAGroupKeepOneOnAndReportChanges) {
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i) {
        std::string name = "T" + std::to_string(i);
        // Boxes 60 wide and 100 apart span -30 to 30, 70 to 130 and 170 to 230, so a touch at x =
        // 200 lands on T2 alone.
        Sprite* s = Box(name.c_str(), nullptr, i * 100.f, 0, 60, 60, Color::White(), 0, true);
        auto* t = s->Owner().AddComponent<Toggle>();
        t->group = 7;
        // The name is captured by copy because it dies with this pass of the loop, while the
        // handler runs later.
        t->onChange.Add([&changes, name](bool on) { changes.push_back(name + (on ? "+" : "-")); });
        toggles.push_back(t);
    }
    toggles[0]->SetValue(true);
    Engine::Get().Step();
    // Drops what the set-up reported, so the list below holds the tap's changes alone, with the
    // toggle going off ahead of the one coming on.
    changes.clear();
    Down(Screen(200, 0));
    Up(Screen(200, 0));
    EXPECT_EQ(changes, (std::vector<std::string>{"T0-", "T2+"}));
    EXPECT_EQ(Toggle::ActiveOfGroup(7), toggles[2]);
    Down(Screen(200, 0));
    Up(Screen(200, 0));
    EXPECT_TRUE(toggles[2]->Value()) << "a group keeps one option on";
}

TEST_F(Controls, AButtonTintsItsTargetByStateUnlessToldNotTo) {
    const Color normal{1, 1, 1, 1}, hover{0.8f, 0.8f, 0.8f, 1}, pressed{0.6f, 0.6f, 0.6f, 1},
        disabled{0.3f, 0.3f, 0.3f, 1};
    Sprite* s = Box("B", nullptr, 0, 0, 60, 60, Color::White(), 0, true);
    auto* b = s->Owner().AddComponent<Button>();
    b->normal = normal;
    b->hover = hover;
    b->pressed = pressed;
    b->disabled = disabled;
    Engine::Get().Step();
    EXPECT_EQ(s->GetColor(), normal);
    // Held, slid off and back, released over it: hovered until the next press.
    b->OnPress(true);
    EXPECT_EQ(s->GetColor(), pressed);
    b->OnHover(false);
    EXPECT_EQ(s->GetColor(), normal);
    b->OnHover(true);
    EXPECT_EQ(s->GetColor(), pressed);
    b->OnPress(false);
    EXPECT_EQ(s->GetColor(), hover);
    // Released after sliding off: normal.
    b->OnPress(true);
    b->OnHover(false);
    b->OnPress(false);
    EXPECT_EQ(s->GetColor(), normal);
    b->SetEnabled(false);
    EXPECT_EQ(s->GetColor(), disabled);
    // This press gets no release, so the normal colour after enabling also shows that a disabled
    // button does not remember it.
    b->OnPress(true);
    EXPECT_EQ(s->GetColor(), disabled);
    b->SetEnabled(true);
    EXPECT_EQ(s->GetColor(), normal);

    // Without tint the target keeps its own colour through every state, yet still clicks.
    const Color own{0, 0, 0, 0.5f};
    // Differs from all four state colours, so a tint written by mistake would show.
    s->SetColor(own);
    b->tint = false;
    int clicks = 0;
    b->onClick.Add([&] { ++clicks; });
    for (bool down : {true, false}) b->OnPress(down);
    b->SetEnabled(false);
    b->SetEnabled(true);
    // The press and release above add nothing to the count: one click in the end means that
    // OnClick alone raises onClick.
    b->OnClick();
    EXPECT_EQ(s->GetColor(), own);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->StateColor(), normal);
}

TEST_F(Controls, ProgressBarAndSliderClampTheirValue) {
    Sprite* fore = Box("Fore", nullptr, 0, 0, 200, 20, Color::White());
    fore->type = SpriteType::Filled;
    auto* bar = fore->Owner().AddComponent<ProgressBar>();
    bar->foreground = fore;
    bar->SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 1.f);
    bar->SetValue(0.25f);
    EXPECT_FLOAT_EQ(fore->fillAmount, 0.25f);

    Sprite* track = Box("Track", nullptr, 0, -200, 200, 20, Color::White(), 0, true);
    auto* slider = track->Owner().AddComponent<Slider>();
    // The track spans -100 to 100, so x = 50 is 150 of 200 units along, or 0.75.
    Down(Screen(50, -200));  // three quarters along
    Up(Screen(50, -200));
    EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);
}

TEST_F(Controls, TextInputUsesTheKeyboardAndPopupListPicksAnItem) {
    Sprite* field = Box("Amount", nullptr, 0, 0, 200, 50, Color::White(), 0, true);
    field->Owner().AddComponent<Label>();
    auto* input = field->Owner().AddComponent<TextInput>();
    input->numberPad = true;
    std::string submitted;
    input->onSubmit.Add([&](const std::string& v) { submitted = v; });
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    ASSERT_TRUE(input->IsEditing());
    ASSERT_NE(SoftwareKeyboard::Current(), nullptr);
    EXPECT_EQ(SoftwareKeyboard::Current()->GetOptions().type, KeyboardType::NumberPad);
    SoftwareKeyboard::Current()->Type("12");
    Engine::Get().Step();
    EXPECT_EQ(field->Owner().GetComponent<Label>()->Text(), "12");
    SoftwareKeyboard::Current()->Submit();
    Engine::Get().Step();
    EXPECT_EQ(submitted, "12");
    EXPECT_EQ(input->Value(), "12");

    Sprite* drop = Box("Drop", nullptr, 0, 300, 200, 50, Color::White(), 0, true);
    drop->Owner().AddComponent<Label>();
    auto* popup = drop->Owner().AddComponent<PopupList>();
    popup->items = {"Easy", "Normal", "Hard"};
    popup->itemHeight = 50;
    std::string picked;
    popup->onChange.Add([&](const std::string& v) { picked = v; });
    Engine::Get().Step();
    EXPECT_EQ(popup->Value(), "Easy");
    Down(Screen(0, 300));
    Up(Screen(0, 300));
    ASSERT_TRUE(popup->IsOpen());
    // With rows 50 high, 100 below the box's centre is two rows down, past Easy.
    Down(Screen(0, 300 - 100));  // the second row
    Up(Screen(0, 300 - 100));
    // The callback has run by the time Up returns, while the closing and the label are checked a
    // frame later.
    EXPECT_EQ(picked, "Normal");
    Engine::Get().Step();
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(drop->Owner().GetComponent<Label>()->Text(), "Normal");
}

}  // namespace
}  // namespace eng::ui
