// What the core services reach in the request layer and the shared UI, which sit above
// them: the requests-in-flight query, the API error dialog, the snack bar, the menu
// buttons' global touch switch and the main tutorial state. The owning layers install
// them at start-up; tests install fakes. An absent hook means the service is absent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Qel {

// A menu button as the back key fires it.
class IMenuButton {
public:
    virtual ~IMenuButton() = default;
    // Its window sprite is enabled.
    virtual bool IsEnable() const = 0;
    // Runs its select action and returns it to idle.
    virtual void OnSelectCallback() = 0;
};

enum class SnackBarId { None = 0, CanNotBack = 1 };

struct CoreHooks {
    // NetworkManager.IsConnecting: a request's download is running.
    std::function<bool()> isRequestInFlight;
    // ApiView.DisplayApiErrorDialogByErrorCode; empty callbacks take the dialog's defaults.
    std::function<void(const std::string& errorCode, std::function<void()> retry,
                       std::function<void()> title, std::function<void()> close)>
        displayApiErrorDialog;
    // SnackBarController.Display.
    std::function<void(SnackBarId)> displaySnackBar;
    // MenuButton.isStaticEnableTouch; absent counts as allowed.
    std::function<bool()> isMenuButtonTouchEnabled;
    // TutorialManager.IsEndMainTutorial; nothing when there is no tutorial manager.
    std::function<std::optional<bool>()> isEndMainTutorial;

    static CoreHooks& Get();
    // Everything absent again (tests).
    static void Reset();
    // The slots nothing has installed.
    static std::vector<std::string> Verify();

    bool RequestInFlight() const { return isRequestInFlight && isRequestInFlight(); }
};

}  // namespace Qel
