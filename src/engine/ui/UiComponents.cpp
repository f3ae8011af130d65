/*
 * Ties the toolkit's C++ component classes to the strings that layouts name them by.
 * UiRuntime::Start runs the single function here before it makes a renderer, so the names are in
 * place even when Start then returns null. Builds with QEL_DEBUG_TOOLS also hand Scenes a
 * definition for the gallery scene.
 */
#include "engine/ui/UiComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Scenes.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/ClipPlayer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/DebugControls.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/HorizontalTurn.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Particles.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetGallery.h"

namespace eng::ui {

// Layouts depend on the strings, not on the class names: a class can be renamed in C++ while its
// string stays, but a changed string no longer matches layouts that use the old one.
void RegisterUiComponents() {
    ComponentRegistry::Register<CameraView>("CameraView");
    ComponentRegistry::Register<UICamera>("UICamera");
    ComponentRegistry::Register<Widget>("Widget");
    ComponentRegistry::Register<Panel>("Panel");
    ComponentRegistry::Register<Sprite>("Sprite");
    // The one string here that differs from its class name; eng::Texture is a separate type, the
    // picture such a widget shows.
    ComponentRegistry::Register<TextureWidget>("Texture");
    ComponentRegistry::Register<Label>("Label");
    ComponentRegistry::Register<Typewriter>("Typewriter");
    ComponentRegistry::Register<EventListener>("EventListener");
    ComponentRegistry::Register<Button>("Button");
    ComponentRegistry::Register<Toggle>("Toggle");
    ComponentRegistry::Register<ProgressBar>("ProgressBar");
    ComponentRegistry::Register<Slider>("Slider");
    ComponentRegistry::Register<Grid>("Grid");
    ComponentRegistry::Register<Table>("Table");
    ComponentRegistry::Register<ScrollView>("ScrollView");
    ComponentRegistry::Register<ScrollBar>("ScrollBar");
    ComponentRegistry::Register<CenterOnChild>("CenterOnChild");
    ComponentRegistry::Register<TweenPosition>("TweenPosition");
    ComponentRegistry::Register<TweenScale>("TweenScale");
    ComponentRegistry::Register<TweenRotation>("TweenRotation");
    ComponentRegistry::Register<HorizontalTurn>("HorizontalTurn");
    ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
    ComponentRegistry::Register<TweenColor>("TweenColor");
    ComponentRegistry::Register<SpriteSheet>("SpriteSheet");
    ComponentRegistry::Register<ClipPlayer>("ClipPlayer");
    ComponentRegistry::Register<StateGraph>("StateGraph");
    ComponentRegistry::Register<ParticleEmitter>("ParticleEmitter");
    ComponentRegistry::Register<PopupList>("PopupList");
    ComponentRegistry::Register<TextInput>("TextInput");
    // Registered in every build, since only the scene below depends on the debug switch.
    ComponentRegistry::Register<WidgetGallery>("WidgetGallery");
#ifdef QEL_DEBUG_TOOLS
    SceneDefinition gallery;
    // Names the layout, while the Register call names the scene; the two strings and the
    // component's are equal but serve separate lookups.
    gallery.layout = "WidgetGallery";
    gallery.debugOnly = true;
    Scenes::Register("WidgetGallery", gallery);
#endif
}

}  // namespace eng::ui
