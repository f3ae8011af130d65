/*
 * Loads pictures out of asset bundles, at once or by callback, and places them on widgets.
 * Asynchronous loads create a LoadTextureTask that remembers the widget's place, decodes the asset
 * when it arrives and ends in Finish, which failures reach too. Loaded pictures are handed to
 * BundleTextures, which owns them for the caches. Cache hits skip all this and go through
 * ApplyHit.
 */
#include "domain/images/LoadTextureTask.h"

#include <cmath>

#include "domain/EntityImageNames.h"
#include "domain/images/BundleTextures.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Texture.h"

namespace Qel::Domain::Core {

namespace {
eng::Vec3 PosOf(const eng::ui::TextureWidget* w) {
    return w && w->gameObject() ? w->gameObject()->LocalPosition() : eng::Vec3{};
}
eng::Vec3 ScaleOf(const eng::ui::TextureWidget* w) {
    return w && w->gameObject() ? w->gameObject()->LocalScale() : eng::Vec3::One();
}
}  // namespace

// Position and scale are taken now, at the request, because Fit puts them back when isResetScale
// is false. A widget moved while the load runs therefore returns to this place.
LoadTextureTask::LoadTextureTask(eng::ui::TextureWidget* texture, bool isResetScale,
                                 TextureCallback clientCallback, EntryCallback loadEndCallback,
                                 std::string bundleName)
    : _texture(texture),
      _clientCallback(std::move(clientCallback)),
      _loadEndCallback(std::move(loadEndCallback)),
      _isResetScale(isResetScale),
      _basePos(PosOf(texture)),
      _baseScale(ScaleOf(texture)),
      bundleName_(std::move(bundleName)) {}

void LoadTextureTask::Fit(eng::ui::TextureWidget& widget, const TexturePtr& texture,
                          bool isResetScale, eng::Vec3 basePos, eng::Vec3 baseScale) {
    widget.SetTexture(texture);
    widget.MakePixelPerfect();
    eng::GameObject* go = widget.gameObject();
    if (!go) return;
    const eng::Vec3 p = go->LocalPosition();
    // With isResetScale the widget ends on whole units at scale one: x 10.6 becomes 11, and z is
    // kept.
    go->SetLocalPosition({std::round(p.x), std::round(p.y), p.z});
    go->SetLocalScale(eng::Vec3::One());
    if (!isResetScale) {
        go->SetLocalPosition(basePos);
        go->SetLocalScale(baseScale);
    }
}

void LoadTextureTask::LoadEndCallback(const std::string& itemName, const std::any& /*obj*/,
                                      BundleAssetPtr pData) {
    // A screen loads dozens of pictures at once: only a load that gave nothing earns a line.
    TexturePtr texture;
    if (!pData) eng::Log::Warning("LoadTextureTask: " + itemName + " did not load");
    if (pData) {
        texture = pData->texture;
        if (!texture && !pData->bytes.empty())
            texture = eng::Texture::FromImageBytes(pData->bytes, itemName);
        if (!texture) eng::Log::Warning("LoadTextureTask: " + itemName + " is not a picture");
    }
    // The loaders' caches hold weak handles, so without this owner a picture that nobody else
    // holds would be gone after the callbacks.
    if (texture && !bundleName_.empty()) BundleTextures::Instance().Keep(bundleName_, texture);
    Finish(itemName, std::move(texture));
}

void LoadTextureTask::Finish(const std::string& itemName, TexturePtr texture) {
    // A widget destroyed while the load ran is simply not touched.
    if (eng::ui::TextureWidget* w = _texture.Get(); w && texture)
        Fit(*w, texture, _isResetScale, _basePos, _baseScale);
    // The cache entry comes before the client's callback, so a client that asks for the same
    // picture again inside it can find a hit. Both also run with null after a failed load.
    if (_loadEndCallback) _loadEndCallback(itemName, texture);
    if (_clientCallback) _clientCallback(texture);
}

// Returns the picture without entering it in a loader's cache. Null covers an empty storage name,
// no manager, no asset and bytes that give no picture.
TexturePtr EntityTextureLoad::LoadSync(const std::string& bundleName, const std::string& fileName) {
    const std::string stored = EntityImageNames::StorageName(bundleName);
    const AssetBundleManager* manager = AssetBundleManager::Instance();
    if (stored.empty() || !manager) return nullptr;
    BundleAssetPtr asset = manager->LoadNewCreateData(fileName, stored);
    if (!asset) return nullptr;
    TexturePtr texture = asset->texture;
    if (!texture) texture = eng::Texture::FromImageBytes(asset->bytes, fileName);
    if (texture) BundleTextures::Instance().Keep(stored, texture);
    return texture;
}

void EntityTextureLoad::LoadAsync(const std::string& bundleName, const std::string& fileName,
                                  eng::ui::TextureWidget* widget, bool isResetScale,
                                  TextureCallback clientCallback,
                                  LoadTextureTask::EntryCallback entry) {
    const std::string stored = EntityImageNames::StorageName(bundleName);
    // Made before the checks so that a refusal also ends in Finish and the client still gets its
    // callback, before this call returns.
    auto task = std::make_shared<LoadTextureTask>(widget, isResetScale, std::move(clientCallback),
                                                  std::move(entry), stored);
    AssetBundleManager* manager = AssetBundleManager::Instance();
    if (stored.empty() || !manager || !manager->IsLoadedAssetBundleManifest()) {
        eng::Log::Warning("EntityTextureLoad: " + fileName + " from \"" + bundleName +
                          "\" cannot be loaded now");
        task->Finish(fileName, nullptr);
        return;
    }
    // The lambda's shared pointer keeps the task alive until the load reports back.
    manager->LoadNewCreateData(
        AssetBundleManager::LoadType::Online, fileName, stored, {}, false, true,
        [task](const std::string& item, const std::any& obj, BundleAssetPtr asset) {
            task->LoadEndCallback(item, obj, std::move(asset));
        });
}

void EntityTextureLoad::ApplyHit(eng::ui::TextureWidget* widget, const TexturePtr& texture,
                                 bool isResetScale, const TextureCallback& clientCallback) {
    // Place and scale are read at this moment, since nothing waits; without isResetScale they come
    // through unchanged.
    if (widget)
        LoadTextureTask::Fit(*widget, texture, isResetScale, PosOf(widget), ScaleOf(widget));
    if (clientCallback) clientCallback(texture);
}

}  // namespace Qel::Domain::Core
