/*
 * Computes MD5 and SHA-256 through OpenSSL's EVP calls, in one go or, for SHA-256, piece by piece.
 * Both ways take a buffer big enough for the largest digest, cut it to the length OpenSSL reports,
 * and use ToHex for the text form.
 */
#include "platform/Digest.h"

#include <openssl/evp.h>

namespace platform {
namespace {

Bytes Digest(const EVP_MD* md, ByteView data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    EVP_Digest(data.data(), data.size(), out.data(), &size, md, nullptr);
    out.resize(size);
    return out;
}

}  // namespace

std::string ToHex(ByteView bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out(bytes.size() * 2, '0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        // High half first: byte 0x3a gives '3', then 'a'.
        out[2 * i] = kDigits[bytes[i] >> 4];
        out[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    return out;
}

Bytes Md5::Of(ByteView data) {
    return Digest(EVP_md5(), data);
}
std::string Md5::HexOf(ByteView data) {
    return ToHex(Of(data));
}
Bytes Sha256::Of(ByteView data) {
    return Digest(EVP_sha256(), data);
}
std::string Sha256::HexOf(ByteView data) {
    return ToHex(Of(data));
}

// Owns the OpenSSL context, so destroying a stream frees it even if HexFinal was not called.
struct Sha256::Stream::Ctx {
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    ~Ctx() { EVP_MD_CTX_free(md); }
};

Sha256::Stream::Stream() : ctx_(std::make_unique<Ctx>()) {
    EVP_DigestInit_ex(ctx_->md, EVP_sha256(), nullptr);
}
// Defined here because unique_ptr needs the complete Ctx to delete it.
Sha256::Stream::~Stream() = default;

void Sha256::Stream::Update(ByteView data) {
    EVP_DigestUpdate(ctx_->md, data.data(), data.size());
}

std::string Sha256::Stream::HexFinal() {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int size = 0;
    EVP_DigestFinal_ex(ctx_->md, out.data(), &size);
    out.resize(size);
    return ToHex(out);
}

}  // namespace platform
