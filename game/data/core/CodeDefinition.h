#pragma once
// Coded definitions: a code tied to what the screens show for it (name, description, icon). Every
// definition registers itself under its code when it is made, so any screen can turn a bare code into
// a name or an icon without knowing which table defined it. AbilityDefinition adds how an ability's
// values are shown and bounded.
//
// Definitions are made through Create (a shared object that the registry and the defining table both
// hold), never on the stack: the registry hands out shared references that outlive any one table.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/Format.h"

namespace game {

template <class T>
class CodeDefinition;
template <class T>
class AbilityDefinition;

// Class-wide registry of every definition with an integer code (one per world).
class CodeDefinitionRegistry {
 public:
  static CodeDefinitionRegistry& Get();

  // Integer codes are stored; text codes are accepted and not stored (the game has none); any other
  // code type is refused with "Unsupported type T". A code already present keeps its first definition.
  template <class T>
  static void Register(const std::shared_ptr<CodeDefinition<T>>& definition);
  // The definition under the code, or null.
  static std::shared_ptr<CodeDefinition<int32_t>> Find(int32_t code);
  // The ability definition under the code, or null (also when the code names another kind).
  static std::shared_ptr<AbilityDefinition<int32_t>> FindAbility(int32_t code);

  // Icons come from the game's atlas registry.
  static eng::SpritePtr GetSprite(int32_t atlasCode, const std::string& spriteName);

  std::map<int32_t, std::shared_ptr<CodeDefinition<int32_t>>> definitionsByCode;
  std::map<std::string, std::shared_ptr<CodeDefinition<std::string>>> definitionsByText;

 private:
  void RegisterInt(std::shared_ptr<CodeDefinition<int32_t>> definition);
};

template <class T>
class CodeDefinition {
  struct Key {};  // only Create may construct

 public:
  CodeDefinition(Key, T code_, std::string name_, std::string description_)
      : code(std::move(code_)), name(std::move(name_)), description(std::move(description_)) {}
  virtual ~CodeDefinition() = default;
  CodeDefinition(const CodeDefinition&) = delete;
  CodeDefinition& operator=(const CodeDefinition&) = delete;

  // Registers the definition before its icon fields are filled.
  static std::shared_ptr<CodeDefinition> Create(T code, std::string name, std::string description,
                                                int32_t atlasCode, std::string spriteName) {
    auto definition =
        std::make_shared<CodeDefinition>(Key{}, std::move(code), std::move(name), std::move(description));
    definition->Finish(definition, atlasCode, std::move(spriteName));
    return definition;
  }

  CodeDefinition& SetIcon(int32_t atlas_code_, std::string sprite_name_) {
    atlasCode = atlas_code_;
    spriteName = std::move(sprite_name_);
    return *this;
  }
  // The atlas registry's sprite; its fallback sprite when the atlas or sprite is not registered.
  eng::SpritePtr GetIcon() const { return CodeDefinitionRegistry::GetSprite(atlasCode, spriteName); }

  T code;
  std::string name;
  std::string description;
  int32_t atlasCode = 0;
  std::string spriteName;

 protected:
  static Key MakeKey() { return Key{}; }
  template <class D>
  static void Finish(const std::shared_ptr<D>& self, int32_t atlas_code_, std::string sprite_name_) {
    CodeDefinitionRegistry::Register(std::shared_ptr<CodeDefinition>(self));
    self->SetIcon(atlas_code_, std::move(sprite_name_));
  }

  template <class>
  friend class AbilityDefinition;
};

template <class T>
class AbilityDefinition : public CodeDefinition<T> {
  using Base = CodeDefinition<T>;

 public:
  AbilityDefinition(typename Base::Key key, T code_, std::string name_, bool is_percent_, double min_value_,
                    double max_value_, std::string description_)
      : Base(key, std::move(code_), std::move(name_), std::move(description_)),
        isPercent(is_percent_),
        minValue(min_value_),
        maxValue(max_value_) {}

  // Note the order: the three ability values come between the name and the description.
  static std::shared_ptr<AbilityDefinition> Create(T code, std::string name, bool isPercent, double minValue,
                                                   double maxValue, std::string description,
                                                   int32_t atlasCode, std::string spriteName) {
    auto definition =
        std::make_shared<AbilityDefinition>(Base::MakeKey(), std::move(code), std::move(name), isPercent,
                                            minValue, maxValue, std::move(description));
    Base::Finish(definition, atlasCode, std::move(spriteName));
    return definition;
  }

  bool isPercent;
  double minValue;
  double maxValue;
};

template <class T>
void CodeDefinitionRegistry::Register(const std::shared_ptr<CodeDefinition<T>>& definition) {
  if (!definition) return;
  if constexpr (std::is_same_v<T, int32_t>) {
    Get().RegisterInt(definition);
  } else if constexpr (std::is_same_v<T, std::string>) {
    // Text codes are not stored: the game makes none, and nothing looks them up.
  } else {
    eng::Log::Error("Unsupported type T");
  }
}

}  // namespace game
