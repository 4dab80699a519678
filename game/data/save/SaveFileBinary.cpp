// The local file form: an object-serialisation record layout, limited to the one JSaveFile shape. All numbers
// are little-endian; texts are length-prefixed UTF-8 (the length in 7-bit groups, lowest first).
#include <algorithm>
#include <array>
#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "game/data/save/SaveFileForms.h"

namespace game {

namespace {

// Record kinds.
enum Record : uint8_t {
  kHeader = 0,
  kSystemClassWithMembersAndTypes = 4,
  kClassWithMembersAndTypes = 5,
  kObjectString = 6,
  kMemberReference = 9,
  kObjectNull = 10,
  kMessageEnd = 11,
  kLibrary = 12,
  kObjectNullMultiple256 = 13,
  kObjectNullMultiple = 14,
  kArraySingleString = 17,
};

// Member kinds and primitive kinds.
enum MemberKind : uint8_t { kPrimitive = 0, kString = 1, kSystemClass = 3, kStringArray = 6 };
enum PrimitiveKind : uint8_t { kInt32 = 8, kInt64 = 9, kUInt64 = 16 };

constexpr std::array<std::string_view, 8> kMemberNames = {"saveCount", "playTime", "version",  "saveTime",
                                                          "resetTime", "clientID", "deviceID", "userData"};
constexpr std::array<uint8_t, 8> kMemberKinds = {kPrimitive, kPrimitive, kPrimitive, kString,
                                                 kString,    kString,    kString,    kSystemClass};
constexpr std::array<std::string_view, 3> kListMemberNames = {"_items", "_size", "_version"};
constexpr std::array<uint8_t, 3> kListMemberKinds = {kStringArray, kPrimitive, kPrimitive};

// Object ids as the writer hands them out.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstTextId = 3;  // the four text members take 3 to 6
constexpr int32_t kListId = 7;
constexpr int32_t kArrayId = 8;
constexpr int32_t kFirstEntryId = 9;

// A list's item array may be longer than its count (spare capacity, written as nulls).
constexpr size_t kMaxArrayLength = 2 * SaveFileLimits::kMaxUserDataEntries;

class Writer {
 public:
  void Byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
  void Int32(int32_t v) { UInt(static_cast<uint32_t>(v), 4); }
  void Int64(int64_t v) { UInt(static_cast<uint64_t>(v), 8); }
  void UInt64(uint64_t v) { UInt(v, 8); }
  void Text(std::string_view text) {
    uint32_t length = static_cast<uint32_t>(text.size());
    do {
      uint8_t group = length & 0x7F;
      length >>= 7;
      if (length) group |= 0x80;
      Byte(group);
    } while (length);
    out_.append(text);
  }
  void ObjectString(int32_t id, std::string_view text) {
    Byte(kObjectString);
    Int32(id);
    Text(text);
  }
  std::string& bytes() { return out_; }

 private:
  void UInt(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) Byte(static_cast<uint8_t>(v >> (8 * i)));
  }
  std::string out_;
};

// Bounds-checked cursor; every read fails once the data ran out or a check failed.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}

  bool Byte(uint8_t& out) {
    if (pos_ >= data_.size()) return Fail("unexpected end of data");
    out = static_cast<uint8_t>(data_[pos_++]);
    return true;
  }
  bool Int32(int32_t& out) {
    uint64_t v = 0;
    if (!UInt(v, 4)) return false;
    out = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
  }
  bool Int64(int64_t& out) {
    uint64_t v = 0;
    if (!UInt(v, 8)) return false;
    out = static_cast<int64_t>(v);
    return true;
  }
  bool UInt64(uint64_t& out) { return UInt(out, 8); }
  bool Text(std::string& out) {
    std::string_view view;
    if (!TextView(view)) return false;
    out.assign(view);
    return true;
  }
  // The text in place, checked like Text; it lives as long as the data.
  bool TextView(std::string_view& out) {
    uint32_t length = 0;
    for (int i = 0;; ++i) {
      uint8_t group = 0;
      if (!Byte(group)) return false;
      if (i == 4 && (group & 0xF8)) return Fail("bad text length");
      length |= static_cast<uint32_t>(group & 0x7F) << (7 * i);
      if (!(group & 0x80)) break;
    }
    if (length > data_.size() - pos_) return Fail("text runs past the end of data");
    out = data_.substr(pos_, length);
    pos_ += length;
    if (!eng::utf8::IsValid(out)) return Fail("text is not valid UTF-8");
    if (out.size() > SaveFileLimits::kMaxTextUnits &&
        eng::utf8::Utf16Length(out) > SaveFileLimits::kMaxTextUnits)
      return Fail("text too long");
    return true;
  }
  bool Expect(uint8_t want, std::string_view what) {
    uint8_t b = 0;
    if (!Byte(b)) return false;
    return b == want || Fail(eng::Format("{0}: found record kind {1}", what, b));
  }
  bool ExpectInt32(int32_t want, std::string_view what) {
    int32_t v = 0;
    if (!Int32(v)) return false;
    return v == want || Fail(eng::Format("{0}: {1}", what, v));
  }
  bool ExpectText(std::string_view want, std::string_view what) {
    std::string_view text;
    if (!TextView(text)) return false;
    return text == want || Fail(std::string(what) + ": " + std::string(text));
  }
  bool Fail(std::string why) {
    if (error_.empty()) error_ = eng::Format("{0} (at byte {1})", why, pos_);
    return false;
  }
  const std::string& error() const { return error_; }

 private:
  bool UInt(uint64_t& out, int n) {
    if (data_.size() - pos_ < static_cast<size_t>(n)) return Fail("unexpected end of data");
    out = 0;
    for (int i = 0; i < n; ++i) out |= static_cast<uint64_t>(static_cast<uint8_t>(data_[pos_++])) << (8 * i);
    return true;
  }

  std::string_view data_;
  size_t pos_ = 0;
  std::string error_;
};

// The ids and texts met so far: an id is used once, a reference names an earlier text.
class Objects {
 public:
  explicit Objects(Reader& in) : in_(in) {}
  bool Claim(int32_t id) {
    if (id <= 0 || !InsertSorted(ids_, id, id))
      return in_.Fail(eng::Format("object id {0} used twice or invalid", id));
    return true;
  }
  // The text stays in the read data, which outlives this table.
  bool AddText(int32_t id, std::string_view text) {
    if (!Claim(id)) return false;
    InsertSorted(texts_, id, std::pair<int32_t, std::string_view>(id, text));
    return true;
  }
  bool TextOf(int32_t id, std::string& out) {
    const auto it = std::lower_bound(texts_.begin(), texts_.end(), id, KeyBelow{});
    if (it == texts_.end() || it->first != id)
      return in_.Fail(eng::Format("reference {0} names no earlier text", id));
    out.assign(it->second);
    return true;
  }

 private:
  struct KeyBelow {
    bool operator()(int32_t a, int32_t b) const { return a < b; }
    bool operator()(const std::pair<int32_t, std::string_view>& a, int32_t b) const { return a.first < b; }
  };
  // Writers number their objects upwards, so an insert is nearly always an append; false when the id
  // is there already.
  template <class T>
  static bool InsertSorted(std::vector<T>& list, int32_t id, T value) {
    auto key = [](const T& v) {
      if constexpr (std::is_same_v<T, int32_t>) return v; else return v.first;
    };
    if (list.empty() || key(list.back()) < id) {
      list.push_back(std::move(value));
      return true;
    }
    const auto it = std::lower_bound(list.begin(), list.end(), id, KeyBelow{});
    if (it != list.end() && key(*it) == id) return false;
    list.insert(it, std::move(value));
    return true;
  }

  Reader& in_;
  std::vector<int32_t> ids_;
  std::vector<std::pair<int32_t, std::string_view>> texts_;
};

// A text value: a new string, a reference to an earlier one, or null for "".
bool ReadTextValue(Reader& in, Objects& objects, std::string& out) {
  uint8_t kind = 0;
  if (!in.Byte(kind)) return false;
  int32_t id = 0;
  switch (kind) {
    case kObjectString: {
      std::string_view text;
      if (!in.Int32(id) || !in.TextView(text) || !objects.AddText(id, text)) return false;
      out.assign(text);
      return true;
    }
    case kMemberReference:
      return in.Int32(id) && objects.TextOf(id, out);
    case kObjectNull:
      out.clear();
      return true;
    default:
      return in.Fail(eng::Format("a text value of record kind {0}", kind));
  }
}

// ClassInfo and MemberTypeInfo of a known class, checked field by field against the expected shape.
template <size_t N>
bool ExpectMembers(Reader& in, const std::array<std::string_view, N>& names,
                   const std::array<uint8_t, N>& kinds) {
  if (!in.ExpectInt32(static_cast<int32_t>(N), "member count")) return false;
  for (std::string_view name : names)
    if (!in.ExpectText(name, "member name")) return false;
  for (uint8_t kind : kinds) {
    uint8_t b = 0;
    if (!in.Byte(b)) return false;
    if (b != kind) return in.Fail("member kinds differ");
  }
  return true;
}

}  // namespace

namespace {

// Texts as the writer puts them down: each distinct text once, a repeat as a reference to it, and ""
// as a null (which reads back as ""). So the bytes never outgrow any encoding of the same record that
// the reader accepts, and a record read from a file within the caps can always be written back.
class TextWriter {
 public:
  explicit TextWriter(Writer& out) : out_(out) {}

  // A member text under its fixed id.
  void Member(int32_t id, std::string_view text) {
    if (text.empty()) {
      out_.Byte(kObjectNull);
    } else if (!Shared(text)) {
      ids_.emplace(text, id);
      out_.ObjectString(id, text);
    }
  }
  // The item array's entries, ids from kFirstEntryId; runs of "" as the shortest null records.
  void Entries(const std::vector<std::string>& entries) {
    int32_t next_id = kFirstEntryId;
    for (size_t i = 0; i < entries.size();) {
      if (entries[i].empty()) {
        size_t run = 1;
        while (i + run < entries.size() && entries[i + run].empty()) ++run;
        Nulls(run);
        i += run;
        continue;
      }
      if (!Shared(entries[i])) {
        ids_.emplace(entries[i], next_id);
        out_.ObjectString(next_id++, entries[i]);
      }
      ++i;
    }
  }

 private:
  bool Shared(std::string_view text) {
    const auto it = ids_.find(text);
    if (it == ids_.end()) return false;
    out_.Byte(kMemberReference);
    out_.Int32(it->second);
    return true;
  }
  // One null is 1 byte, up to 255 are 2, any number 5: the cheapest of one long record and
  // 255-null records with the remainder.
  void Nulls(size_t run) {
    const size_t full = run / 255, rest = run % 255;
    const size_t chunked = 2 * full + (rest == 0 ? 0 : rest == 1 ? 1 : 2);
    if (run > 255 && chunked > 5) {
      out_.Byte(kObjectNullMultiple);
      out_.Int32(static_cast<int32_t>(run));
      return;
    }
    for (size_t i = 0; i < full; ++i) {
      out_.Byte(kObjectNullMultiple256);
      out_.Byte(255);
    }
    if (rest == 1) {
      out_.Byte(kObjectNull);
    } else if (rest > 1) {
      out_.Byte(kObjectNullMultiple256);
      out_.Byte(static_cast<uint8_t>(rest));
    }
  }

  Writer& out_;
  std::unordered_map<std::string_view, int32_t> ids_;
};

// The bytes of a record within the shape caps, whatever their size.
std::string Encode(const JSaveFile& file) {
  Writer out;
  out.Byte(kHeader);
  out.Int32(kRootId);
  out.Int32(-1);
  out.Int32(1);
  out.Int32(0);

  out.Byte(kLibrary);
  out.Int32(kLibraryId);
  out.Text(SaveFileBinary::kLibraryName);

  out.Byte(kClassWithMembersAndTypes);
  out.Int32(kRootId);
  out.Text(SaveFileBinary::kClassName);
  out.Int32(static_cast<int32_t>(kMemberNames.size()));
  for (std::string_view name : kMemberNames) out.Text(name);
  for (uint8_t kind : kMemberKinds) out.Byte(kind);
  out.Byte(kUInt64);
  out.Byte(kInt64);
  out.Byte(kInt32);
  out.Text(SaveFileBinary::kListTypeName);
  out.Int32(kLibraryId);

  TextWriter texts(out);
  out.UInt64(file.saveCount);
  out.Int64(file.playTime);
  out.Int32(file.version);
  texts.Member(kFirstTextId, file.saveTime);
  texts.Member(kFirstTextId + 1, file.resetTime);
  texts.Member(kFirstTextId + 2, file.clientID);
  texts.Member(kFirstTextId + 3, file.deviceID);
  out.Byte(kMemberReference);
  out.Int32(kListId);

  const int32_t count = static_cast<int32_t>(file.userData.size());
  out.Byte(kSystemClassWithMembersAndTypes);
  out.Int32(kListId);
  out.Text(SaveFileBinary::kListTypeName);
  out.Int32(static_cast<int32_t>(kListMemberNames.size()));
  for (std::string_view name : kListMemberNames) out.Text(name);
  for (uint8_t kind : kListMemberKinds) out.Byte(kind);
  out.Byte(kInt32);
  out.Byte(kInt32);
  out.Byte(kMemberReference);
  out.Int32(kArrayId);
  out.Int32(count);
  out.Int32(count);  // the list's change count: nothing reads it

  out.Byte(kArraySingleString);
  out.Int32(kArrayId);
  out.Int32(count);
  texts.Entries(file.userData);
  out.Byte(kMessageEnd);
  return std::move(out.bytes());
}

}  // namespace

std::optional<std::string> SaveFileBinary::Write(const JSaveFile& file, std::string* why) {
  if (std::string shape = CheckSaveFileShape(file); !shape.empty()) {
    if (why) *why = std::move(shape);
    return std::nullopt;
  }
  std::string bytes = Encode(file);
  if (bytes.size() > SaveFileLimits::kMaxPayloadBytes) {
    if (why)
      *why = eng::Format("record of {0} bytes is over the limit of {1}", bytes.size(),
                         SaveFileLimits::kMaxPayloadBytes);
    return std::nullopt;
  }
  return bytes;
}

size_t SaveFileBinary::WrittenSize(const JSaveFile& file) { return Encode(file).size(); }

namespace {

// The reading of one record, one job per step: the header with the library and the record class, the
// record's own members, the userData list and its item array. Every step returns false once the
// reader has failed; the reader holds the reason.
class RecordReader {
 public:
  explicit RecordReader(std::string_view bytes) : in_(bytes), objects_(in_) {}

  bool ReadRecord(JSaveFile& file) {
    int32_t list_id = 0;
    bool has_list = false;
    return ReadHeader() && ReadMembers(file, has_list, list_id) &&
           (!has_list || ReadUserData(list_id, file.userData)) && in_.Expect(kMessageEnd, "message end");
  }
  std::string Error() const { return in_.error().empty() ? "damaged data" : in_.error(); }

 private:
  // The header (the root object's id, the fixed header id and version), the library and the record
  // class exactly as written.
  bool ReadHeader() {
    int32_t library_id = 0;
    return in_.Expect(kHeader, "header") && in_.Int32(root_id_) && in_.ExpectInt32(-1, "header id") &&
           in_.ExpectInt32(1, "major version") && in_.ExpectInt32(0, "minor version") &&
           in_.Expect(kLibrary, "library") && in_.Int32(library_id) && objects_.Claim(library_id) &&
           in_.ExpectText(SaveFileBinary::kLibraryName, "library name") &&
           in_.Expect(kClassWithMembersAndTypes, "record class") && in_.ExpectInt32(root_id_, "root id") &&
           objects_.Claim(root_id_) && in_.ExpectText(SaveFileBinary::kClassName, "class name") &&
           ExpectMembers(in_, kMemberNames, kMemberKinds) && in_.Expect(kUInt64, "saveCount type") &&
           in_.Expect(kInt64, "playTime type") && in_.Expect(kInt32, "version type") &&
           in_.ExpectText(SaveFileBinary::kListTypeName, "userData type") &&
           in_.ExpectInt32(library_id, "library of the class");
  }

  // The eight member values; userData is a reference to the list object or null.
  bool ReadMembers(JSaveFile& file, bool& has_list, int32_t& list_id) {
    if (!in_.UInt64(file.saveCount) || !in_.Int64(file.playTime) || !in_.Int32(file.version) ||
        !ReadTextValue(in_, objects_, file.saveTime) || !ReadTextValue(in_, objects_, file.resetTime) ||
        !ReadTextValue(in_, objects_, file.clientID) || !ReadTextValue(in_, objects_, file.deviceID))
      return false;
    uint8_t list_kind = 0;
    if (!in_.Byte(list_kind)) return false;
    if (list_kind == kObjectNull) return true;
    if (list_kind != kMemberReference) return in_.Fail("userData is neither a list nor null");
    has_list = true;
    return in_.Int32(list_id);
  }

  // The list object: its item array (or null), its count and its change count, then the items.
  bool ReadUserData(int32_t list_id, std::vector<std::string>& out) {
    int32_t size = 0, change_count = 0, array_id = 0;
    uint8_t items_kind = 0;
    if (!in_.Expect(kSystemClassWithMembersAndTypes, "list") || !in_.ExpectInt32(list_id, "list id") ||
        !objects_.Claim(list_id) || !in_.ExpectText(SaveFileBinary::kListTypeName, "list type") ||
        !ExpectMembers(in_, kListMemberNames, kListMemberKinds) || !in_.Expect(kInt32, "list count type") ||
        !in_.Expect(kInt32, "list change count type") || !in_.Byte(items_kind))
      return false;
    if (items_kind == kMemberReference) {
      if (!in_.Int32(array_id)) return false;
    } else if (items_kind != kObjectNull) {
      return in_.Fail("list items are neither an array nor null");
    }
    if (!in_.Int32(size) || !in_.Int32(change_count)) return false;
    if (size < 0 || static_cast<size_t>(size) > SaveFileLimits::kMaxUserDataEntries)
      return in_.Fail(eng::Format("list count {0}", size));
    if (items_kind == kObjectNull) return size == 0 || in_.Fail("a counted list without items");
    return ReadItems(array_id, size, out);
  }

  // The item array: texts, references to earlier texts and runs of nulls (read as ""); items past the
  // list's count are spare capacity and dropped.
  bool ReadItems(int32_t array_id, int32_t size, std::vector<std::string>& out) {
    int32_t length = 0;
    if (!in_.Expect(kArraySingleString, "list items") || !in_.ExpectInt32(array_id, "items id") ||
        !objects_.Claim(array_id) || !in_.Int32(length))
      return false;
    if (length < size || static_cast<size_t>(length) > kMaxArrayLength)
      return in_.Fail(eng::Format("item array of {0} for a list of {1}", length, size));
    out.reserve(static_cast<size_t>(size));
    int32_t filled = 0;
    while (filled < length) {
      uint8_t kind = 0;
      if (!in_.Byte(kind)) return false;
      int32_t nulls = 0;
      if (kind == kObjectNull) {
        nulls = 1;
      } else if (kind == kObjectNullMultiple256) {
        uint8_t n = 0;
        if (!in_.Byte(n)) return false;
        nulls = n;
      } else if (kind == kObjectNullMultiple) {
        if (!in_.Int32(nulls)) return false;
      } else {
        std::string text;
        int32_t id = 0;
        if (kind == kObjectString) {
          std::string_view view;
          if (!in_.Int32(id) || !in_.TextView(view) || !objects_.AddText(id, view)) return false;
          text.assign(view);
        } else if (kind == kMemberReference) {
          if (!in_.Int32(id) || !objects_.TextOf(id, text)) return false;
        } else {
          return in_.Fail(eng::Format("an item of record kind {0}", kind));
        }
        if (filled < size) out.push_back(std::move(text));
        ++filled;
        continue;
      }
      if (nulls <= 0 || nulls > length - filled)
        return in_.Fail(eng::Format("{0} nulls in an array of {1}", nulls, length));
      for (int32_t i = 0; i < nulls; ++i, ++filled)
        if (filled < size) out.emplace_back();
    }
    return true;
  }

  Reader in_;
  Objects objects_;
  int32_t root_id_ = 0;
};

}  // namespace

SaveFileReadResult SaveFileBinary::Read(std::string_view bytes) {
  SaveFileReadResult result;
  if (bytes.size() > SaveFileLimits::kMaxPayloadBytes) {
    result.error = eng::Format("file of {0} bytes is too large", bytes.size());
    return result;
  }
  RecordReader reader(bytes);
  JSaveFile file;
  if (!reader.ReadRecord(file)) {
    result.error = reader.Error();
    return result;
  }
  result.file = std::move(file);
  return result;
}

}  // namespace game
