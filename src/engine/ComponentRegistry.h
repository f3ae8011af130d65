// Component types by name, so layouts can name them ("Sprite", "BoxCollider2D"), each with
// its property table (engine/PropertyTable.h: how to declare one). Each source folder has
// one registration function that registers all of its types (eng::ui::RegisterUiComponents,
// Qel::RegisterCoreComponents, ...); the client calls them all at start-up and a test loads
// every shipped layout with them. The registry lives for the process.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/PropertyTable.h"

namespace eng {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Registering the same type under the same name again is harmless. T's table is
    // T::DescribeProperties (inherited from a base when T adds none; no table: none).
    // A table entry of a class that is not a base of T throws std::logic_error.
    template <class T>
    static void Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>, "a component type");
        static_assert(std::is_default_constructible_v<T>,
                      "layouts and clones make components empty first");
        PropertyTable table;
        if constexpr (requires(PropertyTable & t) { T::DescribeProperties(t); })
            T::DescribeProperties(table);
        Factory factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if (!table.Entries().empty()) Check(name, table, *factory());
        Add(std::move(name), std::type_index(typeid(T)), std::move(factory), std::move(table));
    }

    static bool IsRegistered(std::string_view name);
    // Null when the name is unknown.
    static std::unique_ptr<Component> Create(std::string_view name);
    // The table of a registered name; null when the name is unknown.
    static const PropertyTable* Table(std::string_view name);
    // A fresh component of the same type holding the original's table entries (unowned,
    // not awake), or null when its type is not registered.
    static std::unique_ptr<Component> Copy(const Component& component);
    // Registered name of the component's dynamic type; empty when unregistered.
    static std::string NameOf(const Component& component);
    static std::vector<std::string> Names();

private:
    static void Check(const std::string& name, const PropertyTable& table, const Component& probe);
    static void Add(std::string name, std::type_index type, Factory factory, PropertyTable table);
};

// The readable C++ name of a type ("Qel::InputManager").
std::string DemangledName(const std::type_info& type);

}  // namespace eng
