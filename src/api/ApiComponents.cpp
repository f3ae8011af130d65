#include "api/ApiComponents.h"

#include "api/ApiView.h"
#include "api/ApiViewDialog.h"
#include "api/NetworkManager.h"
#include "engine/ComponentRegistry.h"

namespace Qel::API {

void RegisterApiComponents() {
    using eng::ComponentRegistry;
    ComponentRegistry::Register<NetworkManager>("NetworkManager");
    ComponentRegistry::Register<View::ApiView>("ApiView");
    ComponentRegistry::Register<View::ApiViewDialog>("ApiViewDialog");
}

}  // namespace Qel::API
