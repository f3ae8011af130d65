// The snack bar: a short notice that slides up from the bottom edge, stays a moment and
// slides back down (a swipe down on it sends it away early). Its one use is the back key's
// "going back is not possible"; texts come from the snack-bar master table by id.
// SnackBar moves the bar; SnackBarController is the scene's single instance that holds it.
#pragma once

#include <functional>
#include <string>

#include "core/CoreHooks.h"
#include "core/SingletonComponent.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng::ui {
class Button;
class Label;
}  // namespace eng::ui

namespace Qel::Domain::SnackBar {
using SnackBarId = ::Qel::SnackBarId;
}

namespace Qel::UI::SnackBar {

using Qel::Domain::SnackBar::SnackBarId;

class SnackBar : public eng::Component {
public:
    using Callback = std::function<void()>;

    // Texts and the button's one action (none: the button does nothing); the bar's object
    // is active exactly when an action is given, until Display shows it.
    void SetData(const std::string& text, const std::string& buttonText, Callback buttonCallback);
    // Starts the slide up from the hidden position (also while shown: it starts again).
    void Display();
    // Starts the slide down; only between slides.
    void Hide();

    bool IsMoveEnd() const { return _isMoveEnd; }
    bool IsHiding() const { return _isMoveEndHide; }
    eng::Vec3 CurrentPos() const { return _pos; }

    void Update() override;
    static void DescribeProperties(eng::PropertyTable& t);

    // Layout references.
    eng::Ref<eng::ui::Label> _snackBarText;
    eng::Ref<eng::ui::Button> _snackBarButton;
    eng::Ref<eng::ui::Label> _snackBarButtonText;

    const eng::Vec3 _defaultPos{0.f, -48.f, 0.f};
    const float _fixPosY = 48.f;
    const int _displayMoveFrame = 8;
    const int _hideMoveFrame = 5;
    const int _displayFrame = 40;
    // A touch that begins below this height (screen pixels) can swipe the bar away.
    static constexpr float kSwipeZoneHeight = 50.f;
    static constexpr float kSwipeDistance = -2.f;

private:
    void Place();

    eng::Vec3 _pos{0.f, -48.f, 0.f};
    float _moveY = 0.f;
    int _moveFrameCount = 0;
    int _displayFrameCount = 0;
    float _moveFrame = 0.f;
    bool _isMoveEnd = true;
    bool _isMoveEndHide = true;
};

class SnackBarController : public SingletonComponent<SnackBarController> {
public:
    // Shows the notice of a master record; an id without a record shows nothing.
    void Display(SnackBarId snackBarId);

    void Awake() override;
    static void DescribeProperties(eng::PropertyTable& t);

    eng::Ref<SnackBar> _snackBar;
};

// The back key's snack-bar hook: shows the notice through the current controller.
void DisplaySnackBar(SnackBarId snackBarId);

}  // namespace Qel::UI::SnackBar
