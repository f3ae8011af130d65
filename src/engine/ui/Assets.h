// Loads textures, atlases, fonts, texts, raw bytes and JSON by resource path through
// eng::Resources (content folder, then generated content), and caches them by path with
// reference counting: an asset lives while someone holds its shared_ptr.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"

namespace eng {

class Texture;
class Atlas;
class Font;

struct TextAsset {
    std::string name;
    std::string text;
};

struct BytesAsset {
    std::string name;
    std::vector<uint8_t> bytes;
};

struct JsonAsset {
    std::string name;
    std::shared_ptr<nlohmann::json> data;
};

// A load that completes on a later Assets::Poll() (called once per frame by the
// renderer's drawer), so screens can show a waiting state without threads.
template <typename T>
class AssetRequest final : public AsyncOperation {
public:
    bool IsDone() const override { return *done_; }
    // Null until done, and null when done if the load failed.
    std::shared_ptr<T> Asset() const { return *asset_; }

    // Copies share one state; the loader completes it.
    void Complete(std::shared_ptr<T> asset) {
        *asset_ = std::move(asset);
        *done_ = true;
    }

private:
    std::shared_ptr<bool> done_ = std::make_shared<bool>(false);
    std::shared_ptr<std::shared_ptr<T>> asset_ = std::make_shared<std::shared_ptr<T>>();
};

class Assets {
public:
    // Each returns null (and logs the path) when the resource is missing or unreadable.
    static std::shared_ptr<Texture> LoadTexture(std::string_view path);
    // The frame list at `path`; its picture is the list's "texture" entry, else the same path.
    static std::shared_ptr<Atlas> LoadAtlas(std::string_view path);
    // A font file by resource path; "" or "Default" is the system Japanese font.
    static std::shared_ptr<Font> LoadFont(std::string_view path);
    static std::shared_ptr<TextAsset> LoadText(std::string_view path);
    static std::shared_ptr<BytesAsset> LoadBytes(std::string_view path);
    static std::shared_ptr<JsonAsset> LoadJson(std::string_view path);
    static std::shared_ptr<Font> DefaultFont() { return LoadFont("Default"); }

    static AssetRequest<Texture> LoadTextureAsync(std::string_view path);
    static AssetRequest<Atlas> LoadAtlasAsync(std::string_view path);
    static AssetRequest<TextAsset> LoadTextAsync(std::string_view path);
    // Runs the queued loads.
    static void Poll();

    // How many holders an asset has outside the cache (0 when not loaded).
    static long UseCount(std::string_view kind, std::string_view path);
    // Forgets every cached entry (tests); held assets stay valid for their holders.
    static void Reset();
    // Forgets the cache entries nothing holds any more (a forced collection's and "unload
    // unused assets"' one engine call: the cache keeps weak handles, so this is all they
    // have to do). Returns how many entries went.
    static int UnloadUnusedAssets();

private:
    static std::vector<std::function<void()>>& Pending();
};

}  // namespace eng
