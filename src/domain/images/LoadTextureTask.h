// One pending picture load out of a bundle: on arrival it decodes the asset, puts it on its
// widget (fitted to the picture's pixel size, the widget's place and scale put back unless
// the caller asked for the reset ones), enters it into the loader's cache and calls back.
// The helpers below are the shared road of every entity loader: synchronous takes from a
// loaded bundle, queued loads, and the cache-hit path that fits a widget at once.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "core/assets/AssetBundleManager.h"
#include "domain/images/CacheTexture.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace eng::ui {
class TextureWidget;
}

namespace Qel::Domain::Core {

class LoadTextureTask {
public:
    using EntryCallback = std::function<void(const std::string& fileName, TexturePtr texture)>;

    // bundleName: the stored name the picture comes from, which owns the decoded picture.
    LoadTextureTask(eng::ui::TextureWidget* texture, bool isResetScale,
                    TextureCallback clientCallback, EntryCallback loadEndCallback,
                    std::string bundleName = {});

    // The asset-bundle manager's completion: (file name, request object, asset or nothing).
    void LoadEndCallback(const std::string& itemName, const std::any& obj, BundleAssetPtr pData);
    // The same with the picture already at hand (or nothing: a load that cannot succeed).
    void Finish(const std::string& itemName, TexturePtr texture);

    // Fits a widget to a picture: the picture, its pixel size, scale 1 and a whole-pixel
    // position; with isResetScale false the noted position and scale are put back.
    static void Fit(eng::ui::TextureWidget& widget, const TexturePtr& texture, bool isResetScale,
                    eng::Vec3 basePos, eng::Vec3 baseScale);

private:
    eng::Ref<eng::ui::TextureWidget> _texture;
    TextureCallback _clientCallback;
    EntryCallback _loadEndCallback;
    bool _isResetScale;
    eng::Vec3 _basePos;
    eng::Vec3 _baseScale;
    std::string bundleName_;
};

// The road every loader shares.
class EntityTextureLoad {
public:
    EntityTextureLoad() = delete;

    // The picture of a loaded bundle, decoded; nothing when the bundle is not loaded, lacks
    // the file, the file is not a picture, or the name is refused.
    static TexturePtr LoadSync(const std::string& bundleName, const std::string& fileName);
    // Queues the load (kept bundle, left loaded) with a task. A load that cannot start (no
    // manager, no manifest yet, a refused name) calls back at once with nothing, so no
    // caller waits for ever; the widget is left alone then.
    static void LoadAsync(const std::string& bundleName, const std::string& fileName,
                          eng::ui::TextureWidget* widget, bool isResetScale,
                          TextureCallback clientCallback, LoadTextureTask::EntryCallback entry);
    // A cache hit: the widget gets the picture fitted, then the callback runs.
    static void ApplyHit(eng::ui::TextureWidget* widget, const TexturePtr& texture,
                         bool isResetScale, const TextureCallback& clientCallback);
};

}  // namespace Qel::Domain::Core
