/*
 * Finds the gallery's widgets by fixed paths under its own object and adds handlers to their
 * events, once, in Start. Each lookup is checked, so a widget the layout lacks is skipped and the
 * rest still work. Only button clicks keep state, a count shown on a label; the other handlers
 * just write to the log.
 */
#include "engine/ui/WidgetGallery.h"

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/DebugControls.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

namespace eng::ui {

void WidgetGallery::Start() {
    // Handlers stay with the widgets after Start returns, so they hold a Ref and test it rather
    // than keep a raw this.
    Ref<WidgetGallery> self(this);
    GameObject& root = Owner();
    // Looks the label up on each call, and gives null if the object or its Label is absent. It
    // holds the root by reference, so the click handler tests its Ref before using it.
    auto label = [&root](const char* path) -> Label* {
        GameObject* o = root.Find(path);
        return o ? o->GetComponent<Label>() : nullptr;
    };
    if (GameObject* b = root.Find("Button"); b && b->GetComponent<Button>()) {
        b->GetComponent<Button>()->onClick.Add([self, label] {
            WidgetGallery* g = self.Get();
            if (!g) return;
            ++g->clicks_;
            if (Label* l = label("ClickCount")) l->SetText(fmt::format("clicks: {}", g->clicks_));
            Log::Info(fmt::format("WidgetGallery: button clicked {}", g->clicks_));
        });
    }
    if (GameObject* s = root.Find("List"); s && s->GetComponent<ScrollView>()) {
        ScrollView* sv = s->GetComponent<ScrollView>();
        Ref<ScrollView> view(sv);
        sv->onDragFinished.Add([view] {
            if (ScrollView* v = view.Get())
                Log::Info(
                    fmt::format("WidgetGallery: list dragged to {:.0f}", v->ScrollPosition()));
        });
    }
    for (const char* name : {"Items/Item0", "Items/Item1", "Items/Item2", "Items/Item3",
                             "Items/Item4", "Items/Item5", "Items/Item6", "Items/Item7"}) {
        std::string path = std::string("List/") + name;
        if (GameObject* item = root.Find(path)) {
            std::string itemName = item->Name();
            // The name is copied into the handler, so logging needs nothing from the item later.
            EventListener::Get(*item).onClick.Add([itemName](GameObject&) {
                Log::Info("WidgetGallery: list item clicked " + itemName);
            });
        }
    }
    // Covers the toggles present when Start runs; one added afterwards gets no handler. Switching
    // off is not logged, so moving from one toggle to another gives one line.
    for (Toggle* t : root.GetComponentsInChildren<Toggle>()) {
        std::string name = t->Owner().Name();
        t->onChange.Add([name](bool on) {
            if (on) Log::Info("WidgetGallery: toggle on " + name);
        });
    }
    if (GameObject* d = root.Find("Difficulty"); d && d->GetComponent<PopupList>()) {
        d->GetComponent<PopupList>()->onChange.Add(
            [](const std::string& v) { Log::Info("WidgetGallery: difficulty " + v); });
    }
    if (GameObject* i = root.Find("Amount"); i && i->GetComponent<TextInput>()) {
        i->GetComponent<TextInput>()->onSubmit.Add(
            [](const std::string& v) { Log::Info("WidgetGallery: amount " + v); });
    }
}

}  // namespace eng::ui
