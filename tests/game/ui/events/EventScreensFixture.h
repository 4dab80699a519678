/*
 * Brings up a complete event-screen scene in memory for each test and gives derived fixtures short
 * calls to act on it and read it back. The members create the world and its scripted services
 * first, and the product shelf publishes itself as it is built. The constructor then sets the
 * clock, starts the managers, publishes the tutorial and depth record through static links, and
 * only after that instantiates the canvas. The destructor withdraws those links while their
 * targets are still alive.
 */
#pragma once
// The main canvas with its event screens, beside what they talk to: the game manager (its two
// attendance calendars), a guide-quest manager the test moves, the squad's depth record, a shelf of
// shop products on a scripted store, the server client with a recording game server, the core UI's
// notices and the reward sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/Platform.h"
#include "engine/services/ScriptedAds.h"
#include "engine/services/ScriptedStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/core/JIAPManager.h"
#include "game/core/JSoundManager.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/InventoryManager.h"
#include "game/data/items/MoveAmountController.h"
#include "game/data/play/PlayerLinks.h"
#include "game/data/save/SaveKeys.h"
#include "game/data/save/SoundCodes.h"
#include "game/data/shop/PurchaseMethod.h"
#include "game/data/tutorial/TutorialLinks.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/network/JServer.h"
#include "game/shop/OneTimeProduct.h"
#include "game/shop/PackageProduct.h"
#include "game/shop/ShopProductLinks.h"
#include "game/ui/JTemplateLoader.h"
#include "game/ui/UI_Manager.h"
#include "tests/game/RecordingGameServer.h"
#include "tests/game/data/tutorial/FixtureSteps.h"

namespace game::testing_events {

// The products the event screens sell, as the shop's catalogue holds them.
class ShelfProducts : public IShopProducts, public eng::Lifetime {
 public:
  ShelfProducts() { ShopProductLinks::Set(this, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(this))); }
  ~ShelfProducts() override {
    // Another shelf may have taken the link since; only the one still registered may clear it.
    if (ShopProductLinks::Get() == this) ShopProductLinks::Clear();
  }
  // The pointers lead to members of the shelf, so they hold as long as it does. An unknown key
  // gives null.
  OneTimeProduct* GetOneTimeProduct(const std::string& key) override {
    if (key == "pass_1") return &pass1;
    if (key == "pass_2") return &pass2;
    return nullptr;
  }
  PackageProduct* GetPackageProduct(const std::string& key) override {
    return key == "special_1" ? &special : nullptr;
  }

  OneTimeProduct pass1{"시간 가속패스", "", "pass_1", SaveKeys::ProductPass1};
  OneTimeProduct pass2{"다이아 패스", "", "pass_2", SaveKeys::ProductPass2};
  PackageProduct special{"다이아 패스",
                         {ItemAmount(ItemCodes::Dia, 100000, false), ItemAmount(ItemCodes::Timer, 100, false),
                          ItemAmount(ItemCodes::Soul, 100000, false)},
                         std::make_shared<StorePayment>("special_1")};
};

struct EventScreensFixture : ::testing::Test {
  static constexpr const char* kRoot = "UI_Manager/";

  // The members declared below already exist when this body starts, so the store and ads are
  // installed before the managers started here can ask for them. Templates are registered before
  // the canvas is loaded from one.
  EventScreensFixture() {
    content::RegisterCoreTemplates(world.world());
    content::RegisterUiManagerTemplate(world.world());
    // A fixed moment, two hours before the end of a month's last day, keeps date-dependent state
    // the same on every run.
    TimeUtil::SetTime(eng::DateTime(2025, 1, 31, 22, 0, 0));
    JCore_UI::Instance();
    JIAPManager::Instance();
    JAds::Instance();
    time = JTimeManager::Instance();
    server_client = JServer::Instance();
    server = std::make_unique<fakes::RecordingGameServer>();
    JSoundManager::Instance()->RegistAudio(SoundCodes::RewardItem,
                                           eng::AudioClip::Register(world.world(), "Test/reward", 1));
    world.Spawn("RegistItem").AddComponent<RegistItem>();
    game = &world.Spawn("GameManager").AddComponent<GameManager>();
    for (int32_t id : {13, 55, 56, 160})
      tutorial.AddStep(id, std::make_unique<fakes::FixtureStep>("q", 1, ItemAmount(), "", &world.journal()));
    // Both links are set before the canvas is instantiated, so they are in place from the screens'
    // first frame.
    TutorialLinks::SetTutorial(&tutorial);
    PlayerLinks::Set(&depth, nullptr, eng::CallbackOwner::For(static_cast<const eng::Lifetime*>(&depth)));
    canvas = &world->Instantiate(*world->LoadTemplate(content::kUiManagerTemplate));
    canvas->SetName("UI_Manager");
    manager = UI_Manager::Find();
    // These frames pass before a derived fixture's members are initialised, so those can take
    // references to screens that are already up.
    world.Step();
    world.Step();
  }
  // This body runs before the members are destroyed, so neither link is left pointing at a dead
  // tutorial or depth.
  ~EventScreensFixture() override {
    PlayerLinks::Clear();
    TutorialLinks::SetTutorial(nullptr);
  }

  template <class T>
  T& Screen(const eng::Ref<eng::Component>& field) {
    T* screen = dynamic_cast<T*>(field.Get());
    EXPECT_NE(screen, nullptr);
    return *screen;
  }
  // A missing part of the chain gives an empty string, the same answer as a notice cleared by
  // ClearNotice.
  std::string NoticeText() {
    JCore_UI* ui = JCore_UI::Find();
    return ui && ui->UI_Notice && ui->UI_Notice->textMsg ? ui->UI_Notice->textMsg->text() : "";
  }
  void ClearNotice() {
    if (JCore_UI* ui = JCore_UI::Find()) ui->UI_Notice->textMsg->SetText("");
  }
  double Amount(int32_t code) { return InventoryManager::Instance().GetEntry(code)->GetAmount(); }
  int RewardSounds() { return world->System<eng::AudioSystem>().Count(eng::AudioEventKind::kOneShot, "reward"); }
  // The quest becomes the current one, as the guide quests announce it.
  void ReachQuest(int32_t id) {
    // The id is set before the event, so listeners that ask for the current step get the new one.
    tutorial.currentStepId = id;
    tutorial.onChanged.Invoke();
  }
  // The store answers purchases a few frames after they start.
  void LetTheStoreAnswer() { world.RunFrames(5); }
  SaveFileRegistry& registry() { return SaveManager::Instance().registry; }

  // Declared first because store, ad_service and ui are built from it; for the same reason it is
  // destroyed last, after everything that refers to it.
  eng::TestWorld world;
  eng::ScriptedStore& store = eng::Platform::Of(world.world()).Install<eng::ScriptedStore>();
  eng::ScriptedAds& ad_service = eng::Platform::Of(world.world()).Install<eng::ScriptedAds>();
  eng::UiDriver ui{world};
  TutorialManager tutorial;
  MoveAmountController depth;
  ShelfProducts products;
  JTimeManager* time = nullptr;
  JServer* server_client = nullptr;
  std::unique_ptr<fakes::RecordingGameServer> server;
  GameManager* game = nullptr;
  eng::SceneObject* canvas = nullptr;
  UI_Manager* manager = nullptr;
};

}  // namespace game::testing_events
