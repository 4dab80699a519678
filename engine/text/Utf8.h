#pragma once
// UTF-8 helpers: code-point decoding, validation and replacement, UTF-16 lengths, and a decoder for
// text that arrives in pieces (socket receives).
//
// Ill-formed input is never fatal: each maximal ill-formed subsequence (the longest prefix of a
// valid sequence, or one stray byte) stands for one U+FFFD. Surrogate code points (ED A0..BF ..) and
// overlong forms are ill-formed. The same rule is used by nlohmann-json's replacing writer, so a text
// repaired here and one repaired by the JSON writer agree.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

enum class DecodeStatus { kOk, kInvalid, kIncomplete };

struct Decoded {
  char32_t codePoint = kReplacement;  // U+FFFD unless kOk
  size_t length = 0;                  // bytes consumed (at least 1 when text is not empty)
  DecodeStatus status = DecodeStatus::kInvalid;
};

// Decodes one code point starting at text[pos]. kIncomplete: the bytes up to the end of text are a
// valid beginning of a sequence that is cut off; length is then the number of bytes left.
Decoded DecodeAt(std::string_view text, size_t pos);

// Every code point; ill-formed parts (a cut-off end included) become U+FFFD.
std::u32string DecodeAll(std::string_view text);
bool IsValid(std::string_view text);
// The text with every ill-formed part replaced by U+FFFD; valid text comes back unchanged.
std::string Sanitize(std::string_view text);
// Appends the UTF-8 form of a code point; surrogates and values past U+10FFFF append U+FFFD.
void Append(std::string& out, char32_t code_point);

// Number of UTF-16 code units of the text: 2 for code points past U+FFFF, 1 otherwise; each
// ill-formed part counts as the one U+FFFD it would become.
size_t Utf16Length(std::string_view text);

// Precomposed Hangul syllables U+AC00..U+D7A3.
constexpr bool IsHangulSyllable(char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; }

// Decodes a byte stream handed over in pieces. A sequence cut at the end of one piece is kept and
// completed by the next; everything else ill-formed becomes U+FFFD. Not thread-safe: one owner.
class StreamDecoder {
 public:
  // The text of every sequence completed by this piece, as valid UTF-8.
  std::string Decode(std::string_view piece);
  // Ends the stream: a cut-off sequence still held becomes U+FFFD (empty when nothing is held).
  std::string Finish();
  size_t HeldBytes() const { return held_size_; }

 private:
  char held_[4] = {};
  size_t held_size_ = 0;
};

}  // namespace eng::utf8
