#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/DeviceInfo.h"
#include "tests/engine/storage/TempFolder.h"

namespace eng {
namespace {

using testing::IsEmpty;
using testing::MatchesRegex;
using testing::SizeIs;
using testing_storage::ReadRaw;
using testing_storage::TempFolder;
using testing_storage::WriteRaw;

constexpr const char* kIdPattern = "[0-9a-f]{32}";

class DeviceInfoTest : public testing::Test {
 protected:
  std::filesystem::path IdFile() const { return temp_.Path() / std::string(DeviceInfo::kDeviceIdFile); }

  TempFolder temp_;
  DataFolder folder_{temp_.Path()};
};

TEST(DeviceIdFormatTest, AcceptsOnly32LowercaseHex) {
  const struct {
    std::string id;
    bool valid;
  } kCases[] = {
      {"0123456789abcdef0123456789abcdef", true},    {"ffffffffffffffffffffffffffffffff", true},
      {"0123456789ABCDEF0123456789abcdef", false},   {"0123456789abcdef0123456789abcde", false},
      {"0123456789abcdef0123456789abcdef0", false},  {"0123456789abcdef0123456789abcdeg", false},
      {"0123456789abcdef0123456789abcdef\n", false}, {"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(DeviceInfo::IsValidDeviceId(c.id), c.valid);
  }
}

TEST_F(DeviceInfoTest, IdIsMadeOnceAndKeptInTheFolder) {
  LogCapture log;
  std::string first;
  {
    DeviceInfo device(folder_);
    first = device.DeviceId();
    EXPECT_THAT(first, MatchesRegex(kIdPattern));
    EXPECT_EQ(device.DeviceId(), first);
  }
  EXPECT_EQ(ReadRaw(IdFile()), first);
  DeviceInfo again(folder_);
  EXPECT_EQ(again.DeviceId(), first);
  EXPECT_THAT(log.Records(), IsEmpty());
}

TEST_F(DeviceInfoTest, TwoFoldersGetDifferentIds) {
  TempFolder other_temp;
  DataFolder other(other_temp.Path());
  DeviceInfo a(folder_);
  DeviceInfo b(other);
  EXPECT_THAT(b.DeviceId(), MatchesRegex(kIdPattern));
  EXPECT_NE(a.DeviceId(), b.DeviceId());
}

TEST_F(DeviceInfoTest, ASeedGivesFreshFoldersOneIdAndKeepsAnExistingOne) {
  TempFolder other;
  DataFolder other_folder(other.Path());
  const struct {
    DataFolder* folder;
    std::uint64_t seed;
  } kRuns[] = {{&folder_, 7}, {&other_folder, 7}};
  std::vector<std::string> ids;
  for (const auto& run : kRuns) {
    DeviceInfo device(*run.folder);
    device.DeriveNewIdsFromSeed(run.seed);
    ids.push_back(device.DeviceId());
    EXPECT_THAT(ids.back(), MatchesRegex(kIdPattern));
  }
  EXPECT_EQ(ids[0], ids[1]);
  TempFolder third;
  DataFolder third_folder(third.Path());
  DeviceInfo another_seed(third_folder);
  another_seed.DeriveNewIdsFromSeed(8);
  EXPECT_NE(another_seed.DeviceId(), ids[0]);

  DeviceInfo kept(folder_);
  kept.DeriveNewIdsFromSeed(99);
  EXPECT_EQ(kept.DeviceId(), ids[0]);  // the folder's own id stays
}

TEST_F(DeviceInfoTest, ReusesAValidFileAsIs) {
  const std::string kId = "00112233445566778899aabbccddeeff";
  WriteRaw(IdFile(), kId);
  DeviceInfo device(folder_);
  EXPECT_EQ(device.DeviceId(), kId);
  EXPECT_EQ(ReadRaw(IdFile()), kId);
}

TEST_F(DeviceInfoTest, RegeneratesAndRewritesAnInvalidFile) {
  const std::string kGarbage[] = {
      "garbage",
      "00112233445566778899AABBCCDDEEFF",
      "00112233445566778899aabbccddeef",
      "00112233445566778899aabbccddeeff\n",
      "00112233445566778899aabbccddeeff00",
      std::string(5000, 'a'),
      "",
  };
  for (const auto& garbage : kGarbage) {
    SCOPED_TRACE(testing::Message() << "\"" << garbage.substr(0, 40) << "\" size=" << garbage.size());
    WriteRaw(IdFile(), garbage);
    DeviceInfo device(folder_);
    const std::string id = device.DeviceId();
    EXPECT_THAT(id, MatchesRegex(kIdPattern));
    EXPECT_NE(id, garbage);
    EXPECT_EQ(ReadRaw(IdFile()), id);
    EXPECT_EQ(DeviceInfo(folder_).DeviceId(), id);
  }
}

TEST_F(DeviceInfoTest, AFifoInPlaceOfTheIdFileIsReplacedWithoutBlocking) {
  ASSERT_EQ(::mkfifo(IdFile().c_str(), 0644), 0);
  LogCapture log;
  DeviceInfo device(folder_);
  const std::string id = device.DeviceId();
  EXPECT_THAT(id, MatchesRegex(kIdPattern));
  EXPECT_TRUE(std::filesystem::is_regular_file(IdFile()));
  EXPECT_EQ(ReadRaw(IdFile()), id);
}

TEST_F(DeviceInfoTest, UnwritableFolderLogsAndStillGivesOneStableId) {
  WriteRaw(temp_.Path() / "not-a-folder", "x");
  DataFolder broken(temp_.Path() / "not-a-folder");
  LogCapture log;
  DeviceInfo device(broken);
  const std::string id = device.DeviceId();
  EXPECT_THAT(id, MatchesRegex(kIdPattern));
  EXPECT_EQ(device.DeviceId(), id);
  EXPECT_THAT(log.Texts(LogLevel::Error), SizeIs(1));
}

TEST_F(DeviceInfoTest, ReachabilityAndPlatformNameAreSettable) {
  DeviceInfo device(folder_);
  EXPECT_EQ(device.NetworkReachability(), Reachability::ViaLocalNetwork);
  EXPECT_EQ(device.PlatformName(), "Android");
  const Reachability kValues[] = {Reachability::NotReachable, Reachability::ViaCarrier,
                                  Reachability::ViaLocalNetwork};
  for (const Reachability r : kValues) {
    SCOPED_TRACE(static_cast<int>(r));
    device.SetNetworkReachability(r);
    EXPECT_EQ(device.NetworkReachability(), r);
  }
  device.SetPlatformName("IPhonePlayer");
  EXPECT_EQ(device.PlatformName(), "IPhonePlayer");
  EXPECT_FALSE(folder_.Exists(DeviceInfo::kDeviceIdFile));  // nothing is written until the id is asked for
}

}  // namespace
}  // namespace eng
