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

    // A name out of downloaded data about to become one part of a resource path or bundle
    // name (a voice, an effect sheet, a banner): letters, digits, "_" and "-" only, at most
    // 96 characters, so it can neither change folder nor add an extension.
    static bool IsSafeName(std::string_view name);
    // A name of up to maxParts such names joined by "/" ("male01/male01_start"), each
    // checked; with one warning naming the caller when the name is refused.
    static bool AcceptName(std::string_view name, std::string_view caller, int maxParts = 1);
};

}  // namespace eng
