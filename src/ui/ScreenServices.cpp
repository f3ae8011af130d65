/*
 * Reaches shared services for the screens. The fade functions look up the current FadeTask at each
 * call and keep no pointer to it. The one piece of state shared here is the sound player, written
 * by SetSePlayer, read by PlaySe and emptied on a process reset. TouchHold and FooterHold instead
 * belong to one screen and remember their own claim between Take and Release.
 */
#include "ui/ScreenServices.h"

#include <utility>

#include "core/assets/PuzzleTextResource.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/InputManager.h"
#include "engine/ProcessState.h"
#include "ui/MenuInfoManager.h"

namespace Qel::Screen {

namespace {

// A function-local static is built on first use, so code that runs during static initialisation
// already finds a constructed player.
SePlayer& Player() {
    static SePlayer player;
    return player;
}

// The initialiser exists for its side effect: it registers the reset before main code runs, and
// the bool itself is not read.
[[maybe_unused]] const bool kRegistered = [] {
    eng::AddProcessReset("Screen sound player", [] { Player() = nullptr; });
    return true;
}();

}  // namespace

std::string Text(int id) {
    PuzzleTextResource* texts = PuzzleTextResource::Instance();
    return texts ? texts->Get(id) : std::string();
}

void PlaySe(SE_PUZZLE se) {
    PlayUiSe(Player(), se);
}

void SetSePlayer(SePlayer player) {
    Player() = std::move(player);
}

void UpdateWaitIcon() {
    if (FadeTask* fade = FadeTask::Instance()) fade->UpdateShowIcon();
}

void HideWaitIcon(int setTimer) {
    if (FadeTask* fade = FadeTask::Instance()) fade->DisableWaitSprite(setTimer);
}

void AttachFade(const std::string& cameraPath) {
    if (FadeTask* fade = FadeTask::Instance()) {
        fade->Initialize(cameraPath);
        fade->fadeout(0, nullptr);
    }
}

void FadeIn(int ms) {
    FadeIn(ms, nullptr);
}

// When this returns false, done is dropped uncalled, so a caller that depends on it must run the
// follow-up itself.
bool FadeIn(int ms, std::function<void()> done) {
    FadeTask* fade = FadeTask::Instance();
    if (fade) fade->fadein(ms, std::move(done));
    return fade != nullptr;
}

bool FadeCircle(std::function<void()> done) {
    FadeTask* fade = FadeTask::Instance();
    if (fade) fade->fadeCircle(std::move(done));
    return fade != nullptr;
}

void FadeOut(int ms) {
    if (FadeTask* fade = FadeTask::Instance()) fade->fadeout(ms, nullptr);
}

bool IsFading() {
    FadeTask* fade = FadeTask::Instance();
    return fade && fade->isFade();
}

bool FadedIn() {
    FadeTask* fade = FadeTask::Instance();
    return !fade || fade->isShow();
}

bool FadedOut() {
    FadeTask* fade = FadeTask::Instance();
    return !fade || fade->isHide();
}

void ShowLoadingCircle() {
    if (FadeTask* fade = FadeTask::Instance()) fade->ShowCircleSprite(true);
}

void HideLoadingCircle() {
    if (FadeTask* fade = FadeTask::Instance()) fade->ReleaseCircleSprite();
}

void TouchHold::Take() {
    // A second Take keeps the hold already there; only the touch handling below runs again.
    if (!hold_.Held()) hold_ = eng::InputGate::Take(owner_, channels_);
    // A bit test: a hold on other channels alone leaves the current touch going.
    if (channels_ & eng::InputGate::kPolling)
        if (InputManager* input = InputManager::Instance()) input->EndTouch();
}

void FooterHold::Take(MenuInfoManager* footer) {
    // Taking another bar, or null, first gives up the old one. Taking the same bar again skips
    // this and just repeats the hold.
    if (footer_.Get() != footer) Release();
    if (!footer) return;
    footer_ = footer;
    footer->HoldFooter(this, owner_);
}

void FooterHold::Release() {
    // The bar knows this hold by its address, which is why the class cannot be copied.
    if (MenuInfoManager* footer = footer_.Get()) footer->ReleaseFooter(this);
    footer_.Reset();
}

bool FooterHold::Held() const {
    const MenuInfoManager* footer = footer_.Get();
    return footer && footer->HoldsFooter(this);
}

}  // namespace Qel::Screen
