#include "game/data/save/SaveRecordForm.h"

#include "engine/core/Log.h"
#include "engine/text/Format.h"
#include "engine/text/Utf8.h"
#include "game/core/JCore_UI.h"

namespace game {

bool SaveUpload::RefuseTooLarge(std::string_view json) {
  const size_t units = eng::utf8::Utf16Length(json);
  if (units <= kMaxUnits) return false;
  const std::string text = eng::Format("파일이 너무 큽니다 {0}kb\n저장 요청에 실패 하였습니다", units / 1024);
  if (JCore_UI* ui = JCore_UI::Instance(); ui && ui->UI_Notice) {
    ui->UI_Notice->Notice(text);
  } else {
    eng::Log::Warning(text);  // no notice to show it in
  }
  return true;
}

}  // namespace game
