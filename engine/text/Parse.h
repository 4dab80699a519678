#pragma once
// Total, invariant number parsers: each accepts exactly the texts described below, whatever the
// process locale.
// Every parser allows ASCII white space (tab, line feed, vertical tab, form feed, carriage return,
// space) before and after, and returns nullopt for anything else it cannot read; nothing throws.
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// An optional '+' or '-', then decimal digits only. Out of range fails. For ParseUInt64 a '-' is only
// accepted on zero ("-0").
std::optional<int32_t> ParseInt32(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<uint64_t> ParseUInt64(std::string_view text);

// An optional sign, digits with an optional '.' (at least one digit: "1.", ".5"), an optional exponent
// (e or E, optional sign, digits). Also "NaN", "Infinity" and "-Infinity", in any letter case. No group
// separators, no hexadecimal. Values too large read as +/-Infinity, too small as +/-0; correctly rounded
// (a float is rounded once, straight from the text).
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

}  // namespace eng
