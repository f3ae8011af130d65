/*
 * Builds picture, sheet and bundle names from texture ids, and turns a loader's bundle name into
 * the flat name it is stored under. Padded does the number formatting for the file and sheet
 * names; StorageName passes each folder or file part through IsSafeName before it joins them.
 */
#include "domain/EntityImageNames.h"

#include <fmt/format.h>

#include "engine/Resources.h"

namespace Qel::Domain::Core {

// The id is widened before it is negated because the lowest int has no positive int counterpart.
std::string EntityImageNames::Padded(int id, int digits) {
    // A negative id keeps its sign in front of the zeros, as "{0:D7}" writes it.
    if (id < 0) return "-" + fmt::format("{:0{}d}", -static_cast<long long>(id), digits);
    // The digit count is a minimum: 42 at 7 digits gives 0000042, while 12345678 keeps its 8
    // digits.
    return fmt::format("{:0{}d}", id, digits);
}

std::string EntityImageNames::MonsterSheetName(int textureId, int no) {
    return Padded(textureId, 7) + "_" + Padded(no, 2);
}

std::string EntityImageNames::HeroSheetName(int textureId, int no) {
    return Padded(textureId, 6) + "_" + Padded(no, 2);
}

std::string EntityImageNames::BundleName(std::string_view path, std::string_view name) {
    return std::string(path) + std::string(name) + std::string(kBundleExtension);
}

bool EntityImageNames::IsSafeName(std::string_view name) {
    return eng::Resources::IsSafeName(name);
}

std::string EntityImageNames::StorageName(std::string_view bundleName) {
    // The length is tested first, since the subtraction below would wrap around for a shorter
    // name.
    if (bundleName.size() < kBundleExtension.size() ||
        bundleName.substr(bundleName.size() - kBundleExtension.size()) != kBundleExtension)
        return {};
    std::string_view stem = bundleName.substr(0, bundleName.size() - kBundleExtension.size());
    std::string out;
    size_t parts = 0;
    // Traced: "monster_anim/0000042_03.bundle" loses its extension, splits into two parts and
    // returns as "monster_anim.0000042_03.bundle". A third part empties the result.
    while (true) {
        const size_t slash = stem.find('/');
        const std::string_view part = stem.substr(0, slash);
        if (!IsSafeName(part) || ++parts > 2) return {};
        if (!out.empty()) out += '.';
        out += part;
        if (slash == std::string_view::npos) break;
        stem.remove_prefix(slash + 1);
    }
    return out + std::string(kBundleExtension);
}

}  // namespace Qel::Domain::Core
