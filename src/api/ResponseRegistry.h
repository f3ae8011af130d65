// Which response class each kind's answer is parsed into: a factory per class name (the
// names the kind table gives). Adding a kind's record is one line in ResponseClasses.cpp:
//   r.Register<Home::HomeDataApiResponse>("HomeDataApiResponse");
// A class whose record is not registered yet parses into a stand-in that keeps the payload
// as text (logged once per class), so a request can be sent before its record exists.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "api/ApiResponse.h"
#include "api/ResultBase.h"

namespace Qel::API::Response {

class ResponseRegistry {
public:
    using Factory = std::function<std::unique_ptr<ResultBase>()>;

    // The registry with every built-in class (ResultBase and the lines of ResponseClasses.cpp).
    static ResponseRegistry& Instance();

    // A payload record P: answers parse into ApiResponse<P> named className.
    template <class P>
    void Register(std::string className) {
        RegisterFactory(className, [name = Intern(className)] {
            return std::make_unique<ApiResponse<P>>(name);
        });
    }
    void RegisterFactory(const std::string& className, Factory factory);
    bool IsRegistered(std::string_view className) const;

    // A fresh response object of the class; the stand-in when it is not registered.
    std::unique_ptr<ResultBase> Create(std::string_view className);

private:
    ResponseRegistry();
    std::string_view Intern(const std::string& name);

    std::map<std::string, Factory, std::less<>> factories_;
    std::set<std::string, std::less<>> names_;
    std::set<std::string, std::less<>> warned_;
};

// The built-in registration lines.
void RegisterResponseClasses(ResponseRegistry& r);

}  // namespace Qel::API::Response
