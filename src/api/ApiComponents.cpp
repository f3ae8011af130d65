/*
 * Makes NetworkManager available to layouts by registering it under its name.
 */
#include "api/ApiComponents.h"

#include "api/NetworkManager.h"
#include "engine/ComponentRegistry.h"

namespace Qel::API {

void RegisterApiComponents() {
    eng::ComponentRegistry::Register<NetworkManager>("NetworkManager");
}

}  // namespace Qel::API
