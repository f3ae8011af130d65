// What every screen asks of the process-wide services, in one place: a text by id, a menu
// sound, the wait icon and the fade, and the screen's own hold on touch. Each call is a no-op
// (or gives nothing) when its service is absent, so screens need no null checks of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/TextID.h"
#include "core/sound/SePuzzle.h"
#include "engine/InputGate.h"
#include "engine/Ref.h"
#include "ui/UiSound.h"

namespace Qel {
class MenuInfoManager;
}

namespace Qel::Screen {

// The text of the text table by id ("" without the table).
std::string Text(int id);
inline std::string Text(TextID id) {
    return Text(static_cast<int>(id));
}
// A menu sound through the installed player (tests), else the sound manager.
void PlaySe(SE_PUZZLE se);
// Tests: every screen sound goes to player (empty: the sound manager again).
void SetSePlayer(SePlayer player);
// Once per frame while a reply is awaited: the wait icon comes after a while.
void UpdateWaitIcon();
// The wait icon off, its timer set to setTimer.
void HideWaitIcon(int setTimer = 0);
// The screen fade (each a no-op without it). AttachFade puts it over the camera at
// cameraPath, black, so the screen fades in once it has made its panels.
void AttachFade(const std::string& cameraPath);
void FadeIn(int ms);
// The same, done called once the screen is shown (false without a fade: nothing is called).
bool FadeIn(int ms, std::function<void()> done);
// Into a battle: the circle closes over the screen, then done (false without a fade).
bool FadeCircle(std::function<void()> done);
void FadeOut(int ms);
// The screen fade is running.
bool IsFading();
// The fade has stopped with the screen shown (FadedIn) or black (FadedOut); without a fade
// there is nothing to wait for, so both are true.
bool FadedIn();
bool FadedOut();
// The loading circle over the screen while it loads.
void ShowLoadingCircle();
void HideLoadingCircle();

// A screen's own hold on touch: Take keeps its channels shut (and ends the touch now going
// on), Release lets go of this hold only, so touch comes back when the last owner lets go.
// The channels default to touch polling; a screen that keeps the menu buttons out names that
// channel.
class TouchHold {
public:
    explicit TouchHold(const char* owner, uint32_t channels = eng::InputGate::kPolling)
        : owner_(owner), channels_(channels) {}
    void Take();
    void Release() { hold_.Release(); }
    bool Held() const { return hold_.Held(); }

private:
    const char* owner_;
    uint32_t channels_;
    eng::InputGate::Hold hold_;
};

// The same for the footer's buttons of one menu bar (a dialog, the tutorial panel, a
// purchase): the footer takes touches again only when its last owner lets go, so one owner's
// end never reopens it under another's dialog. Kept out of the input gate: the footer is one
// bar's, and the request error dialog's own channel stays apart from every screen's hold.
// Let go on destruction.
class FooterHold {
public:
    explicit FooterHold(const char* owner) : owner_(owner) {}
    ~FooterHold() { Release(); }
    FooterHold(const FooterHold&) = delete;
    FooterHold& operator=(const FooterHold&) = delete;
    // Holds footer's touch (a no-op without one); taken on another bar, lets go of the first.
    void Take(MenuInfoManager* footer);
    void Release();
    bool Held() const;

private:
    const char* owner_;
    eng::Ref<MenuInfoManager> footer_;
};

}  // namespace Qel::Screen
