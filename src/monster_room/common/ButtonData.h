// A button with its caption and optional picture, switched on and off as one: the growth
// screens and the dig screen grey out the buttons that cannot act yet.
#pragma once

#include "engine/Ref.h"
#include "engine/ui/Color.h"

namespace eng::ui {
class Button;
class Label;
class Sprite;
}  // namespace eng::ui

namespace Qel::Room {

class ButtonData {
public:
    static constexpr eng::Color kEnabledColor{1.f, 1.f, 1.f, 1.f};
    static constexpr eng::Color kDisabledColor{0.5f, 0.5f, 0.5f, 1.f};

    eng::Ref<eng::ui::Button> btn;
    eng::Ref<eng::ui::Label> text;
    // May be absent: then only the caption shows the state.
    eng::Ref<eng::ui::Sprite> sprite;

    void SetEnabled(bool enabled);
};

}  // namespace Qel::Room
