/*
 * Checks which addresses the local opener accepts and that it records them instead of leaving the
 * test. An accepted address is added to Opened() in order; a refused one returns false, is not
 * recorded and leaves a message in the world's log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Platform.h"
#include "engine/services/UrlOpener.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

using testing::ElementsAre;

TEST(UrlOpenerTest, OnlyHttpAndHttpsAddressesAreOpened) {
  const struct {
    std::string url;
    bool opened;
  } kCases[] = {
      {"https://play.example.com/store/apps/details?id=com.brambleway.delvarin", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/", true},
      {"https://user@example.com:8443/path#top", true},
      {"http://[::1]:8080/", true},
      {"", false},
      {"example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://:443/", false},
      {"https://user@/", false},
      {"http:/example.com", false},
      {"ftp://example.com/file", false},
      {"file:///data/save.dat", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"market://details?id=com.brambleway.delvarin", false},
      {"tel:+821012345678", false},
      {" https://example.com", false},
      {"https://exa mple.com", false},
      {"https://example.com/\n", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE("url=\"" + c.url + "\"");
    // A new world for each address, so the record and the log speak of this address alone.
    TestWorld world;
    auto& opener = static_cast<LocalUrlOpener&>(Platform::Of(world.world()).urls());
    EXPECT_EQ(opener.Open(c.url), c.opened);
    EXPECT_EQ(opener.Opened().size(), c.opened ? 1u : 0u);
    EXPECT_EQ(world.log().Contains("only http and https addresses are opened"), !c.opened);
  }
}

TEST(UrlOpenerTest, TheLocalOpenerRecordsAddressesInOrder) {
  TestWorld world;
  auto& opener = static_cast<LocalUrlOpener&>(Platform::Of(world.world()).urls());
  opener.Open("https://a.example/1");
  opener.Open("mailto:someone@example.com");
  opener.Open("http://b.example/2");
  EXPECT_THAT(opener.Opened(), ElementsAre("https://a.example/1", "http://b.example/2"));
}

}  // namespace
}  // namespace eng
