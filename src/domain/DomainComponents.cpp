/*
 * Binds the MonsterDef type to its text name in the engine's component registry.
 */
#include "domain/DomainComponents.h"

#include "domain/MonsterDef.h"
#include "engine/ComponentRegistry.h"

namespace Qel::Domain {

void RegisterDomainComponents() {
    eng::ComponentRegistry::Register<::Qel::MonsterDef>("MonsterDef");
}

}  // namespace Qel::Domain
