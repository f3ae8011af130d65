// Packing and unpacking a large answer against the raw libraries on the same bytes: the
// packing layer should cost at most about 1.1 times libbz2 plus OpenSSL plus Base64.
#include <benchmark/benchmark.h>
#include <bzlib.h>
#include <openssl/evp.h>

#include <string>
#include <vector>

#include "api/packing/PayloadPacking.h"
#include "platform/Base64.h"

namespace {

// AES-256-CBC reads exactly 32 key bytes and 16 IV bytes through the bare pointers RawAes passes,
// with no length check, so neither string may get shorter.
const Qel::CipherKey kKey{"BenchKeyBenchKeyBenchKeyBenchKey", "BenchIvBenchIv00"};

// About 1.5 MB of answer-like JSON: many small records of text numbers.
const std::string& Payload() {
    // Built on the first call and kept; each benchmark calls this before its loop, so building the
    // text is never timed.
    static const std::string json = [] {
        std::string s = "{\"list\":[";
        for (int i = 0; s.size() < 1'500'000; ++i) {
            if (i) s += ',';
            s += "{\"boxseq\":\"" + std::to_string(100000 + i) + "\",\"monsterid\":\"" +
                 std::to_string(i % 97) + "\",\"lv\":\"" + std::to_string(i % 50 + 1) +
                 "\",\"exp\":\"" + std::to_string(i * 37 % 100000) + "\",\"favoriteflg\":\"0\"}";
        }
        return s + "]}";
    }();
    return json;
}

// Runs one whole buffer through AES with OpenSSL's default padding. Enciphering 100 bytes, Update
// writes 96 and Final a padded block of 16, giving 112; deciphering those, Update holds the last
// block back and writes 96, and Final adds the remaining 4.
std::vector<unsigned char> RawAes(const std::vector<unsigned char>& in, bool encrypt) {
    // Padding adds 1 to 16 bytes when enciphering, so the output can outgrow the input; the 32
    // spare bytes cover that.
    std::vector<unsigned char> out(in.size() + 32);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    EVP_CipherInit_ex(ctx, EVP_aes_256_cbc(), nullptr,
                      reinterpret_cast<const unsigned char*>(kKey.key.data()),
                      reinterpret_cast<const unsigned char*>(kKey.iv.data()), encrypt ? 1 : 0);
    int n1 = 0, n2 = 0;
    EVP_CipherUpdate(ctx, out.data(), &n1, in.data(), static_cast<int>(in.size()));
    EVP_CipherFinal_ex(ctx, out.data() + n1, &n2);
    EVP_CIPHER_CTX_free(ctx);
    out.resize(static_cast<size_t>(n1 + n2));
    return out;
}

void RawPackUnpack(benchmark::State& state) {
    const std::string& json = Payload();
    for (auto _ : state) {
        // Room for libbz2's worst case, 1% plus 600 bytes over the input, after 4 leading bytes
        // that stay zero, are enciphered with the rest and are skipped again before decompression.
        std::vector<unsigned char> zipped(json.size() + json.size() / 100 + 600 + 4);
        // In: the space after the 4 leading bytes; out: the compressed size, to which the buffer
        // is cut so that unused tail bytes are not enciphered.
        unsigned int zlen = static_cast<unsigned int>(zipped.size() - 4);
        BZ2_bzBuffToBuffCompress(reinterpret_cast<char*>(zipped.data() + 4), &zlen,
                                 const_cast<char*>(json.data()), static_cast<unsigned>(json.size()),
                                 9, 0, 0);
        zipped.resize(zlen + 4);
        std::string text = platform::Base64::Encode(RawAes(zipped, true));

        auto cipher = platform::Base64::Decode(text);
        auto plain = RawAes(*cipher, false);
        std::string out(json.size(), '\0');
        unsigned int olen = static_cast<unsigned int>(out.size());
        BZ2_bzBuffToBuffDecompress(out.data(), &olen, reinterpret_cast<char*>(plain.data() + 4),
                                   static_cast<unsigned>(plain.size() - 4), 0, 0);
        benchmark::DoNotOptimize(out);
    }
    // Counts the JSON once per round trip, as PackingPackUnpack does, so the two rates compare
    // directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

void PackingPackUnpack(benchmark::State& state) {
    const std::string& json = Payload();
    for (auto _ : state) {
        auto packed = Qel::PayloadPacking::Pack(json, true, false, kKey);
        auto back = Qel::PayloadPacking::Unpack(packed->data, 1, 1, kKey);
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * json.size()));
}

void PackingUnpackOnly(benchmark::State& state) {
    const std::string& json = Payload();
    // Packed once outside the loop, so only Unpack is timed.
    const auto packed = Qel::PayloadPacking::Pack(json, true, false, kKey);
    for (auto _ : state) {
        auto back = Qel::PayloadPacking::Unpack(packed->data, 1, 1, kKey);
        benchmark::DoNotOptimize(back);
    }
}

}  // namespace

// The cost ratio comes from the first two cases; the third has no raw counterpart.
BENCHMARK(RawPackUnpack)->Unit(benchmark::kMillisecond);
BENCHMARK(PackingPackUnpack)->Unit(benchmark::kMillisecond);
BENCHMARK(PackingUnpackOnly)->Unit(benchmark::kMillisecond);
