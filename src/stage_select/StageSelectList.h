// What the dungeon list and the stage list share: entries cloned from a base entry, placed
// top down and slid in from the right, the clipped scroll that only moves past eight entries,
// and the scene root's view of a list component that may already be gone.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "stage_select/StageSelectPanels.h"
#include "stage_select/StageSelectShared.h"
#include "ui/CellList.h"

namespace eng {
class BoxCollider2D;
}
namespace eng::ui {
class Panel;
class ScrollView;
}  // namespace eng::ui

namespace Qel {

class AnimationProc;

namespace StageSelect {

inline constexpr float kFirstEntryY = 362.f;
inline constexpr float kEntryStep = 105.f;
inline constexpr int kMaxUnscrolledEntries = 8;
inline constexpr float kSlideFromX = 1280.f;

template <class T>
T* ComponentAt(eng::GameObject* parent, const std::string& path) {
    eng::GameObject* obj = parent ? parent->Find(path) : nullptr;
    return obj ? obj->GetComponent<T>() : nullptr;
}

// Scrolls a strip of cards by offset (the card index times the cell width): the view moves
// left by it and its clipping panel's offset follows, so the card sits in the clip's centre.
void ShiftStrip(eng::ui::ScrollView* view, eng::ui::Panel* clip, float offset);

// The inactive base entry (named name) made from the template under the grid, at the origin;
// null without the grid, or (with a logged error naming the list) without the template.
eng::GameObject* MakeBaseEntry(const char* templatePath, eng::GameObject* grid, const char* list,
                               const char* name = "BaseItem");

// The open entries of a server list (none without one), last first as the lists show them:
// cells of the base entry under the grid named "item" + the entry's server index, at
// (0, 362 - 105 i), each bound as bind(cell, entry). The cells of the list before go.
template <class Cell, class Entry, class Bind>
void ShowOpenEntries(ui::CellList<Cell>& cells, eng::GameObject* base, eng::GameObject* grid,
                     const std::vector<Entry>* list, Bind bind) {
    std::vector<size_t> shown;
    for (size_t i = list ? list->size() : 0; i-- > 0;)
        if ((*list)[i].IsOpenFlag()) shown.push_back(i);
    cells.Clear();
    cells.SetTemplate(base);
    cells.SetParent(grid);
    cells.SetNames([shown](int i) {
        return "item" + TwoDigits(static_cast<int>(shown[static_cast<size_t>(i)]));
    });
    cells.SetGrid({1, {0.f, -kEntryStep}, {0.f, kFirstEntryY}});
    cells.Rebuild(static_cast<int>(shown.size()),
                  [&](Cell& cell, int i) { bind(cell, (*list)[shown[static_cast<size_t>(i)]]); });
}

// Entry i at (0, 362 - 105 i); the scroll back at its start, its clip region set, dragging
// only with more than eight entries.
void PlaceEntries(const std::vector<eng::GameObject*>& entries, eng::ui::ScrollView* scroll,
                  eng::ui::Panel* clip);

template <class T>
std::vector<eng::GameObject*> ObjectsOf(const std::vector<eng::Ref<T>>& items) {
    std::vector<eng::GameObject*> objects;
    for (const auto& item : items)
        if (T* t = item.Get()) objects.push_back(&t->Owner());
    return objects;
}

// A two-keyframe animation from one value to another over a number of frames, forward.
void ArmAnimation(AnimationProc& anim, float from, float to, int frames);

// A hidden or finished list lies over the world map: it must not take the map's taps.
void SetTouchable(const std::vector<eng::GameObject*>& entries, bool on);

// The slide of one entry: a wait, then from x 1280 to 0 over ten frames, its collider off
// meanwhile.
class EntrySlide {
public:
    EntrySlide();
    ~EntrySlide();
    void Start(eng::GameObject& entry, int intervalFrame);
    // One frame of the wait; true when it has ended.
    bool StepInterval();
    // One frame of the slide; true once the entry stands at x 0 with its collider on.
    bool StepMove(eng::GameObject& entry);

private:
    std::unique_ptr<AnimationProc> interval_;
    std::unique_ptr<AnimationProc> move_;
};

// A tutorial pointer over one object of a panel: made from its template the first time it
// shows (under the target, at its centre, scale 1) and kept until the scene ends. The action
// the scene root hands over runs once, when the panel hides the pointer.
class TutorialGuide {
public:
    inline static constexpr const char* kTemplate = "Prefab/UI/WorldMap/TutorialGuide";
    // Only while the main tutorial runs.
    void Display(eng::GameObject* target, std::function<void()> action);
    // Hides the pointer and runs the remembered action.
    void Hide();
    eng::GameObject* Object() const { return guide_.Get(); }

private:
    eng::Ref<eng::GameObject> guide_;
    std::function<void()> action_;
};

// The scene root's view of a panel component: every call is dropped once it is gone.
template <class Interface, class Panel>
class PanelView : public Interface {
public:
    explicit PanelView(Panel* panel) : panel_(panel) {}
    void SetDisp(bool disp) override {
        if (Panel* p = panel_.Get()) p->SetDisp(disp);
    }
    void StartMoveAnimation() override {
        if (Panel* p = panel_.Get()) p->StartMoveAnimation();
    }
    void FadeOut() override {
        if (Panel* p = panel_.Get()) p->FadeOut();
    }
    void Reset() override {
        if (Panel* p = panel_.Get()) p->Reset();
    }
    bool IsEnd() const override {
        const Panel* p = panel_.Get();
        return p && p->IsEnd();
    }
    void DisplayTutorialGuide(std::function<void()> action) override {
        if (Panel* p = panel_.Get()) p->DisplayTutorialGuide(std::move(action));
    }

protected:
    Panel* Get() const { return panel_.Get(); }

private:
    eng::Ref<Panel> panel_;
};

// A list also keeps the chosen tile.
template <class Interface, class List>
class ListPanelView : public PanelView<Interface, List> {
public:
    using PanelView<Interface, List>::PanelView;
    void SetWorldMapItem(WorldMapItem* tile) override {
        if (List* l = this->Get()) l->SetWorldMapItem(tile);
    }
};

// Shows the first-clear notice once a list has slid in, while a reward still waits (the
// notice clears it as it shows, so the next list finds none).
void ShowPendingFirstReward(FirstRewardDialog* dialog);

// The list component on the maker's host (added when the layout has none), set up, behind
// its view.
template <class View, class List, class... Dialogs>
std::unique_ptr<View> MakeListView(const StageSelectPanelContext& context, Dialogs... dialogs) {
    if (!context.host) return nullptr;
    List* list = context.host->GetComponent<List>();
    if (!list) list = context.host->AddComponent<List>();
    list->Initalize(context.nameLabel, dialogs...);
    return std::make_unique<View>(list);
}

}  // namespace StageSelect
}  // namespace Qel
