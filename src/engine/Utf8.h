// One UTF-8 reader and writer for the whole client, so every text path (labels, keyboard,
// JSON, HTML entities) treats broken bytes the same way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng::Utf8 {

inline constexpr char32_t kReplacement = U'\uFFFD';

// Reads the character at text[pos] (pos < text.size()) and moves pos past it. A malformed
// sequence (bad lead byte, stray or missing continuation, cut-off end, overlong form,
// surrogate, beyond U+10FFFF) gives U+FFFD and consumes one byte, so a reader never stops
// on bad text and each broken byte stands for one character.
char32_t DecodeNext(std::string_view text, size_t& pos);

// Appends cp as UTF-8; a surrogate or a value beyond U+10FFFF is written as U+FFFD.
void Encode(char32_t cp, std::string& out);

// Text of at most maxChars characters (as DecodeNext counts them), cut between characters;
// a text that was cut ends in suffix, which is counted in the limit.
std::string Truncate(std::string_view text, size_t maxChars, std::string_view suffix = "…");

}  // namespace eng::Utf8
