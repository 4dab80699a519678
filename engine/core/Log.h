#pragma once
// The engine's log: three levels, UTF-8 kept byte for byte. Sinks receive every record; with no sink
// installed records go to stderr. Main thread only.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

struct LogRecord {
  LogLevel level;
  std::string text;
};

class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Write(const LogRecord& record) = 0;
};

class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);
  // The pieces joined into one record, for messages built every frame: the joined text is kept in
  // a buffer the log reuses, so writing costs no heap once the buffer is large enough.
  static void Error(std::initializer_list<std::string_view> pieces);
  static void Write(LogLevel level, std::initializer_list<std::string_view> pieces);

  // Sinks are not owned; remove a sink before it is destroyed.
  static void AddSink(LogSink* sink);
  static void RemoveSink(LogSink* sink);
};

// Records everything written while it lives; used by tests to assert the game's messages.
class LogCapture : public LogSink {
 public:
  LogCapture();
  ~LogCapture() override;
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  void Write(const LogRecord& record) override;

  const std::vector<LogRecord>& Records() const { return records_; }
  std::vector<std::string> Texts() const;
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  int Count(std::string_view fragment) const;
  void Clear() { records_.clear(); }

 private:
  std::vector<LogRecord> records_;
};

}  // namespace eng
