#pragma once
// A small stand-in for the guide-quest catalogue: steps whose progress the test sets, which write what
// the manager asks of them into a journal.
#include <memory>
#include <string>
#include <vector>

#include "game/data/core/ItemCodes.h"
#include "game/data/play/GuideQuestStep.h"
#include "game/data/tutorial/TutorialManager.h"

namespace game::fakes {

class FixtureStep : public GuideQuestStep {
 public:
  FixtureStep(std::string title, int32_t target, ItemAmount reward, std::string description,
              std::vector<std::string>* journal)
      : GuideQuestStep(std::move(title), target, reward),
        description(std::move(description)),
        journal(journal) {}

  void Begin() override { journal->push_back("Begin " + title); }
  void End() override { journal->push_back("End " + title); }
  int32_t GetProgress() const override { return progress; }
  std::string GetDescription() const override { return description; }
  void ShowGuide() override { journal->push_back("ShowGuide " + title); }

  // The protected helpers, for tests.
  using GuideQuestStep::SetForced;
  using GuideQuestStep::TutorialView;
  using GuideQuestStep::UpdateUI;

  int32_t progress = 0;
  std::string description;
  std::vector<std::string>* journal;
};

// Three quests in the catalogue's manner: ids 0, 2 and 800 at places 1 to 3.
inline TutorialManager::Catalogue FixtureCatalogue(std::vector<std::string>* journal) {
  return [journal](TutorialManager& m) {
    m.AddStep(0,
              std::make_unique<FixtureStep>("가이드 퀘스트 1", 7, ItemAmount(ItemCodes::WeaponBox, 10, false),
                                            "모든 장비를 착용하세요", journal));
    m.AddStep(2, std::make_unique<FixtureStep>("가이드 퀘스트 2", 3, ItemAmount(ItemCodes::Dia, 500, false),
                                               "광물을 파괴 하세요", journal));
    m.AddStep(800, std::make_unique<FixtureStep>("가이드 퀘스트 3", 1, TutorialManager::CoinReward(1500),
                                                 "정산을 진행하세요", journal));
  };
}

inline FixtureStep* Fixture(const TutorialManager& m, int32_t id) {
  return static_cast<FixtureStep*>(m.GetStep(id));
}

}  // namespace game::fakes
