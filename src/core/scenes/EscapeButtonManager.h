// The back key: up to four registrations that screens make as they open and close (a
// one-shot and a standing callback, a one-shot and a standing menu button), tried in that
// order when the key is released; when none applies, or going back is not possible now,
// the snack bar says so. Registrations are held by reference; the screens own them.
#pragma once

#include <functional>

#include "core/CoreHooks.h"
#include "core/SingletonComponent.h"
#include "engine/Ref.h"

namespace Qel {

class EscapeButtonManager : public SingletonComponent<EscapeButtonManager> {
public:
    using Action = std::function<void()>;

    // Stays off until the main tutorial has ended, whatever is asked.
    void SetEnableEscape(bool isEnable);
    bool IsEnableEscape() const { return _isEnableEscape; }
    void SetEnableSnackBar(bool isEnable) { _isEnableSnackBar = isEnable; }

    void EntryClickOnceCallback(Action action) { _clickOnceCallback = std::move(action); }
    void EntryClickCallback(Action action) { _clickCallback = std::move(action); }
    // A button that is an engine component is forgotten once it is destroyed.
    void EntryOnceMenuButton(IMenuButton* button) { _entryOnceMenuButton.Set(button); }
    void EntryMenuButton(IMenuButton* button) { _entryMenuButton.Set(button); }
    void ResetOnceCallback() { _clickOnceCallback = nullptr; }
    void ResetCallback() { _clickCallback = nullptr; }
    void ResetOnceMenuButton() { _entryOnceMenuButton.Set(nullptr); }
    void ResetMenuButton() { _entryMenuButton.Set(nullptr); }
    void ResetAll();

    bool IsExistCallback() const { return _clickOnceCallback || _clickCallback; }
    bool HasOnceMenuButton() const { return _entryOnceMenuButton.Get() != nullptr; }
    bool HasMenuButton() const { return _entryMenuButton.Get() != nullptr; }
    void ExecutionCallback();
    void ExecutionOnceCallback();

    // What a release of the back key does now (the per-frame update calls it on a release).
    void OnBackKey();

    void Update() override;

private:
    struct ButtonSlot {
        IMenuButton* button = nullptr;
        eng::Ref<eng::Component> life;
        bool watched = false;
        void Set(IMenuButton* b);
        IMenuButton* Get() const;
    };
    bool CanFire(const ButtonSlot& slot) const;
    void ShowSnackBar();

    bool _isEnableEscape = true;
    bool _isEnableSnackBar = true;
    Action _clickOnceCallback;
    Action _clickCallback;
    ButtonSlot _entryOnceMenuButton;
    ButtonSlot _entryMenuButton;
};

}  // namespace Qel
