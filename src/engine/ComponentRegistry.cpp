/*
 * Holds two maps, from component name to factory and property table, and from C++ type back to
 * name. Registration fills both, and look-ups pass through Store, which adds the built-in types
 * first. Copying combines the two: the object's runtime type gives the name, the name gives the
 * factory, and the table carries the values over.
 */
#include "engine/ComponentRegistry.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/BoxCollider2D.h"
#include "engine/Camera.h"

namespace eng {

namespace {
struct RegistryEntry {
    std::type_index type;
    ComponentRegistry::Factory factory;
    PropertyTable table;
};

struct Tables {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, RegistryEntry, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> names;
};

// A function-local static is built on first use, so a registration made during another file's
// static initialisation finds the maps ready whatever the order.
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

// Gathers every mismatch before throwing, so one message lists them all, joined by "; ".
void ComponentRegistry::Check(const std::string& name, const PropertyTable& table,
                              const Component& probe) {
    auto wrong = table.Mismatches(probe);
    if (wrong.empty()) return;
    std::string all;
    for (auto& w : wrong) all += (all.empty() ? "" : "; ") + w;
    throw std::logic_error(fmt::format("component \"{}\": {}", name, all));
}

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory,
                            PropertyTable table) {
    // Must be RawStore: the built-in registrations run inside the initialiser of Store's static,
    // and entering that initialiser again before it finishes is undefined in C++.
    Tables& t = RawStore();
    // The name is copied here before the next statement moves it away, so the order matters. A
    // type registered under a second name can be created by either, while NameOf and Copy use the
    // later one.
    t.names.insert_or_assign(type, name);
    t.byName.insert_or_assign(std::move(name),
                              RegistryEntry{type, std::move(factory), std::move(table)});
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

const PropertyTable* ComponentRegistry::Table(std::string_view name) {
    const Tables& t = Store();
    auto it = t.byName.find(name);
    // The pointer leads into the map's own node: adding other names leaves it valid, and
    // registering this name again replaces the table behind it.
    return it == t.byName.end() ? nullptr : &it->second.table;
}

std::unique_ptr<Component> ComponentRegistry::Copy(const Component& component) {
    const Tables& t = Store();
    auto n = t.names.find(std::type_index(typeid(component)));
    // The exact runtime type is looked up, so a class derived from a registered one but not
    // registered itself yields nothing.
    if (n == t.names.end()) return nullptr;
    auto it = t.byName.find(n->second);
    if (it == t.byName.end()) return nullptr;
    std::unique_ptr<Component> copy = it->second.factory();
    // The copy has no owner yet, so this stores the flag and runs no hook.
    copy->SetEnabled(component.Enabled());
    it->second.table.CopyValues(*copy, component);
    return copy;
}

std::string ComponentRegistry::NameOf(const Component& component) {
    const Tables& t = Store();
    auto n = t.names.find(std::type_index(typeid(component)));
    return n == t.names.end() ? std::string() : n->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (auto& [name, entry] : Store().byName) names.push_back(name);
    return names;
}

std::string DemangledName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : type.name();
    // The demangler allocates with malloc, hence free and not delete. The text has been copied
    // into name by now, and after a failure freeing null does nothing.
    std::free(demangled);
    return name;
}

}  // namespace eng
