/*
 * Turns a monster id into a texture id, the texture id into bundle and file names, and then
 * answers from a cache or hands the load to EntityTextureLoad. The asynchronous portrait and sheet
 * loads pass along a function that enters the loaded texture in the matching cache, where later
 * calls look first. Skill pictures bypass both caches. A negative texture id stops each load
 * before a file name is built.
 */
#include "domain/MonsterLoadTexture.h"

#include "core/ConvertClass.h"
#include "domain/BundleTextures.h"
#include "domain/EntityImageNames.h"
#include "domain/LoadTextureTask.h"
#include "domain/MonsterImageUtility.h"
#include "engine/Log.h"
#include "masterdata/MasterCsvManager.h"
#include "masterdata/MasterCsvMonster.h"

namespace Qel::Domain::Monster {

using Core::EntityImageNames;
using Core::EntityTextureLoad;

namespace {
// Called before the texture id is checked, so a monster without a record shows up in the log with
// -1.
void LogCall(const char* op, int monsterId, int textureId) {
    eng::Log::Info(std::string("MonsterLoadTexture.") + op + "(" + std::to_string(monsterId) +
                   ") : " + std::to_string(textureId));
}
// Calls back with null at once, before the load method that called it returns, so a caller must be
// ready for its callback to run inside its own call. The widget is not touched and keeps what it
// showed.
void NoImage(int monsterId, const TextureCallback& cb) {
    eng::Log::Warning("MonsterLoadTexture: monster " + std::to_string(monsterId) +
                      " has no picture to load");
    if (cb) cb(nullptr);
}
}  // namespace

// One bundle serves all portraits, so its name is built once here; sheet and skill bundles depend
// on the texture id and are named per call.
MonsterLoadTexture::MonsterLoadTexture()
    : _imageAssetBundleName(EntityImageNames::BundleName("", "monster_image")) {}

// The loaders refuse only values below 0, so -1 means "no record" while a texture id of 0 still
// goes on to a load.
int MonsterLoadTexture::GetTextureId(int monsterId) const {
    auto table = Data::Master::Csv::MasterCsvManager::Instance().MasterCsvMonster();
    const auto* record = table ? table->Find(monsterId) : nullptr;
    return record ? ConvertClass::TryParseInt(record->textureId) : -1;
}

std::string MonsterLoadTexture::SheetBundleName(int textureId, int no) const {
    return EntityImageNames::BundleName(_animationImageAssetBundlePath,
                                        EntityImageNames::MonsterSheetName(textureId, no));
}

std::string MonsterLoadTexture::SkillBundleName(int textureId) const {
    return EntityImageNames::BundleName(_skillImageAssetBundlePath,
                                        EntityImageNames::Padded(textureId, 7));
}

// Blocks until the portrait is there. It reads the cache that the asynchronous loads fill, but
// does not itself enter what it loads.
TexturePtr MonsterLoadTexture::LoadTexture(int monsterId) {
    const int textureId = GetTextureId(monsterId);
    LogCall("LoadTexture", monsterId, textureId);
    if (textureId < 0) return nullptr;
    const std::string fileName = EntityImageNames::MonsterFileName(textureId);
    if (TexturePtr hit = GetCacheTexture(fileName)) return hit;
    return EntityTextureLoad::LoadSync(_imageAssetBundleName, fileName);
}

void MonsterLoadTexture::LoadTextureAsync(int monsterId, eng::ui::TextureWidget* texture,
                                          bool isResetScale, TextureCallback clientCallback) {
    const int textureId = GetTextureId(monsterId);
    LogCall("LoadTextureAsync", monsterId, textureId);
    if (textureId < 0) return NoImage(monsterId, clientCallback);
    const std::string fileName = EntityImageNames::MonsterFileName(textureId);
    if (TexturePtr hit = GetCacheTexture(fileName))
        return EntityTextureLoad::ApplyHit(texture, hit, isResetScale, clientCallback);
    // The function handed over captures nothing and reaches the cache through Instance(), so it
    // holds no pointer to this object while the load is under way. The file name is the cache key,
    // the same one the lookup above uses.
    EntityTextureLoad::LoadAsync(
        _imageAssetBundleName, fileName, texture, isResetScale, std::move(clientCallback),
        [](const std::string& f, TexturePtr t) { Instance().EntryCacheTexture(f, t); });
}

// Looks up which sheet holds the animation and leaves the rest to the overload below. An unknown
// monster gets sheet 0 without asking the layout table, and an animation without a layout also
// reads 0; the overload answers both with null.
void MonsterLoadTexture::LoadAnimationTextureAsync(int monsterId,
                                                   Data::Master::Csv::MonsterAnimation animation,
                                                   eng::ui::TextureWidget* texture,
                                                   bool isResetScale,
                                                   TextureCallback clientCallback) {
    const int textureId = GetTextureId(monsterId);
    const int num = textureId < 0 ? 0 : MonsterImageUtility::GetAnimInfoNum(textureId, animation);
    LoadAnimationTextureAsync(monsterId, num, texture, isResetScale, std::move(clientCallback));
}

void MonsterLoadTexture::LoadAnimationTextureAsync(int monsterId, int num,
                                                   eng::ui::TextureWidget* texture,
                                                   bool isResetScale,
                                                   TextureCallback clientCallback) {
    const int textureId = GetTextureId(monsterId);
    LogCall("LoadAnimationTextureAsync", monsterId, textureId);
    // Sheets count from 1: a zero sheet number is an animation the monster does not have.
    if (textureId < 0 || num < 1) return NoImage(monsterId, clientCallback);
    // The sheet name carries both the texture id and the sheet number, so sheets of different
    // monsters, or two sheets of one monster, do not share a cache entry. Bundle and file are both
    // named from it; only the file takes the ".png".
    const std::string name = EntityImageNames::MonsterSheetName(textureId, num);
    const std::string fileName = name + ".png";
    if (TexturePtr hit = GetCacheAnimationTexture(fileName))
        return EntityTextureLoad::ApplyHit(texture, hit, isResetScale, clientCallback);
    EntityTextureLoad::LoadAsync(
        SheetBundleName(textureId, num), fileName, texture, isResetScale, std::move(clientCallback),
        [](const std::string& f, TexturePtr t) { Instance().EntryCacheAnimationTexture(f, t); });
}

void MonsterLoadTexture::LoadSkillTextureAsync(int monsterId, eng::ui::TextureWidget* texture,
                                               bool isResetScale, TextureCallback clientCallback) {
    const int textureId = GetTextureId(monsterId);
    LogCall("LoadSkillTextureAsync", monsterId, textureId);
    if (textureId < 0) return NoImage(monsterId, clientCallback);
    // The file name is the one the portrait uses, only the bundle differs. Entering this picture
    // in the portrait cache would make a later portrait request return the cut-in, so no cache
    // function is passed.
    EntityTextureLoad::LoadAsync(SkillBundleName(textureId),
                                 EntityImageNames::MonsterFileName(textureId), texture,
                                 isResetScale, std::move(clientCallback), nullptr);
}

// The sweep of the shared bundle textures runs before the lookup, so even this const getter has an
// effect outside the object.
TexturePtr MonsterLoadTexture::GetCacheTexture(const std::string& fileName) const {
    Core::BundleTextures::Instance().Sweep();
    return _cacheTexture.GetCache(fileName);
}

TexturePtr MonsterLoadTexture::GetCacheAnimationTexture(const std::string& fileName) const {
    Core::BundleTextures::Instance().Sweep();
    return _cacheAnimTexture.GetCache(fileName);
}

// Must be given the same file name that GetCacheTexture is asked for, or the entry is not found
// again.
void MonsterLoadTexture::EntryCacheTexture(const std::string& fileName, const TexturePtr& texture) {
    _cacheTexture.Add(fileName, texture);
}

void MonsterLoadTexture::EntryCacheAnimationTexture(const std::string& fileName,
                                                    const TexturePtr& texture) {
    _cacheAnimTexture.Add(fileName, texture);
}

}  // namespace Qel::Domain::Monster
