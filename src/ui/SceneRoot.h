// What the scene roots past the home share: their opening (the screen covered, the tutorial
// taken from the player, the frame of advice window, header and message box, the blur's mask
// and the root's panel manager) and their way out (the exit's home mode and scene, read from
// the root's exit table, the screen faded out through the fade service and the next scene
// loaded only once it is black).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/savedata/GlobalVariable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "ui/MenuInfoManager.h"

namespace Qel {

class DialogBoxManager;
class FadeTask;
class PuzzleMessage;

// The frame under the over camera: the advice window for the world map ended at once, the
// header and footer with the scene's own button selected (or none) and filled from the login
// user, and the message box activated and linked to them.
struct SceneFrame {
    eng::Ref<PuzzleMessage> advice;
    eng::Ref<MenuInfoManager> header;
    eng::Ref<DialogBoxManager> dialog;
};

SceneFrame SetUpSceneFrame(MenuButtonType selected = MenuButtonType::None);

// Touch input initialised and the fade taken, put under the over camera and covering the
// screen at once: a scene that loads before it shows.
void CoverScreen();

}  // namespace Qel

namespace Qel::Screen {

// Where one way out leads: the scene it loads and, as the screen has gone black, the home's
// mode and page it stores (none: the leaving step stored its own, or the scene keeps the
// last) and whether the stage selection opens on its top.
struct Exit {
    constexpr Exit(std::string_view scene = {}, std::optional<DispMenuMode> homeMode = {},
                   int homePage = 0, bool worldMapTop = false)
        : scene(scene), homeMode(homeMode), homePage(homePage), worldMapTop(worldMapTop) {}
    std::string_view scene;
    std::optional<DispMenuMode> homeMode;
    int homePage = 0;
    bool worldMapTop = false;
};

// The exits every root shares.
namespace Exits {
inline constexpr Exit kHome{"MainMenu", DispMenuMode::Mine};
inline constexpr Exit kHomeAsSet{"MainMenu"};
inline constexpr Exit kWorldMap{"WorldMapNew", std::nullopt, 0, true};
inline constexpr Exit kDig{"Dig"};
inline constexpr Exit kGacha{"Gacha"};
inline Exit Home(DispMenuMode mode, int page = 0) {
    return {"MainMenu", mode, page};
}
}  // namespace Exits

// One row of a root's exit table: the root's own end type (or footer button) and its exit.
template <class Key>
struct ExitRow {
    Key key;
    Exit exit;
};

// The footer's exits from a screen that stores no home mode of its own as it leaves (its
// Back is its own): the home opens on the monster room and the shop's main page, as from
// the other scenes, not on whatever panel it showed last.
inline constexpr ExitRow<MenuButtonType> kFooterExits[] = {
    {MenuButtonType::Home, Exits::kHome},
    {MenuButtonType::Dungeon, Exits::kWorldMap},
    {MenuButtonType::MaouRoom, {"MainMenu", DispMenuMode::MaouRoom}},
    {MenuButtonType::Shop, {"MainMenu", DispMenuMode::Shop}},
    {MenuButtonType::Dig, Exits::kDig},
    {MenuButtonType::Gacha, Exits::kGacha},
};

// A footer button of a root that leaves through its own FadeOut(end, mode, ok): the end it
// takes, the home mode it stores at once and whether it sounds OK (Back sounds a cancel).
template <class EndType>
struct FooterExit {
    MenuButtonType button;
    EndType end;
    DispMenuMode mode;
    bool ok = true;
};

// The button's row, or null for a button the table leaves to the root.
template <class EndType, size_t N>
constexpr const FooterExit<EndType>* FooterExitOf(const FooterExit<EndType> (&table)[N],
                                                  MenuButtonType button) {
    for (const FooterExit<EndType>& row : table)
        if (row.button == button) return &row;
    return nullptr;
}

// The row's exit, or `fallback` (by default none: no scene) for a key without one.
template <class Key, size_t N>
constexpr Exit ExitOf(const ExitRow<Key> (&table)[N], Key key, Exit fallback = {}) {
    for (const ExitRow<Key>& row : table)
        if (row.key == key) return row.exit;
    return fallback;
}

class SceneRoot {
public:
    // Covers the screen, takes the tutorial's place from the login user, sets up the frame
    // with `selected` lit and the blur's mask under the main camera. The root then finds its
    // panel manager with OpenPanels.
    SceneFrame Open(MenuButtonType selected);

    // The panel manager at `name` under the over camera, initialised for `root` with the
    // frame; null (logged) when the layout has none.
    template <class Panels, class Root>
    Panels* OpenPanels(Root* root, const SceneFrame& frame, std::string_view name) {
        eng::GameObject* over = OverCamera();
        eng::GameObject* at = over ? over->Find(name) : nullptr;
        Panels* panels = at ? at->GetComponent<Panels>() : nullptr;
        if (panels)
            panels->Initialize(root, frame.advice.Get(), frame.header.Get(), frame.dialog.Get());
        else
            eng::Log::Error("Scene: no panels at OverUIRoot/Camera/" + std::string(name));
        return panels;
    }

    // Starts the fade out towards `exit`; a later call takes its place and fades again.
    void Leave(const Exit& exit, int fadeMs);
    bool Leaving() const { return exit_.has_value(); }
    // The exit under way (none before Leave).
    const std::optional<Exit>& Target() const { return exit_; }
    // Leaving and the screen black (at once without a fade).
    bool Covered() const;
    // Unloads the scene's bundles, stores the exit's home mode and loads its scene, once;
    // false (and nothing loaded) when not leaving or for an exit without a scene.
    bool Go();
    // Go once Covered: for the roots that wait for the fade in their own Update.
    bool UpdateLeaving();

private:
    static eng::GameObject* OverCamera();
    std::optional<Exit> exit_;
};

}  // namespace Qel::Screen
