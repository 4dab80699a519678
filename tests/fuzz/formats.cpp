// The number and date texts: any format text and any value (NaN, infinities, -0, the 64-bit limits,
// the first and last representable dates) give a text and never crash; the game's large-number forms
// in both unit systems; a saved date text reads back to the same instant.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/testing/TestWorld.h"
#include "engine/text/Format.h"
#include "engine/time/DateTime.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/format/NumberFormat.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/RemoveAtExit.h"

namespace {

// The first byte picks the source: below 64, a quarter of its values, it selects a listed special;
// otherwise the next eight bytes become the double's raw bits, so every bit pattern can occur. An
// exhausted input reads as zero and therefore gives NaN.
double TakeDouble(fuzz::FuzzInput& in) {
  // As doubles, the two long constants round to 2^63 and 2^64, each one past the largest signed or
  // unsigned 64-bit integer.
  static constexpr double kSpecial[] = {std::numeric_limits<double>::quiet_NaN(),
                                        std::numeric_limits<double>::infinity(),
                                        -std::numeric_limits<double>::infinity(),
                                        -0.0,
                                        1e308,
                                        -1e308,
                                        9.223372036854775807e18,
                                        1.8446744073709551615e19,
                                        0.5,
                                        999999.5};
  const uint8_t how = in.Take<uint8_t>();
  // A byte of 13 gives 13 % 10 = 3, the negative zero.
  if (how < 64) return kSpecial[how % std::size(kSpecial)];
  return in.Take<double>();
}

// Chooses as TakeDouble does, from six limits: a byte of 7 gives index 1, the largest int64_t. An
// exhausted input gives the smallest.
int64_t TakeInt(fuzz::FuzzInput& in) {
  static constexpr int64_t kSpecial[] = {std::numeric_limits<int64_t>::min(),
                                         std::numeric_limits<int64_t>::max(),
                                         std::numeric_limits<int32_t>::min(),
                                         std::numeric_limits<int32_t>::max(),
                                         0,
                                         -1};
  const uint8_t how = in.Take<uint8_t>();
  if (how < 64) return kSpecial[how % std::size(kSpecial)];
  return in.Take<int64_t>();
}

// Bytes below 64 give the last date when odd and the first when even, so both ends come up often.
eng::DateTime TakeDate(fuzz::FuzzInput& in) {
  const uint8_t how = in.Take<uint8_t>();
  if (how < 64) return how % 2 ? eng::DateTime::MaxValue() : eng::DateTime::MinValue();
  // The + 1 makes kMaxTicks itself reachable, and the unsigned remainder keeps the result from 0
  // to kMaxTicks, whatever the eight bytes hold.
  const uint64_t ticks = in.Take<uint64_t>() % (static_cast<uint64_t>(eng::DateTime::kMaxTicks) + 1);
  return eng::DateTime::FromTicks(static_cast<int64_t>(ticks));
}

}  // namespace

// The order of the Take calls is the layout of the input: a read added or moved changes what the
// later bytes of every kept input mean. A short input still runs all the calls, on zeros and empty
// texts.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built at the first input and shared by all later ones, so state left in it carries over
  // between inputs.
  static eng::TestWorld* world = [] {
    auto* kept = new eng::TestWorld();
    fuzz::RemoveAtExit(kept->dataFolder());
    return kept;
  }();
  fuzz::FuzzInput in(data, size);
  // Set anew for each input, so the unit system never depends on the input before.
  game::GameConfig::Get().useKoreanUnits = in.TakeBool();

  // One text serves as number format, as format argument and as date pattern.
  const std::string pattern = in.TakeText();
  const double d = TakeDouble(in);
  const int64_t i = TakeInt(in);
  const uint64_t u = in.Take<uint64_t>();
  const float f = static_cast<float>(TakeDouble(in));
  (void)eng::Format(pattern, d);
  (void)eng::Format(pattern, i, u, f, pattern, in.TakeBool());
  (void)eng::Format("{0:#,###}", d);
  (void)eng::Format("{0:#,###}", i);
  (void)eng::ToText(eng::FormatArg(d), pattern);
  (void)eng::ToText(f);

  using game::NumberFormat;
  (void)NumberFormat::FormatComma(d);
  (void)NumberFormat::FormatShort(d);
  (void)NumberFormat::FormatLong(d);
  (void)NumberFormat::FormatLong(u);
  (void)NumberFormat::FormatShort(static_cast<int32_t>(i));
  (void)NumberFormat::LettersShort(d);
  (void)NumberFormat::LettersLong(d);
  (void)NumberFormat::KoreanShort(d);
  (void)NumberFormat::KoreanLong(d);
  (void)NumberFormat::FormatByStyle(d, static_cast<game::NumberStyle>(in.TakePick(4)));
  (void)NumberFormat::FormatRounded(d, static_cast<int>(in.TakePick(40)) - 5);
  (void)NumberFormat::FormatClock(static_cast<int>(i));
  (void)NumberFormat::FormatMinutes(static_cast<int>(i));
  (void)NumberFormat::KoreanUnit(static_cast<int>(in.Take<int16_t>()));
  (void)NumberFormat::LetterUnit(static_cast<int>(in.Take<int16_t>()));

  // Whole-second dates: the saved form keeps seconds, so it reads back to the same instant.
  const eng::DateTime date = TakeDate(in);
  // A second is 10,000,000 ticks: 25,000,000 drops its remainder of 5,000,000 and becomes
  // 20,000,000. Rounding down keeps the date within range at both ends.
  const eng::DateTime whole = eng::DateTime::FromTicks(date.Ticks() - date.Ticks() % 10'000'000);
  (void)date.ToString(pattern);
  (void)eng::DateTime::ParseExact(in.TakeText(), pattern);
  const std::string saved = game::TimeUtil::ToSaveText(whole);
  const auto back = game::TimeUtil::TryParseSaveText(saved);
  // The has_value test comes first, so a refused text is reported as a failed check and the empty
  // result is not read.
  FUZZ_CHECK(back.has_value() && *back == whole);
  (void)game::TimeUtil::ParseSaveText(in.Rest());

  // The world outlives the input, so its log is emptied here instead of growing with every run.
  world->log().Clear();
  return 0;
}
