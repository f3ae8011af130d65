// The button of the dig slots and of the lottery list: its enabled look (the captions and
// icon greyed, the face darkened) and one click handler, either a plain callback or a
// guarded action that runs only while its owner's validity test passes.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace Qel {

class GachaMainButton final : public eng::Component {
public:
    using Callback = std::function<void()>;
    using Check = std::function<bool()>;

    static constexpr eng::Color kEnabledFace{60 / 255.f, 185 / 255.f, 145 / 255.f, 1.f};
    static constexpr eng::Color kDisabledFace{30 / 255.f, 90 / 255.f, 70 / 255.f, 1.f};
    static constexpr eng::Color kEnabledText{1.f, 1.f, 1.f, 1.f};
    static constexpr eng::Color kDisabledText{128 / 255.f, 128 / 255.f, 128 / 255.f, 1.f};

    // Replaces the click handlers with one that calls callback.
    void SetButtonCallback(Callback callback);
    // Replaces the click handlers with one that runs action when valid() holds.
    void BindGuarded(Check valid, Callback action);
    // The children "Fix", "Value" and "Icon" tinted, the face coloured and the button on/off.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return enabled_; }
    // One click as the toolkit button delivers it.
    void Click() const;

private:
    void Install();

    Callback _callback;
    Check _valid;
    bool enabled_ = true;
};

}  // namespace Qel
