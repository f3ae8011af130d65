// Drawing settings of a camera, on the camera's object: what it clears to before drawing
// its root's widgets, and an optional blur of what it drew (a box blur of its viewport,
// or a dark mask where the frame cannot be read back).
#pragma once

#include "engine/Component.h"
#include "engine/ui/Color.h"

namespace eng {

enum class ClearFlags { SolidColor, Depth, Nothing };

class CameraView : public Component {
public:
    ClearFlags clearFlags = ClearFlags::Depth;
    Color background = Color::Black();
    bool blur = false;
    int blurRadius = 4;
    bool blurFallbackMask = false;  // force the dark mask (cheap devices, tests)
    Color maskColor{0, 0, 0, 0.6f};

    static void DescribeProperties(PropertyTable& t);
};

}  // namespace eng
