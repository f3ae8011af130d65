/*
 * Creates each object's life token and marks it dead on destruction.
 */
#include "engine/Object.h"

namespace eng {

Object::Object() : life_(std::make_shared<detail::Life>()), lifeView_(life_) {}

Object::~Object() { life_->alive = false; }

}  // namespace eng
