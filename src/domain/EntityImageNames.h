// The names of entity pictures and the bundles that hold them: zero-padded texture ids for
// the files, "family" or "family/" + name for the bundles. The content server stores every
// bundle under one flat name, so a bundle folder turns into a prefix on the way out.
#pragma once

#include <string>
#include <string_view>

namespace Qel::Domain::Core {

class EntityImageNames {
public:
    EntityImageNames() = delete;

    // The one extension every image bundle carries (the "csv" bundle has none).
    static constexpr std::string_view kBundleExtension = ".bundle";

    // The id written with at least `digits` digits, leading zeros filled in.
    static std::string Padded(int id, int digits);
    static std::string MonsterFileName(int textureId) { return Padded(textureId, 7) + ".png"; }
    static std::string HeroFileName(int textureId) { return Padded(textureId, 6) + ".png"; }
    static std::string BaitFileName(int textureId) { return Padded(textureId, 5) + ".png"; }
    static std::string DecoFileName(int decoId) { return Padded(decoId, 6) + ".png"; }
    // "0000042_03": an animation sheet's base name (monsters 7 digits, heroes 6).
    static std::string MonsterSheetName(int textureId, int no);
    static std::string HeroSheetName(int textureId, int no);

    // "monster_anim/" + "0000042_03" + extension, as the loaders name a bundle.
    static std::string BundleName(std::string_view path, std::string_view name);
    // The stored name of a bundle: "folder/name.ext" becomes "folder.name.ext". Nothing
    // (empty) for a name that could leave its folder or change an address: each part must
    // be letters, digits, "_", "-" and, in the last part only, the extension's dot.
    static std::string StorageName(std::string_view bundleName);

    // A picture name taken from downloaded data (event banners and icons): the engine's rule
    // for names that become path parts (eng::Resources::IsSafeName).
    static bool IsSafeName(std::string_view name);
};

}  // namespace Qel::Domain::Core
