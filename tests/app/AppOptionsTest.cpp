#include <gtest/gtest.h>

#include "app/AppOptions.h"

namespace app {
namespace {

TEST(AppOptionsTest, ParsesEveryOptionAndRefusesBadValues) {
  const auto ok = ParseArguments({"--minutes", "2.5", "--data", "d", "--seed", "9", "--server", "10.0.0.2:28000", "--realtime"});
  ASSERT_TRUE(ok.options);
  EXPECT_DOUBLE_EQ(ok.options->minutes, 2.5);
  EXPECT_EQ(ok.options->dataFolder, "d");
  EXPECT_EQ(ok.options->seed, 9u);
  EXPECT_EQ(ok.options->serverHost, "10.0.0.2");
  EXPECT_EQ(ok.options->serverPort, 28000);
  EXPECT_TRUE(ok.options->realtime);
  for (const char* minutes : {"0", "10", "0.25", "1000000"}) {
    SCOPED_TRACE(minutes);
    EXPECT_TRUE(ParseArguments({"--minutes", minutes}).options);
  }

  const auto defaults = ParseArguments({});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->dataFolder, "./delvarin-data");
  EXPECT_EQ(defaults.options->serverPort, 27000);

  const std::vector<std::vector<std::string>> kBad = {
      {"--bogus"}, {"--minutes"}, {"--minutes", "-1"}, {"--minutes", "x"}, {"--seed", "-3"},
      {"--server", "host"}, {"--server", "host:0"}, {"--server", ":80"}, {"--data", ""},
      // Texts the number parsers would take leniently.
      {"--minutes", " 1"}, {"--minutes", "1 "}, {"--minutes", "+1"}, {"--minutes", "1e1"},
      {"--minutes", ".5"}, {"--minutes", "5."}, {"--minutes", "1.2.3"}, {"--minutes", "Infinity"}, {"--minutes", "NaN"},
      {"--seed", " 7"}, {"--seed", "+7"}, {"--seed", "-0"}, {"--seed", "7\n"}, {"--seed", ""}};
  for (const auto& args : kBad) {
    SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
    const auto r = ParseArguments(args);
    EXPECT_FALSE(r.options);
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace
}  // namespace app
