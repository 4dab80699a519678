/*
 * Checks the way from command line texts to run options: ParseArguments gives either filled
 * options or an error text, and the tests look at both sides. Good arguments are compared field by
 * field, and calls that leave options out pin the defaults. Refused arguments stand in tables, one
 * case to a row. The server test also passes accepted addresses to the game client's own check, so
 * a difference between the two shows up here.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/AppOptions.h"
#include "engine/text/Format.h"
#include "game/network/JServerInfo.h"

namespace app {
namespace {

TEST(AppOptionsTest, ParsesEveryOptionAndRefusesBadValues) {
  const auto ok = ParseArguments({"--minutes", "2.5", "--data", "d", "--seed", "9", "--server", "10.0.0.2:28000", "--realtime",
                                  "--side-modes"});
  ASSERT_TRUE(ok.options);
  EXPECT_DOUBLE_EQ(ok.options->minutes, 2.5);
  EXPECT_EQ(ok.options->dataFolder, "d");
  EXPECT_EQ(ok.options->seed, 9u);
  // One --server value fills three fields: host, port and online. Without it online stays false,
  // as the defaults below show.
  EXPECT_EQ(ok.options->serverHost, "10.0.0.2");
  EXPECT_EQ(ok.options->serverPort, 28000);
  EXPECT_TRUE(ok.options->online);
  EXPECT_TRUE(ok.options->realtime);
  EXPECT_TRUE(ok.options->sideModes);
  // Zero is a valid length, and a number needs no decimal point.
  for (const char* minutes : {"0", "10", "0.25", "1000000"}) {
    SCOPED_TRACE(minutes);
    EXPECT_TRUE(ParseArguments({"--minutes", minutes}).options);
  }

  const auto defaults = ParseArguments({});
  ASSERT_TRUE(defaults.options);
  EXPECT_EQ(defaults.options->dataFolder, "./delvarin-data");
  EXPECT_EQ(defaults.options->serverPort, 27000);
  EXPECT_FALSE(defaults.options->online) << "offline unless a server is given";
  EXPECT_FALSE(defaults.options->sideModes) << "the normal mine only unless asked";

  // Each row must give no options and a non-empty error. Zero minutes passes above while -1 fails
  // here, and a seed of -0 fails although its value is zero, so the sign itself is refused. A
  // point needs digits on both sides: 2.5 is taken, .5 and 5. are not.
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

// The server client refuses anything but a dotted IPv4 address and a port of digits; the command line
// refuses the same, so a run never starts with a server it cannot reach.
TEST(AppOptionsTest, TheServerOptionTakesWhatTheServerClientTakes) {
  // Leading zeros are accepted in the port (080) and in the address (01), while signs, spaces and
  // trailing letters are not. The port runs from 1 to 65535, so 0 and 65536 are both refused.
  const struct {
    const char* value;
    bool ok;
  } kCases[] = {
      {"127.0.0.1:80", true},        {"10.0.0.2:28000", true},   {"255.255.255.255:65535", true},
      {"127.0.0.1:080", true},       {"127.0.0.1:+80", false},   {"127.0.0.1:-80", false},
      {"127.0.0.1: 80", false},      {"127.0.0.1:80a", false},   {"127.0.0.1:65536", false},
      {"127.0.0.1:0", false},        {"[::1]:27000", false},     {"::1:27000", false},
      {"game.example:27000", false}, {"localhost:27000", false}, {"256.0.0.1:80", false},
      {"1.2.3:80", false},           {"1.2.3.4.5:80", false},    {"1..3.4:80", false},
      {"01.2.3.4:80", true},         {"1.2.3.4444:80", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.value);
    const ParseResult r = ParseArguments({"--server", c.value});
    EXPECT_EQ(r.options.has_value(), c.ok) << r.error;
    if (r.options) {
      // The client's check takes the port as text, so the parsed number is written out again: 080
      // reaches it as 80, not as it was typed.
      EXPECT_TRUE(game::CheckServerEndpoint(r.options->serverHost, eng::ToText(r.options->serverPort)).port)
          << "taken by the command line, refused by the client";
    }
  }
  // Pins the whole message: the option and its expected form, the value as given, then the reason
  // in brackets.
  const ParseResult plus = ParseArguments({"--server", "127.0.0.1:+80"});
  EXPECT_EQ(plus.error, "--server needs IP:PORT: 127.0.0.1:+80 (Input string was not in a correct format.)");
}

TEST(AppOptionsTest, TheScreenOptions) {
  // --images needs a folder that exists, which the temporary directory does; the last row of the
  // bad table names one that does not.
  const std::string images = std::filesystem::temp_directory_path().string();
  const auto ok = ParseArguments({"--snapshot", "shots", "--snapshot-every", "0.5", "--snapshot-scale", "0.25",
                                  "--images", images, "--window", "--minutes", "1"});
  ASSERT_TRUE(ok.options) << ok.error;
  EXPECT_EQ(ok.options->snapshotFolder, "shots");
  EXPECT_DOUBLE_EQ(ok.options->snapshotEvery, 0.5);
  EXPECT_DOUBLE_EQ(ok.options->snapshotScale, 0.25);
  EXPECT_EQ(ok.options->imagesFolder, images);
  EXPECT_TRUE(ok.options->window);
  // Tells a length asked for from the default one; it is false below, where --minutes is left out.
  EXPECT_TRUE(ok.options->minutesGiven);

  const auto defaults = ParseArguments({"--snapshot", "shots"});
  ASSERT_TRUE(defaults.options);
  EXPECT_DOUBLE_EQ(defaults.options->snapshotEvery, 1);
  EXPECT_DOUBLE_EQ(defaults.options->snapshotScale, 1);
  EXPECT_TRUE(defaults.options->imagesFolder.empty());
  EXPECT_FALSE(defaults.options->window);
  EXPECT_FALSE(defaults.options->minutesGiven);
  // Both upper limits are inclusive: 3600 and 1 pass here, while 3600.5 and 1.5 are refused below.
  EXPECT_TRUE(ParseArguments({"--snapshot", "s", "--snapshot-every", "3600", "--snapshot-scale", "1"}).options);

  const std::vector<std::vector<std::string>> kBad = {
      {"--snapshot"}, {"--snapshot", ""},
      {"--snapshot", "s", "--snapshot-every", "0"}, {"--snapshot", "s", "--snapshot-every", "3600.5"},
      {"--snapshot", "s", "--snapshot-every", "-1"}, {"--snapshot", "s", "--snapshot-every", "x"},
      {"--snapshot", "s", "--snapshot-scale", "0"}, {"--snapshot", "s", "--snapshot-scale", "1.5"},
      {"--snapshot", "s", "--snapshot-scale", "1e-1"},
      {"--snapshot-every", "2"}, {"--snapshot-scale", "0.5"},  // both need --snapshot
      {"--images"}, {"--images", "/no/such/folder/for/sprites"}};
  for (const auto& args : kBad) {
    // Many rows begin with the same two arguments, so the trace holds the whole row to tell them
    // apart.
    std::string line;
    for (const auto& a : args) line += a + " ";
    SCOPED_TRACE(line);
    const auto r = ParseArguments(args);
    EXPECT_FALSE(r.options);
    EXPECT_FALSE(r.error.empty());
  }
}

}  // namespace
}  // namespace app
