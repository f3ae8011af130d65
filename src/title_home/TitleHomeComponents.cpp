#include "title_home/TitleHomeComponents.h"

#include "engine/ComponentRegistry.h"
#include "puzzle/BlockClashEffect.h"
#include "title_home/DecoSkillStatus.h"
#include "title_home/MainMenu.h"
#include "title_home/MinePanelManager.h"
#include "title_home/Title.h"

namespace Qel {

void RegisterTitleHomeComponents() {
    eng::ComponentRegistry::Register<Title>("Title");
    eng::ComponentRegistry::Register<MainMenu>("MainMenu");
    eng::ComponentRegistry::Register<MinePanelManager>("MinePanelManager");
    eng::ComponentRegistry::Register<DecoSkillStatus>("DecoSkillStatus");
    eng::ComponentRegistry::Register<DecoSkillStatusDialog>("DecoSkillStatusDialog");
    eng::ComponentRegistry::Register<DecoSkillStatusButton>("DecoSkillStatusButton");
    // The mine's scrap burst; the battle's own registrations come with the battle.
    eng::ComponentRegistry::Register<BlockClashEffect>("BlockClashEffect");
}

}  // namespace Qel
