/*
 * Keeps one table of grade letters and gradients, seeded with the ten letters so that lookups work
 * before any registration. A separate set records which numbers were registered, which lets
 * Register replace a seeded entry once and refuse a second try. Lookups return references into the
 * table.
 */
#include "game/data/equipment/GradeInfo.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/JSingletonBehaviour.h"

namespace game {

namespace {

struct GradeTable {
  std::map<int32_t, GradeInfo> entries;
  // Kept apart from entries, since a seeded letter must not count as a registration.
  std::set<int32_t> registered;
  GradeInfo Default;

  GradeTable() {
    for (int32_t g = 0; g < GradeInfo::kGradeCount; ++g)
      entries.emplace(g, GradeInfo(GradeInfo::kLetters[g], {}));
  }
};

GradeTable& Table() { return Singleton<GradeTable>::Instance(); }

constexpr eng::Color Rgb(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          1.0f};
}

struct TopBottom {
  eng::Color top, bottom;
};

// D grey, C green, B blue, A purple, S gold, R red, L orange, U cyan, X pink, Z white over violet.
constexpr std::array<TopBottom, GradeInfo::kGradeCount> kStandard = {{
    {Rgb(214, 214, 214), Rgb(140, 140, 140)},
    {Rgb(150, 230, 150), Rgb(60, 160, 70)},
    {Rgb(130, 190, 255), Rgb(50, 100, 220)},
    {Rgb(215, 160, 255), Rgb(140, 70, 220)},
    {Rgb(255, 230, 120), Rgb(230, 150, 30)},
    {Rgb(255, 130, 130), Rgb(200, 30, 40)},
    {Rgb(255, 190, 110), Rgb(235, 100, 20)},
    {Rgb(140, 255, 245), Rgb(20, 170, 190)},
    {Rgb(255, 160, 220), Rgb(220, 50, 150)},
    {Rgb(255, 255, 255), Rgb(120, 60, 255)},
}};

}  // namespace

void GradeInfo::Register(int32_t grade, std::string letter, std::optional<eng::ColorGradient> gradient) {
  GradeTable& t = Table();
  // The insert is both test and record: it fails when the number is already in the set, and the
  // entry then stays untouched.
  if (!t.registered.insert(grade).second) {
    eng::Log::Error("An item with the same key has already been added. Key: " + std::to_string(grade));
    return;
  }
  // Overwrites a seeded entry in place, so a reference from an earlier Get shows the new letter
  // and gradient. A number outside 0 to 9 gains a new entry.
  t.entries[grade] = GradeInfo(std::move(letter), std::move(gradient));
}

const GradeInfo& GradeInfo::Get(int32_t grade) {
  GradeTable& t = Table();
  // Uses find, because operator[] would add an empty entry for each unknown number.
  auto it = t.entries.find(grade);
  return it == t.entries.end() ? t.Default : it->second;
}

const GradeInfo& GradeInfo::Default() { return Table().Default; }

bool GradeInfo::IsRegistered(int32_t grade) { return Table().registered.count(grade) > 0; }

eng::ColorGradient GradeInfo::StandardGradient(int32_t grade) {
  if (grade < 0 || grade >= kGradeCount) return eng::ColorGradient{};
  const TopBottom& c = kStandard[static_cast<size_t>(grade)];
  // Both upper corners share one colour and both lower corners the other, so the colour changes
  // only from top to bottom.
  return eng::ColorGradient{c.top, c.top, c.bottom, c.bottom};
}

}  // namespace game
