#pragma once
// Physics queries take the same ray a camera makes; they normalise its direction themselves.
#include "engine/render/Ray.h"

namespace eng {

using PhysicsRay = Ray;

}  // namespace eng
