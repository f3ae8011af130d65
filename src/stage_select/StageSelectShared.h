// Small helpers the stage selection's units share: the tutorial and dark-mode questions
// every tile and list asks, and the scene root's sound, blur and entry-mode shorthands.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "core/ConvertClass.h"
#include "core/libdef.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/InputManager.h"
#include "core/sound/SoundManager.h"
#include "puzzle/PuzzleStartData.h"
#include "title_home/home/HomePanels.h"
#include "ui/BlurManager.h"
#include "ui/ButtonState.h"
#include "ui/ScreenServices.h"
#include "ui/TutorialManager.h"

namespace Qel::StageSelect {

inline bool TutorialEnded() {
    return TutorialManager::MainTutorialOver();
}

// The shared difficulty of the battle start data: the map shows the dark dungeons.
inline bool DarkMode() {
    return PuzzleStartData::s_difficulty != 0;
}

inline std::string TwoDigits(int n) {
    return fmt::format("{:02d}", n);
}

using Screen::PlaySe;

inline void StopMusic(float seconds) {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(seconds);
}

inline void Blur(bool in) {
    BlurManager* blur = BlurManager::Instance();
    if (!blur) return;
    if (in)
        blur->BlurFadeIn(libdef::FADE_TIME);
    else
        blur->BlurFadeOut(libdef::FADE_TIME);
}

inline void SetHomeEntry(DispMenuMode mode, ShopMenuType page) {
    if (GlobalVariable* global = GlobalVariable::Instance())
        global->SetDispMenuMode(mode, static_cast<int>(page));
}

inline DispDungeonMenuMode EntryMode() {
    GlobalVariable* global = GlobalVariable::Instance();
    return global ? global->GetDispDungeonMenuMode() : DispDungeonMenuMode::Top;
}

inline void SetEntryMode(DispDungeonMenuMode mode) {
    if (GlobalVariable* global = GlobalVariable::Instance()) global->SetDispDungeonMenuMode(mode);
}

// The press rule of the map's tiles and the stage entries, once a frame: a click stays until
// read; a press lasts while the screen is touched, so a touch moved off and released
// elsewhere chooses nothing.
inline void StepPress(ButtonState& state, bool& down) {
    if (state == ButtonState::ButtonStateDown) {
        InputManager* input = InputManager::Instance();
        if (!down)
            down = true;
        else if (!input || !input->IsTouch())
            state = ButtonState::ButtonStateFree;
    } else if (state != ButtonState::ButtonStateOK) {
        down = false;
    }
}

// A text of the server's read as a decimal integer, 0 when it is none or no number.
inline int IdOf(const std::optional<std::string>& text) {
    return ConvertClass::TryParseInt(text.value_or(""));
}

}  // namespace Qel::StageSelect
