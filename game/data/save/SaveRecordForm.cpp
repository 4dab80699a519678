/*
 * Measures a JSON text against the upload limit and shows the player a notice when it is over.
 */
#include "game/data/save/SaveRecordForm.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "game/core/JCore_UI.h"

namespace game {

bool SaveUpload::RefuseTooLarge(std::string_view json) {
  const size_t units = eng::utf8::Utf16Length(json);
  if (units <= kMaxUnits) return false;
  // Whole division rounds down: 307,201 units are refused yet shown as 300kb.
  const std::string text = eng::Format("파일이 너무 큽니다 {0}kb\n저장 요청에 실패 하였습니다", units / 1024);
  JCore_UI::ShowNotice(text, eng::LogLevel::Warning);
  return true;
}

}  // namespace game
