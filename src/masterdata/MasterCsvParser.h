// The common line rules of every master CSV file: trailing line ends trimmed, lines split
// at LF, the header line skipped unread, fields split at every ',' (no quoting), a line
// with fewer fields than the table reads (an empty line included) fails the whole load.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "masterdata/MasterCsvRow.h"

namespace Qel::Data::Master::Csv {

// The number of LF characters in text (an upper bound for the number of lines minus one).
inline size_t CountLineFeeds(std::string_view text) {
    size_t n = 0;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!p) break;
        ++n;
        ++p;
    }
    return n;
}

// Appends the fields of the line [begin, end) split at every ','. Sixteen bytes are
// compared at a time and each comma found from the mask, so a field costs a bit scan
// rather than a compare per byte or a library call.
inline void SplitFields(const char* begin, const char* end, std::vector<std::string_view>& out) {
    const char* f = begin;
    const char* c = begin;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    for (; end - c >= 16; c += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, comma)));
        while (mask) {
            const char* at = c + __builtin_ctz(mask);
            out.emplace_back(f, static_cast<size_t>(at - f));
            f = at + 1;
            mask &= mask - 1;
        }
    }
#endif
    for (; c < end; ++c) {
        if (*c == ',') {
            out.emplace_back(f, static_cast<size_t>(c - f));
            f = c + 1;
        }
    }
    out.emplace_back(f, static_cast<size_t>(end - f));
}

// Hands each data line to onLine(const MasterCsvRow&, std::string& why) -> bool, in file
// order. Stops at the first malformed line or refused line and returns false with a
// message naming the line; true when every line was taken.
//
// A CR that ends a line is dropped with its LF, so a CR LF file reads exactly like the
// same file with LF ends; CRs and LFs at the very end of the text are trimmed together.
template <class OnLine>
bool ParseMasterCsvLines(std::string_view text, bool hasHeader, int minFields, OnLine&& onLine,
                         std::string* error) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);

    std::vector<std::string_view> fields;
    fields.reserve(64);
    const char* p = text.data();
    const char* const end = p + text.size();
    int lineNumber = 0;
    int dataIndex = 0;
    for (;;) {
        const char* nl =
            static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        const char* lineEnd = nl ? nl : end;
        ++lineNumber;
        if (!(hasHeader && lineNumber == 1)) {
            const char* e = lineEnd;
            if (e > p && e[-1] == '\r') --e;
            fields.clear();
            if (e > p) SplitFields(p, e, fields);
            const int count = static_cast<int>(fields.size());
            if (count == 0 || count < minFields) {
                if (error) {
                    *error = "line " + std::to_string(lineNumber) + " has " +
                             std::to_string(count == 0 ? 0 : count) + " fields, needs " +
                             std::to_string(minFields);
                }
                return false;
            }
            MasterCsvRow row(fields.data(), count, lineNumber, dataIndex);
            std::string why;
            if (!onLine(row, why)) {
                if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
                return false;
            }
            ++dataIndex;
        }
        if (!nl) break;
        p = nl + 1;
    }
    return true;
}

}  // namespace Qel::Data::Master::Csv
