/*
 * Exercises the menu button's press, click, colours, flash and locking, along with the badge,
 * panel item and keyboard key that go with it. Touches are queued as input events and take effect
 * when the harness steps a frame; the test then polls the button, or looks at the callback it gave
 * to Init. A button takes touch when its own setting allows it and no class-wide lock is on. That
 * lock comes from the static flag or from a hold on the input gate, is applied in a step, and
 * covers the button's own setting without losing it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SharedUiFixture.h"
#include "engine/BoxCollider2D.h"
#include "engine/Input.h"
#include "engine/InputGate.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/MenuButton.h"

namespace qeltest {
namespace {

using Qel::ButtonState;
using Qel::Color32;
using Qel::MenuButton;

class MenuButtonTest : public SharedUiTest {
protected:
    // Returns the button before Init, so that a test can still set its fields. The name matters,
    // as taps find the button by its path, such as "UI Root/B".
    MenuButton* MakeButton(const char* name, float x, float y, Color32 face = {200, 100, 50, 255}) {
        eng::GameObject* go = Place("Prefab/UI/MenuButton", x, y);
        go->SetName(name);
        auto* button = go->GetComponent<MenuButton>();
        // Has to be set before Init, which takes the button's default colour from this sprite
        // unless the layout's colours are in use.
        go->Find("Window")->GetComponent<eng::ui::Sprite>()->SetColor(face.ToColor());
        return button;
    }
    static Color32 Face(const MenuButton& b) { return Color32::From(b.WindowSprite()->GetColor()); }
    static bool MaskShown(const MenuButton& b) {
        // Reads the mask's own flag and not whether its parents are active, so a hidden button
        // with its mask left on would still be noticed.
        return b.Owner().Find("DisableMask")->ActiveSelf();
    }
    // Queues the touch and runs one frame, so the button has seen it by the time this returns.
    void Down(eng::Vec2 p) {
        eng::Input::Push(eng::InputEvent::Down(0, p));
        h.Step();
    }
    void Up(eng::Vec2 p) {
        eng::Input::Push(eng::InputEvent::Up(0, p));
        h.Step();
    }
};

TEST_F(MenuButtonTest, PressShowsTheHeldFaceAndAClickIsReportedUntilTheFingerHasLeft) {
    MenuButton* b = MakeButton("B", 0, 0);
    EXPECT_EQ(b->Process(), ButtonState::ButtonStateUnknown);  // before Init
    b->Init();
    b->SetSpriteName("btn_normal", "btn_pressed", "btn_disabled");

    Down(Screen(0, 0));
    EXPECT_EQ(b->Process(), ButtonState::ButtonStateDown);
    EXPECT_EQ(b->WindowSprite()->SpriteName(), "btn_pressed");
    // Three quarters of the face, with fractions cut off: 200, 100, 50 gives 150, 75 and 37 from
    // 37.5. Alpha stays as it was.
    EXPECT_EQ(Face(*b), (Color32{150, 75, 37, 255}));
    h.Step(3);  // held: still down
    EXPECT_EQ(b->Process(), ButtonState::ButtonStateDown);

    Up(Screen(0, 0));
    // The click is reported after the finger goes up and lasts until the next frame without a
    // touch, so a screen has to poll within that time.
    EXPECT_EQ(b->Process(), ButtonState::ButtonStateOK);
    EXPECT_TRUE(b->IsSelect());
    h.Step();  // the first update without a touch releases it
    EXPECT_EQ(b->Process(), ButtonState::ButtonStateFree);
    EXPECT_FALSE(b->IsSelect());
    EXPECT_EQ(b->WindowSprite()->SpriteName(), "btn_normal");
    EXPECT_EQ(Face(*b), (Color32{200, 100, 50, 255}));

    // Disabled while held: nothing is repainted now (and no click can land), the disabled
    // face comes with the release.
    Down(Screen(0, 0));
    b->Process();
    b->SetDisabledSprite();
    EXPECT_EQ(b->WindowSprite()->SpriteName(), "btn_pressed");
    EXPECT_FALSE(b->IsEnableTouch());
    // The mask appears at once, although the pressed sprite stays until the finger is lifted.
    EXPECT_TRUE(MaskShown(*b));
    Up(Screen(0, 0));
    h.Step();
    EXPECT_EQ(b->Process(), ButtonState::ButtonStateFree);
    // The call above reports the release; the button is processed once more before its disabled
    // face is looked at.
    b->Process();
    EXPECT_EQ(b->WindowSprite()->SpriteName(), "btn_disabled");
    EXPECT_EQ(b->TextLabel()->GetColor(), eng::Color::FromBytes(90, 90, 90, 255));
}

TEST_F(MenuButtonTest, ColoursComeFromTheLayoutOrAreDerivedFromTheFace) {
    struct Case {
        bool useColor;
        float rate;
        Color32 face, wantDefault, wantSelect, wantActive;
    };
    // With the layout's colours off, the default and active colours equal the face and the
    // selected one is the face times the rate, cut to whole numbers: 255, 1, 3 at 0.5 gives 127,
    // 0, 1, alpha untouched. With them on, all three come from the layout and the rate has no
    // effect.
    const std::vector<Case> cases = {
        {false,
         0.75f,
         {200, 100, 50, 255},
         {200, 100, 50, 255},
         {150, 75, 37, 255},
         {200, 100, 50, 255}},
        {false, 0.5f, {255, 1, 3, 128}, {255, 1, 3, 128}, {127, 0, 1, 128}, {255, 1, 3, 128}},
        {true, 0.75f, {200, 100, 50, 255}, {10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}},
    };
    for (const Case& c : cases) {
        MenuButton* b = MakeButton("B", 0, 0, c.face);
        b->_isUseColor = c.useColor;
        b->_selectColorRate = c.rate;
        // Filled in for the derived rows as well, which shows that those rows ignore them.
        b->_defaultColor = {10, 20, 30, 255};
        b->_selectColor = {40, 50, 60, 255};
        b->_activeColor = {70, 80, 90, 255};
        b->Init();
        EXPECT_EQ(b->DefaultColor(), c.wantDefault);
        EXPECT_EQ(b->SelectColor(), c.wantSelect);
        EXPECT_EQ(b->ActiveColor(), c.wantActive);
        eng::Destroy(&b->Owner());
        // Lets the destroyed button go before the next one is made under the same name.
        h.Step();
    }
}

TEST_F(MenuButtonTest, AClickFlashesForFiveFrames) {
    MenuButton* b = MakeButton("B", 0, 0);
    b->Init();
    eng::ui::Sprite* flash = b->FlashSprite();
    ASSERT_NE(flash, nullptr);
    // The flash object is active from the start and its sprite is off, so showing it is a matter
    // of switching the sprite.
    EXPECT_TRUE(flash->Owner().ActiveSelf());
    EXPECT_FALSE(flash->Enabled());

    // Called directly, without a touch. The flash is on as soon as the call returns, before a
    // frame has passed.
    b->OnClick();
    EXPECT_TRUE(flash->Enabled());
    EXPECT_FLOAT_EQ(flash->Owner().LocalScale().x, 1.f);
    EXPECT_FLOAT_EQ(flash->Alpha(), 0.5f);
    float lastScale = 1.f;
    // Four frames in which the flash must grow from frame to frame and stay below its starting
    // alpha. The fifth frame, after the loop, switches it off at scale 1.25 and alpha 0.
    for (int frame = 1; frame <= 4; ++frame) {
        h.Step();
        EXPECT_TRUE(flash->Enabled()) << frame;
        EXPECT_GT(flash->Owner().LocalScale().x, lastScale) << frame;
        EXPECT_LT(flash->Alpha(), 0.5f) << frame;
        lastScale = flash->Owner().LocalScale().x;
    }
    h.Step();
    EXPECT_FALSE(flash->Enabled());
    EXPECT_FLOAT_EQ(flash->Owner().LocalScale().x, 1.25f);
    EXPECT_FLOAT_EQ(flash->Alpha(), 0.f);
}

TEST_F(MenuButtonTest, BackKeySelectsTheRegisteredButtonOnceOrRunsItsCallback) {
    MenuButton* b = MakeButton("B", 0, 0);
    b->Init(true);
    h.PressBack();
    EXPECT_TRUE(b->FlashSprite()->Enabled());
    EXPECT_TRUE(b->IsSelect());
    // Reading the selection uses it up, so one press of the back key cannot be acted on twice.
    EXPECT_FALSE(b->IsSelect());

    int calls = 0;
    // A second Init on the same button adds a callback. The back key now runs it and leaves the
    // button free, with nothing to poll.
    b->Init(true, [&] { ++calls; });
    h.PressBack();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(b->GetState(), ButtonState::ButtonStateFree);
    EXPECT_FALSE(b->IsSelect());

    // While the class switch blocks menu buttons the back key cannot fire one: the snack
    // bar says so instead.
    std::vector<Qel::SnackBarId> shown;
    Qel::CoreHooks::Get().displaySnackBar = [&](Qel::SnackBarId id) { shown.push_back(id); };
    MenuButton::isStaticEnableTouch = false;
    // The callback count stays at 1 and one message is recorded: the press is answered but not
    // carried out.
    h.PressBack();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shown, std::vector<Qel::SnackBarId>{Qel::SnackBarId::CanNotBack});
}

TEST_F(MenuButtonTest, ASelectCallbackFiresFromTheButtonsOwnUpdateAndIsNeverPolled) {
    MenuButton* b = MakeButton("B", 0, 0);
    int calls = 0;
    b->Init([&] { ++calls; });
    ASSERT_TRUE(h.Tap("UI Root/B"));
    EXPECT_EQ(calls, 1);
    // The callback has already taken the click; reporting it here too would let a screen handle it
    // twice.
    EXPECT_FALSE(b->IsSelect());
    // Further frames without a touch must not run the callback again.
    h.Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(MenuButtonTest, TheClassSwitchLocksEveryButtonAndRestoresEachOnesOwnSetting) {
    MenuButton* on = MakeButton("On", -200, 0);
    MenuButton* off = MakeButton("Off", 200, 0);
    on->Init();
    off->Init();
    // Switched off by its own setting before the lock, so that unlocking can be seen to bring back
    // false here and true for the other button.
    off->SetEnableTouch(false);

    // The error dialog holds every menu button's channel of the gate.
    eng::InputGate::Hold dialog =
        eng::InputGate::Take(eng::InputGate::kErrorDialog, eng::InputGate::kMenuButtons);
    // The buttons notice the hold in their update, so the lock and the mask are there after a
    // step.
    h.Step();
    EXPECT_FALSE(on->IsEnableTouch());
    EXPECT_TRUE(MaskShown(*on));
    EXPECT_FALSE(off->IsEnableTouch());
    // Tap returns true even on a locked button, so whether the touch was refused has to be read
    // from the button.
    ASSERT_TRUE(h.Tap("UI Root/On"));
    EXPECT_FALSE(on->IsSelect());

    dialog.Release();
    h.Step();
    EXPECT_TRUE(on->IsEnableTouch());
    EXPECT_FALSE(MaskShown(*on));
    EXPECT_FALSE(off->IsEnableTouch());
}

TEST_F(MenuButtonTest, AButtonItsScreenDisabledStaysDisabledAcrossLockAndUnlock) {
    MenuButton* b = MakeButton("B", 0, 0);
    b->Init();
    // One full cycle first: afterwards the switch must not keep overriding the screen.
    MenuButton::isStaticEnableTouch = false;
    h.Step();
    MenuButton::isStaticEnableTouch = true;
    h.Step();
    // The starting point for the rest: a finished cycle has given touch back, so a later false
    // comes from the button's own setting.
    ASSERT_TRUE(b->IsEnableTouch());

    b->SetEnableTouch(false);
    // Several frames, because a button still under the influence of the finished cycle would
    // switch itself back on in an update.
    h.Step(3);
    EXPECT_FALSE(b->IsEnableTouch());
    MenuButton::isStaticEnableTouch = false;
    h.Step();
    MenuButton::isStaticEnableTouch = true;
    h.Step(3);
    EXPECT_FALSE(b->IsEnableTouch());
    EXPECT_TRUE(MaskShown(*b));

    // What the screen asks while the switch holds the button lands when it lets go.
    MenuButton::isStaticEnableTouch = false;
    h.Step();
    b->SetEnableTouch(true);
    h.Step();
    // The request made during the lock is kept but not applied: the button opens in the first step
    // after the switch is back on.
    EXPECT_FALSE(b->IsEnableTouch());
    MenuButton::isStaticEnableTouch = true;
    h.Step();
    EXPECT_TRUE(b->IsEnableTouch());
    EXPECT_FALSE(MaskShown(*b));
}

// A message box that swaps its buttons while the error dialog holds them (a retried request
// answered under it): the one it shows takes touch once the hold lets go, unmasked, and the
// one it hid neither takes touch nor wears a mask, before or after.
TEST_F(MenuButtonTest, ButtonsShownOrHiddenUnderTheSwitchAreSoWhenItLetsGo) {
    // The names give the state at the end. This button starts hidden, and the two trade places
    // while the hold is on.
    MenuButton* shown = MakeButton("Shown", -200, 0);
    MenuButton* hidden = MakeButton("Hidden", 200, 0);
    shown->Init();
    hidden->Init();
    shown->setEnable(false);
    eng::InputGate::Hold dialog =
        eng::InputGate::Take(eng::InputGate::kErrorDialog, eng::InputGate::kMenuButtons);
    h.Step();
    EXPECT_FALSE(MaskShown(*shown)) << "nothing to grey on a hidden button";
    EXPECT_TRUE(MaskShown(*hidden));
    shown->setEnable(true);
    hidden->setEnable(false);
    // One step under the hold moves the mask to the button now visible, which still takes no
    // touch.
    h.Step();
    EXPECT_FALSE(shown->IsEnableTouch());
    EXPECT_TRUE(MaskShown(*shown));
    EXPECT_FALSE(MaskShown(*hidden));
    dialog.Release();
    h.Step();
    EXPECT_TRUE(shown->IsEnableTouch());
    EXPECT_FALSE(MaskShown(*shown));
    // Letting go must not open a button that was hidden during the hold, though it took touch
    // before.
    EXPECT_FALSE(hidden->IsEnableTouch());
    EXPECT_FALSE(MaskShown(*hidden));
    // A real tap confirms that the button works again, beyond what its flags say.
    ASSERT_TRUE(h.Tap("UI Root/Shown"));
    EXPECT_TRUE(shown->IsSelect());
}

TEST_F(MenuButtonTest, BadgesShowCappedOrWarningTextsAndHideAtZero) {
    eng::GameObject* go = Place("Prefab/UI/Badge");
    auto* badge = go->GetComponent<Qel::BadgeClass>();
    auto* window = go->GetComponent<eng::ui::Sprite>();
    auto* label = go->Find("Label")->GetComponent<eng::ui::Label>();
    badge->Initialize();
    struct Case {
        bool mayShow;
        int num;
        const char* text;
        bool shown;
    };
    // 99 is shown as it is and 100 becomes "+99"; a negative number gives the warning mark. At
    // zero, or when the badge may not show, the text is still written but both widgets are off.
    // One badge runs through all rows, so a row also has to undo the state left by the one before.
    for (const Case& c : std::vector<Case>{{true, 100, "+99", true},
                                           {true, 99, "99", true},
                                           {true, -1, "!", true},
                                           {true, 0, "0", false},
                                           {false, 5, "5", false}}) {
        badge->SetEnable(c.mayShow);
        badge->SetNum(c.num);
        EXPECT_EQ(label->Text(), c.text) << c.num;
        EXPECT_EQ(window->Enabled(), c.shown) << c.num;
        EXPECT_EQ(label->Enabled(), c.shown) << c.num;
    }

    auto* item = Place("Prefab/UI/MenuPanelItem")->GetComponent<Qel::MenuPanelItem>();
    item->Init();
    item->SetBadgeNum(150);
    EXPECT_TRUE(item->Owner().Find("New")->ActiveSelf());
    EXPECT_TRUE(item->Owner().Find("Badge")->ActiveSelf());
    // The panel item shows its number uncapped, unlike the badge above, and switches whole objects
    // where the badge switches widgets.
    EXPECT_EQ(item->Owner().Find("Badge")->GetComponent<eng::ui::Label>()->Text(), "150");
    item->SetBadgeNum(0);
    EXPECT_FALSE(item->Owner().Find("New")->ActiveSelf());
    EXPECT_FALSE(item->Owner().Find("Badge")->ActiveSelf());
}

TEST_F(MenuButtonTest, KeyboardKeysTakeTheirSizeAndTheBackKeyShowsOnlyItsIcon) {
    // Builds a key by hand: an empty object with a menu button below it, renamed to "Button"
    // before the key component is added.
    auto makeKey = [&](const char* name) {
        eng::GameObject* key = eng::GameObject::Create(name, root);
        Place("Prefab/UI/MenuButton")->SetParent(key);
        key->Find("MenuButton")->SetName("Button");
        return key->AddComponent<Qel::KeyboardButtonItem>();
    };
    Qel::KeyboardButtonItem* big = makeKey("Big");
    big->Initialize(Qel::KeyboardButtonSize::Size4x4, "7");
    MenuButton* b = big->Button();
    EXPECT_EQ(big->GetString(), "7");
    // Window, flash and collider are checked together, because a key whose touch area differs from
    // its picture would miss taps or take those of its neighbours.
    EXPECT_FLOAT_EQ(b->WindowSprite()->Width(), 172.f);
    EXPECT_FLOAT_EQ(b->FlashSprite()->Height(), 172.f);
    EXPECT_FLOAT_EQ(b->Owner().GetComponent<eng::BoxCollider2D>()->Size().y, 172.f);
    EXPECT_EQ(b->TextLabel()->FontSize(), 48);
    EXPECT_FALSE(b->IconSprite()->Enabled());
    EXPECT_EQ(b->DefaultColor(), (Color32{20, 20, 20, 255}));
    // A pressed key turns lighter, from 20 to 184, so these colours are the key's own and not the
    // usual darkening of the face.
    EXPECT_EQ(b->SelectColor(), (Color32{184, 184, 184, 255}));

    Qel::KeyboardButtonItem* back = makeKey("BackKey");
    back->Initialize(Qel::KeyboardButtonSize::Size2x1, "Back");
    // The delete key carries no character, so its string is empty, and it shows the icon that the
    // digit key above keeps off.
    EXPECT_EQ(back->GetString(), "");
    EXPECT_TRUE(back->Button()->IconSprite()->Enabled());
    EXPECT_FLOAT_EQ(back->Button()->WindowSprite()->Height(), 80.f);
}

}  // namespace
}  // namespace qeltest
