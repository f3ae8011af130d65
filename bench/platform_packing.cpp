// Packing a request payload through the platform codecs (BZip2, AES-256-CBC, Base64) and back,
// beside the same steps done straight on libbz2 and OpenSSL EVP, on a 600-character and a
// 1.5 MB JSON text. Compare the bytes/s columns of the Platform and Raw rows.
#include <benchmark/benchmark.h>
#include <bzlib.h>
#include <openssl/evp.h>

#include <memory>
#include <string>

#include "platform/Aes256Cbc.h"
#include "platform/Base64.h"
#include "platform/Bzip2.h"

namespace {

// Exactly 32 characters, the 256-bit key AES-256 takes. RawPack and BM_UnpackRaw hand EVP only the
// pointer, with no length, so a shorter string here would make it read past the end.
constexpr std::string_view kKey = "0123456789abcdef0123456789abcdef";
// 16 characters, one AES block, which is what CBC takes as its starting vector; EVP gets this one
// without a length too.
constexpr std::string_view kIv = "fedcba9876543210";

// A JSON answer of about `size` characters that compresses like real ones (repeated record
// shapes, varying numbers and Japanese names).
std::string JsonText(size_t size) {
    static const char* const kNames[] = {"スライム", "ゴブリン", "ドラゴン", "勇者", "魔王"};
    std::string out = "{\"result\":\"0000\",\"list\":[";
    // size - 2 leaves room for the closing "]}". It is unsigned, so a size below 2 would wrap to a
    // huge limit; SizeArg and the slice case pass 600 or 1,500,000.
    for (uint32_t i = 0; out.size() < size - 2; ++i) {
        // The product wraps modulo 2^32, which scatters the values yet gives the same text on
        // every run. For i = 1, h is 2654435761: id 35761, name index 1, lv 43.
        const uint32_t h = i * 2654435761u;
        out += "{\"id\":\"" + std::to_string(h % 100000) + "\",\"name\":\"" + kNames[h % 5] +
               "\",\"lv\":" + std::to_string(h % 99) + ",\"exp\":\"" + std::to_string(h) + "\"},";
    }
    // The loop ends at size - 2 bytes or more, so this only ever cuts, never pads. The cut may
    // fall inside a record or a multi-byte name, which is fine for codecs that see only bytes; the
    // result is exactly size bytes long.
    out.resize(size - 2);
    out += "]}";
    return out;
}

size_t SizeArg(const benchmark::State& state) {
    return state.range(0) == 0 ? 600 : 1'500'000;
}

void BM_PackPlatform(benchmark::State& state) {
    const std::string text = JsonText(SizeArg(state));
    for (auto _ : state) {
        // Compression has to come before encryption, since ciphertext has no repetition left for
        // BZip2 to find.
        auto packed = platform::Bzip2::Compress(platform::AsBytes(text));
        auto cipher =
            platform::Aes256Cbc::Encrypt(*packed, platform::AsBytes(kKey), platform::AsBytes(kIv));
        std::string b64 = platform::Base64::Encode(*cipher);
        benchmark::DoNotOptimize(b64.data());
    }
    // Counts the plain text, not the packed bytes, in packing and unpacking alike, so the rates of
    // all four cases share one base.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_UnpackPlatform(benchmark::State& state) {
    const std::string text = JsonText(SizeArg(state));
    // Packed once, ahead of the loop, so only the way back is timed.
    const std::string b64 = platform::Base64::Encode(
        *platform::Aes256Cbc::Encrypt(*platform::Bzip2::Compress(platform::AsBytes(text)),
                                      platform::AsBytes(kKey), platform::AsBytes(kIv)));
    for (auto _ : state) {
        auto cipher = platform::Base64::Decode(b64);
        auto packed =
            platform::Aes256Cbc::Decrypt(*cipher, platform::AsBytes(kKey), platform::AsBytes(kIv));
        auto plain = platform::Bzip2::Decompress(*packed);
        if (!plain || plain->size() != text.size()) state.SkipWithError("round trip failed");
        benchmark::DoNotOptimize(plain->data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The reference: the libraries called directly, buffers sized once per call like ours.
std::string RawPack(const std::string& text) {
    // The worst case for BZip2 output is the input plus 1 % plus 600 bytes; the extra byte makes
    // up for the division rounding down. 600 bytes of text give 600 + 6 + 601 = 1207.
    unsigned int packedSize = static_cast<unsigned int>(text.size() + text.size() / 100 + 601);
    std::string packed(packedSize, '\0');
    // packedSize goes in as the capacity and comes back as the compressed length. The string
    // itself keeps its full size, so the steps below must use packedSize, not packed.size().
    BZ2_bzBuffToBuffCompress(packed.data(), &packedSize, const_cast<char*>(text.data()),
                             static_cast<unsigned int>(text.size()), 9, 0, 0);
    // CBC padding adds 1 to 16 bytes, a whole block when the input already fills its last one: 100
    // bytes become 112, and so do 96.
    std::string cipher(packedSize + 16, '\0');
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr,
                       reinterpret_cast<const unsigned char*>(kKey.data()),
                       reinterpret_cast<const unsigned char*>(kIv.data()));
    int n = 0, tail = 0;
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(cipher.data()), &n,
                      reinterpret_cast<const unsigned char*>(packed.data()),
                      static_cast<int>(packedSize));
    // Update writes whole blocks only; Final pads the rest and must write right behind them. For
    // 100 bytes, n is 96 and tail 16.
    EVP_EncryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(cipher.data()) + n, &tail);
    EVP_CIPHER_CTX_free(ctx);
    const int cipherSize = n + tail;
    // Four characters for every three bytes begun, plus one for the terminating NUL that
    // EVP_EncodeBlock writes but does not count: 112 bytes need 38 * 4 + 1 = 153, and the resize
    // below drops the NUL.
    std::string b64(static_cast<size_t>((cipherSize + 2) / 3 * 4 + 1), '\0');
    const int b64Size =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                        reinterpret_cast<const unsigned char*>(cipher.data()), cipherSize);
    b64.resize(static_cast<size_t>(b64Size));
    return b64;
}

void BM_PackRaw(benchmark::State& state) {
    const std::string text = JsonText(SizeArg(state));
    for (auto _ : state) {
        std::string b64 = RawPack(text);
        benchmark::DoNotOptimize(b64.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_UnpackRaw(benchmark::State& state) {
    const std::string text = JsonText(SizeArg(state));
    const std::string b64 = RawPack(text);
    for (auto _ : state) {
        std::string cipher(b64.size() / 4 * 3, '\0');
        int cipherSize = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(cipher.data()),
                                         reinterpret_cast<const unsigned char*>(b64.data()),
                                         static_cast<int>(b64.size()));
        // Each '=' stands for one surplus zero byte. 112 cipher bytes travel as 152 characters,
        // which decode to 114; the two '=' bring that back to 112. CBC decryption needs this whole
        // multiple of 16, or its final step fails.
        if (b64.size() >= 2 && b64[b64.size() - 1] == '=')
            --cipherSize;  // EVP_DecodeBlock keeps padding bytes
        if (b64.size() >= 2 && b64[b64.size() - 2] == '=') --cipherSize;
        std::string packed(static_cast<size_t>(cipherSize) + 16, '\0');
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr,
                           reinterpret_cast<const unsigned char*>(kKey.data()),
                           reinterpret_cast<const unsigned char*>(kIv.data()));
        int n = 0, tail = 0;
        EVP_DecryptUpdate(ctx, reinterpret_cast<unsigned char*>(packed.data()), &n,
                          reinterpret_cast<const unsigned char*>(cipher.data()), cipherSize);
        // Update holds back the last block because it may carry padding; Final strips that and
        // writes what remains. Of 112 bytes, n is 96 and tail 4, giving back the 100 compressed
        // bytes.
        EVP_DecryptFinal_ex(ctx, reinterpret_cast<unsigned char*>(packed.data()) + n, &tail);
        EVP_CIPHER_CTX_free(ctx);
        // The raw path knows the size up front, which a real answer does not: a fair floor.
        unsigned int plainSize = static_cast<unsigned int>(text.size());
        std::string plain(plainSize, '\0');
        BZ2_bzBuffToBuffDecompress(plain.data(), &plainSize, packed.data(),
                                   static_cast<unsigned int>(n + tail), 0, 0);
        if (plainSize != text.size()) state.SkipWithError("round trip failed");
        benchmark::DoNotOptimize(plain.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The 1.5 MB answer's decompression spread over frames: time of one 256 KB slice, the most
// a frame spends on it.
void BM_UnpackSliceOf1_5MB(benchmark::State& state) {
    const std::string text = JsonText(1'500'000);
    const platform::Bytes packed = *platform::Bzip2::Compress(platform::AsBytes(text));
    std::unique_ptr<platform::Bzip2Decoder> decoder;
    for (auto _ : state) {
        state.PauseTiming();
        // A decoder is used up once it has put out the whole text. Replacing it while the timer is
        // paused keeps its construction, and the old one's destruction, out of the slice time.
        if (!decoder || decoder->OutputSize() >= text.size())
            decoder = std::make_unique<platform::Bzip2Decoder>(packed);
        state.ResumeTiming();
        auto r = decoder->Step(256 * 1024);
        if (!r) state.SkipWithError("decode failed");
    }
}

// Arg 0: 600 characters; arg 1: 1.5 MB.
BENCHMARK(BM_UnpackSliceOf1_5MB)->Unit(benchmark::kMillisecond);
// The argument is a selector read by SizeArg, not a size. Platform and Raw cases take the same
// arguments and unit, so their rows compare directly.
BENCHMARK(BM_PackPlatform)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PackRaw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpackPlatform)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UnpackRaw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
