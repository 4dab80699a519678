// The save texts' small readers: lists, fixed-width fields, unit splits and saved times take any
// text and give a result or nothing, never a crash; what a list text gives back joins to a text that
// reads the same again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/core/TimeUtil.h"
#include "game/data/save/TextUtil.h"
#include "tests/fuzz/FuzzCheck.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using game::TextUtil;
  fuzz::FuzzInput in(data, size);
  std::vector<int32_t> widths;
  const size_t widthCount = in.Take<uint8_t>() % 6;
  for (size_t i = 0; i < widthCount; ++i) widths.push_back(in.Take<int8_t>());
  const int32_t unit = in.Take<int8_t>();
  const std::string text(in.Rest());

  if (const auto list = TextUtil::ParseList(text)) {
    FUZZ_CHECK(!list->empty());
    const auto again = TextUtil::ParseList(TextUtil::ListToText(*list));
    // Elements that start or end with a brace do not come back; every other list does.
    bool plain = true;
    for (const std::string& element : *list)
      plain = plain && element.find_first_of("{}") == std::string::npos;
    if (plain) FUZZ_CHECK(again && *again == *list);
  }
  (void)TextUtil::SplitByWidths(text, widths);
  (void)TextUtil::SplitByUnit(text, unit);
  (void)TextUtil::Split(text, ',');
  (void)TextUtil::TextToFlag(text);
  (void)game::TimeUtil::ParseSaveText(text);
  if (const auto time = game::TimeUtil::TryParseSaveText(text))
    FUZZ_CHECK(game::TimeUtil::ToSaveText(*time) == text);
  return 0;
}
