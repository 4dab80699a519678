#pragma once
// Standalone Asio for the engine's sources and tests: include this instead of <asio.hpp>.
//
// Under ThreadSanitizer Asio's handler fences are left out. The sanitizer does not model fences
// (g++ warns at every handler), and they add nothing it could see: handlers reach the I/O thread
// through the scheduler's mutex-guarded queue, which orders their state between threads.
#if defined(__SANITIZE_THREAD__) && !defined(ASIO_DISABLE_FENCED_BLOCK)
#define ASIO_DISABLE_FENCED_BLOCK 1
#endif
#include <asio.hpp>
