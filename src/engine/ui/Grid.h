// Arrangers of an object's children: a Grid places active children in cells of a fixed
// size, a given number per row (or column); a Table sizes its columns and rows by the
// children's widgets. Both reposition on demand or once at Start.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace eng::ui {

enum class Arrangement { Horizontal, Vertical };

class Grid : public Component {
public:
    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0;  // 0: one line
    float cellWidth = 100.f;
    float cellHeight = 100.f;
    bool hideInactive = true;
    bool repositionNow = false;  // set to reposition at the next update

    // Places the children now: the first at the origin, rows going down (y decreasing).
    void Reposition();

    void Start() override { Reposition(); }
    void Update() override;
    static void DescribeProperties(PropertyTable& t);
};

class Table : public Component {
public:
    int columns = 1;
    Vec2 padding;
    bool hideInactive = true;
    bool repositionNow = false;

    void Reposition();
    void Start() override { Reposition(); }
    void Update() override;
    static void DescribeProperties(PropertyTable& t);
};

}  // namespace eng::ui
