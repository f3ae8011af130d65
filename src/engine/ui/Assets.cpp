/*
 * Loads assets by path through a cache of weak references, so callers asking for the same asset
 * share one object for as long as somebody holds it. Cached does the lookup and runs the given
 * loader on a miss. The async functions wrap the same synchronous loaders in jobs on a pending
 * list, and the work is done inside Poll, on the thread that calls it. Cache and pending list are
 * static state that Reset empties, and Reset is registered to run with the process reset.
 */
#include "engine/ui/Assets.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/ProcessState.h"
#include "engine/Resources.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Texture.h"

namespace eng {

namespace {
// Kind + path to a weak entry: the cache never keeps an asset alive on its own.
std::map<std::string, std::weak_ptr<void>, std::less<>>& Cache() {
    static std::map<std::string, std::weak_ptr<void>, std::less<>> cache;
    return cache;
}

// The kind keeps types apart: one path loaded as text and as JSON gives two entries, "text:a" and
// "json:a".
std::string CacheKey(std::string_view kind, std::string_view path) {
    return std::string(kind) + ":" + std::string(path);
}

template <typename T, typename Make>
std::shared_ptr<T> Cached(std::string_view kind, std::string_view path, Make make) {
    std::string key = CacheKey(kind, path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) {
        // The entry holds a shared_ptr<void>, so this cast is right only while each kind string is
        // used with a single T.
        if (auto live = it->second.lock()) return std::static_pointer_cast<T>(live);
    }
    // The loader may enter Cached again, as an atlas does for its texture, so the entry is looked
    // up afresh below instead of reusing the iterator.
    std::shared_ptr<T> made = make();
    if (made) {
        // Replaces an expired entry if there is one. A failure is not stored, so the next request
        // tries to load again.
        cache[key] = made;
    } else {
        Log::Warning(std::string(kind) + " '" + std::string(path) + "' could not be loaded");
    }
    return made;
}
}  // namespace

std::shared_ptr<Texture> Assets::LoadTexture(std::string_view path) {
    return Cached<Texture>("texture", path, [&]() -> std::shared_ptr<Texture> {
        auto bytes = Resources::ReadBytes(path);
        if (!bytes) return nullptr;
        return Texture::FromImageBytes(*bytes, std::string(path));
    });
}

std::shared_ptr<Atlas> Assets::LoadAtlas(std::string_view path) {
    return Cached<Atlas>("atlas", path, [&]() -> std::shared_ptr<Atlas> {
        // The frame list sits beside the picture with a .json extension.
        auto json = Resources::ReadText(std::string(path) + ".json");
        // Falls back to the path as given, for callers that pass the full name of the frame list.
        if (!json) json = Resources::ReadText(path);
        if (!json) return nullptr;
        // For "ui/main", a list that names no picture leads to "ui/main.png". The picture goes
        // through the texture cache, so atlases naming the same one share it.
        std::string picture = Atlas::TexturePathOf(*json).value_or(std::string(path) + ".png");
        return Atlas::FromJson(*json, LoadTexture(picture), std::string(path));
    });
}

std::shared_ptr<Font> Assets::LoadFont(std::string_view path) {
    // The default font bypasses the cache, so Reset does not drop it and UseCount does not see it.
    if (path.empty() || path == "Default") {
        // Every label falls back to it and its faces keep their glyph pages: held for the
        // process, so a new scene does not open the font and rasterise its glyphs again.
        // Never destroyed: the font library may be shut down before static destructors run.
        static const auto* held = new std::shared_ptr<Font>(Font::LoadSystemDefault());
        return *held;
    }
    return Cached<Font>("font", path, [&]() -> std::shared_ptr<Font> {
        auto bytes = Resources::ReadBytes(path);
        if (!bytes) return nullptr;
        return Font::FromBytes(std::move(*bytes), std::string(path));
    });
}

std::shared_ptr<TextAsset> Assets::LoadText(std::string_view path) {
    return Cached<TextAsset>("text", path, [&]() -> std::shared_ptr<TextAsset> {
        auto text = Resources::ReadText(path);
        if (!text) return nullptr;
        return std::make_shared<TextAsset>(TextAsset{std::string(path), std::move(*text)});
    });
}

std::shared_ptr<BytesAsset> Assets::LoadBytes(std::string_view path) {
    return Cached<BytesAsset>("bytes", path, [&]() -> std::shared_ptr<BytesAsset> {
        auto bytes = Resources::ReadBytes(path);
        if (!bytes) return nullptr;
        return std::make_shared<BytesAsset>(BytesAsset{std::string(path), std::move(*bytes)});
    });
}

std::shared_ptr<JsonAsset> Assets::LoadJson(std::string_view path) {
    return Cached<JsonAsset>("json", path, [&]() -> std::shared_ptr<JsonAsset> {
        auto text = Resources::ReadText(path);
        if (!text) return nullptr;
        // The last argument turns exceptions off: malformed text gives a discarded value, which is
        // tested next.
        auto doc = nlohmann::json::parse(*text, nullptr, false);
        if (doc.is_discarded()) {
            Log::Error("JSON asset '" + std::string(path) + "' is malformed");
            return nullptr;
        }
        return std::make_shared<JsonAsset>(
            JsonAsset{std::string(path), std::make_shared<nlohmann::json>(std::move(doc))});
    });
}

std::vector<std::function<void()>>& Assets::Pending() {
    static std::vector<std::function<void()>> pending;
    return pending;
}

namespace {
// The job takes its own copy of the path, because the caller's string may be gone by the time Poll
// runs it.
template <typename T, typename Load>
AssetRequest<T> Queue(std::vector<std::function<void()>>& pending, std::string_view path,
                      Load load) {
    AssetRequest<T> request;
    // The request's shared state outlives the caller's copy if it lets go early.
    pending.push_back(
        [request, p = std::string(path), load]() mutable { request.Complete(load(p)); });
    return request;
}
}  // namespace

AssetRequest<Texture> Assets::LoadTextureAsync(std::string_view path) {
    return Queue<Texture>(Pending(), path, [](const std::string& p) { return LoadTexture(p); });
}
AssetRequest<Atlas> Assets::LoadAtlasAsync(std::string_view path) {
    return Queue<Atlas>(Pending(), path, [](const std::string& p) { return LoadAtlas(p); });
}
AssetRequest<TextAsset> Assets::LoadTextAsync(std::string_view path) {
    return Queue<TextAsset>(Pending(), path, [](const std::string& p) { return LoadText(p); });
}

void Assets::Poll() {
    // Taken out of the list first: a job may queue further requests, and growing the vector being
    // walked would invalidate the loop. Those requests wait for the next Poll.
    auto jobs = std::move(Pending());
    Pending().clear();
    for (auto& job : jobs) job();
}

// Counts the shared owners at this moment; 0 means either never loaded or already released.
long Assets::UseCount(std::string_view kind, std::string_view path) {
    auto it = Cache().find(CacheKey(kind, path));
    return it == Cache().end() ? 0 : it->second.use_count();
}

// Frees no asset that is in use, only entries whose asset is gone, and returns how many. An
// expired entry still keeps its control block, and for objects from make_shared their storage too.
int Assets::UnloadUnusedAssets() {
    return static_cast<int>(
        std::erase_if(Cache(), [](const auto& entry) { return entry.second.expired(); }));
}

void Assets::Reset() {
    // Assets still held elsewhere live on, but a later load of the same path makes a new object.
    Cache().clear();
    // Jobs dropped here never run, so their requests are not completed by Poll.
    Pending().clear();
}

}  // namespace eng

namespace {
// Part of eng::ResetProcessState: Assets.
[[maybe_unused]] const bool kAssetsReset =
    eng::AddProcessReset("Assets", [] { eng::Assets::Reset(); });
}  // namespace
