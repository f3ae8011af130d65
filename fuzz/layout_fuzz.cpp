// The layout loader: any text as a layout of the engine's own components, built and then
// destroyed, so every error path runs with real objects.
#include <cstdint>
#include <string_view>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/ui/UiComponents.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        eng::ui::RegisterUiComponents();
        return true;
    }();
    (void)ready;
    static eng::LogCapture quiet;
    quiet.Clear();
    eng::Engine::Reset();
    eng::LayoutResult r = eng::Layouts::InstantiateText(
        std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    for (eng::GameObject* o : r.roots) eng::DestroyImmediate(o);
    eng::Engine::Reset();
    return 0;
}
