// Component types by name, so layouts can name them ("Sprite", "BoxCollider2D"). Other
// libraries register their types at start-up (a static library's self-registering object
// may never be linked, so an explicit call is the dependable way; ENG_REGISTER_COMPONENT
// serves files that are linked anyway). The registry lives for the process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Component.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    using Copier = std::function<std::unique_ptr<Component>(const Component&)>;

    // Registering the same type under the same name again is harmless.
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "a component type");
        static_assert(std::is_default_constructible_v<T>, "layouts make components empty first");
        Copier copier;
        if constexpr (std::is_copy_constructible_v<T>)
            copier = [](const Component& c) -> std::unique_ptr<Component> {
                return std::make_unique<T>(static_cast<const T&>(c));
            };
        Add(std::move(name), std::type_index(typeid(T)),
            [] { return std::unique_ptr<Component>(std::make_unique<T>()); }, std::move(copier));
    }

    static bool IsRegistered(std::string_view name);
    // Null when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    // A copy of the component's settings (unowned, not awake), or null when its type cannot
    // be copied (not registered, or not copy-constructible).
    static std::unique_ptr<Component> Copy(const Component& component);
    // Registered name of the component's dynamic type; empty when unregistered.
    static std::string NameOf(const Component& component);
    static std::vector<std::string> Names();

private:
    static void Add(std::string name, std::type_index type, Factory factory, Copier copier);
};

// The readable C++ name of a type ("Qel::InputManager").
std::string DemangledName(const std::type_info& type);

}  // namespace eng

#define ENG_REGISTER_COMPONENT_CONCAT2(a, b) a##b
#define ENG_REGISTER_COMPONENT_CONCAT(a, b) ENG_REGISTER_COMPONENT_CONCAT2(a, b)
// At namespace scope in the component's own .cpp file.
#define ENG_REGISTER_COMPONENT(Type, Name)                                                   \
    static const bool ENG_REGISTER_COMPONENT_CONCAT(engRegistered_, __LINE__) = [] {         \
        ::eng::ComponentRegistry::Register<Type>(Name);                                       \
        return true;                                                                          \
    }()
