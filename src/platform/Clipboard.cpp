/*
 * Copies go to a private buffer and, while SDL video runs, to the desktop too; reads prefer the
 * desktop's text.
 */
#include "platform/Clipboard.h"

#include <SDL.h>

namespace platform {

void SdlClipboard::SetText(const std::string& text) {
    fallback_.SetText(text);
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_SetClipboardText(text.c_str());
}

std::string SdlClipboard::GetText() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_HasClipboardText() == SDL_TRUE) {
        char* text = SDL_GetClipboardText();
        std::string out = text != nullptr ? text : "";
        // SDL allocates the text it returns, so it must go back through SDL_free once copied.
        SDL_free(text);
        return out;
    }
    return fallback_.GetText();
}

}  // namespace platform
