#pragma once
// A world with what the side-mode screens talk to: the core UI (notices, the confirmation popup), the
// rewarded ads on a scripted service, the time manager on a set game clock, a recording game server
// and a canvas to build the screens on.
#include <gtest/gtest.h>

#include <string>

#include "engine/services/Platform.h"
#include "engine/services/ScriptedAds.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/UiDriver.h"
#include "game/content/Content.h"
#include "game/content/UiBuild.h"
#include "game/core/JAds.h"
#include "game/core/JCore_UI.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/TimeUtil.h"
#include "game/data/items/InventoryManager.h"
#include "tests/game/RecordingGameServer.h"

namespace game::testing_modes {

struct ModeScreensFixture : ::testing::Test {
  ModeScreensFixture() {
    content::RegisterCoreTemplates(world.world());
    TimeUtil::SetTime(eng::DateTime(2024, 1, 1, 12, 0, 0));
    JCore_UI::Instance();
    ads = JAds::Instance();
    time = JTimeManager::Instance();
    canvas = &world.Spawn("Canvas");
    content::MakeCanvas(*canvas, 0);
    world.Step();
    world.Step();  // the first advertisement is loaded
  }

  // The last notice's text; ClearNotice empties it.
  std::string NoticeText() {
    JCore_UI* ui = JCore_UI::Find();
    return ui && ui->UI_Notice && ui->UI_Notice->textMsg ? ui->UI_Notice->textMsg->text() : "";
  }
  void ClearNotice() {
    if (JCore_UI* ui = JCore_UI::Find()) ui->UI_Notice->textMsg->SetText("");
  }
  JCore_UI_Confirm& Confirm() { return *JCore_UI::Find()->JCore_UI_Confirm; }
  double Amount(int32_t code) { return InventoryManager::Instance().GetEntry(code)->GetAmount(); }

  eng::TestWorld world;
  eng::ScriptedAds& service = eng::Platform::Of(world.world()).Install<eng::ScriptedAds>();
  eng::UiDriver ui{world};
  fakes::RecordingGameServer server;
  JAds* ads = nullptr;
  JTimeManager* time = nullptr;
  eng::SceneObject* canvas = nullptr;
};

}  // namespace game::testing_modes
