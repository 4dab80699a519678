/*
 * Keeps one scale per rect in a list that is searched in order; Fill loads saved scales through
 * Record, and Find looks them up.
 */
#include "game/ui/animations/RestingScales.h"

#include "engine/core/Log.h"

namespace game {

void RestingScales::Fill(const std::vector<eng::Ref<eng::RectTransform>>& targets,
                         const std::vector<eng::Vector3>& saved, const std::string& owner_name) {
  for (size_t i = 0; i < saved.size(); ++i) {
    if (i >= targets.size()) {
      eng::Log::Error(std::string(kExtraScales) + owner_name);
      return;
    }
    // Scales pair with targets by index, so an empty target skips its own scale without shifting
    // the later ones.
    if (targets[i]) Record(targets[i].Get(), saved[i]);
  }
}

const eng::Vector3* RestingScales::Find(const eng::RectTransform* target) const {
  for (const auto& [rect, scale] : entries_)
    if (rect.Get() == target) return &scale;
  // Null means that no scale was recorded for the target.
  return nullptr;
}

void RestingScales::Record(const eng::RectTransform* target, eng::Vector3 scale) {
  for (auto& [rect, value] : entries_) {
    if (rect.Get() == target) {
      // A repeated target replaces its scale, so Find has a single match.
      value = scale;
      return;
    }
  }
  entries_.emplace_back(const_cast<eng::RectTransform*>(target), scale);
}

}  // namespace game
