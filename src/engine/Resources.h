// Built-in resources by resource path ("data/CSV/error_code"), read from the content folder.
// A path without an extension matches the first file with one of the known extensions,
// as the engine's resource folders do. Textures, atlases and fonts build on these bytes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Resources {
public:
    // The built-in content folder: --content-dir, else $QEL_CONTENT_DIR, else the source tree's.
    static void SetContentRoot(std::filesystem::path root);
    static const std::filesystem::path& ContentRoot();
    // Content the build generates (placeholder art, sounds, bundles): searched after the
    // content folder. --generated-dir, else $QEL_GENERATED_DIR, else the build tree's.
    static void SetGeneratedRoot(std::filesystem::path root);
    static const std::filesystem::path& GeneratedRoot();

    // The file a resource path names, if one exists. Paths that climb out of the content
    // folder ("..", absolute) are refused.
    static std::optional<std::filesystem::path> Locate(std::string_view resourcePath);
    static std::optional<std::vector<uint8_t>> ReadBytes(std::string_view resourcePath);
    static std::optional<std::string> ReadText(std::string_view resourcePath);
};

}  // namespace eng
