/*
 * Writes one stat line. The StatValue and item-type forms turn their input into icon, name and
 * text and pass it to the four-argument SetSlot, which does the writing and clears the comparison
 * marks. Only the StatValue form shows or hides the line itself, so callers of the others must
 * activate a hidden line themselves.
 */
#include "game/ui/equipment/Slot_Option.h"

#include "game/data/equipment/EquipItem.h"
#include "game/data/equipment/GradeInfo.h"
#include "game/data/format/NumberFormat.h"

namespace game {

namespace {

// Both pointers refer to string literals, so a TypeLine can be copied and returned freely.
struct TypeLine {
  const char* name;
  const char* text;
};

// Null for the player's own weapon type: that line stays as it is.
std::optional<TypeLine> TypeLineOf(const EquipItem& item) {
  constexpr const char* kWeapon = "무기타입";
  constexpr const char* kPiece = "장비타입";
  switch (item.kind) {
    case EquipItem::kWeapon:
      switch (item.weaponType) {
        case WeaponType::AssaultRifle:
          return TypeLine{kWeapon, "라이플"};
        case WeaponType::ShotGun:
          return TypeLine{kWeapon, "샷건"};
        case WeaponType::SniperRifle:
          return TypeLine{kWeapon, "스나이퍼"};
        case WeaponType::RocketLauncher:
          return TypeLine{kWeapon, "로켓런쳐"};
        // An empty result differs from the unknown-piece text below: here SetSlotType returns
        // without touching the line, while an unknown kind still gets a text.
        default:
          return std::nullopt;
      }
    case EquipItem::kHelmet:
      return TypeLine{kPiece, "헬멧"};
    case EquipItem::kArmor:
      return TypeLine{kPiece, "상의"};
    case EquipItem::kPants:
      return TypeLine{kPiece, "하의"};
    case EquipItem::kBelt:
      return TypeLine{kPiece, "벨트"};
    case EquipItem::kGlove:
      return TypeLine{kPiece, "장갑"};
    case EquipItem::kBoots:
      return TypeLine{kPiece, "신발"};
    default:
      return TypeLine{kPiece, "알수없음"};
  }
}

}  // namespace

void Slot_Option::ApplyGradient(eng::TextBase* text, int32_t grade) {
  // The cast gives null both for a null text and for one that is not StyledText, so either is
  // skipped quietly.
  if (auto* styled = dynamic_cast<eng::StyledText*>(text)) styled->SetColorGradient(GradeInfo::Get(grade).colorGradient);
}

void Slot_Option::SetSlot(const eng::SpritePtr& iconSprite, const std::optional<std::string>& name,
                          const std::string& info, int32_t grade) {
  // A null sprite or an empty name means "keep", not "clear": a line reused for another stat still
  // shows the old icon or name unless new ones are passed.
  if (iconSprite && icon) icon->SetSprite(iconSprite);
  if (name && textName) textName->SetText(*name);
  const GradeInfo& style = GradeInfo::Get(grade);
  if (textGrade) {
    textGrade->SetText(style.name);
    ApplyGradient(textGrade.Get(), grade);
  }
  if (textInfo) {
    textInfo->SetText(info);
    ApplyGradient(textInfo.Get(), grade);
  }
  // Clears marks left from an earlier comparison. ShowDif must therefore come after SetSlot;
  // called before, its mark would be lost.
  CloseDif();
}

void Slot_Option::SetSlot(const StatValue& option, int32_t grade) {
  // Tested before anything is written, so a hidden line keeps its old texts, and code that reads
  // them back sees the previous stat.
  if (option == StatValue::None()) {
    NumberFormat::SetActiveIfChanged(&gameObject(), false);
    return;
  }
  NumberFormat::SetActiveIfChanged(&gameObject(), true);
  // A stat without option info passes a null icon and no name, so only the value, letter and
  // colours change.
  eng::SpritePtr kind_icon = option.optionInfo ? option.optionInfo->GetIcon() : nullptr;
  std::optional<std::string> kind_name;
  if (option.optionInfo) kind_name = option.optionInfo->name;
  SetSlot(kind_icon, kind_name, option.GetValueText(), grade);
}

void Slot_Option::ShowDif(bool up) {
  // Exactly one mark is requested on; showing neither takes CloseDif.
  NumberFormat::SetActiveIfChanged(Deco_UP.Get(), up);
  NumberFormat::SetActiveIfChanged(Deco_Down.Get(), !up);
}

void Slot_Option::CloseDif() {
  NumberFormat::SetActiveIfChanged(Deco_UP.Get(), false);
  NumberFormat::SetActiveIfChanged(Deco_Down.Get(), false);
}

void Slot_Option::SetSlotType(const EquipItem& item) {
  const std::optional<TypeLine> line = TypeLineOf(item);
  // Returning here skips SetSlot altogether, so the marks and colours stay too, not just the
  // texts.
  if (!line) return;
  SetSlot(nullptr, std::string(line->name), line->text, 0);
}

}  // namespace game
