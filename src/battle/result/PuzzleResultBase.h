// The result screen's page binder in the scene. A holder for now: the result screen's issue
// binds its pages.
#pragma once

#include "engine/Component.h"

namespace Qel::Battle {

class PuzzleResultBase : public eng::Component {};

}  // namespace Qel::Battle
