#pragma once
// Supply item kinds 1 and 3: combat supplies and consumables, each with its own 25 item names by
// grade (rows) and index (columns) and the shared base values.
#include "game/data/supply/SupplyItemKind.h"

namespace game {

class CombatSupplies : public SupplyItemKind {
 public:
  static constexpr NameTable names{{
      {"쌍안경", "무전기", "손전등", "가스통", "화염병"},
      {"일반탄", "강화탄", "샷건탄", "수류탄", "탄약상자"},
      {"펜치", "망치", "니퍼", "군용도끼", "쇠지렛대"},
      {"수직손잡이", "탄창", "소음기", "스코프", "군용칼"},
      {"방독면", "군용부츠", "군용모", "군용조끼", "플레어건"},
  }};

  CombatSupplies();
  std::string GetItemName(int32_t grade, int32_t index) const override;
  int32_t GetEquipValue(int32_t grade, int32_t index) const override;
};

class ConsumableSupplies : public SupplyItemKind {
 public:
  static constexpr NameTable names{{
      {"옥수수", "병뚜껑", "생수", "건빵", "참치캔"},
      {"통조림", "초코바", "과자", "에너지음료", "토마토통조림"},
      {"알약", "항생제", "담배", "과일", "도시락"},
      {"스푼", "컵", "수통", "프라이팬", "냄비"},
      {"붕대", "스팀팩", "응급키트", "심장", "보급품"},
  }};

  ConsumableSupplies();
  std::string GetItemName(int32_t grade, int32_t index) const override;
  int32_t GetEquipValue(int32_t grade, int32_t index) const override;
};

}  // namespace game
