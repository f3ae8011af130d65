// The guarded button of the dig dialogs and of the lottery dialogs: a click runs its action
// only while the validity test that the owning page gave it passes, so a click during a
// panel fade or after the dialog has closed is dropped.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace Qel {

class GachaDialogButton final : public eng::Component {
public:
    using Check = std::function<bool()>;
    using Action = std::function<void()>;

    // The test every click asks first.
    void Initialize(Check checkValid) { _checkValid = std::move(checkValid); }
    // Replaces the button's click handlers with one that runs action when the test passes.
    void SetOnClickCallback(Action action);
    // One click as the toolkit button would deliver it.
    void OnClickCallback() const;

private:
    Check _checkValid;
    Action _action;
};

}  // namespace Qel
