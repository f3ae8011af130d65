// Screens' own touch holds overlapping on the input gate: the present list under the login
// bonus, the decoration skill pop-up (menu buttons, then all touch) over a dialog, a request
// during either. Touch comes back only when the last owner lets go, whatever the order; a
// hold taken twice is still one hold, and a screen that goes away lets go of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SharedUiFixture.h"
#include "engine/InputGate.h"
#include "ui/ScreenServices.h"

namespace qeltest {
namespace {

using eng::InputGate;
using Qel::Screen::TouchHold;

class ScreenTouchHoldTest : public SharedUiTest {};

TEST_F(ScreenTouchHoldTest, TouchReturnsOnlyWhenTheLastOwnerLetsGo) {
    struct Step {
        int owner;  // index into the owners below; -1: the request in flight
        bool on;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // 0 present list, 1 login bonus, 2 decoration pop-up (menu buttons), 3 pop-up (all touch)
    const std::vector<Case> cases = {
        {"present list under the login bonus, the bonus ends first",
         {{0, false}, {1, false}, {1, true}, {0, true}}},
        {"present list under the login bonus, the list ends first",
         {{0, false}, {1, false}, {0, true}, {1, true}}},
        {"a request during the login bonus", {{1, false}, {-1, false}, {1, true}, {-1, true}}},
        {"the bonus switched off twice, on once", {{1, false}, {1, false}, {1, true}}},
        {"pop-up over the list, both holds, a request between",
         {{0, false},
          {2, false},
          {-1, false},
          {3, false},
          {2, true},
          {-1, true},
          {3, true},
          {0, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::unique_ptr<TouchHold>> owners;
        owners.push_back(std::make_unique<TouchHold>("present list"));
        owners.push_back(std::make_unique<TouchHold>("login bonus"));
        owners.push_back(
            std::make_unique<TouchHold>("decoration skill status", InputGate::kMenuButtons));
        owners.push_back(std::make_unique<TouchHold>("decoration skill status"));
        InputGate::Hold request;
        for (size_t i = 0; i < c.steps.size(); ++i) {
            const Step& s = c.steps[i];
            if (s.owner < 0)
                request = s.on ? InputGate::Hold{} : InputGate::Take(InputGate::kRequest);
            else
                s.on ? owners[static_cast<size_t>(s.owner)]->Release()
                 : owners[static_cast<size_t>(s.owner)]->Take();
            bool touchHeld = request.Held(), menuHeld = request.Held();
            for (size_t o = 0; o < owners.size(); ++o) {
                if (!owners[o]->Held()) continue;
                (o == 2 ? menuHeld : touchHeld) = true;
            }
            EXPECT_EQ(input->IsEnable(), !touchHeld) << "after step " << i;
            EXPECT_EQ(InputGate::IsOpen(InputGate::kMenuButtons), !menuHeld) << "after step " << i;
        }
        EXPECT_TRUE(input->IsEnable());
        EXPECT_TRUE(InputGate::IsOpen());
    }
}

TEST_F(ScreenTouchHoldTest, AnOwnerGoneLetsGoOfItsHoldAndTheTouchGoingOnEnds) {
    auto list = std::make_unique<TouchHold>("present list");
    TouchHold bonus("login bonus");
    h.PressAt({100.f, 100.f}, 2);
    ASSERT_TRUE(input->IsTouch());
    list->Take();
    bonus.Take();
    bonus.Release();
    EXPECT_FALSE(input->IsEnable());
    list.reset();  // the screen destroyed while it held touch
    EXPECT_TRUE(input->IsEnable());
    // The touch that was going on when the hold was taken does not come back half done.
    EXPECT_EQ(input->GetState(), Qel::TouchState::None);
    h.Release();
}

}  // namespace
}  // namespace qeltest
