/*
 * Keeps one process-wide maker, replaced by each install and emptied by the process reset, and
 * answers a request with what it makes or with an inert dialog.
 */
#include "ui/PickBuyDialogHook.h"

#include "engine/ProcessState.h"

namespace Qel {
namespace {

// A local static is built on first use, so other static initializers can reach it too.
PickBuyDialogMaker& Maker() {
    static PickBuyDialogMaker maker;
    return maker;
}

const bool kReset = eng::AddProcessReset("PickBuyDialog maker", [] { Maker() = nullptr; });

class ClosedPickBuyDialog final : public PickBuyDialogHandle {
public:
    void Initialize() override {}
    void SetPuzzleMode() override {}
    // The callback is dropped and does not run.
    void SetDownloadCallback(std::function<void()>) override {}
    void DownloadStart(MenuInfoManager*) override {}
    void DispOff() override {}
    bool IsEnd() const override { return true; }
};

}  // namespace

void InstallPickBuyDialog(PickBuyDialogMaker maker) {
    Maker() = std::move(maker);
}

bool IsPickBuyDialogInstalled() {
    return static_cast<bool>(Maker());
}

std::unique_ptr<PickBuyDialogHandle> MakePickBuyDialog(eng::GameObject* holder) {
    if (Maker())
        if (auto dialog = Maker()(holder)) return dialog;
    return std::make_unique<ClosedPickBuyDialog>();
}

}  // namespace Qel
