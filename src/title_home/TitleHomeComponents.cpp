#include "title_home/TitleHomeComponents.h"

#include "engine/ComponentRegistry.h"
#include "title_home/Title.h"

namespace Qel {

void RegisterTitleHomeComponents() {
    eng::ComponentRegistry::Register<Title>("Title");
}

}  // namespace Qel
