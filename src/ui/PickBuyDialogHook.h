// The purchase of picks for in-game currency, as the battle result and the party choice
// open it without linking the shop that builds it: the shop installs a maker at start-up;
// until then every purchase opened here reports itself closed at once, so a caller waiting
// for its end never waits on a dialog that does not exist.
#pragma once

#include <functional>
#include <memory>

namespace eng {
class GameObject;
}

namespace Qel {

class MenuInfoManager;

class PickBuyDialogHandle {
public:
    virtual ~PickBuyDialogHandle() = default;
    virtual void Initialize() = 0;
    // Opened from the battle result.
    virtual void SetPuzzleMode() = 0;
    // Run once the price quote has arrived.
    virtual void SetDownloadCallback(std::function<void()> callback) = 0;
    // Starts the flow; after a purchase the stored status and this header bar are refreshed.
    virtual void DownloadStart(MenuInfoManager* headerBar) = 0;
    virtual void DispOff() = 0;
    virtual bool IsEnd() const = 0;
};

// holder: the scene object under which the dialog's widgets go (may be null).
using PickBuyDialogMaker =
    std::function<std::unique_ptr<PickBuyDialogHandle>(eng::GameObject* holder)>;

void InstallPickBuyDialog(PickBuyDialogMaker maker);
bool IsPickBuyDialogInstalled();
// Never null: without a maker, or when it makes nothing, a dialog that has already ended.
std::unique_ptr<PickBuyDialogHandle> MakePickBuyDialog(eng::GameObject* holder);

}  // namespace Qel
