/*
 * Turns a level and some text into a record and hands it to the registered sinks in the order they
 * were added. Every public write ends in WriteRecord, which fills a record and passes it to
 * Deliver. The sink list and the nesting depth are shared by the whole process and have no lock. A
 * LogCapture sits in that list for as long as it lives and answers queries from its own copies of
 * the records.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {
// Built on the first call, so a sink added during another file's static initialisation already
// finds a usable list.
std::vector<LogSink*>& Sinks() {
  static std::vector<LogSink*> sinks;
  return sinks;
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

namespace {
// The record being written. A sink may write a record of its own; that nested one gets a record
// of its own, so the outer text stays as it was for the sinks after it.
int g_depth = 0;

void Deliver(LogRecord& record) {
  auto& sinks = Sinks();
  if (sinks.empty()) {
    std::fprintf(stderr, "[%s] %s\n", LogLevelName(record.level), record.text.c_str());
    return;
  }
  // A sink may remove itself while writing; walk a copy (kept on the stack for the usual few).
  constexpr size_t kInline = 8;
  // Up to eight sinks are copied without touching the heap; a ninth switches to the vector below.
  // A sink added during delivery is not in the copy, so it first sees the next record.
  if (sinks.size() <= kInline) {
    LogSink* snapshot[kInline];
    const size_t n = sinks.size();
    std::copy(sinks.begin(), sinks.end(), snapshot);
    for (size_t i = 0; i < n; ++i) snapshot[i]->Write(record);
    return;
  }
  const std::vector<LogSink*> snapshot = sinks;
  for (LogSink* sink : snapshot) sink->Write(record);
}

template <class Fill>
void WriteRecord(LogLevel level, Fill&& fill) {
  static LogRecord kept{LogLevel::Info, {}};
  LogRecord nested{level, {}};
  LogRecord& record = g_depth == 0 ? kept : nested;
  record.level = level;
  record.text.clear();
  fill(record.text);
  // Raised only once the text is filled in, and lowered by Leave even if a sink throws; otherwise
  // later top-level writes would keep taking the nested path.
  ++g_depth;
  struct Leave {
    ~Leave() { --g_depth; }
  } leave;
  Deliver(record);
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  WriteRecord(level, [&](std::string& out) { out.assign(text); });
}

void Log::Error(std::initializer_list<std::string_view> pieces) { Write(LogLevel::Error, pieces); }

void Log::Write(LogLevel level, std::initializer_list<std::string_view> pieces) {
  WriteRecord(level, [&](std::string& out) {
    for (std::string_view piece : pieces) out.append(piece);
  });
}

void Log::AddSink(LogSink* sink) {
  auto& sinks = Sinks();
  // A sink added twice is kept once, so it gets each record once and a single RemoveSink is
  // enough.
  if (std::find(sinks.begin(), sinks.end(), sink) == sinks.end()) sinks.push_back(sink);
}

void Log::RemoveSink(LogSink* sink) {
  auto& sinks = Sinks();
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink), sinks.end());
}

LogCapture::LogCapture() { Log::AddSink(this); }
LogCapture::~LogCapture() { Log::RemoveSink(this); }

// The copy is needed: the record passed in may be the reused one, whose text the next write
// overwrites.
void LogCapture::Write(const LogRecord& record) { records_.push_back(record); }

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> out;
  for (const auto& r : records_) out.push_back(r.text);
  return out;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> out;
  for (const auto& r : records_)
    if (r.level == level) out.push_back(r.text);
  return out;
}

bool LogCapture::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

// Counts matching records, not occurrences: a record "aaaa" adds one for the fragment "aa". An
// empty fragment matches every record.
int LogCapture::Count(std::string_view fragment) const {
  int n = 0;
  for (const auto& r : records_)
    if (r.text.find(fragment) != std::string::npos) ++n;
  return n;
}

}  // namespace eng
