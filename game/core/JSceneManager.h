#pragma once
// Boots the game (set-up scenes on top of each other, the display set-up, then the main scene in
// place of them) and carries out every later change of scene behind the loading panel. Requests
// made while a change runs are queued and served in order.
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/event/Callback.h"
#include "engine/scene/World.h"
#include "engine/task/Task.h"
#include "game/ui/UI_SceneLoading.h"

namespace game {

class JSceneManager : public eng::Component {
  ENG_COMPONENT(JSceneManager)

 public:
  using Step = std::function<eng::Task<>()>;

  // Set in the first scene.
  std::vector<std::string> gameSceneList;
  std::string mainScene = "null";
  eng::Ref<UI_SceneLoading> PanelLoading;

  static JSceneManager* Instance();

  void LoadScene(const std::string& scene_name);
  void DelaySceneLoad(Step step) { delayed_steps_.push_back(std::move(step)); }
  void AddListOnScene(const std::string& scene_name, eng::Action action);
  bool IsSceneNow(const std::string& scene_name) const;
  bool isLoading() const { return is_loading_; }

  void Awake() override;
  void Start() override;
  void VisitRefs(eng::RefVisitor& v) override { v(PanelLoading); }

 private:
  eng::Task<> BootScenes();
  eng::Task<> LoadSceneRoutine(std::string scene_name, eng::LoadSceneMode mode);
  eng::Task<> ChangeScene(std::string scene_name);
  void RunSceneActions(const std::string& scene_name);
  void ShowPanel(bool show);

  bool is_loading_ = false;
  std::deque<Step> delayed_steps_;
  std::map<std::string, std::vector<eng::Action>> scene_actions_;
  std::deque<std::string> pending_scenes_;
};

}  // namespace game
