// Handler lists for UI events on one object, for code that reacts to a widget without a
// component of its own. Each list can be added to, cleared or replaced; handlers added
// while a list runs wait for the next event.
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/UICamera.h"

namespace eng::ui {

template <class... Args>
class HandlerList {
public:
    using Handler = std::function<void(Args...)>;
    void Add(Handler h) { handlers_.push_back(std::move(h)); }
    void Clear() { handlers_.clear(); }
    // Replaces every handler with this one.
    void Set(Handler h) {
        handlers_.clear();
        if (h) handlers_.push_back(std::move(h));
    }
    bool Empty() const { return handlers_.empty(); }
    size_t Size() const { return handlers_.size(); }
    void operator()(Args... args) const {
        auto copy = handlers_;
        for (const auto& h : copy)
            if (h) h(args...);
    }

private:
    std::vector<Handler> handlers_;
};

class EventListener : public Component, public EventHandler {
public:
    HandlerList<GameObject&, bool> onPress;
    HandlerList<GameObject&> onClick;
    HandlerList<GameObject&> onDoubleClick;
    HandlerList<GameObject&> onLongPress;
    HandlerList<GameObject&, bool> onHover;
    HandlerList<GameObject&, bool> onSelect;
    HandlerList<GameObject&> onDragStart;
    HandlerList<GameObject&, Vec2> onDrag;
    HandlerList<GameObject&> onDragEnd;
    // Take drags here instead of passing them to a scroll view above.
    bool catchDrags = false;

    // The object's listener, added when missing.
    static EventListener& Get(GameObject& object);

    void OnPress(bool pressed) override { onPress(Owner(), pressed); }
    void OnClick() override { onClick(Owner()); }
    void OnDoubleClick() override { onDoubleClick(Owner()); }
    void OnLongPress() override { onLongPress(Owner()); }
    void OnHover(bool over) override { onHover(Owner(), over); }
    void OnSelect(bool selected) override { onSelect(Owner(), selected); }
    void OnDragStart() override { onDragStart(Owner()); }
    void OnDrag(Vec2 delta) override { onDrag(Owner(), delta); }
    void OnDragEnd() override { onDragEnd(Owner()); }
    bool HandlesDrag() const override { return catchDrags; }
    static void DescribeProperties(PropertyTable& t);
};

}  // namespace eng::ui
