// Which response class each kind's answer is parsed into: a factory per class name, filled
// from the kinds' descriptions (ApiKindTraits.h), so every kind's class is there and is the
// type its typed sender expects. A name nothing registered parses into a stand-in that
// keeps the payload as text (logged once per class).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "api/ResultBase.h"

namespace Qel::API::Response {

class ResponseRegistry {
public:
    using Factory = std::function<std::unique_ptr<ResultBase>()>;

    // The registry with ResultBase and the class of every kind this build knows.
    static ResponseRegistry& Instance();

    bool IsRegistered(std::string_view className) const;

    // A fresh response object of the class; the stand-in when it is not registered.
    std::unique_ptr<ResultBase> Create(std::string_view className);

private:
    ResponseRegistry();
    void RegisterFactory(const std::string& className, Factory factory);
    std::string_view Intern(const std::string& name);

    std::map<std::string, Factory, std::less<>> factories_;
    std::set<std::string, std::less<>> names_;
    std::set<std::string, std::less<>> warned_;
};

}  // namespace Qel::API::Response
