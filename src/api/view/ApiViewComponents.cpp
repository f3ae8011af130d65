/*
 * Enters the view and its dialog in the component registry under fixed names, which layouts must
 * spell identically.
 */
#include "api/view/ApiViewComponents.h"

#include "api/view/ApiView.h"
#include "api/view/ApiViewDialog.h"
#include "engine/ComponentRegistry.h"

namespace Qel::API::View {

void RegisterApiViewComponents() {
    eng::ComponentRegistry::Register<ApiView>("ApiView");
    eng::ComponentRegistry::Register<ApiViewDialog>("ApiViewDialog");
}

}  // namespace Qel::API::View
