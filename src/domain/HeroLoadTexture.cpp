/*
 * Turns a hero id into a picture: the id is looked up in the hero master table for a texture id,
 * and that id yields both the bundle and the file name. The file name is also the cache key, so a
 * load first asks the cache and goes to the bundle only on a miss. Asynchronous loads enter their
 * result through a completion callback. Portraits and animation sheets follow the same path but
 * keep separate caches.
 */
#include "domain/HeroLoadTexture.h"

#include "core/ConvertClass.h"
#include "domain/BundleTextures.h"
#include "domain/EntityImageNames.h"
#include "domain/HeroImageUtility.h"
#include "domain/LoadTextureTask.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvHero.h"
#include "masterdata/MasterCsvManager.h"

namespace Qel::Domain::Hero {

using Core::EntityImageNames;
using Core::EntityTextureLoad;

namespace {
// Called before the texture id is checked, so a hero without a record is logged too, as
// "HeroLoadTexture.LoadTexture(12) : -1".
void LogCall(const char* op, int heroId, int textureId) {
    eng::Log::Info(std::string("HeroLoadTexture.") + op + "(" + std::to_string(heroId) +
                   ") : " + std::to_string(textureId));
}
// The callback is optional and runs before the load call returns. The widget is not passed in, so
// it keeps whatever it was showing.
void NoImage(int heroId, const TextureCallback& cb) {
    eng::Log::Warning("HeroLoadTexture: hero " + std::to_string(heroId) +
                      " has no picture to load");
    if (cb) cb(nullptr);
}
}  // namespace

// All portraits share one bundle, so its name is built once; a sheet's bundle name depends on
// texture id and sheet number and is built per load.
HeroLoadTexture::HeroLoadTexture()
    : _imageAssetBundleName(EntityImageNames::BundleName("", "hero_image")) {}

// A missing table and a missing record both give -1. Callers reject only negative ids, so 0 counts
// as a usable texture id.
int HeroLoadTexture::GetTextureId(int heroId) const {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvHero();
    const auto* record = table ? table->Find(heroId) : nullptr;
    return record ? ConvertClass::TryParseInt(record->textureId) : -1;
}

std::string HeroLoadTexture::SheetBundleName(int textureId, int no) const {
    return EntityImageNames::BundleName(_animationImageAssetBundlePath,
                                        EntityImageNames::HeroSheetName(textureId, no));
}

TexturePtr HeroLoadTexture::LoadTexture(int heroId) {
    const int textureId = GetTextureId(heroId);
    LogCall("LoadTexture", heroId, textureId);
    if (textureId < 0) return nullptr;
    const std::string fileName = EntityImageNames::HeroFileName(textureId);
    if (TexturePtr hit = GetCacheTexture(fileName)) return hit;
    return EntityTextureLoad::LoadSync(_imageAssetBundleName, fileName);
}

void HeroLoadTexture::LoadTextureAsync(int heroId, eng::ui::TextureWidget* texture,
                                       bool isResetScale, TextureCallback clientCallback) {
    const int textureId = GetTextureId(heroId);
    LogCall("LoadTextureAsync", heroId, textureId);
    if (textureId < 0) return NoImage(heroId, clientCallback);
    const std::string fileName = EntityImageNames::HeroFileName(textureId);
    if (TexturePtr hit = GetCacheTexture(fileName))
        return EntityTextureLoad::ApplyHit(texture, hit, isResetScale, clientCallback);
    // Moving the callback is fine here because the cache-hit branch above has already returned.
    // The completion lambda captures nothing and reaches the cache through Instance().
    EntityTextureLoad::LoadAsync(
        _imageAssetBundleName, fileName, texture, isResetScale, std::move(clientCallback),
        [](const std::string& f, TexturePtr t) { Instance().EntryCacheTexture(f, t); });
}

void HeroLoadTexture::LoadAnimationTextureAsync(int heroId,
                                                Data::Master::Csv::HeroAnimation animation,
                                                eng::ui::TextureWidget* texture, bool isResetScale,
                                                TextureCallback clientCallback) {
    const int textureId = GetTextureId(heroId);
    // Without a texture id the sheet number becomes 0, which the overload below rejects, so both
    // failures end in its single NoImage call.
    const int num = textureId < 0 ? 0 : HeroImageUtility::GetAnimInfoNum(textureId, animation);
    LoadAnimationTextureAsync(heroId, num, texture, isResetScale, std::move(clientCallback));
}

void HeroLoadTexture::LoadAnimationTextureAsync(int heroId, int num,
                                                eng::ui::TextureWidget* texture, bool isResetScale,
                                                TextureCallback clientCallback) {
    const int textureId = GetTextureId(heroId);
    LogCall("LoadAnimationTextureAsync", heroId, textureId);
    // Sheets count from 1: a zero sheet number is an animation the hero does not have.
    if (textureId < 0 || num < 1) return NoImage(heroId, clientCallback);
    const std::string name = EntityImageNames::HeroSheetName(textureId, num);
    // The extension belongs to the file inside the bundle and to the cache key; the bundle name is
    // built from the sheet name without it.
    const std::string fileName = name + ".png";
    if (TexturePtr hit = GetCacheAnimationTexture(fileName))
        return EntityTextureLoad::ApplyHit(texture, hit, isResetScale, clientCallback);
    EntityTextureLoad::LoadAsync(
        SheetBundleName(textureId, num), fileName, texture, isResetScale, std::move(clientCallback),
        [](const std::string& f, TexturePtr t) { Instance().EntryCacheAnimationTexture(f, t); });
}

TexturePtr HeroLoadTexture::GetCacheTexture(const std::string& fileName) const {
    // The sweep comes before the lookup and acts on the shared BundleTextures singleton, which is
    // why this method can still be const.
    Core::BundleTextures::Instance().Sweep();
    return _cacheTexture.GetCache(fileName);
}

TexturePtr HeroLoadTexture::GetCacheAnimationTexture(const std::string& fileName) const {
    Core::BundleTextures::Instance().Sweep();
    return _cacheAnimTexture.GetCache(fileName);
}

void HeroLoadTexture::EntryCacheTexture(const std::string& fileName, const TexturePtr& texture) {
    _cacheTexture.Add(fileName, texture);
}

void HeroLoadTexture::EntryCacheAnimationTexture(const std::string& fileName,
                                                 const TexturePtr& texture) {
    // Sheets have their own cache, so loading many of them cannot push portraits out.
    _cacheAnimTexture.Add(fileName, texture);
}

}  // namespace Qel::Domain::Hero
