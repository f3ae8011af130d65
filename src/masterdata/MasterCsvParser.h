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
#if defined(__SSE2__)
    // Lines of a table are a few dozen bytes: counting sixteen bytes per step beats a library
    // call per line.
    const __m128i lf = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        // Each byte lane counts its own LFs; 255 steps fit in a lane before the lanes are summed.
        __m128i lanes = _mm_setzero_si128();
        for (int step = 0; step < 255 && end - p >= 16; ++step, p += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            lanes = _mm_sub_epi8(lanes, _mm_cmpeq_epi8(chunk, lf));
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        n += static_cast<size_t>(_mm_cvtsi128_si32(sums)) +
             static_cast<size_t>(_mm_extract_epi16(sums, 4));
    }
#endif
    for (; p < end; ++p) n += *p == '\n';
    return n;
}

// Appends the fields of the line starting at begin, split at every ',', and returns where
// the line ends: its LF, or end. Commas and LFs are found together sixteen bytes at a time,
// so a field costs a bit scan rather than a compare per byte or a library call per line.
inline const char* SplitLine(const char* begin, const char* end,
                             std::vector<std::string_view>& out) {
    const char* f = begin;
    const char* c = begin;
#if defined(__SSE2__)
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i lf = _mm_set1_epi8('\n');
    for (; end - c >= 16; c += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(c));
        auto mask = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, comma), _mm_cmpeq_epi8(chunk, lf))));
        while (mask) {
            const char* at = c + __builtin_ctz(mask);
            out.emplace_back(f, static_cast<size_t>(at - f));
            if (*at == '\n') return at;
            f = at + 1;
            mask &= mask - 1;
        }
    }
#endif
    for (; c < end; ++c) {
        if (*c == ',' || *c == '\n') {
            out.emplace_back(f, static_cast<size_t>(c - f));
            if (*c == '\n') return c;
            f = c + 1;
        }
    }
    out.emplace_back(f, static_cast<size_t>(end - f));
    return end;
}

// Hands each data line to onLine(const MasterCsvRow&, std::string& why) -> bool, in file
// order; the rows keep long texts in arena when one is given (see MasterCsvRow). Stops at the first
// malformed line or refused line and returns false with a message naming the line; true when every
// line was taken.
//
// A CR that ends a line is dropped with its LF, so a CR LF file reads exactly like the
// same file with LF ends; CRs and LFs at the very end of the text are trimmed together.
template <class OnLine>
bool ParseMasterCsvLines(std::string_view text, bool hasHeader, int minFields, OnLine&& onLine,
                         std::string* error, MasterTextArena* arena = nullptr) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);

    std::vector<std::string_view> fields;
    fields.reserve(64);
    const char* p = text.data();
    const char* const end = p + text.size();
    int lineNumber = 0;
    int dataIndex = 0;
    if (hasHeader) {
        const char* nl =
            static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!nl) return true;
        p = nl + 1;
        ++lineNumber;
    }
    for (;;) {
        ++lineNumber;
        fields.clear();
        const char* const lineEnd = SplitLine(p, end, fields);
        int count = static_cast<int>(fields.size());
        std::string_view& last = fields.back();
        if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
        if (count == 1 && last.empty()) count = 0;  // an empty line, or one of a lone CR
        if (count == 0 || count < minFields) {
            if (error) {
                *error = "line " + std::to_string(lineNumber) + " has " + std::to_string(count) +
                         " fields, needs " + std::to_string(minFields);
            }
            return false;
        }
        MasterCsvRow row(fields.data(), count, lineNumber, dataIndex, arena);
        std::string why;
        if (!onLine(row, why)) {
            if (error) *error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        }
        ++dataIndex;
        if (lineEnd == end) break;
        p = lineEnd + 1;
    }
    return true;
}

}  // namespace Qel::Data::Master::Csv
