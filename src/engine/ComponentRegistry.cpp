#include "engine/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"

namespace eng {

namespace {
struct Entry {
    std::type_index type;
    ComponentRegistry::Factory factory;
    ComponentRegistry::Copier copier;
};

struct Tables {
    std::map<std::string, Entry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> names;
};

Tables& RawStore() {
    static Tables tables;
    return tables;
}

// The engine's own types, registered before the first look-up.
Tables& Store() {
    static bool builtins = [] {
        ComponentRegistry::Register<Camera>("Camera");
        ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
        return true;
    }();
    (void)builtins;
    return RawStore();
}
}  // namespace

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory, Copier copier) {
    Tables& t = RawStore();
    t.names.insert_or_assign(type, name);
    t.byName.insert_or_assign(std::move(name), Entry{type, std::move(factory), std::move(copier)});
}

bool ComponentRegistry::IsRegistered(std::string_view name) {
    const Tables& t = Store();
    return t.byName.find(name) != t.byName.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const Tables& t = Store();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.factory();
}

std::unique_ptr<Component> ComponentRegistry::Copy(const Component& component) {
    const Tables& t = Store();
    auto n = t.names.find(std::type_index(typeid(component)));
    if (n == t.names.end()) return nullptr;
    auto it = t.byName.find(n->second);
    if (it == t.byName.end() || !it->second.copier) return nullptr;
    return it->second.copier(component);
}

std::string ComponentRegistry::NameOf(const Component& component) {
    const Tables& t = Store();
    auto n = t.names.find(std::type_index(typeid(component)));
    return n == t.names.end() ? std::string() : n->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (auto& [name, entry] : Store().byName) names.push_back(name);
    return names;
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    std::free(demangled);
    return name;
}

}  // namespace eng
