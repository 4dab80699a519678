#pragma once
// All saved player state passes through here: a map from fixed integer keys to texts, and the saved
// objects (ISaveFile) that write and read them. Capturing asks every owner to write its texts and
// flattens the map into the record's userData (key, text, key, text, ...); applying a record does
// the reverse and loads every owner in registration order. The registry knows nothing of files or
// servers: the save manager owns it and moves the record.
//
// userData is outside input: a key that is not a 32-bit decimal, a second text for a key, a text past
// kMaxTextLength UTF-16 units, a key without its text and empty texts are skipped (and logged); the
// owner of such a key takes its defaults. A record from a newer build is refused and keeps saving
// refused until a later record is applied.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/event/Callback.h"
#include "engine/event/Weak.h"
#include "engine/scene/World.h"
#include "game/core/ActionList.h"
#include "game/core/JSaveFile.h"
#include "game/data/save/ISaveFile.h"

namespace game {

class SaveFileRegistry {
 public:
  static constexpr size_t kMaxTextLength = 307200;

  // The world's registry, made on first use.
  static SaveFileRegistry& Of(eng::World& world) { return world.Statics<SaveFileRegistry>(); }

  // Owners register once, before the record is applied (later is a programming error).
  void Register(ISaveFile* owner);
  // The empty text when the key is absent.
  std::string GetText(int32_t key) const;
  // The empty text removes the key.
  void SetText(int32_t key, const std::string& text);

  std::vector<std::string> ToPairList() const;
  void FromPairList(std::span<const std::string> list);

  // Fills the applied record from the live game; nothing (logged) before a record was applied. A
  // record the readers accepted may sit at their caps; when the owners' texts push it over, the keys
  // no owner wrote in this capture are left out (highest first, logged) until it fits.
  void CaptureSaveFile();
  // The captured record, or null (logged) when there is nothing to save into or saving is refused.
  std::shared_ptr<JSaveFile> GetSaveFile();
  // Adopts the record and loads every owner; a record of a newer build is refused.
  void ApplySaveFile(std::shared_ptr<JSaveFile> record);

  // Raised after every successful apply.
  ActionList OnLoaded;

  // Runs the refresh at once, or, while a record is applied, once after every owner loaded (before
  // the clock's load and OnLoaded), in the order of the last requests: one asked for again moves
  // behind the others. Refreshes that depend only on the loaded state, so that the ones in between
  // change nothing.
  void RequestRefresh(const eng::Action& refresh);
  // Such a refresh as a listener, with the identity of eng::Bind<Method>(object) (adding and removing
  // it work as for that binding): the world's registry runs it as RequestRefresh does.
  template <auto Method, class T>
  static eng::Action Refresh(T* object) {
    const eng::Action refresh = eng::Bind<Method>(object);
    return eng::Action(
        refresh.Key(), [refresh] { RequestRefreshInGame(refresh); }, eng::CallbackOwner::Of(object));
  }
  // RequestRefresh on the game's registry.
  static void RequestRefreshInGame(const eng::Action& refresh);

  // A record of a newer build was refused; only a later successful apply clears it.
  bool IsRecordRefused() const { return record_refused_; }
  // True while ApplySaveFile loads the owners (what they announce then is the saved state coming back,
  // not something new).
  bool IsApplying() const { return applying_; }
  const std::shared_ptr<JSaveFile>& saveFile() const { return save_file_; }
  const std::map<int32_t, std::string>& texts() const { return texts_; }
  size_t OwnerCount() const { return owners_.size(); }
  // The owners' texts (ToString) in registration order, which is the order of SaveData and LoadData;
  // an owner that died is left out.
  std::vector<std::string> OwnerNames() const;

 private:
  // An owner reads as null once it has died.
  using Owner = eng::Weak<ISaveFile>;
  bool IsRegistered(const ISaveFile* owner) const;
  void LoadOwner(const Owner& owner);
  void MakeRoom(JSaveFile& file);

  std::map<int32_t, std::string> texts_;
  std::shared_ptr<JSaveFile> save_file_;
  std::vector<Owner> owners_;
  bool record_refused_ = false;
  // The keys the owners set during the current capture.
  bool capturing_ = false;
  std::set<int32_t> written_;
  bool applying_ = false;
  // The refreshes asked for during the apply, in the order of their last request; run once the
  // owners loaded, while flushing_ is set (a refresh asked for then runs at once).
  std::vector<eng::Action> refreshes_;
  bool flushing_ = false;
};

}  // namespace game
