#include "title_home/TitleHomeComponents.h"

#include "engine/ComponentRegistry.h"
#include "puzzle/BlockClashEffect.h"
#include "title_home/LoginBonusManager.h"
#include "title_home/MainMenu.h"
#include "title_home/MineBannerManager.h"
#include "title_home/MinePanelManager.h"
#include "title_home/SpecialLoginBonusManager.h"
#include "title_home/Title.h"

namespace Qel {

void RegisterTitleHomeComponents() {
    eng::ComponentRegistry::Register<Title>("Title");
    eng::ComponentRegistry::Register<MainMenu>("MainMenu");
    eng::ComponentRegistry::Register<MinePanelManager>("MinePanelManager");
    eng::ComponentRegistry::Register<LoginBonusManager>("LoginBonusManager");
    eng::ComponentRegistry::Register<SpecialLoginBonusManager>("SpecialLoginBonusManager");
    eng::ComponentRegistry::Register<MineBannerManager>("MineBannerManager");
    eng::ComponentRegistry::Register<MineBannerItem>("MineBannerItem");
    // The mine's scrap burst; the battle's own registrations come with the battle.
    eng::ComponentRegistry::Register<BlockClashEffect>("BlockClashEffect");
}

}  // namespace Qel
