#pragma once
// Takes typed values off the front of a fuzz input: numbers from fixed byte counts (zeros past the
// end), texts up to a length byte. Small enough for both libFuzzer and the replay driver.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace fuzz {

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  template <class T>
  T Take() {
    T value{};
    const size_t n = std::min(sizeof(T), size_);
    std::memcpy(&value, data_, n);
    data_ += n;
    size_ -= n;
    return value;
  }
  bool TakeBool() { return (Take<uint8_t>() & 1) != 0; }
  // A value in [0, count).
  size_t TakePick(size_t count) { return count == 0 ? 0 : Take<uint16_t>() % count; }
  // A text of up to 255 bytes, its length first.
  std::string TakeText() {
    const size_t n = std::min<size_t>(Take<uint8_t>(), size_);
    std::string text(reinterpret_cast<const char*>(data_), n);
    data_ += n;
    size_ -= n;
    return text;
  }
  // Whatever is left.
  std::string_view Rest() const { return {reinterpret_cast<const char*>(data_), size_}; }
  bool Empty() const { return size_ == 0; }

 private:
  const uint8_t* data_;
  size_t size_;
};

}  // namespace fuzz
