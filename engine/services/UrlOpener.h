#pragma once
// Opening a web address in the phone's browser. Only non-empty http and https addresses are
// opened; anything else is logged as a warning and ignored, so no other scheme (tel:, intent:,
// file:, a game-supplied text) ever reaches the platform.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class World;

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // "http://" or "https://" (any letter case) followed by a host, with no spaces or control
  // characters anywhere.
  static bool IsOpenable(std::string_view url);

  // True when the address was handed to the browser. Immediate: nothing is answered later.
  bool Open(std::string_view url);

 protected:
  virtual void OpenInBrowser(const std::string& url) = 0;
};

// The app's opener: records the addresses it was asked to open; there is no browser.
class LocalUrlOpener : public UrlOpener {
 public:
  explicit LocalUrlOpener(World&) {}
  const std::vector<std::string>& Opened() const { return opened_; }

 protected:
  void OpenInBrowser(const std::string& url) override { opened_.push_back(url); }

 private:
  std::vector<std::string> opened_;
};

}  // namespace eng
