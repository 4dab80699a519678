#pragma once
// A save asked for at once by a data owner whose change must not wait for the auto-save (a purchase
// granted, a boss cleared, a tutorial finished). The save manager defines it, so the data layer asks
// without depending on the manager that moves the record; the result is that of SaveManager::Save.
#include <string_view>

#include "engine/storage/DataFolder.h"

namespace game {

eng::StorageResult SaveRecordNow(std::string_view reason = {});

}  // namespace game
