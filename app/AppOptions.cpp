/*
 * Turns the command line into either a filled AppOptions or one error text, and holds the help
 * text that describes the same options. ParseArguments starts from the struct's defaults and walks
 * the arguments once from left to right; a number must pass a strict text check, then the engine's
 * parser, then any range check. The first problem ends the walk, so a caller gets complete options
 * or a message, never both. Rules that tie two options together wait until the walk is over.
 */
#include "app/AppOptions.h"

#include <filesystem>
#include <string_view>

#include "engine/text/Parse.h"
#include "game/network/JServerInfo.h"

namespace app {

namespace {

// The number parsers accept white space, a sign, exponents and names such as "Infinity"; an option value
// is refused unless it is plain digits, with at most one '.' between digits when a fraction is allowed.
bool IsPlainNumber(std::string_view text, bool fraction) {
  // Counts digits on both sides of the point. With fraction set, "10" and "0.5" pass, while ".5",
  // "5.", "1.2.3", "-1" and "1e3" are refused.
  size_t digits = 0;
  bool point = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      ++digits;
    } else if (c == '.' && fraction && !point && digits > 0 && i + 1 < text.size()) {
      // A point needs a digit before it and some character after it; the next turn of the loop
      // then insists that this character is a digit, as a second point is refused.
      point = true;
    } else {
      return false;
    }
  }
  // Empty text never enters the loop and is refused here.
  return digits > 0;
}

}  // namespace

// The defaults and limits quoted here are plain text, repeated by hand from AppOptions and from
// the checks in ParseArguments, so a change to one must be made in the other too.
std::string UsageText() {
  return "Usage: delvarin [options]\n"
         "Runs Delvarin headless, in fast-forward unless --realtime is given: boots into the login,\n"
         "loads the save from the data folder and plays the normal mine. A scripted player opens a new\n"
         "player's starter equipment boxes and wears what they hold, then taps each skill button once\n"
         "when it is first ready; the squad and the buttons play on by themselves. It follows the guide\n"
         "quests: it taps what the guide points at, answers the game's questions and claims each\n"
         "finished quest on the quest panel. Its rules, a sentence each:\n"
         "  - each quest kind has its own part (dig, open and sell boxes, tap the quest's skill, tap the\n"
         "    supply plane, settle, or the guide's presses, asked for again on the quest panel);\n"
         "  - an open squad position or a stronger owned unit is filled by the unit screen's auto-equip;\n"
         "  - every supply plane is tapped and its offer taken without an advertisement;\n"
         "  - it never buys with real money and spends diamonds only where a quest asks for it;\n"
         "  - a quest waiting on coins or depth waits by digging, any other press comes within five\n"
         "    game seconds of being possible;\n"
         "  - while a quest waits on depth or a stage, the coins dug go once a game minute on the\n"
         "    level-ups that buy the most squad power per coin;\n"
         "  - a lost special-mine try is tried again only once the squad's power has grown (to the\n"
         "    stage's figure, by a quarter, or by a twentieth after ten game minutes);\n"
         "  - soul stones held go on the reborn upgrades, and a run whose depth stands still for five\n"
         "    game minutes while its quest waits is settled when the settlement pays soul stones.\n"
         "Prints a progress line every game minute (with the running quest's progress, \"quest 501\n"
         "11/20\") and a summary at the end with the longest wait; quitting saves, and the next run\n"
         "resumes.\n"
         "\n"
         "Options:\n"
         "  --minutes N         game minutes to play (default 10)\n"
         "  --data DIR          data folder for saves and settings (default ./delvarin-data)\n"
         "  --seed N            seed of the game's random generator (default 1)\n"
         "  --server IP:PORT    play online with this game server (a dotted IPv4 address) and keep the\n"
         "                      save there; without it the run is offline and saves in the data folder\n"
         "  --realtime          run at wall-clock speed instead of fast-forward\n"
         "  --side-modes        after a game minute in the mine, also play each side mode once from the\n"
         "                      contents screen (golden temple, block, boss, infinite mine); the\n"
         "                      guide quests, which open that screen late, are off for such a run\n"
         "  --snapshot DIR      draw frames into PNG files in DIR (made when missing): one after each\n"
         "                      scene load, named with the scene, and one every --snapshot-every seconds\n"
         "                      of the game's unscaled clock; names t<seconds>.<ms>[-<scene>].png\n"
         "  --snapshot-every N  seconds between snapshots (default 1; more than 0, at most 3600)\n"
         "  --snapshot-scale S  drawing scale of snapshots and gallery pictures (default 1; more than 0,\n"
         "                      at most 1)\n"
         "  --gallery DIR       play the screen tour (the mine, each side mode, each screen opened from\n"
         "                      its menu) and write one PNG a screen into DIR (made when missing), named\n"
         "                      after it, with index.html showing them all; the run ends with the tour\n"
         "                      unless --minutes is given; the guide quests are off, as for --side-modes\n"
         "  --images DIR        sprite pictures, DIR/<atlas>/<name>.png or DIR/<name>.png (must exist;\n"
         "                      default none: coloured placeholder tiles)\n"
         "  --window            show the game in a window, in real time as --realtime; the mouse is the\n"
         "                      finger, Escape the back key; closing the window ends the run (and so\n"
         "                      does --minutes when given)\n"
         "  --help              show this text\n";
}

// Expects the options alone: a program name at the front would be refused as an unknown option.
// When an option is repeated, the last value wins.
ParseResult ParseArguments(const std::vector<std::string>& args) {
  AppOptions o;
  auto fail = [](std::string why) { return ParseResult{std::nullopt, std::move(why)}; };
  // A value equal to the default looks the same as one not given, so these flags record that the
  // option was used; the checks after the loop need that.
  bool every_given = false, scale_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument as the value and moves i on, so the loop does not read it again as
    // an option. The argument is taken whatever it looks like: "--data --realtime" names a folder
    // "--realtime".
    auto value = [&](std::string* out) {
      if (i + 1 >= args.size()) return false;
      *out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      // Parsing goes on after this, so a bad option later on the line still yields an error
      // instead of options with help set.
      o.help = true;
    } else if (a == "--realtime") {
      o.realtime = true;
    } else if (a == "--side-modes") {
      o.sideModes = true;
    } else if (a == "--minutes") {
      if (!value(&v)) return fail("--minutes needs a number");
      auto m = IsPlainNumber(v, true) ? eng::ParseDouble(v) : std::nullopt;
      // Both ends are allowed, so 0 minutes is valid. Written as a negated comparison, the test
      // would also refuse a NaN.
      if (!m || !(*m >= 0) || *m > 1e6) return fail("--minutes needs a number from 0 to 1000000: " + v);
      o.minutes = *m;
      // Tells an explicit "--minutes 10" from the default 10, which matters for runs that have
      // another way to end, such as the window or the screen tour.
      o.minutesGiven = true;
    } else if (a == "--data") {
      if (!value(&v) || v.empty()) return fail("--data needs a folder");
      o.dataFolder = v;
    } else if (a == "--seed") {
      if (!value(&v)) return fail("--seed needs a number");
      auto s = IsPlainNumber(v, false) ? eng::ParseUInt64(v) : std::nullopt;
      if (!s) return fail("--seed needs a whole number: " + v);
      o.seed = *s;
    } else if (a == "--server") {
      if (!value(&v)) return fail("--server needs IP:PORT");
      const size_t colon = v.rfind(':');
      if (colon == std::string::npos || colon == 0) return fail("--server needs IP:PORT: " + v);
      const std::string host = v.substr(0, colon);
      // The server client's own rules, so nothing it would refuse gets this far.
      const game::JServerEndpointCheck endpoint = game::CheckServerEndpoint(host, v.substr(colon + 1));
      if (!endpoint.port) return fail("--server needs IP:PORT: " + v + " (" + endpoint.error + ")");
      if (*endpoint.port < 1) return fail("--server port must be 1 to 65535: " + v);
      o.serverHost = host;
      o.serverPort = *endpoint.port;
      // Host and port have defaults even offline, so this flag, not a filled host, says that a
      // server was asked for.
      o.online = true;
    } else if (a == "--window") {
      o.window = true;
    } else if (a == "--gallery") {
      // An empty galleryFolder means no tour, so an empty value is refused rather than quietly
      // switching the tour off; --snapshot follows the same rule.
      if (!value(&v) || v.empty()) return fail("--gallery needs a folder");
      o.galleryFolder = v;
    } else if (a == "--snapshot") {
      if (!value(&v) || v.empty()) return fail("--snapshot needs a folder");
      o.snapshotFolder = v;
    } else if (a == "--snapshot-every") {
      if (!value(&v)) return fail("--snapshot-every needs a number");
      auto n = IsPlainNumber(v, true) ? eng::ParseDouble(v) : std::nullopt;
      // Zero is refused here, unlike for --minutes, since a period must be longer than nothing;
      // 3600 itself is accepted.
      if (!n || !(*n > 0) || *n > 3600) return fail("--snapshot-every needs seconds more than 0, at most 3600: " + v);
      o.snapshotEvery = *n;
      every_given = true;
    } else if (a == "--snapshot-scale") {
      if (!value(&v)) return fail("--snapshot-scale needs a number");
      auto n = IsPlainNumber(v, true) ? eng::ParseDouble(v) : std::nullopt;
      if (!n || !(*n > 0) || *n > 1) return fail("--snapshot-scale needs a number more than 0, at most 1: " + v);
      o.snapshotScale = *n;
      scale_given = true;
    } else if (a == "--images") {
      if (!value(&v) || v.empty()) return fail("--images needs a folder");
      std::error_code ec;
      // With the error code overload a failed lookup returns false instead of throwing, so a
      // folder that cannot be examined is refused like a missing one.
      if (!std::filesystem::is_directory(v, ec)) return fail("--images needs an existing folder: " + v);
      o.imagesFolder = v;
    } else {
      return fail("unknown option: " + a);
    }
  }
  // Checked after the loop so that order does not matter: "--snapshot-every 2 --snapshot out" is
  // as good as the reverse.
  if (every_given && o.snapshotFolder.empty()) return fail("--snapshot-every needs --snapshot");
  // The scale serves both kinds of picture, so either folder is enough.
  if (scale_given && o.snapshotFolder.empty() && o.galleryFolder.empty())
    return fail("--snapshot-scale needs --snapshot or --gallery");
  return ParseResult{o, {}};
}

}  // namespace app
