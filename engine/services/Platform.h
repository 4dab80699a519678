#pragma once
// Platform: the phone services of one world. Each service is made on first use with its local
// default (what the app runs with); a test installs a double before the code under test first asks.
//
//   auto& ads = eng::Platform::Of(world).Install<eng::ScriptedAds>();
//   eng::Platform::Of(world).ads().Load(...);   // the game's side
//
// Replacing a service destroys the previous one; answers it still owed are dropped, as at shutdown.
// Main thread only.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/scene/World.h"
#include "engine/services/Ads.h"
#include "engine/services/GamesService.h"
#include "engine/services/OnlineServices.h"
#include "engine/services/Store.h"
#include "engine/services/UrlOpener.h"

namespace eng {

class Platform : public WorldSystem {
 public:
  explicit Platform(World& world) : world_(world) {}
  ~Platform() override;
  static Platform& Of(World& world) { return world.System<Platform>(); }

  Ads& ads();
  Store& store();
  GamesService& games();
  UrlOpener& urls();
  OnlineServices& online();

  Ads& SetAds(std::unique_ptr<Ads> ads);
  Store& SetStore(std::unique_ptr<Store> store);
  GamesService& SetGames(std::unique_ptr<GamesService> games);
  UrlOpener& SetUrls(std::unique_ptr<UrlOpener> urls);
  OnlineServices& SetOnline(std::unique_ptr<OnlineServices> online);

  // Makes T(world, args...) and installs it in the slot of the service it implements.
  template <class T, class... Args>
  T& Install(Args&&... args) {
    auto service = std::make_unique<T>(world_, std::forward<Args>(args)...);
    T& ref = *service;
    if constexpr (std::is_base_of_v<Ads, T>)
      SetAds(std::move(service));
    else if constexpr (std::is_base_of_v<Store, T>)
      SetStore(std::move(service));
    else if constexpr (std::is_base_of_v<GamesService, T>)
      SetGames(std::move(service));
    else if constexpr (std::is_base_of_v<UrlOpener, T>)
      SetUrls(std::move(service));
    else if constexpr (std::is_base_of_v<OnlineServices, T>)
      SetOnline(std::move(service));
    else
      static_assert(!sizeof(T), "not a platform service");
    return ref;
  }

  World& world() { return world_; }

 private:
  World& world_;
  std::unique_ptr<Ads> ads_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<GamesService> games_;
  std::unique_ptr<UrlOpener> urls_;
  std::unique_ptr<OnlineServices> online_;
};

}  // namespace eng
