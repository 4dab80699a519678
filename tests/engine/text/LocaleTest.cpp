// Number texts must not follow the process locale: a German locale writes and reads "1,5".
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "engine/text/Format.h"
#include "engine/text/Parse.h"

namespace {

// Keeps a locale change inside one test: the locale is process-wide, so the destructor puts the
// saved one back even when an ASSERT or a skip leaves early.
class ScopedLocale {
 public:
  ScopedLocale() : saved_(std::setlocale(LC_ALL, nullptr)) {}
  ~ScopedLocale() { std::setlocale(LC_ALL, saved_.c_str()); }
  bool Set(const char* name) { return std::setlocale(LC_ALL, name) != nullptr; }

 private:
  // Held as a copy because a later setlocale call may overwrite the string that the query
  // returned.
  std::string saved_;
};

}  // namespace

TEST(TextLocaleTest, TextsAreTheSameUnderACommaLocale) {
  ScopedLocale locale;
  bool set = false;
  // Systems spell the same locale differently; a failed setlocale returns null and changes
  // nothing, so the next name can be tried.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
    if ((set = locale.Set(name))) break;
  }
  if (!set) GTEST_SKIP() << "no locale with a decimal comma is installed";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");

  EXPECT_EQ(eng::ToText(1.5), "1.5");
  EXPECT_EQ(eng::ToText(0.1f), "0.1");
  EXPECT_EQ(eng::ToText(1.5e15), "1.5E+15");
  EXPECT_EQ(eng::Format("{0:0.00}|{0:F1}|{0:N2}|{1:#,###}|{0:E2}", 1234.5, 1234567),
            "1234.50|1234.5|1,234.50|1,234,567|1.23E+003");
  EXPECT_EQ(eng::ParseDouble("1.5"), 1.5);
  EXPECT_EQ(eng::ParseDouble("1,5"), std::nullopt);
  EXPECT_EQ(eng::ParseFloat("2.25"), 2.25f);
}
