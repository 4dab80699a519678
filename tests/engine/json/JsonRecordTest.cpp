/*
 * Round-trips a save-like record through the JSON writer and reader, then tests both on their own.
 * Write and Read are the two halves: they name the same eight fields with matching types, so a
 * field changed in one has to change in the other. Read parses the text first and goes on to the
 * fields only if that worked, so its reason is either the name of a parse error or the reader's
 * list of field issues. The later tests use the reader and writer directly to pin range checks,
 * optional fields and repeated names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace {

using eng::JsonFieldError;
using eng::JsonPresence;

// Size limit of 1,048,576 for the parses here that go straight to ParseJson; Read passes its own
// limit.
constexpr size_t kCap = 1 << 20;

// The shape of a save record: u64, i64, i32, four strings and a string array.
struct SaveRecord {
  // Member order matters: BadSaveTextsFailWithTheirReason fills a record by position. The zero
  // defaults matter too, since NewRecordWritesZerosAndEmptyTexts writes a record nobody has
  // filled.
  uint64_t saveCount = 0;
  int64_t playTime = 0;
  int32_t version = 0;
  std::string saveTime, resetTime, clientID, deviceID;
  std::vector<std::string> userData;
};

// The order of the Add calls is the order of the fields in the text, and the tests compare that
// text literally. Empty strings and an empty array are written as well, not skipped.
std::string Write(const SaveRecord& r) {
  return eng::JsonWriter()
      .AddUInt64("saveCount", r.saveCount)
      .AddInt64("playTime", r.playTime)
      .AddInt32("version", r.version)
      .AddString("saveTime", r.saveTime)
      .AddString("resetTime", r.resetTime)
      .AddString("clientID", r.clientID)
      .AddString("deviceID", r.deviceID)
      .AddStringArray("userData", r.userData)
      .Compact();
}

// What a save reader does: parse, then every field; false with the reason on any problem.
bool Read(const std::string& text, SaveRecord& r, std::string& why) {
  // The limit is 1,228,800. The "too large" case puts that many letters inside one string, so the
  // quotes, name and braces around it push the text over.
  const auto parsed = eng::ParseJson(text, 307200 * 4);
  if (!parsed.ok()) {
    why = eng::JsonErrorName(parsed.error);
    return false;
  }
  eng::JsonReader in(parsed.value);
  // The results of the single reads are ignored on purpose of the design: the reader collects the
  // issues, so one bad field does not keep the later ones from being read. After a failure r may
  // therefore hold a mix of new and old values.
  in.ReadUInt64("saveCount", r.saveCount);
  in.ReadInt64("playTime", r.playTime);
  in.ReadInt32("version", r.version);
  in.ReadString("saveTime", r.saveTime);
  in.ReadString("resetTime", r.resetTime);
  in.ReadString("clientID", r.clientID);
  in.ReadString("deviceID", r.deviceID);
  in.ReadStringArray("userData", r.userData);
  // The reason is overwritten on success too, so callers must go by the returned bool.
  why = in.IssuesText();
  return in.ok();
}

TEST(JsonRecordTest, EventRecordOfEightStringsInDeclaredOrder) {
  // An empty uid still gets its field, and Korean text stays raw. jsonData2 holds JSON as plain
  // text, so its quotes come out escaped and it stays a string instead of becoming a nested
  // object.
  const std::string line = eng::JsonWriter()
                               .AddString("game", "Delvarin")
                               .AddString("eventCode", "600")
                               .AddString("version", "4")
                               .AddString("clientID", "g123")
                               .AddString("deviceID", "dev-1")
                               .AddString("uid", "")
                               .AddString("jsonData", "광고_보스3배")
                               .AddString("jsonData2", R"({"k":"v"})")
                               .Compact();
  EXPECT_EQ(
      line,
      R"({"game":"Delvarin","eventCode":"600","version":"4","clientID":"g123","deviceID":"dev-1","uid":"",)"
      R"("jsonData":"광고_보스3배","jsonData2":"{\"k\":\"v\"}"})");
}

TEST(JsonRecordTest, SaveRecordRoundTripsWithExtremesAndOrder) {
  SaveRecord out;
  // This value does not fit a signed 64-bit integer, and neither extreme would survive all 64-bit
  // arithmetic done in doubles, so any detour through another number type shows up here.
  out.saveCount = std::numeric_limits<uint64_t>::max();
  out.playTime = std::numeric_limits<int64_t>::min();
  out.version = 4;
  out.saveTime = "2026-01-02-03-04-05";
  out.resetTime = "2026-01-03-00-00-00";
  out.clientID = "광부";
  out.deviceID = "d";
  // Alternates bare digits with Korean text: 0 gives "0", 1 gives "값 1", 2 gives "2". The digit
  // entries must come back as strings, not numbers.
  for (int i = 0; i < 1000; ++i)
    out.userData.push_back(i % 2 ? "값 " + std::to_string(i) : std::to_string(i));

  const std::string text = Write(out);
  EXPECT_THAT(text,
              testing::StartsWith(R"({"saveCount":18446744073709551615,"playTime":-9223372036854775808,)"
                                  R"("version":4,"saveTime":"2026-01-02-03-04-05","resetTime":)"));
  EXPECT_THAT(text, testing::HasSubstr(R"("clientID":"광부","deviceID":"d","userData":["0","값 1","2",)"));

  SaveRecord in;
  std::string why;
  ASSERT_TRUE(Read(text, in, why)) << why;
  EXPECT_EQ(in.saveCount, out.saveCount);
  EXPECT_EQ(in.playTime, out.playTime);
  EXPECT_EQ(in.version, 4);
  EXPECT_EQ(in.clientID, "광부");
  EXPECT_EQ(in.userData, out.userData);
  // Writing the record again also covers the fields not compared one by one above, such as
  // saveTime and deviceID.
  EXPECT_EQ(Write(in), text);
}

TEST(JsonRecordTest, NewRecordWritesZerosAndEmptyTexts) {
  EXPECT_EQ(
      Write(SaveRecord{}),
      R"({"saveCount":0,"playTime":0,"version":0,"saveTime":"","resetTime":"","clientID":"","deviceID":"",)"
      R"("userData":[]})");
}

TEST(JsonRecordTest, BadSaveTextsFailWithTheirReason) {
  const std::string good = Write(SaveRecord{1, 2, 4, "t", "r", "c", "d", {"1", "x"}});
  std::string duplicate = good;
  // Index 1 is just after the opening brace, so the text now carries version 5 first and version 4
  // later.
  duplicate.insert(1, R"("version":5,)");
  // Cutting three characters removes the closing quote, bracket and brace, which leaves the last
  // string open. The mistyped and non-object texts parse well and fail only at the field reads.
  const struct {
    const char* name;
    std::string text;
    std::string why;
  } kCases[] = {
      {"truncated", good.substr(0, good.size() - 3), "syntax error"},
      {"wrong type",
       R"({"saveCount":1,"playTime":2,"version":"4","saveTime":"t","resetTime":"r",)"
       R"("clientID":"c","deviceID":"d","userData":[]})",
       "version: wrong type"},
      {"too deep", R"({"userData":)" + std::string(70, '[') + std::string(70, ']') + "}", "nested too deep"},
      {"too large", R"({"saveTime":")" + std::string(307200 * 4, 'a') + "\"}", "too large"},
      {"duplicate key", duplicate, "duplicate key"},
      {"trailing text", good + "}", "text after the value"},
      {"not an object", "[1,2]", "saveCount: not an object"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    SaveRecord r;
    std::string why;
    // Starts as true so that a Read that throws, and so never assigns it, fails the next check as
    // well.
    bool ok = true;
    EXPECT_NO_THROW(ok = Read(c.text, r, why));
    EXPECT_FALSE(ok);
    // Only the start is compared, because the reader may list further issues: for the array,
    // saveCount is merely the first field asked for.
    EXPECT_THAT(why, testing::StartsWith(c.why));
  }
}

TEST(JsonRecordTest, FieldReadersReportMissingMistypedAndOutOfRange) {
  // The numbers sit right at the type limits: big is 2^31 and small is -2^31 - 1, each one step
  // outside int32; u is 2^64 - 1, the largest uint64, and huge is one more.
  const auto parsed = eng::ParseJson(
      R"({"s":"text","i":-5,"big":2147483648,"small":-2147483649,"f":1.5,"u":18446744073709551615,)"
      R"("neg":-1,"huge":18446744073709551616,"n":null,"arr":["a",1],"b":true})",
      kCap);
  ASSERT_TRUE(parsed.ok()) << parsed.message;

  enum Kind { kString, kInt32, kInt64, kUInt64, kArray };
  // The same value can pass as one kind and fail as another: big is out of range as int32 but fine
  // as int64, and u is out of range as int64 but fine as uint64.
  const struct {
    const char* field;
    Kind kind;
    JsonFieldError want;
  } kCases[] = {
      {"s", kString, JsonFieldError::kNone},
      {"i", kString, JsonFieldError::kWrongType},
      {"absent", kString, JsonFieldError::kMissing},
      {"n", kString, JsonFieldError::kMissing},  // null counts as missing
      {"i", kInt32, JsonFieldError::kNone},
      {"big", kInt32, JsonFieldError::kOutOfRange},
      {"small", kInt32, JsonFieldError::kOutOfRange},
      {"f", kInt32, JsonFieldError::kWrongType},
      {"s", kInt32, JsonFieldError::kWrongType},
      {"b", kInt32, JsonFieldError::kWrongType},
      {"big", kInt64, JsonFieldError::kNone},
      {"u", kInt64, JsonFieldError::kOutOfRange},
      {"u", kUInt64, JsonFieldError::kNone},
      {"neg", kUInt64, JsonFieldError::kOutOfRange},
      {"huge", kUInt64, JsonFieldError::kWrongType},  // past 64 bits it is no exact integer
      {"arr", kArray, JsonFieldError::kWrongType},
      {"s", kArray, JsonFieldError::kWrongType},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field + std::string(" as kind ") + std::to_string(c.kind));
    // A new reader for each case, since issues add up in a reader and the check below expects
    // exactly one.
    eng::JsonReader in(parsed.value);
    // None of these starting values occurs in the parsed text, so a target overwritten by a failed
    // read is noticed.
    std::string s = "keep";
    int32_t i32 = 7;
    int64_t i64 = 7;
    uint64_t u64 = 7;
    std::vector<std::string> arr = {"keep"};
    bool ok = false;
    switch (c.kind) {
      case kString:
        ok = in.ReadString(c.field, s);
        break;
      case kInt32:
        ok = in.ReadInt32(c.field, i32);
        break;
      case kInt64:
        ok = in.ReadInt64(c.field, i64);
        break;
      case kUInt64:
        ok = in.ReadUInt64(c.field, u64);
        break;
      case kArray:
        ok = in.ReadStringArray(c.field, arr);
        break;
    }
    EXPECT_EQ(ok, c.want == JsonFieldError::kNone);
    if (c.want == JsonFieldError::kNone) {
      EXPECT_TRUE(in.ok());
      continue;
    }
    // Has to be an ASSERT: the lines below index the first issue.
    ASSERT_EQ(in.issues().size(), 1u);
    EXPECT_EQ(in.issues()[0].field, c.field);
    EXPECT_EQ(in.issues()[0].error, c.want) << eng::JsonFieldErrorName(in.issues()[0].error);
    // A failed read leaves the target alone.
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(i32, 7);
    EXPECT_EQ(i64, 7);
    EXPECT_EQ(u64, 7u);
    EXPECT_EQ(arr, std::vector<std::string>{"keep"});
  }
}

TEST(JsonRecordTest, OptionalFieldsMayBeMissingButNotMistyped) {
  const auto parsed = eng::ParseJson(R"({"itemCode":"3","amount":5})", kCap);
  ASSERT_TRUE(parsed.ok());
  eng::JsonReader in(parsed.value);
  std::string code, amount = "none", note = "none";
  EXPECT_TRUE(in.ReadString("itemCode", code));
  // False here means only that nothing was read. A missing optional field records no issue, so
  // ok() stays true and note keeps its default.
  EXPECT_FALSE(in.ReadString("note", note, JsonPresence::kOptional));
  EXPECT_TRUE(in.ok());
  // Optional excuses absence, not a wrong type: the number 5 where a string is asked for is still
  // an issue.
  EXPECT_FALSE(in.ReadString("amount", amount, JsonPresence::kOptional));
  EXPECT_EQ(in.IssuesText(), "amount: wrong type");
  EXPECT_EQ(code, "3");
  EXPECT_EQ(note, "none");
}

TEST(JsonRecordTest, AddingANameAgainReplacesItInPlace) {
  const std::string text =
      eng::JsonWriter().AddString("a", "1").AddInt32("b", 2).AddString("a", "3").Compact();
  EXPECT_EQ(text, R"({"a":"3","b":2})");
}

}  // namespace
