// The game's clips and the object that registers them with the sound manager.
#include <utility>

#include "engine/audio/AudioClip.h"
#include "game/content/PresentationContent.h"
#include "game/ui/sound/RegistSound.h"
#include "game/ui/sound/SoundController.h"

namespace game::content {

namespace {

// One row drives both steps: registration uses the name and length, and the template builder uses
// the name and the member pointer to know which field receives the clip.
struct ClipEntry {
  const char* name;
  float seconds;
  eng::AudioClipPtr RegistSound::*field;
};

// One clip per field of RegistSound; the clips are named after the fields.
constexpr ClipEntry kClips[] = {
    {"gem", 0.4f, &RegistSound::gem},
    {"cash", 0.3f, &RegistSound::cash},
    {"jewerlyParts", 0.6f, &RegistSound::jewerlyParts},
    {"boxOpen", 0.8f, &RegistSound::boxOpen},
    {"rewardItem", 0.8f, &RegistSound::rewardItem},
    {"uiClicked", 0.1f, &RegistSound::uiClicked},
    {"countDown", 1.0f, &RegistSound::countDown},
    {"reBorn", 2.0f, &RegistSound::reBorn},
    {"uiResult", 1.5f, &RegistSound::uiResult},
    {"rewardsDouble", 1.0f, &RegistSound::rewardsDouble},
    {"rewardsDaily", 1.0f, &RegistSound::rewardsDaily},
    {"boxOpening", 1.2f, &RegistSound::boxOpening},
    {"boxOpenFinish", 0.8f, &RegistSound::boxOpenFinish},
    {"boxOpenRare", 1.5f, &RegistSound::boxOpenRare},
    {"equipItem", 0.4f, &RegistSound::equipItem},
    {"reinforceING", 1.0f, &RegistSound::reinforceING},
    {"fail", 0.8f, &RegistSound::fail},
    {"pet_energy", 30.0f, &RegistSound::pet_energy},
    {"onBoost", 1.0f, &RegistSound::onBoost},
    {"arShot", 0.15f, &RegistSound::arShot},
    {"srShot", 0.4f, &RegistSound::srShot},
    {"rocketShot", 0.5f, &RegistSound::rocketShot},
    {"sgShot", 0.4f, &RegistSound::sgShot},
    {"arHit", 0.2f, &RegistSound::arHit},
    {"rocketHit", 0.7f, &RegistSound::rocketHit},
    {"machinegun5", 0.5f, &RegistSound::machinegun5},
    {"lose", 2.0f, &RegistSound::lose},
    {"relic_drop", 0.6f, &RegistSound::relic_drop},
    {"bgm_mine", 96.0f, &RegistSound::bgm_mine},
    {"bgm_dungeon", 88.0f, &RegistSound::bgm_dungeon},
};

// Registration and lookup both build their path here, so they always agree: "gem" becomes
// "Sounds/gem" on either side.
std::string ClipPath(const char* name) { return std::string("Sounds/") + name; }

// Walks the table and writes each clip through its member pointer, so a new sound needs a field
// and a row but no change here. The lookup uses the root's own world, where the clips must already
// be registered.
void BuildRegistSound(eng::SceneObject& root) {
  auto& regist = root.AddComponent<RegistSound>();
  for (const ClipEntry& clip : kClips)
    regist.*clip.field = eng::AudioClip::Find(root.world(), ClipPath(clip.name));
  // Added once every field has been assigned, so the controller joins an object whose clips are in
  // place.
  root.AddComponent<SoundController>();
}

}  // namespace

// Clips come before the template, so whenever the template is built its lookups have something to
// find.
void RegisterSoundContent(eng::World& world) {
  for (const ClipEntry& clip : kClips) eng::AudioClip::Register(world, ClipPath(clip.name), clip.seconds);
  world.RegisterTemplate("Corvane/RegistSound", BuildRegistSound);
}

}  // namespace game::content
