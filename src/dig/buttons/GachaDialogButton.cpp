#include "dig/buttons/GachaDialogButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Controls.h"

namespace Qel {

void GachaDialogButton::SetOnClickCallback(Action action) {
    _action = std::move(action);
    if (auto* button = GetComponent<eng::ui::Button>())
        button->onClick.Set([ref = eng::Ref<GachaDialogButton>(this)] {
            if (GachaDialogButton* self = ref.Get()) self->OnClickCallback();
        });
}

void GachaDialogButton::OnClickCallback() const {
    // A button without its test ignores clicks: it has not been set up for its dialog yet.
    if (!_checkValid || !_checkValid()) return;
    if (_action) _action();
}

}  // namespace Qel
