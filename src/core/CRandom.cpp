#include "core/CRandom.h"

namespace Qel {
namespace {

// Left shifts and sums go through unsigned arithmetic so that wrapping is defined; right
// shifts of signed values are arithmetic in C++20, which is what the sequence needs.
int32_t Shl(int32_t v, unsigned n) {
    return static_cast<int32_t>(static_cast<uint32_t>(v) << n);
}
int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

}  // namespace

void CRandom::SetSeed(int32_t s) {
    const unsigned n = static_cast<unsigned>(Add(s, 16) & 31);
    x_ = Shl(s, n) >> 16;
    y_ = Add(s, x_);
    z_ = x_ ^ y_;
    w_ = s;
    seed_ = s;
}

int32_t CRandom::Step() {
    int32_t t = x_ ^ Shl(x_, 11);
    t ^= t >> 8;
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t;
    return w_;
}

int32_t CRandom::GetRandomRange(int32_t a, int32_t b) {
    if (a == b) return a;
    const int64_t lo = a < b ? a : b;
    const int64_t hi = a < b ? b : a;
    const uint32_t u = static_cast<uint32_t>(Step()) >> 1;
    // The span is taken in 64 bits: INT_MIN..INT_MAX does not fit 32.
    return static_cast<int32_t>(lo + static_cast<int64_t>(u % static_cast<uint64_t>(hi - lo)));
}

}  // namespace Qel
