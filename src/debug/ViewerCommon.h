// What the development viewers share: leaving through the header and footer bar, and
// letting go of the character pictures between characters.
#pragma once

#ifdef QEL_DEBUG_TOOLS

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"

namespace eng {
class GameObject;
class Texture;
}  // namespace eng

namespace Qel {
class MenuInfoManager;
class PuzzleButton;
class PuzzleMessage;
}  // namespace Qel

namespace Qel::Debug {

enum class ViewerEnd : int { None = 0, GotoMine = 1, GotoPuzzle = 2, GotoMaouRoom = 3, End = 4 };

// The header and footer bar "MenuInfomation" under camera, shown with nothing selected and
// the player's status; advice is the window its advice goes to, if any.
MenuInfoManager* InitViewerMenuBar(eng::GameObject* camera, PuzzleMessage* advice);
// Binds "Button/<name>" under camera for each button, enabled and labelled.
void BindViewerButtons(eng::GameObject* camera, std::span<eng::Ref<PuzzleButton>> buttons,
                       std::span<const char* const> names, std::span<const char* const> texts);
void EnableViewerButtons(std::span<eng::Ref<PuzzleButton>> buttons, bool on);

// Takes the bar's choice: back and home lead to the mine, the dungeon button to the world
// map, the demon lord's room button there, each with the confirming sound and a fade out;
// true then. Other choices are dropped.
bool TakeViewerMenuChoice(MenuInfoManager* info, int fadeMs, ViewerEnd& end);
// Loads the scene end points to; any other end stays.
void LeaveViewer(ViewerEnd end);
// Lets go of the loader's hero, monster and effect pictures and of what nothing holds.
void ReleaseViewerTextures();

using SheetRequest =
    std::function<void(int sheetNo, std::function<void(std::shared_ptr<eng::Texture>)> done)>;
// The distinct sheet numbers of a character's animations, in first-seen order.
std::vector<int> DistinctSheets(int animations, const std::function<int(int animation)>& sheetOf);
// Asks for each sheet in turn, a frame at a time until it came, and appends it to sheets; a
// sheet answered with nothing is a clear stand-in so the later ones keep their places.
eng::Routine LoadViewerSheets(std::vector<int> numbers, SheetRequest request,
                              std::shared_ptr<std::vector<std::shared_ptr<eng::Texture>>> sheets);

}  // namespace Qel::Debug

#endif
