/*
 * Sets the local x and y of the owner's direct children so that they stand in rows and columns,
 * leaving z as it was. Both arrangers first gather their children through Placed, in child order,
 * so a skipped child leaves no gap. A child added, hidden or resized afterwards moves nothing by
 * itself: the next layout comes from a call to Reposition or from repositionNow, which Update
 * reads.
 */
#include "engine/ui/Grid.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/PropertyTable.h"
#include "engine/ui/LayoutValues.h"
#include "engine/ui/Widget.h"

namespace eng::ui {

namespace {
std::vector<GameObject*> Placed(const GameObject& owner, bool hideInactive) {
    std::vector<GameObject*> out;
    for (GameObject* c : owner.Children())
        if (!hideInactive || c->ActiveSelf()) out.push_back(c);
    return out;
}
}  // namespace

void Grid::Reposition() {
    repositionNow = false;
    int i = 0;
    for (GameObject* child : Placed(Owner(), hideInactive)) {
        int along = maxPerLine > 0 ? i % maxPerLine : i;
        int line = maxPerLine > 0 ? i / maxPerLine : 0;
        float x = arrangement == Arrangement::Horizontal ? along * cellWidth : line * cellWidth;
        float y = arrangement == Arrangement::Horizontal ? -line * cellHeight : -along * cellHeight;
        Vec3 p = child->LocalPosition();
        child->SetLocalPosition({x, y, p.z});
        ++i;
    }
}

void Grid::Update() {
    if (repositionNow) Reposition();
}

void Grid::DescribeProperties(PropertyTable& t) {
    t.Value("arrangement", &Grid::arrangement,
            ByName<Arrangement>(
                {{"Horizontal", Arrangement::Horizontal}, {"Vertical", Arrangement::Vertical}}));
    t.Value("maxPerLine", &Grid::maxPerLine);
    t.Value("cellWidth", &Grid::cellWidth);
    t.Value("cellHeight", &Grid::cellHeight);
    t.Value("hideInactive", &Grid::hideInactive);
}

void Table::Reposition() {
    repositionNow = false;
    std::vector<GameObject*> items = Placed(Owner(), hideInactive);
    int cols = std::max(1, columns);
    // Rounds up so that a part-filled last row counts: 7 items in 3 columns give 9 / 3 = 3 rows.
    int rows = (static_cast<int>(items.size()) + cols - 1) / cols;
    std::vector<float> colW(cols, 0.f), rowH(rows, 0.f);
    auto sizeOf = [](GameObject* g) {
        Widget* w = g->GetComponent<Widget>();
        // A child without a widget still takes a cell, but adds nothing to its column's width or
        // its row's height.
        return w ? Vec2{w->width, w->height} : Vec2{0, 0};
    };
    for (size_t i = 0; i < items.size(); ++i) {
        Vec2 s = sizeOf(items[i]);
        colW[i % cols] = std::max(colW[i % cols], s.x);
        rowH[i / cols] = std::max(rowH[i / cols], s.y);
    }
    float y = 0.f;
    for (int r = 0; r < rows; ++r) {
        float x = 0.f;
        for (int c = 0; c < cols; ++c) {
            size_t i = static_cast<size_t>(r * cols + c);
            if (i >= items.size()) break;
            // Each child centred in its cell.
            Vec3 p = items[i]->LocalPosition();
            // Here x is the cell's left edge and y its top. Columns 40 and 60 wide with padding 10
            // put their children at 20 and 80.
            items[i]->SetLocalPosition({x + colW[c] * 0.5f, y - rowH[r] * 0.5f, p.z});
            x += colW[c] + padding.x;
        }
        y -= rowH[r] + padding.y;
    }
}

void Table::Update() {
    if (repositionNow) Reposition();
}

void Table::DescribeProperties(PropertyTable& t) {
    t.Value("columns", &Table::columns);
    t.Value("padding", &Table::padding);
    t.Value("hideInactive", &Table::hideInactive);
}

}  // namespace eng::ui
