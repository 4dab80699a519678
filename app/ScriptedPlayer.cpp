#include "app/ScriptedPlayer.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/text/Format.h"
#include "engine/ui/UiDriver.h"
#include "game/combat/PlayerController.h"
#include "game/content/Content.h"
#include "game/core/JSceneManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/core/ItemCodes.h"
#include "game/data/equipment/EquipItemManager.h"
#include "game/data/items/InventoryManager.h"
#include "game/managers/GameManager.h"
#include "game/mine/BonusController.h"

namespace app {

bool InMine(const eng::World& world) {
  if (!game::GameConfig::Get().dataLoaded) return false;
  const eng::Scene* active = world.ActiveScene();  // read in place: no copy of its name each frame
  return active && active->name == game::content::kMineScene;
}

namespace {
constexpr const char* kContentsOpen = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Contents/ButtonOpen";
constexpr const char* kContentsClose = "UI_Manager/UI_Town/MenuBar/Btn_Menu_Contents/ButtonClose";
constexpr const char* kContentsPanels = "UI_Manager/UI_Town/PanelSub/Panel_boss/";
constexpr const char* kGoHome = "UI_Manager/UI_Controller/btn_GoHome";
constexpr const char* kResult = "UI_Manager/UI_Result";
constexpr const char* kResultFrame = "UI_Manager/UI_Result/Frame/";
// A press that opened nothing within this many game seconds found the mode closed to it.
constexpr double kEnterSeconds = 3;
// Time for the contents screen to open before its buttons are pressed.
constexpr double kOpenSeconds = 0.5;

bool Loading() {
  const game::JSceneManager* scenes = game::JSceneManager::Instance();
  return scenes && scenes->isLoading();
}
}  // namespace

void ScriptedPlayer::Poll(eng::World& world, const std::function<void(const std::string&)>& print) {
  if (side_modes_ && game::GameConfig::Get().dataLoaded) TourSideModes(world, print);
  if (follow_guide_ && !side_modes_ && game::GameConfig::Get().dataLoaded) guide_.WatchStage(world);
  if (!InMine(world)) return;
  if (!gear_done_) WearStarterGear(print);
  // The skill buttons are looked at twice a game second, not every frame: finding them by path is
  // not free.
  if (!guide_.holding() && world.Clock().frameCount() % kSkillLookFrames == 0) TapReadySkills(world);
  // A tap on the plane is the frame's one touch.
  if (WatchSupplyPlane(world, print)) return;
  if (gear_done_ && follow_guide_ && !side_modes_) guide_.Poll(world);
}

// The plane is tapped where it shows on the screen, once it is clear of the interface, and its pass
// printed as it ends: "supply plane: crossing the mine", with " | tapped" when it was.
bool ScriptedPlayer::WatchSupplyPlane(eng::World& world,
                                      const std::function<void(const std::string&)>& print) {
  const game::GameManager* manager = game::GameManager::Find();
  const auto* plane = manager ? dynamic_cast<const game::BonusController*>(manager->BonusController.Get()) : nullptr;
  const bool shown = plane && plane->IsShown();
  if (!shown) {
    if (plane_seen_)
      print(std::string("supply plane: crossing the mine") + (plane_tapped_ ? " | tapped" : ""));
    plane_seen_ = false;
    plane_tapped_ = false;
    return false;
  }
  plane_seen_ = true;
  if (plane_tapped_ || !follow_guide_ || side_modes_) return false;  // the guide's follower takes the offer
  if (!tap_planes_ || !gear_done_ || guide_.holding() || world.Clock().frameCount() % kPlaneLookFrames != 0)
    return false;
  const eng::Camera* camera = eng::Camera::Main(world);
  if (!camera) return false;
  const eng::Vector3 at = camera->WorldToScreenPoint(plane->transform().position());
  if (at.z <= 0 || at.x < 0 || at.y < 0 || at.x >= static_cast<float>(camera->pixelWidth()) ||
      at.y >= static_cast<float>(camera->pixelHeight()))
    return false;
  eng::UiDriver ui(world);
  if (!ui.input().RaycastAll({at.x, at.y}).empty()) return false;  // the interface would take the touch
  ui.Tap({at.x, at.y});
  plane_tapped_ = true;
  return true;
}

// Every starter box opened, each item drawn worn when its slot is empty and sold otherwise, the way the
// box screen's wear and sell presses do it. A returning player wears their own gear.
void ScriptedPlayer::WearStarterGear(const std::function<void(const std::string&)>& print) {
  game::GameManager* manager = game::GameManager::Find();
  game::PlayerController* player = manager ? manager->Player.Get() : nullptr;
  if (!player || !player->EquipItemManager) return;
  game::EquipItemManager& equipment = *player->EquipItemManager;
  if (equipment.GetItem(1)) {
    gear_done_ = true;
    return;
  }
  const auto boxes = game::InventoryManager::Instance().GetEntry(game::ItemCodes::WeaponBox);
  const int32_t count = boxes ? static_cast<int32_t>(boxes->GetAmount()) : 0;
  if (count <= 0) return;  // the starter boxes arrive a frame after the load
  gear_done_ = true;
  game::EquipBoxManager& box = equipment.boxManager;
  int32_t worn = 0;
  // One box at a time: a box drawn while the weapon slot is empty always holds the first weapon.
  for (int32_t i = 0; i < count && box.OpenBoxes(1); ++i) {
    while (box.GetFirstPending()) {
      if (box.GetEquippedForFirstPending()) {
        box.SellFirstPending();
      } else {
        box.EquipFirstPending();
        ++worn;
      }
    }
  }
  print(eng::Format("equipment: opened {0} boxes, wearing {1} items", count, worn));
}

void ScriptedPlayer::FindSkillButtons(eng::World& world) {
  if (skills_world_ != &world) {
    skills_world_ = &world;
    scene_loaded_ =
        world.SceneLoaded().Connect([this](eng::Scene&, eng::LoadSceneMode) { skills_found_ = false; });
    skills_found_ = false;
  }
  // A handle that went (destroyed, or marked so) no longer names what the path finds.
  const auto went = [](const eng::Ref<eng::SceneObject>& r) {
    if (r.Id() == eng::ObjectId{}) return false;
    const eng::SceneObject* o = r.Get();
    return !o || o->IsDestroying();
  };
  for (const SkillButton& b : skill_buttons_)
    if (went(b.face) || went(b.lock)) skills_found_ = false;
  if (skills_found_) return;
  skills_found_ = true;
  eng::UiDriver ui(world);
  for (int i = 0; i < kSkillButtons; ++i) {
    const std::string button = "UI_Manager/UI_Controller/UI_SkillController/Btn_Skill" + std::to_string(i);
    SkillButton& b = skill_buttons_[static_cast<size_t>(i)];
    b.face = ui.Find(button + "/btn_Skill");
    b.lock = ui.Find(button + "/btn_Lock");
    if (!b.face || !b.lock) skills_found_ = false;  // looked for again at the next look
  }
}

// Each button once, when it is first ready (shown, not locked).
void ScriptedPlayer::TapReadySkills(eng::World& world) {
  bool all_tapped = true;
  for (bool t : tapped_) all_tapped = all_tapped && t;
  if (all_tapped) return;
  FindSkillButtons(world);
  eng::UiDriver ui(world);
  for (int i = 0; i < kSkillButtons; ++i) {
    bool& tapped = tapped_[static_cast<size_t>(i)];
    if (tapped) continue;
    const SkillButton& b = skill_buttons_[static_cast<size_t>(i)];
    eng::SceneObject* face = b.face.Get();
    const eng::SceneObject* lock = b.lock.Get();
    if (!face || !face->activeInHierarchy() || (lock && lock->activeInHierarchy())) continue;
    tapped = ui.Click(*face);
  }
}

}  // namespace app

namespace app {

void ScriptedPlayer::NextSideMode() {
  ++side_mode_;
  tour_ = side_mode_ < kSideModePanels.size() ? Tour::OpenContents : Tour::Done;
}

// One step of the tour a frame: contents screen, enter button, the run, the result screen.
void ScriptedPlayer::TourSideModes(eng::World& world, const std::function<void(const std::string&)>& print) {
  const double now = world.Clock().TimeAsDouble();
  if (now < wait_until_) return;
  const bool in_mine = InMine(world) && !Loading();
  eng::UiDriver ui(world);
  const std::string_view panel = kSideModePanels[side_mode_ < kSideModePanels.size() ? side_mode_ : 0];
  switch (tour_) {
    case Tour::Waiting:
      if (!in_mine || !gear_done_) return;
      if (mine_since_ < 0) mine_since_ = now;
      if (now - mine_since_ >= kMineSecondsBeforeTour) tour_ = Tour::OpenContents;
      return;
    case Tour::OpenContents:
      if (!in_mine || ui.IsShown(kResult)) return;
      // The town bar shown again after a run keeps its button's close face: that face goes first.
      if (ui.IsShown(kContentsClose)) {
        if (ui.WhyNotPressable(kContentsClose).empty()) ui.Click(kContentsClose);
        wait_until_ = now + kOpenSeconds;
        return;
      }
      if (!ui.WhyNotPressable(kContentsOpen).empty()) return;
      ui.Click(kContentsOpen);
      wait_until_ = now + kOpenSeconds;
      tour_ = Tour::PressEnter;
      return;
    case Tour::PressEnter: {
      const std::string enter = kContentsPanels + std::string(panel) + "/button_Enter";
      if (const std::string why = ui.WhyNotPressable(enter); !why.empty()) {
        print("side mode " + std::string(panel) + ": cannot enter (" + why + ")");
        NextSideMode();
        return;
      }
      ui.Click(enter);
      run_since_ = now;
      tour_ = Tour::Entering;
      return;
    }
    case Tour::Entering:
      if (world.ActiveSceneName() != game::content::kMineScene) {
        run_scene_ = world.ActiveSceneName();
        run_since_ = now;
        went_home_ = false;
        tour_ = Tour::InRun;
      } else if (now - run_since_ > kEnterSeconds) {
        print("side mode " + std::string(panel) + ": not entered");
        NextSideMode();
      }
      return;
    case Tour::InRun: {
      if (!in_mine) {
        if (!went_home_ && now - run_since_ >= kRunSecondsBeforeHome && ui.IsShown(kGoHome) &&
            ui.WhyNotPressable(kGoHome).empty()) {
          ui.Click(kGoHome);
          went_home_ = true;
        }
        return;
      }
      std::string line = eng::Format("side mode {0}: {1} after {2:0} s", run_scene_,
                                     went_home_ ? "went home" : "ended", now - run_since_);
      if (ui.IsShown(kResult)) {
        const std::string frame = kResultFrame;
        line += " | result " + ui.Text(frame + "textScore") + " | diamonds " + ui.Text(frame + "textDia");
        // Home when it can be pressed; with free advertisements the offer is the way out.
        if (ui.WhyNotPressable(frame + "btnGoHome").empty())
          ui.Click(frame + "btnGoHome");
        else if (ui.WhyNotPressable(frame + "btnAds").empty())
          ui.Click(frame + "btnAds");
      }
      print(line);
      ++side_modes_played_;
      NextSideMode();
      return;
    }
    case Tour::Done:
      return;
  }
}

}  // namespace app
