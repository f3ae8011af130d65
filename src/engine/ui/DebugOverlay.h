// An immediate-mode overlay for development screens: boxes and labels asked for during a
// frame are drawn above every camera at the end of that frame, then forgotten.
// Coordinates are virtual-screen pixels, bottom-left origin, like touches.
#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/ui/Color.h"
#include "engine/ui/Renderer.h"

namespace eng {

class DebugOverlay {
public:
    static void Box(RectF rect, Color color);
    static void Text(Vec2 topLeft, const std::string& text, Color color = Color::White(),
                     int size = 20);
    static size_t PendingCount();
    // Draws what was asked for and clears the list (the SceneDrawer calls it).
    static void Flush(Renderer& renderer);
    static void Clear();
};

}  // namespace eng
