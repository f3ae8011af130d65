// The single-instance base of plain objects (entity holders, the master tables): made on
// first access and kept until DestroyInstance. Tests call DestroyInstance to start fresh.
// Main thread only; nothing is locked.
#pragma once

#include <memory>

namespace Qel::Library {

template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (!instance_) instance_ = std::make_unique<T>();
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
