// The typed argument a scene load carries: the screen that opens another hands it what the
// next one needs, and the new scene's root reads it (Scenes::ActiveArgs<T>()) instead of a
// process-wide static. Shared and immutable, so a reload of the scene sees the same value.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace eng {

class SceneArgs {
public:
    SceneArgs() = default;
    template <class T>
    static SceneArgs Of(T value) {
        SceneArgs args;
        args.value_ = std::make_shared<const T>(std::move(value));
        args.type_ = &typeid(T);
        return args;
    }

    bool Empty() const { return !value_; }
    // The argument when it is a T; null when empty or of another type, so a scene opened
    // with the wrong argument falls back instead of reading garbage.
    template <class T>
    const T* Get() const {
        if (!value_ || *type_ != typeid(T)) return nullptr;
        return static_cast<const T*>(value_.get());
    }

private:
    std::shared_ptr<const void> value_;
    const std::type_info* type_ = nullptr;
};

}  // namespace eng
