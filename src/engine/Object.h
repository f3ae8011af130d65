// The base of everything the engine owns (objects and components): a life token that weak
// handles watch, so "is it still there" is answerable after the engine has freed it.
#pragma once

#include <memory>

namespace eng {

namespace detail {
struct Life {
    bool alive = true;
};
}  // namespace detail
namespace internal {
struct Access;  // the engine library's own reach into objects
}

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // False once the engine has destroyed this object (the memory may still be held by the
    // caller of DestroyImmediate until it returns; Ref never hands it out).
    bool IsAlive() const { return life_->alive; }
    const std::shared_ptr<const detail::Life>& LifeToken() const { return lifeView_; }

protected:
    Object();
    // The engine marks the token before OnDestroy callbacks of dependants run, so that a
    // destroyed object reads as null from everywhere at once.
    void MarkDead() { life_->alive = false; }
    friend class Engine;
    friend struct internal::Access;

private:
    std::shared_ptr<detail::Life> life_;
    std::shared_ptr<const detail::Life> lifeView_;
};

}  // namespace eng
