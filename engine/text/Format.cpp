/*
 * Turns one value or a brace template into text. FormatArgs copies the literal text, has ParseHole
 * split each hole, and pads what AppendValue writes; ToText calls AppendValue for a single value.
 * Numeric kinds become a Number, then a DecimalDigits, so rounding and layout work on decimal
 * digits rather than on floating point. A format made of one letter and digits goes to
 * AppendStandard, and other non-empty formats for plain numbers go to AppendCustom, which splits,
 * tokenizes, analyzes, rounds and emits. The functions share no mutable state: they append to the
 * caller's string, and a refused format returns false before anything is appended.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/text/DecimalDigits.h"

namespace eng {
namespace {

using text_internal::DecimalDigits;
using text_internal::RoundDigits;

// Large enough for any sensible text, small enough that a typo cannot ask for gigabytes.
constexpr int kMaxPrecision = 999;
// ParseHole treats a wider alignment as a malformed hole, so the hole's text is kept and no
// padding is made.
constexpr int kMaxAlignment = 100000;

// ---------------------------------------------------------------------------------------------------
// Layout of digits.

char DigitAt(const DecimalDigits& d, int index) {
  // Answering '0' outside the stored digits supplies the zeros that DecimalDigits strips. 1200 is
  // "12" with scale 4, so indexes 2 and 3 give '0'; 0.05 is "5" with scale -1, so its first
  // decimal is index -1, also '0'.
  return index >= 0 && index < static_cast<int>(d.digits.size()) ? d.digits[index] : '0';
}

// The scale is the number of digits left of the point. It is zero or negative for values below 1,
// hence the clamp.
int IntegerDigitCount(const DecimalDigits& d) { return d.IsZero() ? 0 : std::max(d.scale, 0); }

// Counts the zeros right after the point too: 0.05 is "5" with scale -1, so 1 - (-1) gives 2
// decimals.
int FractionDigitCount(const DecimalDigits& d) {
  return d.IsZero() ? 0 : std::max(0, static_cast<int>(d.digits.size()) - d.scale);
}

// The integer part, "0" when there is none.
void AppendInteger(std::string& out, const DecimalDigits& d, bool grouping) {
  const int count = IntegerDigitCount(d);
  if (count == 0) {
    out += '0';
    return;
  }
  for (int i = 0; i < count; ++i) {
    out += DigitAt(d, i);
    const int from_right = count - 1 - i;
    // The comma follows a digit when a multiple of three digits is still to come: with seven
    // digits, after those with 6 and 3 left. The test for more than 0 keeps a comma off the end.
    if (grouping && from_right > 0 && from_right % 3 == 0) out += ',';
  }
}

// Does not round, so digits past `decimals` are simply not written; callers run RoundDigits first.
// For zero each index is out of range and DigitAt fills in '0'.
void AppendFraction(std::string& out, const DecimalDigits& d, int decimals) {
  if (decimals <= 0) return;
  out += '.';
  for (int i = 0; i < decimals; ++i) out += DigitAt(d, d.scale + i);
}

void AppendExponent(std::string& out, int exponent, int min_digits, bool plus_sign) {
  if (exponent < 0)
    out += '-';
  else if (plus_sign)
    out += '+';
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, exponent < 0 ? -exponent : exponent);
  const int length = static_cast<int>(result.ptr - buf);
  // min_digits counts digits only, not the sign: exponent 5 with a minimum of 3 and plus_sign
  // gives "+005".
  if (length < min_digits) out.append(min_digits - length, '0');
  out.append(buf, result.ptr);
}

// Plain digits, switching to d.dddE+xx when the point is too far right (scale > max_scale) or left.
void AppendGeneral(std::string& out, const DecimalDigits& d, int max_scale, char exponent_char) {
  if (d.negative) out += '-';
  // Zero has no digits, so it must leave before digits[0] is read below. The sign is already out,
  // which is how negative zero becomes "-0".
  if (d.IsZero()) {
    out += '0';
    return;
  }
  const int count = static_cast<int>(d.digits.size());
  // The scale is one more than the decimal exponent. With max_scale 15, 1E+14 has scale 15 and
  // stays plain, while 1E+15 has scale 16 and switches. On the small side 0.0001 has scale -3 and
  // stays plain, while 0.00001 has scale -4 and becomes "1E-05".
  if (d.scale > max_scale || d.scale < -3) {
    out += d.digits[0];
    if (count > 1) {
      out += '.';
      out.append(d.digits, 1);
    }
    out += exponent_char;
    AppendExponent(out, d.scale - 1, 2, true);
  } else if (d.scale <= 0) {
    out += "0.";
    // The zeros between the point and the first digit: scale -1 and "5" give "0.05".
    out.append(-d.scale, '0');
    out += d.digits;
  } else if (d.scale >= count) {
    out += d.digits;
    out.append(d.scale - count, '0');
  } else {
    out.append(d.digits, 0, d.scale);
    out += '.';
    out.append(d.digits, d.scale);
  }
}

// Exponent form from a decimal exponent of 15 (doubles) or 7 (floats) up, whatever the digits.
std::string ShortestText(const DecimalDigits& d, int precision) {
  std::string out;
  AppendGeneral(out, d, precision, 'E');
  return out;
}

// ---------------------------------------------------------------------------------------------------
// A numeric argument, whatever its type.

struct Number {
  bool floating = false;
  bool single = false;    // a float: 7-digit rules
  double value = 0;       // floating values (a float widens exactly)
  bool negative = false;  // integers
  uint64_t magnitude = 0;
  int bits = 64;  // integer width, for hexadecimal

  static Number Integer(int64_t v, int bits) {
    Number n;
    n.negative = v < 0;
    // Negating in unsigned arithmetic also covers the smallest int64_t, whose magnitude 2^63 does
    // not fit the signed type.
    n.magnitude = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    n.bits = bits;
    return n;
  }
  static Number Unsigned(uint64_t v) {
    Number n;
    n.magnitude = v;
    return n;
  }
  static Number Floating(double v, bool single) {
    Number n;
    n.floating = true;
    n.single = single;
    n.value = v;
    return n;
  }

  // The source for the formats that round to a requested precision. Starting from all the digits
  // means a single rounding, on the true binary value.
  DecimalDigits Exact() const {
    return floating ? text_internal::ExactDigits(value) : text_internal::DigitsOfInteger(magnitude, negative);
  }
  DecimalDigits Shortest() const {
    if (!floating) return text_internal::DigitsOfInteger(magnitude, negative);
    // The narrowing back to float matters: as a double, 0.1f would need digits such as
    // 0.10000000149011612 to read back, where the float needs only 0.1.
    return single ? text_internal::ShortestDigits(static_cast<float>(value))
                  : text_internal::ShortestDigits(value);
  }
  // What custom formats start from: 15 significant digits of a double, 7 of a float.
  DecimalDigits ForCustom() const {
    if (!floating) return text_internal::DigitsOfInteger(magnitude, negative);
    return single ? text_internal::SignificantDigits(static_cast<float>(value), 7)
                  : text_internal::SignificantDigits(value, 15);
  }
  // Integers are always written in full.
  std::string DefaultText() const { return ShortestText(Shortest(), !floating ? 1 << 20 : (single ? 7 : 15)); }
};

// NaN and the infinities read the same under every format.
std::optional<std::string> SpecialText(const Number& n) {
  // Must be asked before a digit conversion, since those take finite values only.
  if (!n.floating) return std::nullopt;
  if (std::isnan(n.value)) return std::string("NaN");
  if (std::isinf(n.value)) return std::string(n.value < 0 ? "-Infinity" : "Infinity");
  return std::nullopt;
}

// ---------------------------------------------------------------------------------------------------
// Standard formats: a letter and an optional precision.

struct StandardFormat {
  char letter;
  int precision;  // -1 when absent, kMaxPrecision + 1 when absurd
};

// Accepts one ASCII letter followed by nothing but digits. Anything else gives nullopt, which
// sends the format to the custom path: "N2" is standard, "0.0" and "N2x" are custom.
std::optional<StandardFormat> ParseStandard(std::string_view format) {
  if (format.empty()) return std::nullopt;
  const char letter = format[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
  int precision = format.size() > 1 ? 0 : -1;
  for (std::size_t i = 1; i < format.size(); ++i) {
    const char c = format[i];
    if (c < '0' || c > '9') return std::nullopt;
    // Saturates at 1000, so a long run of digits cannot overflow the int, and AppendStandard can
    // still tell that the limit was passed.
    precision = std::min(precision * 10 + (c - '0'), kMaxPrecision + 1);
  }
  return StandardFormat{letter, precision};
}

// Each `return false` comes before the first append, so a refused format leaves `out` as it was. A
// letter without a case here is refused, not retried as a custom format.
bool AppendStandard(std::string& out, const Number& n, StandardFormat f) {
  if (f.precision > kMaxPrecision) return false;
  // Clearing bit 0x20 upper-cases an ASCII letter. ParseStandard has already made sure that it is
  // one.
  const char upper = static_cast<char>(f.letter & ~0x20);
  switch (upper) {
    case 'D': {
      if (n.floating) return false;
      const DecimalDigits d = n.Exact();
      if (d.negative) out += '-';
      std::string digits = d.IsZero() ? std::string("0") : d.digits;
      // Puts back the trailing zeros that DecimalDigits drops: 1200 is "12" with scale 4, so two
      // are added. An integer's scale is never below its digit count.
      if (!d.IsZero()) digits.append(d.scale - static_cast<int>(d.digits.size()), '0');
      // The precision counts digits without the sign, which is already written: -5 under D3 gives
      // "-005".
      if (static_cast<int>(digits.size()) < f.precision) out.append(f.precision - digits.size(), '0');
      out += digits;
      return true;
    }
    case 'X': {
      if (n.floating) return false;
      // Rebuilds the two's complement pattern from sign and magnitude; the mask then cuts it to
      // the argument's width. A 32-bit -1 becomes 64 one bits, then FFFFFFFF.
      uint64_t bits = n.negative ? 0 - n.magnitude : n.magnitude;
      // The test for 64 is needed because shifting a 64-bit value by 64 is undefined.
      if (n.bits < 64) bits &= (uint64_t{1} << n.bits) - 1;
      char buf[24];
      const auto result = std::to_chars(buf, buf + sizeof buf, bits, 16);
      const int length = static_cast<int>(result.ptr - buf);
      if (length < f.precision) out.append(f.precision - length, '0');
      // to_chars writes lower-case hexadecimal, so 'X' raises the letters here and 'x' leaves
      // them.
      for (const char* p = buf; p != result.ptr; ++p)
        out += f.letter == 'X' && *p >= 'a' ? static_cast<char>(*p - 'a' + 'A') : *p;
      return true;
    }
    case 'F':
    case 'N':
    case 'P': {
      const int decimals = f.precision < 0 ? 2 : f.precision;
      DecimalDigits d = n.Exact();
      // Multiplies by 100 by moving the point, which adds no binary rounding: 0.125 goes from
      // scale 0 to 2 and P1 gives "12.5 %". This has to come before RoundDigits so that the
      // decimals count for the percentage.
      if (upper == 'P' && !d.IsZero()) d.scale += 2;
      // Keeps the integer digits plus the decimals. 2.675 has scale 1, so F2 keeps 3 digits; 0.004
      // has scale -2, so F2 keeps none and only the rounding digit counts. A carry can change the
      // scale (9.996 becomes 10), so the lines below read d.scale afresh.
      RoundDigits(d, d.scale + decimals);
      if (d.negative) out += '-';
      AppendInteger(out, d, upper != 'F');
      AppendFraction(out, d, decimals);
      if (upper == 'P') out += " %";
      return true;
    }
    case 'E': {
      const int decimals = f.precision < 0 ? 6 : f.precision;
      DecimalDigits d = n.Exact();
      // One digit stands before the point, hence the extra one. 1234.5 under E2 keeps "123" with
      // scale 4 and gives "1.23E+003".
      RoundDigits(d, decimals + 1);
      if (d.negative) out += '-';
      out += DigitAt(d, 0);
      if (decimals > 0) out += '.';
      for (int i = 1; i <= decimals; ++i) out += DigitAt(d, i);
      out += f.letter;
      AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, 3, true);
      return true;
    }
    case 'G':
      // G0 and a bare G both skip this branch and get the default text. With G<n> the precision is
      // also the limit for exponent form: 1234.5 under G2 rounds to "12" with scale 4, above 2,
      // and gives "1.2E+03".
      if (f.precision > 0) {
        DecimalDigits d = n.Exact();
        RoundDigits(d, f.precision);
        AppendGeneral(out, d, f.precision, f.letter == 'G' ? 'E' : 'e');
        return true;
      }
      [[fallthrough]];
    // A precision after R is accepted and has no effect.
    case 'R':
      out += n.DefaultText();
      return true;
    default:
      return false;
  }
}

// ---------------------------------------------------------------------------------------------------
// Custom formats.

// A list whose first N entries sit inline: the formats a frame uses are short, so they cost no heap.
template <class T, std::size_t N>
class InlineList {
 public:
  void push_back(const T& value) {
    if (large_.empty() && size_ < N) {
      small_[size_++] = value;
      return;
    }
    // The first entry past N copies the inline ones to the vector, so the entries stay contiguous.
    // From then on a non-empty large_ marks the vector as the one in use.
    if (large_.empty()) large_.assign(small_.begin(), small_.end());
    large_.push_back(value);
    ++size_;
  }
  std::size_t size() const { return size_; }
  // The pointer holds only while the list is neither changed nor moved. Layout::exponent depends
  // on that.
  const T* data() const { return large_.empty() ? small_.data() : large_.data(); }
  const T& operator[](std::size_t i) const { return data()[i]; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  void resize_down(std::size_t n) {
    if (n >= size_) return;
    size_ = n;
    if (!large_.empty()) large_.resize(n);
  }

 private:
  std::array<T, N> small_{};
  std::vector<T> large_;
  std::size_t size_ = 0;
};

// The text views the format string and owns nothing, so the format must outlive its tokens.
struct Token {
  enum Type { kZero, kHash, kPoint, kComma, kPercent, kPerMille, kExponent, kLiteral } type;
  std::string_view text;  // the literal, or the raw exponent text
  int exponent_digits = 0;
  bool exponent_plus = false;
};

using Tokens = InlineList<Token, 24>;
using Sections = InlineList<std::string_view, 4>;

// Has no failure path: text that does not form a placeholder becomes a literal. Each pass moves
// `i` forward by at least one byte, which ends the loop.
Tokens Tokenize(std::string_view s) {
  Tokens tokens;
  std::size_t i = 0;
  auto literal = [&](std::size_t from, std::size_t to) {
    // Drops empty literals, such as those from '' or from a backslash at the very end.
    if (to > from) tokens.push_back({Token::kLiteral, s.substr(from, to - from)});
  };
  while (i < s.size()) {
    const char c = s[i];
    switch (c) {
      case '0':
        tokens.push_back({Token::kZero, {}});
        ++i;
        break;
      case '#':
        tokens.push_back({Token::kHash, {}});
        ++i;
        break;
      case '.':
        tokens.push_back({Token::kPoint, {}});
        ++i;
        break;
      case ',':
        tokens.push_back({Token::kComma, {}});
        ++i;
        break;
      case '%':
        tokens.push_back({Token::kPercent, s.substr(i, 1)});
        ++i;
        break;
      case '\'':
      case '"': {
        // Inside quotes only the same quote character ends the text; a backslash there is
        // ordinary. An unclosed quote takes the rest of the section. SplitSections follows the
        // same rules, so both agree on what is quoted.
        const std::size_t close = s.find(c, i + 1);
        const std::size_t end = close == std::string_view::npos ? s.size() : close;
        literal(i + 1, end);
        i = close == std::string_view::npos ? s.size() : close + 1;
        break;
      }
      case '\\': {
        // The escaped character is one code point, whatever its length in UTF-8.
        std::size_t end = std::min(i + 2, s.size());
        while (end < s.size() && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) ++end;
        literal(i + 1, end);
        i = end;
        break;
      }
      case 'E':
      case 'e': {
        std::size_t j = i + 1;
        const bool sign = j < s.size() && (s[j] == '+' || s[j] == '-');
        if (sign) ++j;
        // Only an E followed by at least one '0', with or without a sign between, is an exponent:
        // "E+00" asks for two digits and a plus sign. Otherwise the letter alone becomes a literal
        // and scanning resumes right after it.
        if (j < s.size() && s[j] == '0') {
          Token t{Token::kExponent, {}};
          // "E-0" and "E0" thus act alike: both show a sign for negative exponents only.
          t.exponent_plus = sign && s[j - 1] == '+';
          while (j < s.size() && s[j] == '0') {
            ++j;
            ++t.exponent_digits;
          }
          t.text = s.substr(i, j - i);
          tokens.push_back(t);
          i = j;
        } else {
          literal(i, i + 1);
          ++i;
        }
        break;
      }
      default: {
        if (s.substr(i, 3) == "\xE2\x80\xB0") {  // per mille sign
          tokens.push_back({Token::kPerMille, s.substr(i, 3)});
          i += 3;
          break;
        }
        // Starts one past `i`, so a first byte 0xE2 of some other character is consumed as text.
        // The scan stops at the next 0xE2 so that the per mille test above gets to see it.
        std::size_t j = i + 1;
        while (j < s.size() && std::string_view("0#.,%'\"\\Ee\xE2").find(s[j]) == std::string_view::npos) ++j;
        literal(i, j);
        i = j;
      }
    }
  }
  return tokens;
}

// Up to three sections: positive and the rest; negative (written without its '-'); zero.
Sections SplitSections(std::string_view s) {
  Sections sections;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    // Steps over the escaped character so that "\;" does not split. One byte is enough even for a
    // longer UTF-8 character, since its other bytes match none of the ASCII tests.
    if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      const std::size_t close = s.find(c, i + 1);
      i = close == std::string_view::npos ? s.size() : close;
    } else if (c == ';') {
      sections.push_back(s.substr(start, i - start));
      start = i + 1;
      // With two sections stored, the rest becomes the third: "a;b;c;d" gives "a", "b" and "c;d".
      if (sections.size() == 2) break;  // a third ';' and beyond belong to the last section's text
    }
  }
  // Runs for an empty format too, so there is always a section 0 for PickSection to fall back on.
  sections.push_back(s.substr(std::min(start, s.size())));
  sections.resize_down(3);
  return sections;
}

// An empty or missing section falls back to the first.
int PickSection(const Sections& sections, int wanted) {
  return wanted < static_cast<int>(sections.size()) && !sections[wanted].empty() ? wanted : 0;
}

struct Layout {
  int int_count = 0;   // digit placeholders left of the point
  int min_int = 0;     // from the first '0' to the point
  int frac_count = 0;  // digit placeholders right of the point
  int min_frac = 0;    // up to the last '0' right of the point
  bool grouping = false;
  int scale_shift = 0;  // % and per mille multiply, commas right before the point divide
  // Points into the Tokens given to Analyze, and Emit compares addresses with it, so both must
  // work on the same unmoved list.
  const Token* exponent = nullptr;
};

// For "#,##0.00" this gives int_count 4, min_int 1, frac_count 2, min_frac 2 and grouping.
Layout Analyze(const Tokens& tokens) {
  Layout layout;
  bool point = false;
  int first_zero = -1;
  int comma_at = -1;  // placeholders counted when the last run of commas came
  int comma_run = 0;
  for (const Token& t : tokens) {
    switch (t.type) {
      case Token::kZero:
      case Token::kHash:
        if (point) {
          ++layout.frac_count;
          if (t.type == Token::kZero) layout.min_frac = layout.frac_count;
        } else {
          if (t.type == Token::kZero && first_zero < 0) first_zero = layout.int_count;
          ++layout.int_count;
        }
        break;
      case Token::kPoint:
        point = true;
        break;
      case Token::kComma:
        // Commas before the first integer placeholder or after the point have no effect.
        if (layout.int_count > 0 && !point) {
          // An unchanged placeholder count means the same run of commas goes on. A new run proves
          // that digits followed the earlier one, so the earlier one meant grouping.
          if (comma_at == layout.int_count) {
            ++comma_run;
          } else {
            if (comma_at >= 0) layout.grouping = true;
            comma_at = layout.int_count;
            comma_run = 1;
          }
        }
        break;
      case Token::kPercent:
        layout.scale_shift += 2;
        break;
      case Token::kPerMille:
        layout.scale_shift += 3;
        break;
      case Token::kExponent:
        if (!layout.exponent) layout.exponent = &t;
        break;
      case Token::kLiteral:
        break;
    }
  }
  if (comma_at >= 0) {
    // The last run divides by 1000 per comma if no integer placeholder follows it. "0,," shifts by
    // -6, so 12345678 gives "12"; "#,##0," both groups and divides, so 1234567 gives "1,235".
    if (comma_at == layout.int_count)
      layout.scale_shift -= 3 * comma_run;
    else
      layout.grouping = true;
  }
  // A '#' to the right of the first '0' counts as required too: "0##" pads to three digits.
  layout.min_int = first_zero < 0 ? 0 : layout.int_count - first_zero;
  return layout;
}

// Expects `d` already scaled and rounded for this layout. It is taken by value because exponent
// form moves its point.
void Emit(std::string& out, const Tokens& tokens, const Layout& layout, DecimalDigits d, bool sign) {
  int exponent = 0;
  if (layout.exponent && !d.IsZero()) {
    // Fills the integer placeholders exactly and lets the exponent take the rest. 1234.5 under
    // "0.0E+0" arrives as "12" with scale 4, so the exponent is 4 - 1 = 3 and the text "1.2E+3".
    exponent = d.scale - layout.int_count;
    d.scale = layout.int_count;
  }
  if (sign) out += '-';
  // Integer digits, counted from the right; the first placeholder also takes any extra digits.
  const int int_digits = IntegerDigitCount(d);
  const int total = std::max(int_digits, layout.min_int);
  auto int_digit = [&](int from_right) {
    return from_right < int_digits ? DigitAt(d, int_digits - 1 - from_right) : '0';
  };
  auto put_int_digit = [&](int from_right) {
    out += int_digit(from_right);
    if (layout.grouping && from_right > 0 && from_right % 3 == 0) out += ',';
  };
  // Shows the decimals the value has, at least min_frac and at most frac_count: 12.5 under "0.0##"
  // shows one.
  const int frac_out = std::min(layout.frac_count, std::max(FractionDigitCount(d), layout.min_frac));
  int placeholder = 0;  // integer placeholders seen
  int frac_index = 0;
  bool point = false;
  for (const Token& t : tokens) {
    switch (t.type) {
      case Token::kZero:
      case Token::kHash:
        if (point) {
          if (frac_index < frac_out) out += DigitAt(d, d.scale + frac_index);
          ++frac_index;
        } else {
          const int from_right = layout.int_count - 1 - placeholder;
          if (placeholder == 0) {
            // 12345 under "0-00" has three placeholders for five digits, so the first one writes
            // "123" and the others "4" and "5": "123-45". When the value has fewer digits than
            // placeholders and no zero is required there, the loop writes nothing.
            for (int r = total - 1; r >= from_right; --r) put_int_digit(r);
          } else if (from_right < total) {
            put_int_digit(from_right);
          }
          ++placeholder;
        }
        break;
      case Token::kPoint:
        if (point) break;
        point = true;
        // Without integer placeholders the integer digits are written at the point: under ".00",
        // 12.5 gives "12.50" and 0.5 gives ".50".
        if (layout.int_count == 0)
          for (int r = total - 1; r >= 0; --r) put_int_digit(r);
        // The point is left out when no decimal follows: 12 under "0.##" gives "12".
        if (frac_out > 0) out += '.';
        break;
      case Token::kExponent:
        // Only the first exponent token is live; later ones are written as plain text.
        if (&t == layout.exponent) {
          out += t.text[0];
          AppendExponent(out, exponent, t.exponent_digits, t.exponent_plus);
        } else {
          out += t.text;
        }
        break;
      case Token::kComma:
        break;
      case Token::kPercent:
      case Token::kPerMille:
      case Token::kLiteral:
        out += t.text;
        break;
    }
  }
}

// The section is picked from the value before the format's scaling and rounding. A result of zero
// can therefore require a second pass with another section.
void AppendCustom(std::string& out, const Number& n, std::string_view format) {
  const Sections sections = SplitSections(format);
  DecimalDigits value = n.ForCustom();
  int section = PickSection(sections, value.IsZero() ? 2 : value.negative ? 1 : 0);
  // Runs at most twice: after a switch the section already is the zero section, so the test below
  // cannot ask for another.
  for (;;) {
    const Tokens tokens = Tokenize(sections[section]);
    const Layout layout = Analyze(tokens);
    DecimalDigits d = value;
    if (!d.IsZero()) {
      d.scale += layout.scale_shift;
      // In exponent form the placeholders set the number of significant digits. Otherwise the
      // count is taken from the point, after % and trailing commas have moved it.
      RoundDigits(d, layout.exponent ? layout.int_count + layout.frac_count : d.scale + layout.frac_count);
    }
    // A value that rounds to zero is written by the zero section, like a zero.
    if (d.IsZero()) {
      const int zero_section = PickSection(sections, 2);
      if (zero_section != section) {
        section = zero_section;
        // Without this reset the zero section would show the old value again: 0.4 under "0;-0;0.0"
        // must end as "0.0", not "0.4".
        value = DecimalDigits{};
        continue;
      }
    }
    // Only the first section gets an automatic '-'. -5 gives "-5" under "0" but "(5)" under
    // "0;(0)", where the negative section carries its own marks.
    Emit(out, tokens, layout, d, section == 0 && d.negative && !d.IsZero());
    return;
  }
}

// ---------------------------------------------------------------------------------------------------
// Any argument.

std::optional<Number> NumberOf(const FormatArg& arg) {
  switch (arg.GetKind()) {
    case FormatArg::Kind::kInt32:
      // Smaller signed types arrive as kInt32 as well, so an int8_t of -1 in hexadecimal is
      // FFFFFFFF.
      return Number::Integer(arg.Int(), 32);
    case FormatArg::Kind::kInt64:
      return Number::Integer(arg.Int(), 64);
    case FormatArg::Kind::kUInt64:
      return Number::Unsigned(arg.UInt());
    case FormatArg::Kind::kFloat:
      return Number::Floating(arg.Float(), true);
    case FormatArg::Kind::kDouble:
      return Number::Floating(arg.Double(), false);
    case FormatArg::Kind::kEnum:
      return arg.EnumUnsigned() ? Number::Unsigned(arg.UInt()) : Number::Integer(arg.Int(), 64);
    case FormatArg::Kind::kBool:
    case FormatArg::Kind::kText:
      return std::nullopt;
  }
  return std::nullopt;
}

// Writes the value; false when the format does not fit it (the caller logs, the default text is written).
bool AppendValue(std::string& out, const FormatArg& arg, std::string_view format) {
  // Bool and text return here, before NumberOf, which has no number for them. That is what permits
  // the unchecked dereferences below.
  switch (arg.GetKind()) {
    case FormatArg::Kind::kBool:
      out += arg.Int() ? "True" : "False";
      return true;
    case FormatArg::Kind::kText:
      out += arg.Text();
      return true;
    case FormatArg::Kind::kEnum: {
      const Number n = *NumberOf(arg);
      const bool named = !arg.Text().empty();
      // Enum formats are compared whole, so "D4" or "X" is refused even though an integer would
      // take it. An enum without a name is written as its integer.
      if (format.empty() || format == "G" || format == "g" || format == "F" || format == "f") {
        out += named ? std::string(arg.Text()) : n.DefaultText();
        return true;
      }
      if (format == "D" || format == "d") {
        out += n.DefaultText();
        return true;
      }
      return false;
    }
    default:
      break;
  }
  const Number n = *NumberOf(arg);
  if (const auto special = SpecialText(n)) {
    out += *special;
    return true;
  }
  if (format.empty()) {
    out += n.DefaultText();
    return true;
  }
  // Standard parsing comes first, so "E0" alone means the standard E with no decimals, while "0E0"
  // is custom.
  if (const auto standard = ParseStandard(format)) return AppendStandard(out, n, *standard);
  AppendCustom(out, n, format);
  return true;
}

// The empty format is accepted for every kind, so the result needs no check and LogBadFormat can
// call this without failing again.
std::string DefaultTextOf(const FormatArg& arg) {
  std::string out;
  AppendValue(out, arg, {});
  return out;
}

void LogBadFormat(const FormatArg& arg, std::string_view format) {
  std::string message = "Format: \"";
  message += format;
  message += "\" does not apply to ";
  message += DefaultTextOf(arg);
  Log::Error(message);
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx): "만" is three bytes and counts
// as one.
int CodePoints(std::string_view s) {
  return static_cast<int>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// A hole after its '{': index [, alignment] [: format] '}'.
struct Hole {
  std::size_t index = 0;
  int alignment = 0;
  std::string_view format;
  std::size_t end = 0;  // just past the '}'
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// `open` is the index of the '{'. The index must follow it directly, but spaces may stand after
// the index and around the alignment. On nullopt nothing has been logged or written; the caller
// does both.
std::optional<Hole> ParseHole(std::string_view fmt, std::size_t open) {
  Hole hole;
  std::size_t i = open + 1;
  const std::size_t n = fmt.size();
  auto skip_spaces = [&] {
    while (i < n && fmt[i] == ' ') ++i;
  };
  auto read_number = [&](std::size_t limit, std::size_t& value) {
    if (i >= n || !IsDigit(fmt[i])) return false;
    value = 0;
    while (i < n && IsDigit(fmt[i])) {
      // Stops growing at limit + 1 while still consuming the digits, so a huge number is reported
      // as over the limit instead of wrapping round to a valid one.
      value = std::min<std::size_t>(value * 10 + (fmt[i] - '0'), limit + 1);
      ++i;
    }
    return value <= limit;
  };
  if (!read_number(1000000, hole.index)) return std::nullopt;
  skip_spaces();
  if (i < n && fmt[i] == ',') {
    ++i;
    skip_spaces();
    const bool left = i < n && fmt[i] == '-';
    if (left) ++i;
    std::size_t width = 0;
    if (!read_number(kMaxAlignment, width)) return std::nullopt;
    hole.alignment = left ? -static_cast<int>(width) : static_cast<int>(width);
    skip_spaces();
  }
  if (i < n && fmt[i] == ':') {
    // The format runs to the first brace of either kind, even inside quotes, so a value format
    // cannot contain braces. Stopping at '{' makes the hole malformed.
    const std::size_t start = ++i;
    while (i < n && fmt[i] != '}' && fmt[i] != '{') ++i;
    hole.format = fmt.substr(start, i - start);
  }
  if (i >= n || fmt[i] != '}') return std::nullopt;
  hole.end = i + 1;
  return hole;
}

void LogBadHole(std::string_view what, std::string_view fmt) {
  std::string message = "Format: ";
  message += what;
  message += " in \"";
  message += fmt;
  message += '"';
  Log::Error(message);
}

}  // namespace

std::string FormatArgs(std::string_view fmt, std::span<const FormatArg> args) {
  std::string out;
  // A short format's text mostly fits the string's own buffer; a longer one at least needs its length.
  if (fmt.size() > out.capacity()) out.reserve(fmt.size() + 8 * args.size());
  std::size_t i = 0;
  while (i < fmt.size()) {
    const std::size_t brace = fmt.find_first_of("{}", i);
    out.append(fmt.substr(i, brace == std::string_view::npos ? std::string_view::npos : brace - i));
    if (brace == std::string_view::npos) break;
    i = brace;
    // Doubled braces are tested before holes, so "{{0}}" gives the text "{0}" and reads no
    // argument.
    const bool doubled = i + 1 < fmt.size() && fmt[i + 1] == fmt[i];
    if (doubled) {
      out += fmt[i];
      i += 2;
      continue;
    }
    if (fmt[i] == '}') {
      LogBadHole("unmatched '}'", fmt);
      out += '}';
      ++i;
      continue;
    }
    const std::optional<Hole> hole = ParseHole(fmt, i);
    if (!hole) {
      // Keep the broken hole as it stands, up to its '}' if it has one.
      const std::size_t close = fmt.find('}', i + 1);
      // Continues after the text it copies, so the inside of a broken hole is not scanned again.
      const std::size_t end = close == std::string_view::npos ? fmt.size() : close + 1;
      LogBadHole("malformed hole", fmt);
      out.append(fmt.substr(i, end - i));
      i = end;
      continue;
    }
    if (hole->index >= args.size()) {
      LogBadHole("hole index " + std::to_string(hole->index) + " past the " + std::to_string(args.size()) +
                     " arguments",
                 fmt);
      out.append(fmt.substr(i, hole->end - i));
      i = hole->end;
      continue;
    }
    const FormatArg& arg = args[hole->index];
    // Built apart from `out` because its width must be known before any left padding is written.
    std::string value;
    if (!AppendValue(value, arg, hole->format)) {
      LogBadFormat(arg, hole->format);
      value = DefaultTextOf(arg);
    }
    // Negative when the text is wider than the alignment; it is then written whole, never cut. An
    // alignment of 8 puts three spaces before "1,234", and -8 puts them after it.
    const int pad = std::abs(hole->alignment) - CodePoints(value);
    if (pad > 0 && hole->alignment > 0) out.append(pad, ' ');
    out += value;
    if (pad > 0 && hole->alignment < 0) out.append(pad, ' ');
    i = hole->end;
  }
  return out;
}

std::string ToText(double value) { return DefaultTextOf(FormatArg(value)); }
// Wrapped as a float, not widened to double, so that the 7-digit rules and the shortest float
// digits apply.
std::string ToText(float value) { return DefaultTextOf(FormatArg(value)); }
std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(int64_t value) { return DefaultTextOf(FormatArg(value)); }
std::string ToText(uint64_t value) { return DefaultTextOf(FormatArg(value)); }

std::string ToText(const FormatArg& value, std::string_view format) {
  std::string out;
  if (!AppendValue(out, value, format)) {
    LogBadFormat(value, format);
    out = DefaultTextOf(value);
  }
  return out;
}

}  // namespace eng
