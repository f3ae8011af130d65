// A component's properties, declared once: layout reading, cloning and the remapping of a
// clone's object references all work from this one table, so a field cannot be read but
// not copied, or copied but left pointing into the original's subtree.
//
// Adding a component (the whole of it):
//
//   class Gauge : public eng::Component {
//   public:
//       static void DescribeProperties(eng::PropertyTable& t) {
//           t.Value("max", &Gauge::max_);          // bool, numbers, text, vectors, colours, lists
//           t.Value("style", &Gauge::style_, eng::ByName<Style>({{"Bar", Style::Bar}}));
//           t.Ref("fill", &Gauge::fill_);          // Ref<T>, T* or a list of them
//       }
//   private:
//       int max_ = 100;
//       Style style_ = Style::Bar;
//       eng::Ref<eng::ui::Sprite> fill_;          // state built at run time stays out
//   };
//   // and one line in the folder's registration function:
//   eng::ComponentRegistry::Register<Gauge>("Gauge");
//
// Rules the table enforces:
// - Value refuses an object reference and Ref refuses a plain value (compile error), so a
//   reference is always remapped in a clone.
// - A layout naming a key the table lacks fails to load, so a field missing from the table
//   shows in the layout test rather than as a silently unread setting.
// - A clone is a fresh component plus the table's entries, never a C++ copy: what the table
//   does not name starts afresh, as in a new component, and cannot point at the original.
// - A derived component starts with its base's entries: Base::DescribeProperties(t).
//   Entries must belong to a base of the registered type (checked at registration).
// Rarer entries: a custom parse (third argument of Value, also for checks and clamps),
// LayoutOnly for keys that act once (a "pixelPerfect" switch, a size that sets two fields)
// and CloneOnly for run-time state a copy keeps (a loaded atlas).
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/Layout.h"
#include "engine/Properties.h"

namespace eng {

class Component;

// Object references: what a clone must remap.
template <class T>
struct IsObjectReference : std::false_type {};
template <class T>
struct IsObjectReference<Ref<T>> : std::true_type {};
template <class T>
struct IsObjectReference<T*> : std::is_base_of<Object, T> {};
template <class T>
struct IsObjectReference<std::vector<T>> : IsObjectReference<T> {};

// A parse for an enumeration written as one of the listed names.
template <class E>
auto ByName(std::initializer_list<std::pair<const char*, E>> names) {
    return [table = std::vector<std::pair<const char*, E>>(names)](
               const nlohmann::json& value, E& out) -> std::optional<std::string> {
        if (!value.is_string()) return "expected a name";
        const std::string s = value.get<std::string>();
        std::string known;
        for (const auto& [name, e] : table) {
            if (s == name) {
                out = e;
                return std::nullopt;
            }
            known += known.empty() ? name : std::string(", ") + name;
        }
        return "\"" + s + "\" is not one of " + known;
    };
}

class PropertyTable {
public:
    enum class Kind {
        Value,       // read from layouts, copied to clones
        Reference,   // read, copied, and remapped into the clone's own subtree
        LayoutOnly,  // read from layouts only; what it sets is in other entries
        CloneOnly,   // copied to clones only; no layout key
    };
    struct Entry {
        std::string name;  // the layout key; empty for CloneOnly
        Kind kind;
        const std::type_info* owner;  // the class that declares the member
        std::function<bool(const Component&)> belongs;
        std::function<void(Component&, const Properties&, std::string_view key)> read;
        std::function<void(Component&, const Component&)> copy;
        std::function<void(Component&, const CloneMap&)> remap;
        // References only: the objects it points at now (null entries for empty ones).
        std::function<void(const Component&, std::vector<const Object*>&)> targets;
    };

    // A setting: a member, or an accessor `[](C& c) -> M& {...}` with C given explicitly.
    template <class C, class A>
    void Value(std::string name, A access) {
        using M = Member<C, A>;
        static_assert(!IsObjectReference<M>::value, "an object reference is declared with Ref()");
        Add<C>(std::move(name), Kind::Value, access,
               [access](C& c, const Properties& p, std::string_view key) {
                   p.Read(key, Get<C>(c, access));
               });
    }
    // A setting with its own parse: parse(json, M&) -> error message or nothing.
    template <class C, class A, class Parse>
    void Value(std::string name, A access, Parse parse) {
        using M = Member<C, A>;
        static_assert(!IsObjectReference<M>::value, "an object reference is declared with Ref()");
        Add<C>(std::move(name), Kind::Value, access,
               [access, parse](C& c, const Properties& p, std::string_view key) {
                   const nlohmann::json* raw = p.Raw(key);
                   if (!raw) return;
                   M value = Get<C>(c, access);
                   if (auto err = parse(*raw, value)) return p.Fail(key, *err);
                   Get<C>(c, access) = std::move(value);
               });
    }
    // An object reference, resolved by path in layouts and remapped in clones.
    template <class C, class A>
    void Ref(std::string name, A access) {
        using M = Member<C, A>;
        static_assert(IsObjectReference<M>::value, "Ref() takes a Ref<T>, a T* or a list of them");
        Add<C>(std::move(name), Kind::Reference, access,
               [access](C& c, const Properties& p, std::string_view key) {
                   p.Read(key, Get<C>(c, access));
               });
        entries_.back().remap = [access](Component& c, const CloneMap& map) {
            map.Remap(Get<C>(static_cast<C&>(c), access));
        };
        entries_.back().targets = [access](const Component& c, std::vector<const Object*>& out) {
            Collect(Get<C>(const_cast<C&>(static_cast<const C&>(c)), access), out);
        };
    }
    // A key that acts when read: apply(C&, const V&) -> void or an error message.
    template <class C, class V, class Apply>
    void LayoutOnly(std::string name, Apply apply) {
        static_assert(!IsObjectReference<V>::value, "an object reference is declared with Ref()");
        Entry& e = AddEntry<C>(std::move(name), Kind::LayoutOnly);
        e.read = [apply](Component& c, const Properties& p, std::string_view key) {
            V value{};
            if (!p.Read(key, value)) return;
            if constexpr (std::is_void_v<std::invoke_result_t<Apply, C&, const V&>>) {
                apply(static_cast<C&>(c), value);
            } else if (auto err = apply(static_cast<C&>(c), value)) {
                p.Fail(key, *err);
            }
        };
    }
    // Run-time state that a copy keeps though no layout names it.
    template <class C, class A>
    void CloneOnly(A access) {
        static_assert(!IsObjectReference<Member<C, A>>::value,
                      "an object reference is declared with Ref()");
        Add<C>(std::string(), Kind::CloneOnly, access, nullptr);
    }

    // Member-pointer forms, deducing the declaring class.
    template <class C, class M>
    void Value(std::string name, M C::*member) {
        Value<C, M C::*>(std::move(name), member);
    }
    template <class C, class M, class Parse>
    void Value(std::string name, M C::*member, Parse parse) {
        Value<C, M C::*, Parse>(std::move(name), member, std::move(parse));
    }
    template <class C, class M>
    void Ref(std::string name, M C::*member) {
        Ref<C, M C::*>(std::move(name), member);
    }
    template <class C, class M>
    void CloneOnly(M C::*member) {
        CloneOnly<C, M C::*>(member);
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    const Entry* Find(std::string_view name) const;

    // Reads every entry's key in declaration order; keys the table lacks are errors.
    void ReadLayout(Component& component, const Properties& props) const;
    // Copies every Value, Reference and CloneOnly entry from one component to another of
    // the same type.
    void CopyValues(Component& to, const Component& from) const;
    // Points the references of a copy that target the original subtree at their copies.
    void RemapReferences(Component& copy, const CloneMap& map) const;
    // The entries that do not belong to the probe's class; empty when the table is sound.
    std::vector<std::string> Mismatches(const Component& probe) const;

private:
    template <class C, class A>
    static decltype(auto) Get(C& c, A access) {
        if constexpr (std::is_member_object_pointer_v<A>)
            return (c.*access);
        else
            return access(c);
    }

    template <class T>
    static void Collect(const eng::Ref<T>& ref, std::vector<const Object*>& out) {
        out.push_back(ref.Get());
    }
    template <class T>
    static void Collect(T* ptr, std::vector<const Object*>& out) {
        out.push_back(ptr);
    }
    template <class T>
    static void Collect(const std::vector<T>& refs, std::vector<const Object*>& out) {
        for (const T& r : refs) Collect(r, out);
    }

    template <class C, class A>
    using Member = std::remove_cvref_t<decltype(Get<C>(std::declval<C&>(), std::declval<A>()))>;

    template <class C>
    Entry& AddEntry(std::string name, Kind kind) {
        static_assert(std::is_base_of_v<Component, C>, "properties belong to a component");
        Entry e;
        e.name = std::move(name);
        e.kind = kind;
        e.owner = &typeid(C);
        e.belongs = [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; };
        entries_.push_back(std::move(e));
        return entries_.back();
    }

    template <class C, class A, class Read>
    void Add(std::string name, Kind kind, A access, Read read) {
        static_assert(std::is_lvalue_reference_v<decltype(Get<C>(std::declval<C&>(), access))>,
                      "an accessor returns a reference to the member");
        Entry& e = AddEntry<C>(std::move(name), kind);
        if constexpr (!std::is_null_pointer_v<Read>)
            e.read = [read](Component& c, const Properties& p, std::string_view key) {
                read(static_cast<C&>(c), p, key);
            };
        e.copy = [access](Component& to, const Component& from) {
            Get<C>(static_cast<C&>(to), access) =
                Get<C>(const_cast<C&>(static_cast<const C&>(from)), access);
        };
    }

    std::vector<Entry> entries_;
};

}  // namespace eng
