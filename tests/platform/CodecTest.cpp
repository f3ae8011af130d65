/*
 * Holds the byte-level helpers to answers made elsewhere: ciphertexts from openssl, fixed Base64
 * and digest values, and the bzip2 command-line tool. Where an inverse exists the tests also go
 * back the other way, so a mistake shared by encoder and decoder still shows against the fixed
 * text. Bad input has to come back as a failed result. Random GUIDs have no fixed answer and are
 * checked by shape and distinctness instead.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "TempDir.h"
#include "platform/Aes256Cbc.h"
#include "platform/Base64.h"
#include "platform/Bzip2.h"
#include "platform/Digest.h"
#include "platform/SecureRandom.h"

namespace platform {
namespace {

// A key and IV of the tests' own; the expected texts come from
// `printf '%s' INPUT | openssl enc -aes-256-cbc -K <hex key> -iv <hex iv> -base64 -A`.
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
constexpr std::string_view kIv = "fedcba9876543210";

struct AesCase {
    std::string plain;
    std::string base64;
};

// The lengths sit around the 16-byte block. Padding adds at least one byte, so 0 and 15 bytes of
// text give one block (24 Base64 characters) while 16 and 17 give two (44). The last two ASCII
// cases begin alike because their first blocks are equal under the same key and IV. The Japanese
// text counts as 14 bytes of UTF-8, not 5 characters.
TEST(Aes256CbcTest, MatchesOpensslAndRoundTrips) {
    const AesCase cases[] = {
        {"", "BJiXSBVu/WANms7iJn3Mww=="},
        {"abcdefghijklmno", "uJXD5kNgBGNmkfSfRcisTw=="},
        {"abcdefghijklmnop", "AnZmvKbcxMKcMa1ibpUUlTWaOzzXAqfVRuP+N+n6+tA="},
        {"abcdefghijklmnopq", "AnZmvKbcxMKcMa1ibpUUlYpXff/bnN9eQQMoMmBhwHM="},
        {"破壊神様é", "8Y9agK6GQkuOeh+LH8gFxA=="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plain.size());
        auto cipher = Aes256Cbc::Encrypt(AsBytes(c.plain), AsBytes(kKey), AsBytes(kIv));
        ASSERT_TRUE(cipher) << cipher.error();
        EXPECT_EQ(Base64::Encode(*cipher), c.base64);
        // Decryption starts from the expected text rather than from cipher, so it is tested
        // against openssl on its own.
        auto decoded = Base64::Decode(c.base64);
        ASSERT_TRUE(decoded);
        auto plain = Aes256Cbc::Decrypt(*decoded, AsBytes(kKey), AsBytes(kIv));
        ASSERT_TRUE(plain) << plain.error();
        EXPECT_EQ(ToText(*plain), c.plain);
    }
}

// The text is 19 bytes, so the cipher is 32 bytes, 13 of them padding. The altered byte and the
// wrong key show up through malformed padding after decryption, and roughly one garbled block in
// 256 would end in valid padding by chance. The outcome is fixed for these values, so choose any
// new text, key or IV with that in mind.
TEST(Aes256CbcTest, FailuresAreErrorsNotGarbage) {
    Bytes cipher = *Aes256Cbc::Encrypt(AsBytes("a secret GUID value"), AsBytes(kKey), AsBytes(kIv));
    Bytes flipped = cipher;
    flipped.back() ^= 0x01;
    // 31 bytes, one short of two whole blocks.
    Bytes truncated(cipher.begin(), cipher.end() - 1);
    const std::string wrongKey = "1123456789abcdef0123456789abcdef";
    struct Case {
        const char* what;
        Bytes data;
        std::string key;
        std::string iv;
    } cases[] = {
        {"flipped last byte", flipped, std::string(kKey), std::string(kIv)},
        {"wrong key", cipher, wrongKey, std::string(kIv)},
        {"not a whole block", truncated, std::string(kKey), std::string(kIv)},
        {"empty", {}, std::string(kKey), std::string(kIv)},
        {"short key", cipher, "short", std::string(kIv)},
        {"short iv", cipher, std::string(kKey), "short"},
    };
    for (const auto& c : cases) {
        auto r = Aes256Cbc::Decrypt(c.data, AsBytes(c.key), AsBytes(c.iv));
        EXPECT_FALSE(r) << c.what;
        EXPECT_FALSE(r.error().empty()) << c.what;
    }
    EXPECT_FALSE(Aes256Cbc::Encrypt(AsBytes("x"), AsBytes("short"), AsBytes(kIv)));
}

// The first seven cases go through every remainder modulo 3, hence two, one or no padding
// characters. The last needs its explicit length of 4, since a plain literal would stop at the
// zero byte; its result also uses '/' from the end of the alphabet.
TEST(Base64Test, Rfc4648Vectors) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\xff\xfe\x00\x80", 4), "//4AgA=="},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), text);
        auto back = Base64::Decode(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(ToText(*back), plain);
    }
}

// Covers missing padding, a lone leftover character, padding in the middle or at the front, too
// much padding, and characters outside the alphabet, line breaks included. "Zh==" has a valid
// shape but sets a bit that the single decoded byte cannot hold; the one accepted spelling of "f"
// is "Zg==".
TEST(Base64Test, MalformedInputIsAnError) {
    for (const char* bad :
         {"Zm9", "Zm9vY", "Zm=v", "Z===", "Zm9v!A==", "Zm9v\nYg==", "Zh==", "=Zm9"}) {
        auto r = Base64::Decode(bad);
        EXPECT_FALSE(r) << bad;
    }
}

// Runs the reference bzip2 tool on a file; true when it exited 0.
bool RunBzip2(const std::string& args) {
    // The text passes through a shell unquoted, so paths in args must not contain blanks. Messages
    // are discarded; a tool that is not installed simply gives false.
    return std::system(("bzip2 " + args + " 2>/dev/null").c_str()) == 0;
}

TEST(Bzip2Test, InteroperatesWithTheBzip2Tool) {
    test::TempDir dir;
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "{\"monster\":" + std::to_string(i) + ",\"名前\":\"スライム\"},";

    // Ours -> the tool.
    auto packed = Bzip2::Compress(AsBytes(text));
    ASSERT_TRUE(packed);
    test::WriteFile(dir / "ours.bz2", *packed);
    // The tool names its output by dropping ".bz2", which is why the next line reads "ours"; -k
    // keeps the input file.
    ASSERT_TRUE(RunBzip2("-d -k " + (dir / "ours.bz2").string()));
    EXPECT_EQ(ToText(test::ReadFile(dir / "ours")), text);

    // The tool -> ours.
    test::WriteFile(dir / "theirs", AsBytes(text));
    ASSERT_TRUE(RunBzip2("-9 -k " + (dir / "theirs").string()));
    auto unpacked = Bzip2::Decompress(test::ReadFile(dir / "theirs.bz2"));
    ASSERT_TRUE(unpacked) << unpacked.error();
    EXPECT_EQ(ToText(*unpacked), text);

    // Block size 9 is written in the stream header ("BZh9").
    EXPECT_EQ(ToText(ByteView(*packed).first(4)), "BZh9");
}

TEST(Bzip2Test, DamagedStreamsAndBombsFailCleanly) {
    const std::string text(100'000, 'a');
    Bytes good = *Bzip2::Compress(AsBytes(text));
    Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    Bytes damaged = good;
    // Changes a byte in the middle, leaving the header and the length as they were.
    damaged[good.size() / 2] ^= 0x5A;
    Bytes trailing = good;
    trailing.push_back('x');
    const Bytes notBzip = {'h', 'e', 'l', 'l', 'o'};
    struct Case {
        const char* what;
        Bytes data;
    } cases[] = {{"empty", {}},
                 {"truncated", truncated},
                 {"damaged", damaged},
                 {"trailing bytes", trailing},
                 {"not bzip2", notBzip}};
    for (const auto& c : cases) EXPECT_FALSE(Bzip2::Decompress(c.data)) << c.what;

    // 8 MB of zeros packs into a few hundred bytes; a 1 MB bound must stop it.
    Bytes bomb = *Bzip2::Compress(Bytes(8u << 20, 0));
    ASSERT_LT(bomb.size(), 1000u);
    // The limit is 1,048,576 bytes against 8,388,608 of real output. The message is checked too,
    // so that a failure for another reason does not pass.
    auto r = Bzip2::Decompress(bomb, 1u << 20);
    ASSERT_FALSE(r);
    EXPECT_NE(r.error().find("bound"), std::string::npos);
    // The bound is inclusive: exactly that many bytes still decode.
    auto exact = Bzip2::Decompress(good, text.size());
    ASSERT_TRUE(exact) << exact.error();
    EXPECT_EQ(exact->size(), text.size());
    // One byte below the real size, 99,999 against 100,000, must already fail.
    EXPECT_FALSE(Bzip2::Decompress(good, text.size() - 1));
}

TEST(Bzip2Test, DecoderSpreadsWorkOverSteps) {
    std::string text;
    // The product stays below 160 million, so it fits an int. The remainders jump about, which
    // keeps the text from being one simple run.
    for (int i = 0; i < 20000; ++i) text += "{\"id\":" + std::to_string(i * 7919 % 100003) + "},";
    Bzip2Decoder decoder(*Bzip2::Compress(AsBytes(text)));
    int steps = 0;
    size_t before = 0;
    for (;;) {
        auto r = decoder.Step(64 * 1024);
        ASSERT_TRUE(r) << r.error();
        // Each step may add at most 64 KiB of output, however much the input could expand to.
        EXPECT_LE(decoder.OutputSize() - before, 64u * 1024u);
        before = decoder.OutputSize();
        ++steps;
        // A true value means the stream is finished; false asks for another step. The limit below
        // keeps a decoder that makes no progress from hanging the test.
        if (*r) break;
        ASSERT_LT(steps, 1000);
    }
    // The text is longer than three steps of 65,536 bytes (196,608), so at least four are needed.
    EXPECT_GT(steps, 3);
    EXPECT_EQ(ToText(decoder.Take()), text);

    // A valid header followed by bytes that start no block, so the failure comes from the stream's
    // contents.
    Bzip2Decoder broken(Bytes{'B', 'Z', 'h', '9', 1, 2, 3});
    EXPECT_FALSE(broken.Step(1024));
    EXPECT_FALSE(broken.Step(1024)) << "the error sticks";
}

TEST(DigestTest, KnownAnswers) {
    EXPECT_EQ(Md5::HexOf(AsBytes("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::HexOf(AsBytes("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
    EXPECT_EQ(Sha256::HexOf(AsBytes("")),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Sha256::HexOf(AsBytes("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(Sha256::HexOf(AsBytes("破壊神")),
              "8ea5647563a9cab9c870625b2ab62f99e3fc8bb1fc771365cc4f86e1f94900c3");
}

TEST(SecureRandomTest, GuidsAreVersion4AndDistinct) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        auto guid = SecureRandom::NewGuid();
        ASSERT_TRUE(guid);
        ASSERT_EQ(guid->size(), 36u);
        EXPECT_EQ((*guid)[14], '4');
        // The first digit of the fourth group carries the variant: its top two bits are 10, which
        // leaves 8, 9, a or b.
        EXPECT_NE(std::string("89ab").find((*guid)[19]), std::string::npos);
        for (int dash : {8, 13, 18, 23}) EXPECT_EQ((*guid)[dash], '-');
        seen.insert(*guid);
    }
    EXPECT_EQ(seen.size(), 64u);
    // Asking for no bytes is a success with an empty result, not an error.
    EXPECT_EQ(SecureRandom::Generate(0)->size(), 0u);
}

}  // namespace
}  // namespace platform
