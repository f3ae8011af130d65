// The press states every button of the shared UI reports to the screen that polls it.
#pragma once

namespace Qel {

enum class ButtonState {
    ButtonStateFree = 0,
    ButtonStateDown = 1,
    ButtonStateOK = 2,
    ButtonStateUnknown = 3,
};

}  // namespace Qel
