// Single instances among engine components. SingletonComponent<T>: the first component of T
// wins; a copy that a reloaded scene brings destroys its whole object. FindInstance: the
// found-by-type accessor that persistent services without that base use.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/DebugLog.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Qel {

template <class T>
class SingletonComponent : public eng::Component {
public:
    // The live instance, or null before the first one was created and after it was destroyed.
    static T* Instance() { return instance_.Get(); }

protected:
    // The creation step. An override calls this first and stops when IsDuplicate() is true.
    void Awake() override {
        T* current = instance_.Get();
        if (current && current != static_cast<T*>(this)) {
            duplicate_ = true;
            eng::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
    }
    // The destruction step: a destroyed copy leaves the slot alone.
    void OnDestroy() override {
        if (instance_.Get() == static_cast<T*>(this)) instance_.Reset();
    }
    bool IsDuplicate() const { return duplicate_; }

private:
    static inline eng::Ref<T> instance_;
    bool duplicate_ = false;
};

// The C++ name of a type, for diagnostics.
template <class T>
std::string TypeNameOf() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
}

// A generic found-by-type base: the slot is filled by a look-up when it is empty.
template <class T>
class SingletonComponentBase : public eng::Component {
public:
    static T* Instance() {
        if (!slot_) slot_ = eng::FindObjectOfType<T>();
        if (!slot_) {
            DebugLog::LogError("An instance of " + TypeNameOf<T>() +
                               " is needed in the scene, but there is none.");
        }
        return slot_.Get();
    }

private:
    static inline eng::Ref<T> slot_;
};

enum class MissingInstanceLog { Error, Info, None };

// The found-by-type accessor: a slot that is empty or holds a destroyed object looks the
// type up among the active objects of the loaded scenes; still nothing writes
// "<ClassName> Instance Error" to the debug log. Returns the slot, possibly null.
template <class T>
T* FindInstance(eng::Ref<T>& slot, std::string_view className,
                MissingInstanceLog log = MissingInstanceLog::Error) {
    if (!slot) slot = eng::FindObjectOfType<T>();
    if (!slot) {
        const std::string line = std::string(className) + " Instance Error";
        if (log == MissingInstanceLog::Error) DebugLog::LogError(line);
        if (log == MissingInstanceLog::Info) DebugLog::Log(line);
    }
    return slot.Get();
}

}  // namespace Qel
