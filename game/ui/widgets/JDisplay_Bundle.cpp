#include "game/ui/widgets/JDisplay_Bundle.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "game/core/JCoroutineManager.h"
#include "game/core/WaitCache.h"

namespace game {

void JDisplay_Bundle::Awake() {
  scroll_rect_ = gameObject().GetComponent<eng::ScrollView>();
  if (!scroll_rect_)
    eng::Log::Error("JDisplay_Bundle : ScrollRect 컴포넌트를 찾을 수 없습니다 " + gameObject().name());
}

void JDisplay_Bundle::AddObjects(eng::SceneObject& object) {
  if (trGrid) object.SetParent(trGrid.Get(), false);
  object.transform().SetLocalScale({1, 1, 1});
  gameObject().SetActive(true);
  // A bundle under a hidden parent has not been created yet.
  if (!scroll_rect_) scroll_rect_ = gameObject().GetComponent<eng::ScrollView>();
  // Started on the host: this object may have been hidden a moment ago.
  if (JCoroutineManager* host = JCoroutineManager::Instance())
    host->StartCoroutineMono(kResetScrollRoutine, ResetScrollRoutine(scroll_rect_));
}

eng::Task<> JDisplay_Bundle::ResetScrollRoutine(eng::Ref<eng::ScrollView> view) {
  co_await WaitCache::Instance().EndOfFrame();
  if (view) view->SetHorizontalNormalizedPosition(0);
}

void JDisplay_Bundle::Clear() {
  if (!trGrid) return;
  const std::vector<eng::SceneObject*> children = trGrid->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it) world().Destroy(*it);
}

}  // namespace game
