/*
 * Holds one slot per phone service, filled with the local implementation when first asked for or
 * with whatever a setter installs.
 */
#include "engine/services/Platform.h"

#include "engine/services/LocalAds.h"
#include "engine/services/LocalGamesService.h"
#include "engine/services/LocalStore.h"

namespace eng {

Platform::~Platform() = default;

Ads& Platform::ads() {
  // A service already in the slot is kept, so references handed out stay good until a setter
  // replaces it.
  if (!ads_) ads_ = std::make_unique<LocalAds>(world_);
  return *ads_;
}

Store& Platform::store() {
  if (!store_) store_ = std::make_unique<LocalStore>(world_);
  return *store_;
}

GamesService& Platform::games() {
  if (!games_) games_ = std::make_unique<LocalGamesService>(world_);
  return *games_;
}

UrlOpener& Platform::urls() {
  if (!urls_) urls_ = std::make_unique<LocalUrlOpener>(world_);
  return *urls_;
}

OnlineServices& Platform::online() {
  if (!online_) online_ = std::make_unique<LocalOnlineServices>(world_);
  return *online_;
}

Ads& Platform::SetAds(std::unique_ptr<Ads> ads) {
  ads_ = std::move(ads);
  // The parameter hides the method of the same name, hence this->. Passing null empties the slot,
  // and the getter then makes a new local default, so the returned reference is valid either way.
  return this->ads();
}

Store& Platform::SetStore(std::unique_ptr<Store> store) {
  store_ = std::move(store);
  return this->store();
}

GamesService& Platform::SetGames(std::unique_ptr<GamesService> games) {
  games_ = std::move(games);
  return this->games();
}

UrlOpener& Platform::SetUrls(std::unique_ptr<UrlOpener> urls) {
  urls_ = std::move(urls);
  return this->urls();
}

OnlineServices& Platform::SetOnline(std::unique_ptr<OnlineServices> online) {
  online_ = std::move(online);
  return this->online();
}

}  // namespace eng
