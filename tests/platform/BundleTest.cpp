/*
 * Follows asset bundles from archive to manifest to disk cache. Archives are written and read
 * back, whole and damaged; manifests are parsed from JSON with good and bad entries; and the cache
 * stores bundles by name, version and hash, then has to notice when a file no longer matches.
 * Files live in a temporary folder for each test, and the cache tests hash real archive bytes, so
 * a match or mismatch is a genuine one.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "TempDir.h"
#include "engine/Log.h"
#include "platform/BundleArchive.h"
#include "platform/BundleCache.h"
#include "platform/BundleManifest.h"
#include "platform/Digest.h"

namespace platform {
namespace {

// monster.csv is added first, which the damage test relies on when it alters the first entry. The
// icon holds a zero byte, so content cannot be handled as a C string.
Bytes SampleBundle() {
    BundleWriter w;
    w.AddText("monster.csv", "id,name\n1,スライム\n");
    w.AddText("hero.csv", std::string(5000, 'h'));
    w.Add("icon.png", Bytes{0x89, 'P', 'N', 'G', 0, 1, 2});
    return *w.ToBytes();
}

TEST(BundleArchiveTest, ListReadOneReadAllAndUnzipAgrees) {
    test::TempDir dir;
    BundleWriter w;
    w.AddText("monster.csv", "id,name\n1,スライム\n");
    w.AddText("hero.csv", std::string(5000, 'h'));
    ASSERT_TRUE(w.WriteFile(dir / "csv.bundle"));

    auto archive = BundleArchive::OpenFile(dir / "csv.bundle");
    ASSERT_TRUE(archive) << archive.error();
    // Names come back in the order in which they were added, not sorted.
    EXPECT_EQ(archive->Names(), (std::vector<std::string>{"monster.csv", "hero.csv"}));
    EXPECT_TRUE(archive->Contains("hero.csv"));
    EXPECT_EQ(ToText(*archive->Read("monster.csv")), "id,name\n1,スライム\n");
    auto all = archive->ReadAll();
    ASSERT_TRUE(all);
    EXPECT_EQ(all->at("hero.csv").size(), 5000u);

    // The reference tool reads what we wrote.
    const std::string cmd =
        "unzip -p " + (dir / "csv.bundle").string() + " monster.csv > " + (dir / "out").string();
    // Needs an unzip program on the machine that runs the tests; without one the command returns a
    // non-zero status and the test stops here.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    EXPECT_EQ(ToText(test::ReadFile(dir / "out")), "id,name\n1,スライム\n");
}

TEST(BundleArchiveTest, MissingDamagedAndBrokenArchivesAreErrors) {
    const Bytes good = SampleBundle();
    auto archive = BundleArchive::OpenBytes(good);
    ASSERT_TRUE(archive);
    EXPECT_FALSE(archive->Read("absent.csv"));
    EXPECT_FALSE(archive->Read("../monster.csv"));

    // Damage the first entry's data: it sits after the 30-byte local header, name and extra.
    Bytes damaged = good;
    // Both lengths are 16-bit little-endian fields of the zip local header. With the 11-byte name
    // "monster.csv" and no extra field, the byte flipped below would be 30 + 11 + 0 + 3 = 44.
    const size_t nameLength = damaged[26] | (damaged[27] << 8);
    const size_t extraLength = damaged[28] | (damaged[29] << 8);
    damaged[30 + nameLength + extraLength + 3] ^= 0xFF;
    auto hurt = BundleArchive::OpenBytes(damaged);
    // Opening reads the directory at the end of the file, so damage to one entry's data shows up
    // only when that entry is read. ReadAll fails as a whole, while hero.csv can still be read by
    // itself.
    ASSERT_TRUE(hurt) << "the central directory is intact";
    EXPECT_FALSE(hurt->Read("monster.csv"));
    EXPECT_FALSE(hurt->ReadAll());
    EXPECT_TRUE(hurt->Read("hero.csv")) << "other entries stay readable";

    // Ten bytes off the end cut into the 22-byte record that closes a zip and locates its
    // directory, so this one cannot even be opened.
    const Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() - 10));
    struct Case {
        const char* what;
        Bytes data;
    } cases[] = {{"empty", {}}, {"not a zip", Bytes{'h', 'i'}}, {"truncated", truncated}};
    for (const auto& c : cases) EXPECT_FALSE(BundleArchive::OpenBytes(c.data)) << c.what;
    EXPECT_FALSE(BundleArchive::OpenFile("/nonexistent/x.bundle"));
}

// Sixty-four hex digits, the length of a SHA-256 written as text.
const std::string kHashA(64, 'a');
const std::string kHashB(64, 'b');

TEST(BundleManifestTest, ParsesAndRoundTrips) {
    // Version and size are given both as strings and as plain numbers, and the hash of csv is in
    // upper case; parsing has to bring them to one form.
    const std::string json = R"({"version": "17", "bundles": {
        "csv": {"sha256": ")" +
                             std::string(64, 'A') + R"(", "size": 10, "deps": []},
        "monster_01": {"sha256": ")" +
                             kHashB + R"(", "size": "20", "deps": ["csv"]}}})";
    auto m = BundleManifest::Parse(json);
    ASSERT_TRUE(m) << m.error();
    EXPECT_EQ(m->version, 17);
    EXPECT_EQ(m->Find("csv")->sha256, kHashA);  // kept lower-case
    EXPECT_EQ(m->Find("monster_01")->size, 20);
    EXPECT_EQ(m->Find("monster_01")->deps, std::vector<std::string>{"csv"});
    EXPECT_EQ(m->Find("nope"), nullptr);
    auto again = BundleManifest::Parse(m->ToJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Names(), m->Names());
}

TEST(BundleManifestTest, RefusesUnsafeNamesAndBadEntries) {
    // Pastes its arguments into the JSON without escaping. The name written with four backslashes
    // below is therefore two in the JSON text and a single one once parsed.
    auto manifest = [](const std::string& name, const std::string& hash,
                       const std::string& deps = "[]") {
        return R"({"version": 1, "bundles": {")" + name + R"(": {"sha256": ")" + hash +
               R"(", "deps": )" + deps + "}}}";
    };
    for (const char* name :
         {"../etc", "a/b", "..", ".", "a b", "x?v=1", "x#y", "名前", "a\\\\b", ""})
        EXPECT_FALSE(BundleManifest::Parse(manifest(name, kHashA))) << name;
    EXPECT_FALSE(BundleManifest::Parse(manifest("csv", "abc")));
    EXPECT_FALSE(BundleManifest::Parse(manifest("csv", std::string(64, 'g'))));
    // The dependency names a bundle that the manifest does not list.
    EXPECT_FALSE(BundleManifest::Parse(manifest("csv", kHashA, R"(["ghost"])")));
    EXPECT_FALSE(BundleManifest::Parse(R"({"bundles": {}})"));
    EXPECT_FALSE(BundleManifest::Parse("not json"));
}

// The order of the members matters: cache_ takes its folder from dir_, and the hashes are computed
// from v1_ and v2_, so each must come after what it uses.
class BundleCacheTest : public ::testing::Test {
protected:
    test::TempDir dir_;
    BundleCache cache_{dir_.path() / "bundles"};
    Bytes v1_ = SampleBundle();
    Bytes v2_ = Bytes{'n', 'e', 'w'};
    std::string h1_ = Sha256::HexOf(v1_);
    std::string h2_ = Sha256::HexOf(v2_);
};

TEST_F(BundleCacheTest, StoresAndLoadsOnlyMatchingContent) {
    ASSERT_TRUE(cache_.Store("csv", 17, h1_, v1_));
    EXPECT_TRUE(cache_.IsCached("csv", 17));
    EXPECT_FALSE(cache_.IsCached("csv", 18));
    auto loaded = cache_.Load("csv", 17, h1_, v1_.size());
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(*loaded, v1_);

    // A download that does not match its manifest hash is never stored.
    EXPECT_FALSE(cache_.Store("csv", 18, h1_, v2_));
    EXPECT_FALSE(cache_.IsCached("csv", 18));

    // The manifest now names another hash for the same version: the old file is dropped.
    eng::LogCapture log;
    EXPECT_FALSE(cache_.Load("csv", 17, h2_, v2_.size()));
    EXPECT_FALSE(cache_.IsCached("csv", 17));
    EXPECT_TRUE(log.Contains("dropped"));
}

TEST_F(BundleCacheTest, TamperedFileOnDiskIsDropped) {
    ASSERT_TRUE(cache_.Store("csv", 17, h1_, v1_));
    const auto file = dir_.path() / "bundles" / "csv" / ("17-" + h1_ + ".bundle");
    // Confirms the name/version-hash.bundle layout first. If the layout changed, the write below
    // would create an unrelated file and leave the cached one intact.
    ASSERT_TRUE(std::filesystem::exists(file));
    Bytes tampered = v1_;
    // Flips one bit and keeps the length, so the size check passes and only the hash can reveal
    // the change.
    tampered[10] ^= 1;
    test::WriteFile(file, tampered);
    EXPECT_FALSE(cache_.Load("csv", 17, h1_, v1_.size()));
    EXPECT_FALSE(std::filesystem::exists(file));
}

// An entry that cannot be read or is not the manifest's size reads as absent, without an
// exception and without reading an oversized file at all, and a fresh copy can be stored.
TEST_F(BundleCacheTest, UnreadableOrWrongSizedEntriesAreDroppedAndStoredAgain) {
    const auto file = dir_.path() / "bundles" / "csv" / ("17-" + h1_ + ".bundle");
    // The folder variant has a subfolder inside, so it is not empty and dropping it takes a
    // recursive removal. The other two are one byte too long and one byte too short.
    const std::function<void()> damages[] = {
        [&] { std::filesystem::create_directories(file / "inner"); },  // a folder in its place
        [&] {
            Bytes longer = v1_;
            longer.push_back(0);
            test::WriteFile(file, longer);
        },
        [&] { test::WriteFile(file, Bytes(v1_.begin(), v1_.end() - 1)); },
    };
    for (const auto& damage : damages) {
        // In the first round nothing has been stored yet, so the bundle's folder has to be made
        // before the damage is put in it.
        std::filesystem::create_directories(file.parent_path());
        damage();
        // A new capture in each round, so that a message from an earlier round cannot satisfy the
        // check.
        eng::LogCapture log;
        EXPECT_FALSE(cache_.Load("csv", 17, h1_, v1_.size()));
        EXPECT_TRUE(log.Contains("dropped")) << log.Joined();
        EXPECT_FALSE(std::filesystem::exists(file));
        ASSERT_TRUE(cache_.Store("csv", 17, h1_, v1_));
        auto again = cache_.Load("csv", 17, h1_, v1_.size());
        ASSERT_TRUE(again) << again.error();
        EXPECT_EQ(*again, v1_);
        // Takes away the fresh copy so that the next damage starts from an empty place.
        std::filesystem::remove(file);
    }
}

TEST_F(BundleCacheTest, DropAllExceptAndClearAll) {
    ASSERT_TRUE(cache_.Store("csv", 16, h1_, v1_));
    ASSERT_TRUE(cache_.Store("csv", 17, h2_, v2_));
    ASSERT_TRUE(cache_.Store("hero", 17, h2_, v2_));
    // What to keep is chosen by hash: version 16 has h1_ and goes, version 17 has h2_ and stays.
    // The hero bundle is stored under the same h2_, but the call is limited to one name.
    ASSERT_TRUE(cache_.DropAllExcept("csv", h2_));
    EXPECT_FALSE(cache_.IsCached("csv", 16));
    EXPECT_TRUE(cache_.IsCached("csv", 17));
    EXPECT_TRUE(cache_.IsCached("hero", 17)) << "other bundles are untouched";
    ASSERT_TRUE(cache_.ClearAll());
    EXPECT_FALSE(cache_.IsCached("csv", 17));
    EXPECT_FALSE(cache_.IsCached("hero", 17));
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "bundles")) << "the folder itself stays";
}

TEST_F(BundleCacheTest, RefusedNamesNeverTouchTheDisk) {
    // Seen from the bundles folder, "../outside.txt" is exactly this file, so a name used as a
    // path without a check would reach it.
    test::WriteFile(dir_.path() / "outside.txt", AsBytes("keep"));
    for (const char* name : {"../outside.txt", "..", ".", "a/b", "/etc/passwd", "x?v=1", ""}) {
        EXPECT_FALSE(BundleCache::IsValidName(name)) << name;
        EXPECT_FALSE(cache_.Store(name, 1, h1_, v1_)) << name;
        EXPECT_FALSE(cache_.Load(name, 1, h1_, v1_.size())) << name;
        EXPECT_FALSE(cache_.DropAllExcept(name, h1_)) << name;
    }
    EXPECT_TRUE(std::filesystem::exists(dir_.path() / "outside.txt"));
    // Dots are allowed within a name, although "." and ".." by themselves are refused above.
    for (const char* name : {"csv", "monster_01", "event.2024-05", "A-Z_0.9"})
        EXPECT_TRUE(BundleCache::IsValidName(name)) << name;
}

}  // namespace
}  // namespace platform
