// The properties of one component in a layout, as its property table reads them.
// Read(key, out) leaves out unchanged when the key is absent and records an error naming
// the file and the path inside it when the value has the wrong type. Types: bool, int,
// float, double, text, Vec2 ([x, y]), Vec3 ([x, y] or [x, y, z]), lists of those, and
// object references {"ref": "Top/MonsterData/StarGrid"} resolved in the instantiated tree
// (a Ref<T> of a component type takes that component of the referenced object). Other
// libraries add a type by declaring, in its namespace or eng,
//   std::optional<std::string> FromLayout(const nlohmann::json& value, T& out);
// which returns an error message or nothing.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng {

std::optional<std::string> FromLayout(const nlohmann::json& value, bool& out);
std::optional<std::string> FromLayout(const nlohmann::json& value, int& out);
std::optional<std::string> FromLayout(const nlohmann::json& value, float& out);
std::optional<std::string> FromLayout(const nlohmann::json& value, double& out);
std::optional<std::string> FromLayout(const nlohmann::json& value, std::string& out);
std::optional<std::string> FromLayout(const nlohmann::json& value, Vec2& out);
std::optional<std::string> FromLayout(const nlohmann::json& value, Vec3& out);

class Properties {
public:
    // Resolves a reference path from the layout's top (see content/layouts/README.md).
    using Resolver = std::function<GameObject*(std::string_view path, std::string& error)>;

    Properties(const nlohmann::json& values, std::string location, Resolver resolver);

    bool Has(std::string_view key) const;
    const nlohmann::json* Raw(std::string_view key) const;
    // Records a component's own validation error for key.
    void Fail(std::string_view key, std::string_view message) const;

    // Each Read returns whether the key was there and read without error.
    template <class T>
    bool Read(std::string_view key, T& out) const {
        const nlohmann::json* v = Take(key);
        if (!v) return false;
        T value = out;
        if (auto err = FromLayout(*v, value)) {
            Fail(key, *err);
            return false;
        }
        out = std::move(value);
        return true;
    }
    template <class T>
    bool Read(std::string_view key, std::vector<T>& out) const {
        const nlohmann::json* v = Take(key);
        if (!v) return false;
        if (!v->is_array()) return Failed(key, "expected a list");
        std::vector<T> values;
        for (size_t i = 0; i < v->size(); ++i) {
            T item{};
            if (auto err = ReadItem((*v)[i], item))
                return Failed(key, "item " + std::to_string(i) + ": " + *err);
            values.push_back(std::move(item));
        }
        out = std::move(values);
        return true;
    }
    template <class T>
    bool Read(std::string_view key, Ref<T>& out) const {
        const nlohmann::json* v = Take(key);
        if (!v) return false;
        T* target = nullptr;
        if (auto err = ReadItem(*v, target)) return Failed(key, *err);
        out = Ref<T>(target);
        return true;
    }
    // A reference, or the first component of type T, resolved now.
    template <class T>
    bool Read(std::string_view key, T*& out) const {
        const nlohmann::json* v = Take(key);
        if (!v) return false;
        if (auto err = ReadItem(*v, out)) return Failed(key, *err);
        return true;
    }

    const std::string& Location() const { return location_; }
    const std::vector<std::string>& Errors() const { return *errors_; }
    // Keys never read: not in the component's table, so errors.
    std::vector<std::string> UnreadKeys() const;

private:
    bool Failed(std::string_view key, std::string_view message) const {
        Fail(key, message);
        return false;
    }
    const nlohmann::json* Take(std::string_view key) const;
    GameObject* ResolveRef(const nlohmann::json& v, std::string& error) const;
    template <class T>
    std::optional<std::string> ReadItem(const nlohmann::json& v, T& out) const {
        if constexpr (std::is_pointer_v<T>) {
            using U = std::remove_pointer_t<T>;
            if (v.is_null()) {
                out = nullptr;
                return std::nullopt;
            }
            std::string error;
            GameObject* go = ResolveRef(v, error);
            if (!go) return error;
            if constexpr (std::is_same_v<U, GameObject>) {
                out = go;
            } else {
                out = go->GetComponent<U>();
                if (!out) return "\"" + go->Name() + "\" has no component of the wanted type";
            }
            return std::nullopt;
        } else if constexpr (std::is_base_of_v<Object, typename RefTarget<T>::type>) {
            typename RefTarget<T>::type* p = nullptr;
            auto err = ReadItem(v, p);
            if (!err) out = T(p);
            return err;
        } else {
            return FromLayout(v, out);
        }
    }
    template <class T>
    struct RefTarget {
        using type = void;
    };
    template <class U>
    struct RefTarget<Ref<U>> {
        using type = U;
    };

    const nlohmann::json& values_;
    std::string location_;
    Resolver resolver_;
    std::shared_ptr<std::vector<std::string>> errors_;
    std::shared_ptr<std::vector<std::string>> read_;
};

}  // namespace eng
