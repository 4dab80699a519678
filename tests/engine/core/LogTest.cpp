/*
 * Checks how log records reach the sinks that are registered: text and level arrive unchanged,
 * pieces are joined, and nested captures both receive a record. A sink may also write to the log
 * while it handles a record, which must not disturb the text that later sinks get.
 */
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
  // Counts records, not occurrences: only the first text has an "e", and it has two.
  EXPECT_EQ(capture.Count("e"), 1);
}

TEST(LogTest, NestedCapturesBothSeeRecordsUntilRemoved) {
  eng::LogCapture outer;
  {
    eng::LogCapture inner;
    eng::Log::Info("a");
    EXPECT_EQ(inner.Records().size(), 1u);
  }
  // The inner capture removed itself at the end of its scope, so only the outer one gets this
  // record.
  eng::Log::Info("b");
  EXPECT_THAT(outer.Texts(), testing::ElementsAre("a", "b"));
}

TEST(LogTest, PiecesAreJoinedIntoOneRecord) {
  eng::LogCapture capture;
  eng::Log::Error({"못찾음 요청 ", "(1.00, ", "", "2.00)"});
  eng::Log::Write(eng::LogLevel::Warning, {"a", "b"});
  EXPECT_THAT(capture.Texts(), testing::ElementsAre("못찾음 요청 (1.00, 2.00)", "ab"));
  EXPECT_EQ(capture.Records().front().level, eng::LogLevel::Error);
}

// A sink that writes a record of its own while it is given one.
class EchoSink : public eng::LogSink {
 public:
  EchoSink() { eng::Log::AddSink(this); }
  ~EchoSink() override { eng::Log::RemoveSink(this); }
  void Write(const eng::LogRecord& record) override {
    // The prefix check ends the recursion: the echo comes back to this sink too and would
    // otherwise be echoed without end.
    if (record.text.rfind("echo:", 0) != 0) eng::Log::Info("echo:" + record.text + " and a text long enough");
  }
};

// The echo is written before the outer record reaches the second sink, so the capture sees the
// echo first each time.
TEST(LogTest, ARecordWrittenFromASinkLeavesTheOuterTextForLaterSinks) {
  EchoSink echo;          // given each record first
  eng::LogCapture later;  // then this one
  eng::Log::Error("an outer text longer than a short string");
  eng::Log::Error({"pieces of ", "another outer text"});
  EXPECT_THAT(later.Texts(), testing::ElementsAre("echo:an outer text longer than a short string and a text long enough",
                                                  "an outer text longer than a short string",
                                                  "echo:pieces of another outer text and a text long enough",
                                                  "pieces of another outer text"));
}
