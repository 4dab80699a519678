/*
 * Reads and writes UTF-8 around one decoder, DecodeAt, which classifies the bytes at a position
 * and says how many to consume. The whole-text functions walk forward by that length, so they
 * agree on where an ill-formed part ends. StreamDecoder does the same across pieces, carrying up
 * to three bytes of a cut-off sequence from one Decode call to the next; Finish must follow the
 * last piece to report what is still held.
 */
#include "engine/text/Utf8.h"

namespace eng::utf8 {

namespace {

constexpr char kReplacementBytes[] = "\xEF\xBF\xBD";

}  // namespace

Decoded DecodeAt(std::string_view text, size_t pos) {
  // The only result with length 0: a loop that advances by length must stop at the end of the text
  // by itself.
  if (pos >= text.size()) return {kReplacement, 0, DecodeStatus::kInvalid};
  const size_t left = text.size() - pos;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data() + pos);
  const unsigned char lead = p[0];
  if (lead < 0x80) return {lead, 1, DecodeStatus::kOk};

  // Well-formed sequences: the lead fixes the length and the range of the second byte; later
  // bytes are 80..BF. This excludes overlong forms, surrogates and values past U+10FFFF.
  size_t need = 0;
  unsigned char lo = 0x80, hi = 0xBF;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    need = 1, cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    need = 2, cp = lead & 0x0F;
    // These limits reject E0 80 (overlong) and, below, ED A0 (a surrogate) at the second byte.
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    need = 3, cp = lead & 0x07;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return {kReplacement, 1, DecodeStatus::kInvalid};
  }
  for (size_t i = 1; i <= need; ++i) {
    // Reached only when all bytes so far fitted, so E2 82 at the end of the text is incomplete
    // with length 2.
    if (i >= left) return {kReplacement, left, DecodeStatus::kIncomplete};
    const unsigned char b = p[i];
    const unsigned char min = i == 1 ? lo : 0x80;
    const unsigned char max = i == 1 ? hi : 0xBF;
    // The offending byte is not consumed: E2 41 gives one invalid part of length 1, and the 41 is
    // then decoded as 'A'.
    if (b < min || b > max) return {kReplacement, i, DecodeStatus::kInvalid};
    // Each later byte adds six bits: E2 82 AC goes 2, 130, 8364, which is U+20AC.
    cp = (cp << 6) | (b & 0x3F);
  }
  return {cp, need + 1, DecodeStatus::kOk};
}

std::u32string DecodeAll(std::string_view text) {
  std::u32string out;
  // Enough for any input, as each code point consumes at least one byte.
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const Decoded d = DecodeAt(text, pos);
    out.push_back(d.codePoint);
    pos += d.length;
  }
  return out;
}

bool IsValid(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    // Safe to skip without decoding, because pos is always at the start of a sequence here.
    if (static_cast<unsigned char>(text[pos]) < 0x80) {  // ASCII, the bulk of saved texts
      ++pos;
      continue;
    }
    const Decoded d = DecodeAt(text, pos);
    if (d.status != DecodeStatus::kOk) return false;
    pos += d.length;
  }
  return true;
}

std::string Sanitize(std::string_view text) {
  std::string out;
  // Only a first estimate: a stray byte grows into the three bytes of U+FFFD.
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) {
    const Decoded d = DecodeAt(text, pos);
    if (d.status == DecodeStatus::kOk)
      out.append(text.substr(pos, d.length));
    else
      out.append(kReplacementBytes);
    pos += d.length;
  }
  return out;
}

void Append(std::string& out, char32_t c) {
  if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacement;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // U+00E9 becomes C3 A9: the top bits 3 go into the lead, the low six bits 29 (hex) into the
    // second byte.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

size_t Utf16Length(std::string_view text) {
  size_t units = 0;
  for (size_t pos = 0; pos < text.size();) {
    const Decoded d = DecodeAt(text, pos);
    units += d.codePoint > 0xFFFF ? 2 : 1;
    pos += d.length;
  }
  return units;
}

std::string StreamDecoder::Decode(std::string_view piece) {
  std::string out;
  out.reserve(piece.size() + 3);
  size_t pos = 0;
  if (held_size_ > 0) {
    // Complete the held sequence with as many bytes of the piece as it can take.
    char joined[4];
    size_t n = 0;
    for (; n < held_size_; ++n) joined[n] = held_[n];
    // Four bytes are the longest sequence, so joined always has room to settle the held one. An
    // empty piece adds nothing and leaves it held.
    for (size_t i = 0; n < sizeof joined && i < piece.size(); ++i) joined[n++] = piece[i];
    const std::string_view view(joined, n);
    const Decoded d = DecodeAt(view, 0);
    if (d.status == DecodeStatus::kIncomplete) {
      // Still cut off: the whole piece belongs to the held sequence.
      for (size_t i = held_size_; i < n; ++i) held_[i] = joined[i];
      held_size_ = n;
      return out;
    }
    if (d.status == DecodeStatus::kOk)
      out.append(view.substr(0, d.length));
    else
      out.append(kReplacementBytes);
    // A held prefix was valid so far, so whatever ended it came from the piece.
    pos = d.length - held_size_;
    held_size_ = 0;
  }
  while (pos < piece.size()) {
    const Decoded d = DecodeAt(piece, pos);
    if (d.status == DecodeStatus::kIncomplete) {
      for (size_t i = 0; i < d.length; ++i) held_[i] = piece[pos + i];
      // An incomplete sequence reaches to the end of the piece, so leaving the loop skips no
      // bytes.
      held_size_ = d.length;
      break;
    }
    if (d.status == DecodeStatus::kOk)
      out.append(piece.substr(pos, d.length));
    else
      out.append(kReplacementBytes);
    pos += d.length;
  }
  return out;
}

std::string StreamDecoder::Finish() {
  if (held_size_ == 0) return {};
  // Clearing the count leaves the decoder ready for another stream.
  held_size_ = 0;
  return kReplacementBytes;
}

}  // namespace eng::utf8
