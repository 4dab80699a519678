#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

TEST(LogTest, CaptureKeepsKoreanTextAndLevels) {
  eng::LogCapture capture;
  eng::Log::Info("이미 등록된 ISaveFile입니다 ");
  eng::Log::Warning("warn");
  eng::Log::Error("--차이 발생 --3 , 1");
  EXPECT_THAT(capture.Texts(), testing::ElementsAre("이미 등록된 ISaveFile입니다 ", "warn", "--차이 발생 --3 , 1"));
  EXPECT_THAT(capture.Texts(eng::LogLevel::Error), testing::ElementsAre("--차이 발생 --3 , 1"));
  EXPECT_TRUE(capture.Contains("차이 발생"));
  EXPECT_EQ(capture.Count("e"), 1);
}

TEST(LogTest, NestedCapturesBothSeeRecordsUntilRemoved) {
  eng::LogCapture outer;
  {
    eng::LogCapture inner;
    eng::Log::Info("a");
    EXPECT_EQ(inner.Records().size(), 1u);
  }
  eng::Log::Info("b");
  EXPECT_THAT(outer.Texts(), testing::ElementsAre("a", "b"));
}
