/*
 * Tests the two written forms of a save record, JSON and a binary record stream, in both
 * directions. Round trips show that each form keeps the whole record, while the refusal tables
 * feed the readers damaged, foreign or oversized input and expect an error text instead of a file.
 * For the binary form, a small byte builder assembles streams by hand, so the reader also meets
 * layouts the writer does not produce. The limits in SaveFileLimits bind both sides: what the
 * reader takes, the writer must be able to write back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/text/Format.h"
#include "game/data/save/SaveFileForms.h"

namespace game {
namespace {

JSaveFile SampleFile() {
  JSaveFile f;
  f.saveCount = 0;
  f.playTime = 120;
  f.version = 4;
  f.saveTime = "2024-03-05-07-08-09";
  f.resetTime = "2024-03-06-04-00-00";
  f.clientID = "g-user";
  f.deviceID = "device-1";
  f.userData = {"500", "1_1"};
  return f;
}

// Puts each number at an end of its range, where a parser that goes through a double or a narrower
// integer would lose digits. The entries alternate between plain digits and Korean text, so
// one-byte and multi-byte characters both pass through.
JSaveFile LargeFile(int entries) {
  JSaveFile f = SampleFile();
  f.saveCount = UINT64_MAX;
  f.playTime = INT64_MIN;
  f.version = INT32_MIN;
  f.userData.clear();
  for (int i = 0; i < entries; ++i) f.userData.push_back(i % 2 ? eng::Format("값{0}", i) : eng::ToText(i));
  return f;
}

// The comparison is on the exact text, so member order, the lack of spaces and the writing of
// empty members are all fixed here.
TEST(SaveFileJsonTest, WritesTheEightMembersInOrder) {
  EXPECT_EQ(SaveFileJson::Write(SampleFile()),
            R"({"saveCount":0,"playTime":120,"version":4,"saveTime":"2024-03-05-07-08-09",)"
            R"("resetTime":"2024-03-06-04-00-00","clientID":"g-user","deviceID":"device-1",)"
            R"("userData":["500","1_1"]})");
  EXPECT_EQ(SaveFileJson::Write(JSaveFile{}),
            R"({"saveCount":0,"playTime":0,"version":0,"saveTime":"","resetTime":"","clientID":"",)"
            R"("deviceID":"","userData":[]})");
}

TEST(SaveFileJsonTest, RoundTripsNewSampleAndLargeRecords) {
  for (const JSaveFile& f : {JSaveFile{}, SampleFile(), LargeFile(1000)}) {
    SCOPED_TRACE(f.userData.size());
    const auto back = SaveFileJson::Read(SaveFileJson::Write(f));
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(*back.file, f);
  }
}

TEST(SaveFileJsonTest, NullTextsAndListReadAsEmpty) {
  // The two text nulls become empty texts and the null list an empty list. The -1 shows that
  // playTime is signed, unlike saveCount, for which -1 is refused in the next test.
  const auto back = SaveFileJson::Read(
      R"({"saveCount":1,"playTime":-1,"version":4,"saveTime":null,"resetTime":"r","clientID":null,)"
      R"("deviceID":"d","userData":null})");
  ASSERT_TRUE(back.ok()) << back.error;
  EXPECT_EQ(back.file->saveCount, 1u);
  EXPECT_EQ(back.file->playTime, -1);
  EXPECT_EQ(back.file->saveTime, "");
  EXPECT_EQ(back.file->resetTime, "r");
  EXPECT_TRUE(back.file->userData.empty());
}

TEST(SaveFileJsonTest, RefusesEveryOtherShape) {
  // Ends after the comma that follows clientID, so a case has to add deviceID, userData and the
  // closing brace. Cases built on it differ from a valid record in that tail alone.
  const std::string kHead =
      R"({"saveCount":0,"playTime":0,"version":4,"saveTime":"","resetTime":"","clientID":"",)";
  // Each row breaks one rule. The version 4294967296 is 2 to the power of 32: cut down to 32 bits
  // it would become 0 and pass as a valid version, so the range has to be checked before
  // narrowing.
  const struct {
    std::string name;
    std::string text;
  } kCases[] = {
      {"not json", "garbage"},
      {"empty", ""},
      {"array", "[1,2]"},
      {"missing member", kHead + R"("deviceID":""})"},
      {"unknown member", kHead + R"("deviceID":"","userData":[],"$type":"Evil"})"},
      {"number as text",
       R"({"saveCount":"0","playTime":0,"version":4,"saveTime":"","resetTime":"","clientID":"",)"
       R"("deviceID":"","userData":[]})"},
      {"fraction", R"({"saveCount":0,"playTime":1.5,"version":4,"saveTime":"","resetTime":"","clientID":"",)"
                   R"("deviceID":"","userData":[]})"},
      {"version out of range",
       R"({"saveCount":0,"playTime":0,"version":4294967296,"saveTime":"","resetTime":"",)"
       R"("clientID":"","deviceID":"","userData":[]})"},
      {"negative count",
       R"({"saveCount":-1,"playTime":0,"version":4,"saveTime":"","resetTime":"","clientID":"",)"
       R"("deviceID":"","userData":[]})"},
      {"text as number", kHead + R"("deviceID":5,"userData":[]})"},
      {"list of numbers", kHead + R"("deviceID":"","userData":[1]})"},
      {"list as object", kHead + R"("deviceID":"","userData":{}})"},
      {"duplicate member", kHead + R"("deviceID":"","deviceID":"","userData":[]})"},
      {"trailing text", kHead + R"("deviceID":"","userData":[]}x)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto got = SaveFileJson::Read(c.text);
    EXPECT_FALSE(got.ok());
    EXPECT_FALSE(got.error.empty());
  }
}

TEST(SaveFileJsonTest, CapsTextsEntriesAndPayload) {
  JSaveFile f;
  f.clientID = std::string(SaveFileLimits::kMaxTextUnits, 'a');
  // Exactly the limit is accepted and one unit more is not. SaveFileJson::Write applies no cap of
  // its own here; the refusal comes from Read.
  EXPECT_TRUE(SaveFileJson::Read(SaveFileJson::Write(f)).ok());
  f.clientID += "a";
  EXPECT_FALSE(SaveFileJson::Read(SaveFileJson::Write(f)).ok());

  // Korean counts one unit per syllable, not its three bytes.
  f.clientID.clear();
  for (size_t i = 0; i < SaveFileLimits::kMaxTextUnits; ++i) f.clientID += "가";
  EXPECT_TRUE(SaveFileJson::Read(SaveFileJson::Write(f)).ok());

  JSaveFile many;
  many.userData.assign(SaveFileLimits::kMaxUserDataEntries + 1, "1");
  EXPECT_FALSE(SaveFileJson::Read(SaveFileJson::Write(many)).ok());

  EXPECT_FALSE(SaveFileJson::Read(std::string(SaveFileLimits::kMaxPayloadBytes + 1, ' ')).ok());
}

TEST(SaveFileBinaryTest, RoundTripsNewSampleAndLargeRecords) {
  for (const JSaveFile& f : {JSaveFile{}, SampleFile(), LargeFile(1000)}) {
    SCOPED_TRACE(f.userData.size());
    // Unlike the JSON writer, this one returns an optional, because it refuses records the reader
    // would not take.
    const auto bytes = SaveFileBinary::Write(f);
    ASSERT_TRUE(bytes);
    const auto back = SaveFileBinary::Read(*bytes);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(*back.file, f);
  }
}

TEST(SaveFileBinaryTest, WritesTheRecordLayout) {
  // The stream ends in a single closing byte, which the reader insists on: the refusal test below
  // cuts it off and expects an error.
  const std::string bytes = *SaveFileBinary::Write(JSaveFile{});
  // Header: record 0, root 1, header id -1, version 1.0.
  EXPECT_EQ(bytes.substr(0, 17),
            std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00", 17));
  EXPECT_EQ(bytes[17], '\x0c');  // the library
  EXPECT_NE(bytes.find(SaveFileBinary::kClassName), std::string::npos);
  EXPECT_NE(bytes.find(SaveFileBinary::kListTypeName), std::string::npos);
  EXPECT_EQ(bytes.back(), '\x0b');  // message end
}

// Builds the bytes of the record layout by hand, with parts the game's writer makes otherwise or never:
// texts shared in other places, nulls in other runs, and spare item capacity.
class Bytes {
 public:
  // Each append returns the builder, so a stream reads as one chain in file order.
  Bytes& B(uint8_t b) {
    s_.push_back(static_cast<char>(b));
    return *this;
  }
  Bytes& I32(int32_t v) {
    // Lowest byte first: 300 becomes 2c 01 00 00. The cast to unsigned makes the shift well
    // defined for negative values such as the -1 in the header.
    for (int i = 0; i < 4; ++i) B(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Bytes& I64(int64_t v) {
    for (int i = 0; i < 8; ++i) B(static_cast<uint8_t>(static_cast<uint64_t>(v) >> (8 * i)));
    return *this;
  }
  Bytes& T(std::string_view t) {
    // A length byte above 127 would be read as the first of several groups, so longer texts need
    // LongStr.
    B(static_cast<uint8_t>(t.size()));  // short texts only
    s_.append(t);
    return *this;
  }
  Bytes& Str(int32_t id, std::string_view t) { return B(6).I32(id).T(t); }
  // A text of any length: the length in 7-bit groups, lowest first.
  Bytes& LongStr(int32_t id, std::string_view t) {
    B(6).I32(id);
    uint32_t n = static_cast<uint32_t>(t.size());
    do {
      // The high bit says that another group follows. A length of 300000 is written as e0 a7 12,
      // that is 96 + 39 × 128 + 18 × 16384. The do loop still writes one zero byte for an empty
      // text.
      B(static_cast<uint8_t>((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
      n >>= 7;
    } while (n);
    s_.append(t);
    return *this;
  }
  Bytes& Ref(int32_t id) { return B(9).I32(id); }
  // Uses id 1 for the record and 2 for the library. The caller must go on with the eight member
  // values in the order of the names, and may number its own texts from 3.
  Bytes& RootStart() {
    B(0).I32(1).I32(-1).I32(1).I32(0);
    B(12).I32(2).T(SaveFileBinary::kLibraryName);
    B(5).I32(1).T(SaveFileBinary::kClassName).I32(8);
    for (auto n :
         {"saveCount", "playTime", "version", "saveTime", "resetTime", "clientID", "deviceID", "userData"})
      T(n);
    // One kind byte per member: 0 for the three numbers, 1 for the four texts, 3 for the list. The
    // next three bytes give the number types, then comes the list's type name with the id of the
    // library.
    for (uint8_t k : {0, 0, 0, 1, 1, 1, 1, 3}) B(k);
    B(16).B(9).B(8);
    // The list type name is longer than 127: a two-group length.
    const auto& ln = SaveFileBinary::kListTypeName;
    // The low seven bits with the continuation bit, then the rest. This form is right for lengths
    // from 128 to 16383.
    B(static_cast<uint8_t>(0x80 | (ln.size() & 0x7f))).B(static_cast<uint8_t>(ln.size() >> 7));
    s_.append(ln);
    I32(2);
    return *this;
  }
  // Opens the list as object 7 and points its items at object 8, so the caller must write array 8
  // next. The size is the number of live entries and may be smaller than the capacity of that
  // array.
  Bytes& ListStart(int32_t size) {
    B(4).I32(7);
    const auto& ln = SaveFileBinary::kListTypeName;
    B(static_cast<uint8_t>(0x80 | (ln.size() & 0x7f))).B(static_cast<uint8_t>(ln.size() >> 7));
    s_.append(ln);
    I32(3).T("_items").T("_size").T("_version").B(6).B(0).B(0).B(8).B(8);
    return B(9).I32(8).I32(size).I32(0);
  }
  const std::string& str() const { return s_; }

 private:
  std::string s_;
};

TEST(SaveFileBinaryTest, ReadsSharedTextsNullsAndSpareCapacity) {
  Bytes b;
  b.RootStart().I64(3).I64(77).I32(4);
  b.Str(3, "t").B(10).Str(4, "same").B(9).I32(4);  // resetTime null, deviceID shares clientID
  // The list may be named before it is defined, as here. A text may not, as the "reference ahead"
  // case shows.
  b.B(9).I32(7);
  b.ListStart(4);
  b.B(17).I32(8).I32(8);                                    // capacity 8 for 4 entries
  // Four entries and four spare nulls fill the capacity of 8. The null among the first four is an
  // entry and reads as an empty text; the spare ones lie past the size and are dropped.
  b.Str(9, "k").B(9).I32(3).B(10).Str(10, "v").B(13).B(4);  // a reference, a null, then four spare nulls
  b.B(11);
  const auto got = SaveFileBinary::Read(b.str());
  ASSERT_TRUE(got.ok()) << got.error;
  EXPECT_EQ(got.file->saveCount, 3u);
  EXPECT_EQ(got.file->playTime, 77);
  EXPECT_EQ(got.file->resetTime, "");
  EXPECT_EQ(got.file->deviceID, "same");
  EXPECT_EQ(got.file->userData, (std::vector<std::string>{"k", "t", "", "v"}));

  Bytes no_list;
  // Five nulls stand for the four texts and the list, so no list or array record follows.
  no_list.RootStart().I64(0).I64(0).I32(4).B(10).B(10).B(10).B(10).B(10).B(11);
  const auto empty = SaveFileBinary::Read(no_list.str());
  ASSERT_TRUE(empty.ok()) << empty.error;
  EXPECT_TRUE(empty.file->userData.empty());
}

// Files the reader accepts whose texts, written out one by one, would pass the payload cap.
TEST(SaveFileBinaryTest, WhatTheReaderAcceptsIsWrittenBackWithinTheCaps) {
  const std::string big(300'000, 'x');
  Bytes shared;  // one long text, and nine more keys pointing at it
  shared.RootStart().I64(1).I64(60).I32(4).B(10).B(10).B(10).B(10).Ref(7);
  shared.ListStart(20).B(17).I32(8).I32(20).Str(9, "1").LongStr(10, big);
  // Gives 2 + 9 × 2 = 20 entries. Written out ten times, the long text would take 3,000,000 bytes
  // against a cap of 1,228,800, so the writer has to share equal texts as well.
  for (int32_t k = 2; k <= 10; ++k) shared.Str(9 + 2 * k, std::to_string(k)).Ref(10);
  shared.B(11);

  Bytes nulls;  // three long texts among a hundred thousand entries, the rest nulls in one record
  const int32_t entries = static_cast<int32_t>(SaveFileLimits::kMaxUserDataEntries);
  nulls.RootStart().I64(1).I64(60).I32(4).B(10).B(10).B(10).B(10).Ref(7);
  nulls.ListStart(entries).B(17).I32(8).I32(entries);
  for (int32_t i = 0; i < 3; ++i) nulls.LongStr(9 + i, std::string(300'000, static_cast<char>('a' + i)));
  // As empty texts of six bytes each, the 99,997 nulls would add about 600,000 bytes to the
  // 900,000 of long text and pass the cap. The long texts differ in their letter, so sharing them
  // cannot save room.
  nulls.B(14).I32(entries - 3).B(11);

  Bytes runs;  // null runs of every length class between texts
  const std::vector<int32_t> kRuns = {1, 2, 255, 256, 300, 510, 511, 1000};
  int32_t total = 0;
  for (int32_t r : kRuns) total += r + 1;
  runs.RootStart().I64(1).I64(60).I32(4).B(10).B(10).B(10).B(10).Ref(7);
  runs.ListStart(total).B(17).I32(8).I32(total);
  int32_t id = 9;
  for (int32_t r : kRuns) {
    runs.Str(id++, "t");
    for (int32_t left = r; left > 0;) {
      // The run record has a one-byte count, so 511 nulls become 255, 255 and 1. A single null
      // takes the one-byte record instead of the two-byte run.
      const int32_t n = std::min(left, 255);
      if (n == 1) {
        runs.B(10);
      } else {
        runs.B(13).B(static_cast<uint8_t>(n));
      }
      left -= n;
    }
  }
  runs.B(11);

  const struct {
    const char* name;
    std::string bytes;
  } kCases[] = {{"shared text", shared.str()}, {"nulls", nulls.str()}, {"null runs", runs.str()}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_LE(c.bytes.size(), SaveFileLimits::kMaxPayloadBytes);
    const auto read = SaveFileBinary::Read(c.bytes);
    ASSERT_TRUE(read.ok()) << read.error;
    std::string why;
    const auto written = SaveFileBinary::Write(*read.file, &why);
    ASSERT_TRUE(written) << why;
    // A stronger demand than staying below the cap: writing back must not make the file grow, or
    // repeated loading and saving could push an accepted file over it.
    EXPECT_LE(written->size(), c.bytes.size());
    const auto back = SaveFileBinary::Read(*written);
    ASSERT_TRUE(back.ok()) << back.error;
    EXPECT_EQ(*back.file, *read.file);
  }
}

TEST(SaveFileBinaryTest, RefusesDamagedAndForeignData) {
  const std::string good = *SaveFileBinary::Write(SampleFile());
  // Replaces the first match, which must exist, since replace throws when find returns npos. The
  // replacements have the same length as what they replace, so the length bytes stay right and
  // only the content is wrong.
  auto patched = [&](std::string_view from, std::string_view to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  Bytes ref_ahead;  // a reference to a text not read yet
  ref_ahead.RootStart().I64(0).I64(0).I32(4).B(9).I32(5).Str(5, "x").B(10).B(10).B(10).B(11);
  Bytes too_many_nulls;
  too_many_nulls.RootStart().I64(0).I64(0).I32(4).B(10).B(10).B(10).B(10).B(9).I32(7);
  // The array has room for one entry while the null record claims two, so the count must be
  // checked before it is applied.
  too_many_nulls.ListStart(1).B(17).I32(8).I32(1).B(14).I32(2).B(11);
  Bytes id_twice;
  id_twice.RootStart().I64(0).I64(0).I32(4).Str(3, "a").Str(3, "b").B(10).B(10).B(10).B(11);

  // The expected fragment shows that a case fails for its own reason and not because of some
  // earlier damage.
  const struct {
    std::string name;
    std::string bytes;
    std::string why;  // a fragment of the reason
  } kCases[] = {
      {"random bytes", "\x13\x37\x00\xff garbage \x01\x02", "header"},
      {"cut short", good.substr(0, good.size() / 2), "end of data"},
      {"no message end", good.substr(0, good.size() - 1), "end of data"},
      {"other class", patched("Assets.Corvane.Core.JSaveFile", "Assets.Corvane.Core.JSaveFilf"),
       "class name"},
      {"other member", patched("playTime", "playTimf"), "member name"},
      {"other list type", patched("System.String", "System.Strinh"), "userData type"},
      {"bad UTF-8",
       patched("g-user",
               "g-\xff\xfe"
               "er"),
       "UTF-8"},
      {"reference ahead", ref_ahead.str(), "names no earlier text"},
      {"nulls past the end", too_many_nulls.str(), "nulls in an array"},
      {"id used twice", id_twice.str(), "used twice"},
      {"too large", std::string(SaveFileLimits::kMaxPayloadBytes + 1, '\0'), "too large"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto got = SaveFileBinary::Read(c.bytes);
    EXPECT_FALSE(got.ok());
    EXPECT_NE(got.error.find(c.why), std::string::npos) << got.error;
  }
}

TEST(SaveFileBinaryTest, WriterRefusesWhatTheReaderWould) {
  JSaveFile f;
  f.userData.assign(SaveFileLimits::kMaxUserDataEntries + 1, "1");
  EXPECT_FALSE(SaveFileBinary::Write(f));
  JSaveFile big;
  big.deviceID = std::string(SaveFileLimits::kMaxTextUnits + 1, 'x');
  EXPECT_FALSE(SaveFileBinary::Write(big));
  JSaveFile bad;
  bad.saveTime = "\xff";
  EXPECT_FALSE(SaveFileBinary::Write(bad));
  // Within each cap but over the payload cap.
  JSaveFile heavy;
  // Different letters keep the five texts from being stored once and shared, which would bring the
  // file below the cap.
  for (int i = 0; i < 5; ++i)
    heavy.userData.push_back(std::string(SaveFileLimits::kMaxTextUnits, static_cast<char>('a' + i)));
  std::string why;
  EXPECT_FALSE(SaveFileBinary::Write(heavy, &why));
  EXPECT_THAT(why, testing::HasSubstr("over the limit of 1228800"));
  EXPECT_FALSE(SaveFileBinary::Write(f, &why));
  // The exact match also shows that the reason is replaced, not appended to the one from the call
  // before.
  EXPECT_EQ(why, "userData: 100001 entries (at most 100000)");
}

}  // namespace
}  // namespace game
