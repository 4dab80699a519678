#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/StorageFaults.h"
#include "tests/engine/storage/TempFolder.h"

namespace eng {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing_storage::ReadRaw;
using testing_storage::TempFolder;
using testing_storage::WriteRaw;

using namespace std::string_literals;

constexpr const char* kFile = "prefs.json";

std::uint32_t Bits(float f) {
  std::uint32_t u;
  std::memcpy(&u, &f, sizeof u);
  return u;
}

class KeyValueStoreTest : public testing::Test {
 protected:
  TempFolder temp_;
  DataFolder folder_{temp_.Path()};
};

TEST_F(KeyValueStoreTest, ValuesSurviveSaveAndANewInstance) {
  const struct {
    std::string key;
    std::int32_t value;
  } kInts[] = {{"coins", 5}, {"neg", -42}, {"min", INT32_MIN}, {"max", INT32_MAX}, {"zero", 0}};
  const struct {
    std::string key;
    float value;
  } kFloats[] = {{"volume", 0.5f},
                 {"tenth", 0.1f},
                 {"third", 1.0f / 3.0f},
                 {"whole", 2.0f},
                 {"tiny", std::numeric_limits<float>::denorm_min()},
                 {"huge", std::numeric_limits<float>::max()},
                 {"negzero", -0.0f},
                 {"inf", std::numeric_limits<float>::infinity()},
                 {"-inf", -std::numeric_limits<float>::infinity()}};
  const struct {
    std::string key;
    std::string value;
  } kStrings[] = {{"name", "광부"},
                  {"empty", ""},
                  {"nul", "a\0b"s},
                  {"quotes", "say \"hi\"\n\\"},
                  {"키 with spaces/and/slashes", "값"}};

  {
    KeyValueStore store(folder_, kFile);
    for (const auto& c : kInts) store.SetInt(c.key, c.value);
    for (const auto& c : kFloats) store.SetFloat(c.key, c.value);
    for (const auto& c : kStrings) store.SetString(c.key, c.value);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    const StorageResult saved = store.Save();
    ASSERT_TRUE(saved) << saved.error;
  }

  LogCapture log;
  KeyValueStore store(folder_, kFile);
  for (const auto& c : kInts) {
    SCOPED_TRACE("int " + c.key);
    EXPECT_TRUE(store.HasKey(c.key));
    EXPECT_EQ(store.GetInt(c.key, 7), c.value);
  }
  for (const auto& c : kFloats) {
    SCOPED_TRACE("float " + c.key);
    EXPECT_TRUE(store.HasKey(c.key));
    EXPECT_EQ(Bits(store.GetFloat(c.key, 7.0f)), Bits(c.value));
  }
  for (const auto& c : kStrings) {
    SCOPED_TRACE("string " + c.key);
    EXPECT_TRUE(store.HasKey(c.key));
    EXPECT_EQ(store.GetString(c.key, "default"), c.value);
  }
  EXPECT_TRUE(std::isnan(store.GetFloat("nan", 7.0f)));
  EXPECT_EQ(store.Size(), std::size(kInts) + std::size(kFloats) + std::size(kStrings) + 1);
  EXPECT_THAT(log.Records(), IsEmpty());
}

TEST_F(KeyValueStoreTest, WrongTypeOrMissingKeyGivesTheDefault) {
  KeyValueStore store(folder_, kFile);
  store.SetInt("i", 3);
  store.SetFloat("f", 3.5f);
  store.SetString("s", "3");
  const struct {
    const char* key;
    std::int32_t want_int;
    float want_float;
    std::string want_string;
  } kCases[] = {
      {"i", 3, -1.0f, "dflt"},
      {"f", -1, 3.5f, "dflt"},
      {"s", -1, -1.0f, "3"},
      {"missing", -1, -1.0f, "dflt"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store.GetInt(c.key, -1), c.want_int);
    EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.want_float);
    EXPECT_EQ(store.GetString(c.key, "dflt"), c.want_string);
  }
  EXPECT_TRUE(store.HasKey("s"));
  EXPECT_FALSE(store.HasKey("missing"));
}

TEST_F(KeyValueStoreTest, SettingAnotherTypeReplacesTheValue) {
  KeyValueStore store(folder_, kFile);
  store.SetInt("k", 1);
  store.SetString("k", "text");
  EXPECT_EQ(store.GetInt("k", -1), -1);
  EXPECT_EQ(store.GetString("k"), "text");
  ASSERT_TRUE(store.Save());
  KeyValueStore reloaded(folder_, kFile);
  EXPECT_EQ(reloaded.GetString("k"), "text");
  EXPECT_EQ(reloaded.Size(), 1u);
}

TEST_F(KeyValueStoreTest, ChangesStayInMemoryUntilSave) {
  KeyValueStore store(folder_, kFile);
  store.SetInt("coins", 5);
  EXPECT_FALSE(folder_.Exists(kFile));
  EXPECT_FALSE(KeyValueStore(folder_, kFile).HasKey("coins"));

  ASSERT_TRUE(store.Save());
  store.SetInt("coins", 6);
  EXPECT_EQ(KeyValueStore(folder_, kFile).GetInt("coins"), 5);
}

TEST_F(KeyValueStoreTest, DeleteKeyAndDeleteAllAreSaved) {
  {
    KeyValueStore store(folder_, kFile);
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    store.DeleteKey("b");
    store.DeleteKey("never-set");
    EXPECT_FALSE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
  }
  {
    KeyValueStore store(folder_, kFile);
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_EQ(store.GetInt("c"), 3);
    store.DeleteAll();
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_FALSE(store.HasKey("a"));
    ASSERT_TRUE(store.Save());
  }
  LogCapture log;
  EXPECT_EQ(KeyValueStore(folder_, kFile).Size(), 0u);
  EXPECT_THAT(log.Records(), IsEmpty());
}

TEST_F(KeyValueStoreTest, FileKeepsInsertionOrderAndTypeTags) {
  KeyValueStore store(folder_, kFile);
  store.SetString("zeta", "z");
  store.SetInt("alpha", 1);
  store.SetFloat("mid", 2.0f);
  store.SetInt("alpha", 9);  // an update keeps the first position
  store.SetInt("gone", 0);
  store.DeleteKey("gone");
  store.SetInt("gone", 4);  // set again after deletion: goes last
  ASSERT_TRUE(store.Save());

  const auto json = nlohmann::ordered_json::parse(ReadRaw(temp_.Path() / kFile));
  const auto want =
      nlohmann::ordered_json::parse(R"({"zeta":{"s":"z"},"alpha":{"i":9},"mid":{"f":2.0},"gone":{"i":4}})");
  EXPECT_EQ(json, want);
  EXPECT_TRUE(json["mid"]["f"].is_number_float());  // a whole float stays a float
  EXPECT_TRUE(json["alpha"]["i"].is_number_integer());
}

TEST_F(KeyValueStoreTest, ReadsAHandWrittenFile) {
  WriteRaw(temp_.Path() / kFile, R"({"a":{"i":-3},"b":{"f":1},"c":{"s":"광"},"d":{"f":"-Infinity"}})");
  KeyValueStore store(folder_, kFile);
  EXPECT_EQ(store.GetInt("a"), -3);
  EXPECT_EQ(store.GetFloat("b"), 1.0f);
  EXPECT_EQ(store.GetInt("b", -1), -1);  // a float slot holding a whole number is still a float
  EXPECT_EQ(store.GetString("c"), "광");
  EXPECT_EQ(store.GetFloat("d"), -std::numeric_limits<float>::infinity());
}

TEST_F(KeyValueStoreTest, CorruptFileLogsOnceStartsEmptyAndIsKeptUntilSave) {
  const std::string kCorrupt[] = {
      "not json at all",
      "{\"a\":{\"i\":1}",  // cut short
      "[1,2,3]",
      "{\"a\":5}",
      "{\"a\":{\"x\":1}}",
      "{\"a\":{}}",
      "{\"a\":{\"i\":1,\"f\":2}}",
      "{\"a\":{\"i\":1.5}}",
      "{\"a\":{\"i\":3000000000}}",
      "{\"a\":{\"i\":-2147483649}}",
      "{\"a\":{\"i\":\"5\"}}",
      "{\"a\":{\"f\":\"abc\"}}",
      "{\"a\":{\"f\":1e300}}",
      "{\"a\":{\"f\":null}}",
      "{\"a\":{\"s\":5}}",
      "{\"ok\":{\"i\":1},\"bad\":{\"q\":2}}",  // one bad entry spoils the whole file
      "{\"a\":{\"s\":\"\xff\"}}",              // not UTF-8
  };
  for (const auto& bytes : kCorrupt) {
    SCOPED_TRACE(bytes);
    WriteRaw(temp_.Path() / kFile, bytes);
    LogCapture log;
    KeyValueStore store(folder_, kFile);
    EXPECT_THAT(log.Texts(LogLevel::Error), SizeIs(1));
    EXPECT_THAT(log.Records(), SizeIs(1));
    EXPECT_TRUE(log.Contains(kFile));
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_FALSE(store.HasKey("ok"));

    store.SetInt("new", 1);
    EXPECT_EQ(ReadRaw(temp_.Path() / kFile), bytes);

    ASSERT_TRUE(store.Save());
    KeyValueStore reloaded(folder_, kFile);
    EXPECT_EQ(reloaded.GetInt("new"), 1);
    EXPECT_EQ(reloaded.Size(), 1u);
    EXPECT_THAT(log.Records(), SizeIs(1));
  }
}

TEST_F(KeyValueStoreTest, MissingOrEmptyFileIsAnEmptyStoreWithoutError) {
  LogCapture log;
  EXPECT_EQ(KeyValueStore(folder_, kFile).Size(), 0u);
  ASSERT_TRUE(folder_.CreateEmpty(kFile));
  EXPECT_EQ(KeyValueStore(folder_, kFile).Size(), 0u);
  EXPECT_THAT(log.Records(), IsEmpty());
}

TEST_F(KeyValueStoreTest, RefusesKeysAndTextsThatAreNotUtf8) {
  const std::string kBad[] = {"\xff", "\xc3", "\xc0\xaf", "\xed\xa0\x80", "ok\xf4\x90\x80\x80"};
  for (const auto& bad : kBad) {
    SCOPED_TRACE(testing::PrintToString(bad));
    LogCapture log;
    KeyValueStore store(folder_, kFile);
    store.SetInt(bad, 1);
    store.SetString("text", bad);
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_THAT(log.Texts(LogLevel::Error), SizeIs(2));
    EXPECT_TRUE(store.Save());
  }
}

TEST_F(KeyValueStoreTest, SaveReportsAFailedWrite) {
  KeyValueStore store(folder_, kFile);
  store.SetInt("coins", 5);
  ASSERT_TRUE(store.Save());
  StorageFaults faults(folder_);
  faults.FailWritesAt(WriteStage::Rename);
  store.SetInt("coins", 6);
  const StorageResult saved = store.Save();
  EXPECT_FALSE(saved);
  EXPECT_THAT(saved.error, HasSubstr(kFile));
  faults.Clear();
  EXPECT_EQ(KeyValueStore(folder_, kFile).GetInt("coins"), 5);
}

TEST_F(KeyValueStoreTest, InvalidFileNameLogsAndCannotSave) {
  LogCapture log;
  KeyValueStore store(folder_, "../prefs.json");
  EXPECT_THAT(log.Texts(LogLevel::Error), SizeIs(1));
  store.SetInt("a", 1);
  const StorageResult saved = store.Save();
  EXPECT_FALSE(saved);
  EXPECT_THAT(saved.error, HasSubstr("invalid data file name"));
}

}  // namespace
}  // namespace eng
