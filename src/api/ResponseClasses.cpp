// One line per response class: the class name of the kind table and its payload record.
#include "api/ResponseRegistry.h"
#include "api/SessionResponses.h"
#include "api/messages/MessageClasses.h"

namespace Qel::API::Response {

void RegisterResponseClasses(ResponseRegistry& r) {
    r.Register<Check::CheckVersionApiResponse>("CheckVersionApiResponse");
    r.Register<Regist::RegistApiResponse>("RegistApiResponse");
    r.Register<Login::LoginApiResponse>("LoginApiResponse");
    RegisterMessageClasses(r);
}

}  // namespace Qel::API::Response
