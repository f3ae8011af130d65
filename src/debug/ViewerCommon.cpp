#include "debug/ViewerCommon.h"

#ifdef QEL_DEBUG_TOOLS

#include <algorithm>

#include "battle/heroes/HeroAnimTexture.h"
#include "core/assets/TextureLoadManager.h"
#include "core/savedata/GlobalVariable.h"
#include "core/scenes/FadeTask.h"
#include "core/scenes/SceneManager.h"
#include "core/sound/SePuzzle.h"
#include "engine/ui/Assets.h"
#include "title_home/home/MenuScreenParts.h"
#include "ui/MenuInfoManager.h"

namespace Qel::Debug {

bool TakeViewerMenuChoice(MenuInfoManager* info, int fadeMs, ViewerEnd& end) {
    if (!info) return false;
    const MenuButtonType chosen = info->GetSelectButton();
    if (chosen == MenuButtonType::None) return false;
    info->ResetSelectButton();
    switch (chosen) {
        case MenuButtonType::Back:
        case MenuButtonType::Home: end = ViewerEnd::GotoMine; break;
        case MenuButtonType::Dungeon: end = ViewerEnd::GotoPuzzle; break;
        case MenuButtonType::MaouRoom: end = ViewerEnd::GotoMaouRoom; break;
        default: return false;
    }
    MenuScreen::PlaySe(SE_PUZZLE::SE_MENU_OK);
    if (FadeTask* fade = FadeTask::Instance()) fade->fadeout(fadeMs, nullptr);
    return true;
}

void LeaveViewer(ViewerEnd end) {
    switch (end) {
        case ViewerEnd::GotoMine:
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
    eng::Assets::UnloadUnusedAssets();
}

std::vector<int> DistinctSheets(int animations, const std::function<int(int)>& sheetOf) {
    std::vector<int> sheets;
    for (int a = 0; a < animations; ++a) {
        const int no = sheetOf(a);
        if (std::find(sheets.begin(), sheets.end(), no) == sheets.end()) sheets.push_back(no);
    }
    return sheets;
}

eng::Routine LoadViewerSheets(std::vector<int> numbers, SheetRequest request,
                              std::shared_ptr<std::vector<std::shared_ptr<eng::Texture>>> sheets) {
    for (int no : numbers) {
        struct Answer {
            bool arrived = false;
            std::shared_ptr<eng::Texture> texture;
        };
        auto answer = std::make_shared<Answer>();
        request(no, [answer](std::shared_ptr<eng::Texture> t) {
            answer->arrived = true;
            answer->texture = std::move(t);
        });
        while (!answer->arrived) co_await eng::NextFrame{};
        sheets->push_back(answer->texture ? answer->texture : Battle::HeroAnimTexture::Placeholder());
    }
}

}  // namespace Qel::Debug

#endif
