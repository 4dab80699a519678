/*
 * Checks an address by cutting it down to its host, then hands it unchanged to the subclass's
 * OpenInBrowser; no state is kept between calls.
 */
#include "engine/services/UrlOpener.h"

#include "engine/core/Log.h"

namespace eng {
namespace {

// Only text is folded to lower case, so prefix must already be lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool UrlOpener::IsOpenable(std::string_view url) {
  // Without the cast, UTF-8 bytes would be negative where char is signed and be refused as control
  // characters.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return false;
  std::string_view rest;
  if (StartsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (StartsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  // The authority ends at the path, query or fragment; its host sits after any user and before
  // any port.
  std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
  if (const size_t at = host.rfind('@'); at != std::string_view::npos) host.remove_prefix(at + 1);
  // A bracketed host holds colons itself, so it is settled before the cut at ':'; an empty one
  // fails the size test.
  if (host.empty() || host.front() == '[') return host.size() > 2 && host.find(']') != std::string_view::npos;
  return host.substr(0, host.find(':')).size() > 0;
}

bool UrlOpener::Open(std::string_view url) {
  if (!IsOpenable(url)) {
    Log::Warning("not opening \"" + std::string(url) + "\": only http and https addresses are opened");
    return false;
  }
  OpenInBrowser(std::string(url));
  return true;
}

}  // namespace eng
