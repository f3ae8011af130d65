/*
 * Reads resources by path and remembers pictures in one process-wide table. A picture request
 * tries that table, then the installed effect lookup, then storage; only the storage result is
 * entered in the table. A path already in the table is therefore answered there, whatever the
 * effect lookup holds and whatever repeat says.
 */
#include "core/assets/ResourcesLoadManager.h"

#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/ui/Texture.h"

namespace Qel {
namespace {

ResourcesLoadManager::EffectTextureLookup& EffectLookup() {
    static ResourcesLoadManager::EffectTextureLookup lookup;
    return lookup;
}

}  // namespace

std::unordered_map<std::string, ResourcesLoadData>& ResourcesLoadManager::Table() {
    static std::unordered_map<std::string, ResourcesLoadData> table;
    return table;
}

std::optional<std::vector<uint8_t>> ResourcesLoadManager::FileLoad(std::string_view path) {
    return eng::Resources::ReadBytes(path);
}

std::optional<std::string> ResourcesLoadManager::FileLoadText(std::string_view path) {
    return eng::Resources::ReadText(path);
}

std::shared_ptr<eng::Texture> ResourcesLoadManager::Load(std::string_view path, int repeat) {
    auto& table = Table();
    const std::string key(path);
    if (auto it = table.find(key); it != table.end()) return it->second.GetObject();
    if (const auto& lookup = EffectLookup()) {
        // Tests the optional, not the picture: an effect entry still waiting for its picture
        // answers with null, and storage is not read.
        if (auto fromEffects = lookup(path, repeat)) return *fromEffects;
    }
    std::shared_ptr<eng::Texture> picture;
    if (auto bytes = eng::Resources::ReadBytes(path)) {
        picture = eng::Texture::FromImageBytes(*bytes, key);
    }
    // A null picture is entered as well, so a path without one is not read again until Clear.
    table.emplace(
        key, ResourcesLoadData(picture, static_cast<float>(eng::Time::RealtimeSinceStartup())));
    return picture;
}

void ResourcesLoadManager::Clear() {
    Table().clear();
}

void ResourcesLoadManager::SetEffectTextureLookup(EffectTextureLookup lookup) {
    EffectLookup() = std::move(lookup);
}

const ResourcesLoadData* ResourcesLoadManager::Entry(std::string_view path) {
    auto it = Table().find(std::string(path));
    return it == Table().end() ? nullptr : &it->second;
}

size_t ResourcesLoadManager::EntryCount() {
    return Table().size();
}

}  // namespace Qel
