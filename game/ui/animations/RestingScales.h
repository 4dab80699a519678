#pragma once
// The resting scale of each animated rectangle, taken from the list stored beside the targets (entry
// i for target i). Entries past the end of the targets belong to no target: they are skipped with an
// error log.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class RestingScales {
 public:
  static constexpr const char* kExtraScales = "대상보다 저장된 크기가 많습니다 오브젝트 이름 : ";

  // Fills from the saved list (which the caller then empties); `owner_name` names the logging object.
  void Fill(const std::vector<eng::Ref<eng::RectTransform>>& targets, const std::vector<eng::Vector3>& saved,
            const std::string& owner_name);
  // Null when the target has none.
  const eng::Vector3* Find(const eng::RectTransform* target) const;
  void Record(const eng::RectTransform* target, eng::Vector3 scale);
  const std::vector<std::pair<eng::Ref<eng::RectTransform>, eng::Vector3>>& Entries() const {
    return entries_;
  }

 private:
  std::vector<std::pair<eng::Ref<eng::RectTransform>, eng::Vector3>> entries_;
};

}  // namespace game
