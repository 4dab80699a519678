/*
 * Accepts an endpoint only when the address passes IsIpv4 and the port text is a short run of
 * digits; the first rule that fails supplies the error text and leaves the port unset.
 */
#include "game/network/JServerInfo.h"

#include <algorithm>

namespace game {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Four dotted decimals of 0..255.
bool IsIpv4(std::string_view text) {
  int parts = 0;
  size_t start = 0;
  for (;;) {
    const size_t dot = text.find('.', start);
    const std::string_view part = text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
    // An empty part rejects "1..2.3" and a trailing dot; the three-digit limit keeps value at 999
    // or less before the range check.
    if (part.empty() || part.size() > 3 || !std::all_of(part.begin(), part.end(), IsDigit)) return false;
    int value = 0;
    for (char c : part) value = value * 10 + (c - '0');
    if (value > 255 || ++parts > 4) return false;
    if (dot == std::string_view::npos) return parts == 4;
    start = dot + 1;
  }
}

}  // namespace

JServerEndpointCheck CheckServerEndpoint(std::string_view ip, std::string_view port) {
  if (!IsIpv4(ip)) return {std::nullopt, "An invalid IP address was specified."};
  // The port text as the platform reads it: a decimal integer, then a valid port number.
  if (port.empty() || port.size() > 10 || !std::all_of(port.begin(), port.end(), IsDigit))
    return {std::nullopt, "Input string was not in a correct format."};
  // At most ten digits, so the largest text, 9999999999, still fits in long long and stoll cannot
  // throw.
  const long long value = std::stoll(std::string(port));
  if (value > 65535)
    return {std::nullopt, "Specified argument was out of the range of valid values. (Parameter 'port')"};
  return {static_cast<uint16_t>(value), {}};
}

}  // namespace game
