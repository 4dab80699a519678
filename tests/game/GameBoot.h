#pragma once
// The steps the screen fixtures share to stand up the running game's UI: the main canvas from its
// template, the game manager with its player, and the login's load of the record.
#include "engine/event/Callback.h"
#include "engine/testing/TestWorld.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/data/core/ServerEvents.h"
#include "game/data/tutorial/TutorialManager.h"
#include "game/managers/GameManager.h"
#include "game/managers/SaveManager.h"
#include "game/ui/UI_Manager.h"

namespace game::testboot {

// The main canvas, named as the game names it.
inline UI_Manager& BuildMainCanvas(eng::TestWorld& world) {
  eng::SceneObject& canvas = world->Instantiate(*world->LoadTemplate(content::kUiManagerTemplate));
  canvas.SetName("UI_Manager");
  return *UI_Manager::Find();
}

// The game without its guide quests, so every feature behind one is open: before the game manager's
// start it builds none; after it, the quests it built are dropped (call it before any became current;
// screens that already looked at them, such as the feature locks, hear of it at the next change).
inline void WithoutGuideQuests(GameManager& game) {
  game.questCatalogue = {};
  TutorialManager* tutorial = game.TutorialManager.get();
  if (!tutorial || tutorial->steps.empty()) return;
  tutorial->steps.clear();
  tutorial->stepOrder.clear();
  tutorial->currentStep = nullptr;
}

// The game manager holding a new player, with every feature open (no guide quests).
inline GameManager& BuildGameWithPlayer(eng::TestWorld& world) {
  GameManager& game = content::BuildGameManager(world.world());
  game.Player = &content::BuildPlayer(world.world());
  WithoutGuideQuests(game);
  return game;
}

// The save manager's load, as the login asks for it; true once the record has arrived (within a
// second of frames). The listener goes with the call, so a later load reaches nothing of it.
inline bool LoadRecord(eng::TestWorld& world) {
  int loaded = 0;
  const int key = 0;
  const eng::Action on_loaded(eng::CallbackKey{&key, &key}, [&loaded] { ++loaded; });
  ServerEvents::Get().onDataLoaded.Add(on_loaded);
  SaveManager::Instance().Load();
  const bool arrived = world.RunUntil([&loaded] { return loaded > 0; }, 60);
  ServerEvents::Get().onDataLoaded.Remove(on_loaded);
  return arrived;
}

}  // namespace game::testboot
