// A list of record cells cloned from one template under one parent: each cell named as its
// list names it (window tests find cells by those names), placed on a grid, scaled 1, shown
// and bound to its record. Rebuild mode makes the cells again when the count changes and
// reuses them when it does not; pool mode keeps what it made, hides the surplus and may make
// the missing ones a few per frame. A cap bounds what any server list can make a screen build.
// The template is a live object or a template path; the cells sit on the list's own grid or
// at the parent's origin, where the parent's layout grid places them.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"

namespace Qel::ui {

// Cell i sits at origin + (column * pitch.x, row * pitch.y), filling each row of columns.
struct CellGrid {
    int columns = 1;
    eng::Vec2 pitch;
    eng::Vec2 origin;

    eng::Vec3 PositionOf(int index) const {
        const int cols = std::max(1, columns);
        return {origin.x + static_cast<float>(index % cols) * pitch.x,
                origin.y + static_cast<float>(index / cols) * pitch.y, 0.f};
    }
};

enum class CellMode { Rebuild, Pool };
// Grid: at the list's own CellGrid places. ParentGrid: at the parent's origin, and the
// parent's layout grid (eng::ui::Grid) placed again once the cells change.
enum class CellPlacement { Grid, ParentGrid };

// One cell under parent: named, scale 1, at the parent's origin, shown or not. None, with an
// error naming the cell, when the template is missing or gone or the clone fails, so a
// broken layout leaves a gap in the list rather than a crash.
inline eng::GameObject* MakeCell(const eng::GameObject* templ, eng::GameObject* parent,
                                 const std::string& name, bool active = true) {
    if (!parent) return nullptr;
    eng::GameObject* obj = templ ? eng::Instantiate(*templ, parent) : nullptr;
    if (!obj) {
        eng::Log::Error(
            fmt::format("cell {}: no template to clone under {}", name, parent->Name()));
        return nullptr;
    }
    obj->SetName(name);
    obj->SetLocalPosition({0.f, 0.f, 0.f});
    obj->SetLocalScale({1.f, 1.f, 1.f});
    obj->SetActive(active);
    return obj;
}
// The same from a template path (the loader has named the file and the fault).
inline eng::GameObject* MakeCell(std::string_view templatePath, eng::GameObject* parent,
                                 const std::string& name, bool active = true) {
    if (!parent) return nullptr;
    eng::GameObject* obj = eng::Instantiate(templatePath, parent);
    if (!obj) {
        eng::Log::Error(fmt::format("cell {}: template {} not made", name, templatePath));
        return nullptr;
    }
    obj->SetName(name);
    obj->SetLocalPosition({0.f, 0.f, 0.f});
    obj->SetLocalScale({1.f, 1.f, 1.f});
    obj->SetActive(active);
    return obj;
}

// The names the lists use: "00", "000", "Item000" and the like; first is the number the
// cell at index 0 takes ("Tab_1" for a list counted from 1).
inline std::function<std::string(int)> CellNames(std::string prefix, int digits, int first = 0) {
    return [prefix = std::move(prefix), digits, first](int i) {
        return fmt::format("{}{:0{}d}", prefix, first + i, digits);
    };
}

// Cell is a component on the template (bound when the clone has it) or eng::GameObject.
template <class Cell>
class CellList {
public:
    using Bind = std::function<void(Cell&, int)>;
    static constexpr int kNoCap = std::numeric_limits<int>::max();

    CellList() = default;
    CellList(const CellList&) = delete;
    CellList& operator=(const CellList&) = delete;

    void SetTemplate(const eng::GameObject* templ) { template_ = templ; }
    // Cells made from the template file at path instead of a live object.
    void SetTemplatePath(std::string path) { templatePath_ = std::move(path); }
    void SetPlacement(CellPlacement placement) { placement_ = placement; }
    void SetParent(eng::GameObject* parent) { parent_ = parent; }
    void SetGrid(CellGrid grid) { grid_ = grid; }
    void SetNames(std::function<std::string(int)> names) { names_ = std::move(names); }
    void SetMode(CellMode mode) { mode_ = mode; }
    // At most cap cells whatever the count asked for.
    void SetCap(int cap) { cap_ = std::max(0, cap); }
    int Cap() const { return cap_; }
    // Pool mode: cells made per Rebuild or Step call (0: no budget).
    void SetBudget(int perFrame) { budget_ = std::max(0, perFrame); }
    // The scroll view the cells sit in takes the grid's extent as its content bounds, so it
    // need not walk every cell's widgets each frame.
    void SetScrollView(eng::ui::ScrollView* view) { scrollView_ = view; }

    // Shows min(count, cap) cells and binds each to its index; returns the cells shown now.
    int Rebuild(int count, Bind bind) {
        wanted_ = std::clamp(count, 0, cap_);
        bind_ = std::move(bind);
        if (mode_ == CellMode::Rebuild && Made() != wanted_) DestroyAll();
        for (int i = 0; i < std::min(wanted_, Made()); ++i) Show(i, true);
        for (int i = wanted_; i < Made(); ++i) Show(i, false);
        MakeMissing();
        UpdateContentBounds();
        RepositionParent();
        return Size();
    }
    // Pool mode under a budget: makes the next cells still missing; true once all are made.
    bool Step() {
        if (Made() < wanted_) {
            MakeMissing();
            UpdateContentBounds();
            RepositionParent();
        }
        return Made() >= wanted_;
    }
    // Pool mode, for a list that shows and binds its cells itself: makes hidden, unbound cells
    // at their grid places until count exist, at most the budget per call, and touches none
    // made before. True once count cells exist; MadeAt reads them whether shown or not.
    bool Reserve(int count) {
        const int target = std::clamp(count, 0, cap_);
        if (!parent_.Get()) return Made() >= target;
        for (int made = 0; Made() < target && (budget_ == 0 || made < budget_); ++made) {
            const int i = Made();
            eng::GameObject* obj = MakeOne(i, false);
            if (!obj) break;
            objects_.emplace_back(obj);
        }
        return Made() >= target;
    }
    int MadeCount() const { return Made(); }
    eng::GameObject* MadeAt(int i) const {
        return i >= 0 && i < Made() ? objects_[static_cast<size_t>(i)].Get() : nullptr;
    }
    Cell* CellAt(int i) const { return CellOf(MadeAt(i)); }
    // Destroys every cell.
    void Clear() {
        DestroyAll();
        wanted_ = 0;
        bind_ = nullptr;
        if (eng::ui::ScrollView* view = scrollView_.Get()) view->ClearContentBounds();
    }

    // The cells shown and bound (made so far, up to the count asked for).
    int Size() const { return std::min(wanted_, Made()); }
    bool Empty() const { return Size() == 0; }
    eng::GameObject* ObjectAt(int i) const {
        return i >= 0 && i < Size() ? objects_[static_cast<size_t>(i)].Get() : nullptr;
    }
    Cell* At(int i) const { return CellOf(ObjectAt(i)); }
    Cell* operator[](size_t i) const { return At(static_cast<int>(i)); }

private:
    static Cell* CellOf(eng::GameObject* obj) {
        if (!obj) return nullptr;
        if constexpr (std::is_same_v<Cell, eng::GameObject>)
            return obj;
        else
            return obj->GetComponent<Cell>();
    }
    int Made() const { return static_cast<int>(objects_.size()); }

    void Show(int i, bool shown) {
        eng::GameObject* obj = objects_[static_cast<size_t>(i)].Get();
        if (!obj) return;
        obj->SetActive(shown);
        if (!shown) return;
        // Named again on reuse: a list may name a cell by the record it now shows.
        obj->SetName(names_(i));
        obj->SetLocalPosition(PlaceOf(i));
        if (Cell* cell = CellOf(obj); cell && bind_) bind_(*cell, i);
    }

    eng::Vec3 PlaceOf(int i) const {
        return placement_ == CellPlacement::ParentGrid ? eng::Vec3{} : grid_.PositionOf(i);
    }
    eng::GameObject* MakeOne(int i, bool active) {
        eng::GameObject* parent = parent_.Get();
        eng::GameObject* obj = templatePath_.empty()
                                   ? MakeCell(template_.Get(), parent, names_(i), active)
                                   : MakeCell(templatePath_, parent, names_(i), active);
        if (obj) obj->SetLocalPosition(PlaceOf(i));
        return obj;
    }
    void RepositionParent() {
        if (placement_ != CellPlacement::ParentGrid) return;
        if (eng::GameObject* parent = parent_.Get())
            if (auto* grid = parent->GetComponent<eng::ui::Grid>()) grid->Reposition();
    }

    void MakeMissing() {
        if (!parent_.Get()) return;
        int made = 0;
        while (Made() < wanted_ && (mode_ != CellMode::Pool || budget_ == 0 || made < budget_)) {
            const int i = Made();
            eng::GameObject* obj = MakeOne(i, true);
            if (!obj) return;
            objects_.emplace_back(obj);
            Show(i, true);
            ++made;
        }
    }

    void DestroyAll() {
        // Hidden at once: the objects go only at the end of the frame.
        for (auto& ref : objects_)
            if (eng::GameObject* obj = ref.Get()) {
                obj->SetActive(false);
                eng::Destroy(obj);
            }
        objects_.clear();
    }

    // The extent of the first cell's widgets, repeated over the grid's rows and columns.
    void UpdateContentBounds() {
        eng::ui::ScrollView* view = scrollView_.Get();
        if (!view) return;
        eng::GameObject* first = ObjectAt(0);
        if (!first) {
            view->ClearContentBounds();
            return;
        }
        constexpr float inf = std::numeric_limits<float>::infinity();
        eng::Vec2 lo{inf, inf}, hi{-inf, -inf};
        for (eng::ui::Widget* w : first->GetComponentsInChildren<eng::ui::Widget>())
            for (eng::Vec3 c : w->WorldCorners()) {
                eng::Vec3 l = view->Owner().InverseTransformPoint(c);
                lo = {std::min(lo.x, l.x), std::min(lo.y, l.y)};
                hi = {std::max(hi.x, l.x), std::max(hi.y, l.y)};
            }
        if (lo.x > hi.x) {
            view->ClearContentBounds();
            return;
        }
        const int n = Size(), cols = std::max(1, std::min(grid_.columns, n));
        const int rows = (n + std::max(1, grid_.columns) - 1) / std::max(1, grid_.columns);
        const eng::Vec2 span{static_cast<float>(cols - 1) * grid_.pitch.x,
                             static_cast<float>(rows - 1) * grid_.pitch.y};
        view->SetContentBounds({std::min(lo.x, lo.x + span.x), std::min(lo.y, lo.y + span.y)},
                               {std::max(hi.x, hi.x + span.x), std::max(hi.y, hi.y + span.y)});
    }

    eng::Ref<const eng::GameObject> template_;
    std::string templatePath_;
    CellPlacement placement_ = CellPlacement::Grid;
    eng::Ref<eng::GameObject> parent_;
    eng::Ref<eng::ui::ScrollView> scrollView_;
    CellGrid grid_;
    std::function<std::string(int)> names_ = CellNames("", 2);
    CellMode mode_ = CellMode::Rebuild;
    int cap_ = kNoCap;
    int budget_ = 0;
    int wanted_ = 0;
    Bind bind_;
    std::vector<eng::Ref<eng::GameObject>> objects_;
};

}  // namespace Qel::ui
