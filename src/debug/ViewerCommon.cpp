/*
 * Holds the steps a development viewer goes through with its menu bar, buttons and character
 * sheets. TakeViewerMenuChoice is meant for polling: it turns a pressed bar button into a
 * ViewerEnd and starts the fade, and LeaveViewer later loads the scene for that end. Nothing here
 * waits for the fade, so the caller decides when to go from one to the other. DistinctSheets
 * produces the number list that LoadViewerSheets takes, and the loaded pictures keep that list's
 * order.
 */
#include "debug/ViewerCommon.h"

#ifdef QEL_DEBUG_TOOLS

#include <algorithm>

#include "battle/heroes/HeroAnimTexture.h"
#include "core/assets/TextureLoadManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/SceneManager.h"
#include "core/sound/SePuzzle.h"
#include "engine/GameObject.h"
#include "engine/ui/Assets.h"
#include "title_home/home/MenuScreenParts.h"
#include "title_home/title/TitleScene.h"
#include "ui/MenuInfoManager.h"
#include "ui/PuzzleButton.h"

namespace Qel::Debug {

MenuInfoManager* InitViewerMenuBar(eng::GameObject* camera, PuzzleMessage* advice) {
    MenuInfoManager* info = TitleScene::ComponentAt<MenuInfoManager>(camera, "MenuInfomation");
    if (!info) return nullptr;
    info->Initialize(MenuButtonType::None, advice, true);
    GlobalVariable* global = GlobalVariable::Instance();
    // The player's status needs a logged-in user; without one the bar is still set up and
    // returned.
    if (global && global->GetLoginUserInfo()) info->InitPlayerInfo(*global->GetLoginUserInfo());
    return info;
}

void BindViewerButtons(eng::GameObject* camera, std::span<eng::Ref<PuzzleButton>> buttons,
                       std::span<const char* const> names, std::span<const char* const> texts) {
    // Stops at the shortest of the three spans, so a missing name or text leaves the remaining
    // buttons untouched.
    for (size_t i = 0; i < buttons.size() && i < names.size() && i < texts.size(); ++i) {
        // Stored even when nothing is found, which is why the other uses of these refs check for
        // null.
        buttons[i] =
            TitleScene::ComponentAt<PuzzleButton>(camera, std::string("Button/") + names[i]);
        if (PuzzleButton* button = buttons[i].Get()) {
            button->Init(true);
            button->SetText(texts[i]);
        }
    }
}

void EnableViewerButtons(std::span<eng::Ref<PuzzleButton>> buttons, bool on) {
    for (auto& ref : buttons)
        if (PuzzleButton* button = ref.Get()) button->Init(on);
}

bool TakeViewerMenuChoice(MenuInfoManager* info, int fadeMs, ViewerEnd& end) {
    if (!info) return false;
    const MenuButtonType chosen = info->GetSelectButton();
    if (chosen == MenuButtonType::None) return false;
    // Reset before the switch so that a choice dropped by the default case isn't found again at
    // the next poll.
    info->ResetSelectButton();
    switch (chosen) {
        case MenuButtonType::Back:
        case MenuButtonType::Home:
            end = ViewerEnd::GotoMine;
            break;
        case MenuButtonType::Dungeon:
            end = ViewerEnd::GotoPuzzle;
            break;
        case MenuButtonType::MaouRoom:
            end = ViewerEnd::GotoMaouRoom;
            break;
        // Leaves end as it was and plays no sound, so the viewer carries on.
        default:
            return false;
    }
    MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (FadeTask* fade = FadeTask::Instance()) fade->fadeout(fadeMs, nullptr);
    return true;
}

void LeaveViewer(ViewerEnd end) {
    switch (end) {
        case ViewerEnd::GotoMine:
            // The menu mode is stored before the load, so it is already in place when the main
            // menu starts.
            if (GlobalVariable* global = GlobalVariable::Instance())
                global->SetDispMenuMode(DispMenuMode::Mine, 0);
            SceneManager::LoadScene("MainMenu");
            break;
        case ViewerEnd::GotoPuzzle:
            SceneManager::LoadScene("WorldMapNew");
            break;
        case ViewerEnd::GotoMaouRoom:
            SceneManager::LoadScene("MaouRoom");
            break;
        default:
            break;
    }
}

void ReleaseViewerTextures() {
    if (TextureLoadManager* textures = TextureLoadManager::Instance()) {
        textures->ReleaseTexture(TextureType::TextureTypeHero);
        textures->ReleaseTexture(TextureType::TextureTypeMonster);
        textures->ReleaseEffectTexture();
    }
    // Comes last: the pictures released above can only be unloaded once the loader no longer holds
    // them.
    eng::Assets::UnloadUnusedAssets();
}

// Sheets 3, 1, 3, 2 for four animations give {3, 1, 2}; a count of zero gives an empty list.
std::vector<int> DistinctSheets(int animations, const std::function<int(int)>& sheetOf) {
    std::vector<int> sheets;
    for (int a = 0; a < animations; ++a) {
        const int no = sheetOf(a);
        if (std::find(sheets.begin(), sheets.end(), no) == sheets.end()) sheets.push_back(no);
    }
    return sheets;
}

// The numbers and the request are taken by value because the routine is suspended between frames
// and may outlast the caller's own copies.
eng::Routine LoadViewerSheets(std::vector<int> numbers, SheetRequest request,
                              std::shared_ptr<std::vector<std::shared_ptr<eng::Texture>>> sheets) {
    for (int no : numbers) {
        struct Answer {
            // Kept apart from the texture because an empty answer is still an answer; waiting for
            // a non-null texture would then never end.
            bool arrived = false;
            std::shared_ptr<eng::Texture> texture;
        };
        // Shared with the callback, so an answer that comes after the routine is gone still has
        // somewhere to write. One given at once skips the wait.
        auto answer = std::make_shared<Answer>();
        request(no, [answer](std::shared_ptr<eng::Texture> t) {
            answer->arrived = true;
            answer->texture = std::move(t);
        });
        while (!answer->arrived) co_await eng::NextFrame{};
        sheets->push_back(answer->texture ? answer->texture
                                          : Battle::HeroAnimTexture::Placeholder());
    }
}

}  // namespace Qel::Debug

#endif
