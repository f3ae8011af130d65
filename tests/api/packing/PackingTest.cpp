/*
 * Exercises the payload layers singly and stacked: PayloadCipher turns bytes into Base64 cipher
 * text and back, Zipper puts a byte count ahead of a bzip2 stream, and PayloadPacking combines
 * them as its cipher and comp flags ask. The tests pack a text and read it back under the same
 * key, compare with fixed bytes, or hand in altered data and expect an error result.
 */
#include <gtest/gtest.h>

#include "api/packing/PayloadCipher.h"
#include "api/packing/PayloadPacking.h"
#include "api/packing/Zipper.h"
#include "platform/Base64.h"
#include "platform/Bzip2.h"

namespace {

using Qel::CipherKey;
using Qel::PayloadCipher;
using Qel::PayloadPacking;
using Qel::Zipper;

// The key has 32 characters and the IV 16. The Base64 answers below hold for exactly these values,
// so a change here needs new ones there.
const CipherKey kKey{"Wq7pLr3nVx9tKd2hJm5sBc8fGy4zNa6e", "5281736490816253"};

// Builds a JSON text of exactly n characters, for n of at least 8; a smaller n still gives 8. The
// loop leaves room for the two closing characters: for n = 16 it adds eight letters, g to n, to
// the six opening ones.
std::string JsonOfLength(size_t n) {
    std::string s = "{\"k\":\"";
    while (s.size() + 2 < n) s += static_cast<char>('a' + s.size() % 26);
    return s + "\"}";
}

TEST(PayloadCipher, KnownAnswersUnderTheKeyAndIv) {
    const struct {
        const char* plain;
        const char* base64;
    } cases[] = {
        {"", "s77ObSrFKGkQtjCBNabNWw=="},
        {"abc", "Mh0HBzw4fyyhWwrBC/bDlA=="},
        {"0123456789abcdef", "WZhYuo3BjBYk5AUM5IT4KlF2JIlhDDJKcWtY639cz+E="},
    };
    // Both directions are held against fixed text, because a change made alike to encryption and
    // decryption would still round-trip.
    for (const auto& c : cases) {
        auto enc = PayloadCipher::EncryptEncode(kKey, c.plain);
        ASSERT_TRUE(enc.ok()) << enc.error();
        EXPECT_EQ(*enc, c.base64);
        auto dec = PayloadCipher::DecodeDecrypt(kKey, c.base64);
        ASSERT_TRUE(dec.ok()) << dec.error();
        EXPECT_EQ(*dec, c.plain);
    }
    // A whole block of input gets a whole block of padding.
    EXPECT_EQ(PayloadCipher::EncryptRC564(kKey, std::string_view("0123456789abcdef"))->size(), 32u);
}

TEST(PayloadCipher, UndecipherableInputIsAnError) {
    // Only the first character differs from kKey, so even a near match has to fail.
    const CipherKey other{"Xq7pLr3nVx9tKd2hJm5sBc8fGy4zNa6e", "5281736490816253"};
    const std::string good = *PayloadCipher::EncryptEncode(kKey, "secret guid");
    // Empty input is an error and not an empty text, since the cipher text of "" is itself a block
    // of padding. The word "short" is valid Base64 once encoded, but its 5 bytes fill no 16-byte
    // block.
    const struct {
        const char* name;
        std::string input;
        CipherKey key;
    } cases[] = {
        {"not base64", "***", kKey},
        {"bad base64 padding", "Mh0HBzw4fyyhWwrBC/bDlA=", kKey},
        {"not a whole block", platform::Base64::Encode(platform::AsBytes("short")), kKey},
        {"wrong key", good, other},
        {"empty", "", kKey},
        {"key of the wrong size", good, CipherKey{"short", "5281736490816253"}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(PayloadCipher::DecodeDecrypt(c.key, c.input).ok()) << c.name;
    }
}

TEST(PayloadPacking, CompressesAboveFiveHundredTwelveAndRoundTrips) {
    // 511, 512 and 513 surround the threshold: compression must begin at 513, not at 512.
    for (size_t n :
         {size_t{8}, size_t{511}, size_t{512}, size_t{513}, size_t{600}, size_t{200000}}) {
        const std::string json = JsonOfLength(n);
        // A helper that was off by one would shift the boundary under test without notice.
        ASSERT_EQ(json.size(), n);
        for (bool cipher : {true, false}) {
            auto packed = PayloadPacking::Pack(json, cipher, false, kKey);
            ASSERT_TRUE(packed.ok()) << packed.error();
            EXPECT_EQ(packed->comp, n > 512) << n;
            // Unpack has to be told what Pack decided, so the comp flag goes back just as it was
            // reported.
            auto back =
                PayloadPacking::Unpack(packed->data, cipher ? 1 : 0, packed->comp ? 1 : 0, kKey);
            ASSERT_TRUE(back.ok()) << n << " " << back.error();
            EXPECT_EQ(*back, json) << n << " cipher " << cipher;
        }
    }
    // The third argument forces compression, even for two characters.
    auto forced = PayloadPacking::Pack("{}", true, true, kKey);
    ASSERT_TRUE(forced.ok());
    EXPECT_TRUE(forced->comp);
    EXPECT_EQ(*PayloadPacking::Unpack(forced->data, 1, 1, kKey), "{}");
}

TEST(PayloadPacking, PackedFormIsCountPrefixAndBlockSizeNineStream) {
    const std::string json = JsonOfLength(600);
    auto packed = PayloadPacking::Pack(json, true, false, kKey);
    ASSERT_TRUE(packed.ok());
    auto inner = PayloadCipher::DecodeDecryptToMemory(kKey, packed->data);
    ASSERT_TRUE(inner.ok());
    // The next check reads eight bytes through iterators, so a shorter result must end the test
    // here.
    ASSERT_GT(inner->size(), 8u);
    // 600 is 0x0258, stored low byte first as 58 02 00 00. The bzip2 header follows, its digit 9
    // being the block size.
    EXPECT_EQ((std::vector<uint8_t>(inner->begin(), inner->begin() + 8)),
              (std::vector<uint8_t>{0x58, 0x02, 0, 0, 'B', 'Z', 'h', '9'}));
    auto plain = PayloadPacking::Pack(JsonOfLength(16), true, false, kKey);
    EXPECT_EQ(platform::Base64::Decode(plain->data)->size(), 32u);
}

TEST(PayloadPacking, UnpackMatrixOfCipherAndComp) {
    const std::string json = R"({"a":"b"})";
    const std::string cipherZip =
        *PayloadCipher::EncryptEncodeFromMemory(kKey, *Zipper::ZipStringToMemory(json));
    const std::string cipherPlain = *PayloadCipher::EncryptEncode(kKey, json);
    const std::string zip = *Zipper::ZipString(json);
    const std::string plain = platform::Base64::Encode(platform::AsBytes(json));
    // The flags are not read alike. Only cipher 1 means enciphered, so 2 and 3 count as plain.
    // With cipher 1, the nonzero comp values 1, 2 and -1 all mean compressed; otherwise only comp
    // 1 does, so {0, 2} and {3, 7} are read as bare Base64.
    const struct {
        int cipher;
        int comp;
        const std::string* data;
    } cases[] = {
        {1, 1, &cipherZip},   {1, 2, &cipherZip}, {1, -1, &cipherZip},
        {1, 0, &cipherPlain}, {0, 1, &zip},       {2, 1, &zip},
        {0, 0, &plain},       {0, 2, &plain},     {3, 7, &plain},
    };
    for (const auto& c : cases) {
        auto r = PayloadPacking::Unpack(*c.data, c.cipher, c.comp, kKey);
        ASSERT_TRUE(r.ok()) << c.cipher << "," << c.comp << ": " << r.error();
        EXPECT_EQ(*r, json) << c.cipher << "," << c.comp;
    }
}

// Puts a count of the caller's choice before a stream, low byte first: 700 is 0x02BC and gives BC
// 02 00 00. The cast lets a negative count be written by its bit pattern, so -1 becomes four FF
// bytes.
platform::Bytes WithCount(int32_t n, const platform::Bytes& stream) {
    platform::Bytes out;
    const auto u = static_cast<uint32_t>(n);
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(u >> (8 * k)));
    out.insert(out.end(), stream.begin(), stream.end());
    return out;
}

TEST(PayloadPacking, HostileInputFailsCleanly) {
    const std::string json = JsonOfLength(700);
    const platform::Bytes stream = *platform::Bzip2::Compress(platform::AsBytes(json));
    // Half the stream keeps a valid header, so the failure has to come from the missing end and
    // not from a bad start.
    const platform::Bytes truncated(stream.begin(), stream.begin() + stream.size() / 2);
    auto b64 = [](const platform::Bytes& b) { return platform::Base64::Encode(b); };
    auto enc = [](const platform::Bytes& b) {
        return *PayloadCipher::EncryptEncodeFromMemory(kKey, b);
    };
    const struct {
        const char* name;
        std::string data;
        int cipher;
        int comp;
    } cases[] = {
        {"not base64, compressed", "%%%%", 0, 1},
        {"not base64, enciphered", "!!!!", 1, 0},
        {"not base64, plain", "ab$d", 0, 0},
        {"bad padding", "QUJD=", 0, 0},
        {"padding inside", "QU=DQUJD", 0, 1},
        {"shorter than the count", b64({1, 2}), 0, 1},
        {"truncated stream", b64(WithCount(700, truncated)), 0, 1},
        {"truncated stream, enciphered", enc(WithCount(700, truncated)), 1, 1},
        {"count larger than the stream", b64(WithCount(701, stream)), 0, 1},
        {"count smaller than the stream", b64(WithCount(699, stream)), 0, 1},
        {"negative count", b64(WithCount(-1, stream)), 0, 1},
        {"huge count", b64(WithCount(0x7FFFFFFF, stream)), 0, 1},
        {"garbage stream", b64(WithCount(10, {'B', 'Z', 'h', '9', 1, 2, 3})), 0, 1},
        {"enciphered with another key",
         *PayloadCipher::EncryptEncode(CipherKey{std::string(32, 'k'), std::string(16, 'i')}, json),
         1, 0},
        {"compressed flag on plain cipher text", *PayloadCipher::EncryptEncode(kKey, json), 1, 1},
    };
    for (const auto& c : cases) {
        auto r = PayloadPacking::Unpack(c.data, c.cipher, c.comp, kKey);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_FALSE(r.error().empty()) << c.name;
    }
    // The control case: with the true count the same stream unpacks, so the failures above come
    // from what was altered and not from the helpers. Counts of 699 and 701 fail, so the count
    // must match exactly.
    EXPECT_EQ(*PayloadPacking::Unpack(b64(WithCount(700, stream)), 0, 1, kKey), json);
}

TEST(Zipper, NonAsciiBecomesQuestionMarksBothWays) {
    // The accented letter is two bytes in UTF-8 and returns as two question marks: replacement
    // goes by byte, not by character.
    auto packed = Zipper::ZipStringToMemory(std::string_view("a\xC3\xA9"));
    ASSERT_TRUE(packed.ok());
    EXPECT_EQ(*Zipper::UnzipString(platform::ByteView(*packed)), "a??");
    // The byte overload stores its input unchanged. The question mark appears only when the data
    // is read as text; read as memory, it still has FF at index 1.
    auto raw = Zipper::ZipStringToMemory(platform::AsBytes("x\xFFy"));
    EXPECT_EQ(*Zipper::UnzipString(platform::ByteView(*raw)), "x?y");
    EXPECT_EQ(Zipper::UnzipStringToMemory(platform::ByteView(*raw))->at(1), 0xFF);
}

}  // namespace
