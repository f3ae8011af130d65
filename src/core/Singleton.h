// The single-instance base of plain objects (entity holders, the master tables): made on
// first access and kept until DestroyInstance. The first creation registers the instance
// with eng::ResetProcessState, so a test cannot inherit the previous test's tables.
// Main thread only; nothing is locked.
#pragma once

#include <memory>
#include <typeinfo>

#include "engine/ProcessState.h"

namespace Qel::Library {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) {
            static const bool registered =
                eng::AddProcessReset(typeid(T).name(), [] { DestroyInstance(); });
            (void)registered;
            instance_ = std::make_unique<T>();
        }
        return *instance_;
    }
    static void DestroyInstance() { instance_.reset(); }
    static bool IsInstanceNull() { return instance_ == nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace Qel::Library
