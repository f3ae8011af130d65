// The bundle manifest and archive: the same bytes as a manifest and as a zip, every entry
// of an archive that opens read in full.
#include <cstdint>
#include <string_view>

#include "platform/BundleArchive.h"
#include "platform/BundleManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    (void)platform::BundleManifest::Parse(
        std::string_view(reinterpret_cast<const char*>(data), size));
    auto archive = platform::BundleArchive::OpenBytes(platform::Bytes(data, data + size));
    if (archive)
        for (const std::string& name : archive->Names()) (void)archive->Read(name);
    return 0;
}
