#include "api/ResponseRegistry.h"

#include "api/ApiKindTable.h"
#include "api/ApiResponse.h"
#include "engine/Log.h"

namespace Qel::API::Response {

ResponseRegistry& ResponseRegistry::Instance() {
    static ResponseRegistry registry;
    return registry;
}

ResponseRegistry::ResponseRegistry() {
    RegisterFactory("ResultBase", [] { return std::make_unique<ResultBase>(); });
    // Kinds may share a class name; the factory of the last such row replaces the earlier ones.
    for (const Controller::KindRow& row : Controller::KindRows())
        if (row.create) RegisterFactory(std::string(row.responseClass), row.create);
}

std::string_view ResponseRegistry::Intern(const std::string& name) {
    // Set nodes never move, so the returned view stays valid while later names are added.
    return *names_.insert(name).first;
}

void ResponseRegistry::RegisterFactory(const std::string& className, Factory factory) {
    factories_[className] = std::move(factory);
}

bool ResponseRegistry::IsRegistered(std::string_view className) const {
    return factories_.find(className) != factories_.end();
}

std::unique_ptr<ResultBase> ResponseRegistry::Create(std::string_view className) {
    auto it = factories_.find(className);
    if (it != factories_.end()) return it->second();
    std::string name(className);
    if (warned_.insert(name).second) {
        eng::Log::Warning(name + ": no response record registered; the payload is kept as text");
    }
    return std::make_unique<ApiResponse<UnregisteredPayload>>(Intern(name));
}

}  // namespace Qel::API::Response
