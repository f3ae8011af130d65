/*
 * Both ways of binding a click store their functions and share one install step, so the toolkit
 * button holds a single handler that looks up the stored pair at click time. The enabled look is
 * painted separately.
 */
#include "dig/buttons/GachaMainButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Widget.h"

namespace Qel {

void GachaMainButton::Install() {
    if (auto* button = GetComponent<eng::ui::Button>())
        button->onClick.Set([ref = eng::Ref<GachaMainButton>(this)] {
            // The handler keeps a Ref instead of a raw this, so a click that outlives the
            // component finds null and does nothing.
            if (GachaMainButton* self = ref.Get()) self->Click();
        });
}

void GachaMainButton::SetButtonCallback(Callback callback) {
    _callback = std::move(callback);
    // A test left from an earlier BindGuarded would go on blocking this plain callback.
    _valid = nullptr;
    Install();
}

void GachaMainButton::BindGuarded(Check valid, Callback action) {
    _callback = std::move(action);
    _valid = std::move(valid);
    Install();
}

void GachaMainButton::Click() const {
    if (_valid && !_valid()) return;
    if (_callback) _callback();
}

void GachaMainButton::SetEnabled(bool enabled) {
    enabled_ = enabled;
    for (const char* name : {"Fix", "Value", "Icon"})
        if (eng::GameObject* child = Owner().Find(name))
            if (auto* widget = child->GetComponent<eng::ui::Widget>())
                widget->color = enabled ? kEnabledText : kDisabledText;
    auto* button = GetComponent<eng::ui::Button>();
    if (button) {
        button->normal = enabled ? kEnabledFace : kDisabledFace;
        button->disabled = kDisabledFace;
        button->SetEnabled(enabled);
    } else if (auto* face = GetComponent<eng::ui::Widget>()) {
        // Without a toolkit button only the face is tinted.
        face->color = enabled ? kEnabledFace : kDisabledFace;
    }
}

}  // namespace Qel
