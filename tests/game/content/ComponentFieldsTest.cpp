// Live copies of real components from their templates, as the screens make their rows and slots:
// every Ref of a component's field list lands in the copy, and runtime state stays behind.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "engine/testing/CopyCheck.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "game/combat/DamageTextPool.h"
#include "game/combat/JDamageText.h"
#include "game/content/Content.h"
#include "game/content/WeaponBoxContent.h"
#include "game/mine/MapTile.h"
#include "game/mine/OreCube.h"
#include "game/progression/Btn_StatUp.h"
#include "game/progression/Slot_Reborn_Upgrade.h"
#include "game/progression/Slot_Unit_Upgrade.h"
#include "game/progression/UI_Reborn_Upgrade.h"
#include "game/progression/UI_Upgrade.h"
#include "game/tutorial/JTutorialBox.h"
#include "game/ui/events/UI_Attendance.h"
#include "game/ui/events/UI_Pass_Controller.h"
#include "game/ui/shop/WeaponBoxPanels.h"

namespace game {
namespace {

// Drops T from the signature by returning the base pointer, so that First<T> for each component
// type fits the one function pointer type of Case::find.
template <class T>
eng::Component* First(eng::SceneObject& root) {
  return root.GetComponentInChildren<T>(true);
}

// One row of the test: where a component comes from and how to tell a used one from a new one. In
// each row mark and fresh are either both set or both null. A mark has to change something its
// fresh looks at, since the test also expects fresh to be false on the marked source.
struct Case {
  const char* name;
  const char* template_path;
  // Gets the root of a tree built from template_path. Several rows share one template and differ
  // only here, as the map tile and the ore cube do.
  eng::Component* (*find)(eng::SceneObject& tree);
  // Sets runtime state on the source (may be null) ...
  void (*mark)(eng::Component& source);
  // ... and tells that a copy starts without it.
  bool (*fresh)(eng::Component& copy);
};

// Keeps the joined path alive for the whole run, since the rows below store only its c_str(). It
// must stay defined above kCases: objects of one file that are initialized at run time are set up
// in the order of their definitions.
const std::string kMapTileTemplate = std::string(content::kMineFolder) + content::kMapTilePoolName;

// The lambdas capture nothing, so they convert to the plain function pointers of Case. Their
// static_casts are unchecked and rely on the same row's First<T> naming the same type; change both
// together.
const Case kCases[] = {
    {"pointing box", "Corvane/JCore_UI", First<JTutorialBox>,
     [](eng::Component& c) { static_cast<JTutorialBox&>(c).OpenTutorial_Notice_ActionClick("알림", [] {}); },
     [](eng::Component& c) {
       // All four parts must be unset, so one leftover of the opened notice in the copy fails the
       // row.
       const JTutorialBox::Pointing p = static_cast<JTutorialBox&>(c).pointing();
       return !p.noticeShown && !p.closeKey && p.raised.empty() && !p.hasOnClose;
     }},
    {"pass screen", content::kUiManagerTemplate, First<UI_Pass_Controller>,
     [](eng::Component& c) {
       auto& pass = static_cast<UI_Pass_Controller&>(c);
       // The push alone makes the list non-empty, which is all that fresh asks about.
       pass.listPasses.push_back(pass.gameObject().GetComponentInChildren<UI_Layer_Pass>(true));
     },
     [](eng::Component& c) { return static_cast<UI_Pass_Controller&>(c).listPasses.empty(); }},
    {"weapon box level", content::kWeaponBoxLevelTemplate, First<Panel_WeaponBoxLevel>, nullptr, nullptr},
    {"weapon box option", content::kWeaponBoxLevelTemplate, First<Panel_WeaponBoxOption>,
     [](eng::Component& c) { static_cast<Panel_WeaponBoxOption&>(c).optionIndex = 2; },
     [](eng::Component& c) { return static_cast<Panel_WeaponBoxOption&>(c).optionIndex == 0; }},
    {"unit upgrade slot", content::kUiManagerTemplate, First<Slot_Unit_Upgrade>,
     [](eng::Component& c) {
       auto& slot = static_cast<Slot_Unit_Upgrade&>(c);
       // Any callable will do here: fresh only asks whether the two functions are set, and does
       // not call them. It also wants character to be null, which the mark leaves alone.
       slot.isSoulMode = [] { return true; };
       slot.levelUpMode = [] { return 10; };
     },
     [](eng::Component& c) {
       auto& slot = static_cast<Slot_Unit_Upgrade&>(c);
       return !slot.isSoulMode && !slot.levelUpMode && slot.character == nullptr;
     }},
    {"reborn upgrade slot", content::kUiManagerTemplate, First<Slot_Reborn_Upgrade>,
     [](eng::Component& c) { static_cast<Slot_Reborn_Upgrade&>(c).levelUpMode = [] { return 10; }; },
     [](eng::Component& c) { return !static_cast<Slot_Reborn_Upgrade&>(c).levelUpMode; }},
    {"stat button", content::kUiManagerTemplate, First<Btn_StatUp>,
     [](eng::Component& c) {
       auto& button = static_cast<Btn_StatUp&>(c);
       // The mark points at an image found from the button's own object, while a fresh copy must
       // hold an empty reference there.
       button.image_Btn = button.gameObject().GetComponentInChildren<eng::Image>(true);
     },
     [](eng::Component& c) { return static_cast<Btn_StatUp&>(c).image_Btn.IsEmpty(); }},
    {"upgrade screen", content::kUiManagerTemplate, First<UI_Upgrade>, nullptr, nullptr},
    {"reborn upgrade screen", content::kUiManagerTemplate, First<UI_Reborn_Upgrade>, nullptr, nullptr},
    {"attendance screen (a derived list)", content::kUiManagerTemplate, First<UI_Attendance_New>, nullptr,
     nullptr},
    {"map tile", kMapTileTemplate.c_str(), First<MapTile>,
     [](eng::Component& c) {
       auto& tile = static_cast<MapTile&>(c);
       // Both values differ from a new tile's, which has a count of 0 and no callback.
       tile.brokenCount = 3;
       tile.onCleared = [](MapTile*) {};
     },
     [](eng::Component& c) {
       auto& tile = static_cast<MapTile&>(c);
       return tile.brokenCount == 0 && !tile.onCleared;
     }},
    {"ore cube (a unit's list, two bases deep)", kMapTileTemplate.c_str(), First<OreCube>,
     [](eng::Component& c) {
       auto& cube = static_cast<OreCube&>(c);
       // 5 and 0.5 are picked against the starting values 0 and 1, so a value carried over into
       // the copy would show.
       cube.reward = 5;
       cube.lastHealthRatio = 0.5f;
     },
     [](eng::Component& c) {
       auto& cube = static_cast<OreCube&>(c);
       // A new cube does not start at zero throughout: its health ratio is 1 and its JID is -1.
       return cube.reward == 0 && cube.lastHealthRatio == 1 && cube.JID == -1;
     }},
    {"damage number", DamageTextPool::kSamplePath, First<JDamageText>, nullptr, nullptr},
};

// Gives the index of a component in its own object's list, comparing addresses. If it is not
// listed, the result is the list's size, which makes the at() in the test throw instead of reading
// past the end.
std::size_t SlotOf(const eng::Component& c) {
  const auto& all = c.gameObject().components();
  for (std::size_t i = 0; i < all.size(); ++i)
    if (all[i].get() == &c) return i;
  return all.size();
}

// For each row, builds a live tree, marks the component in it, copies that component's object and
// compares the two. ASSERT failures end the whole test, so later rows do not run after one; EXPECT
// failures let the loop go on.
TEST(ComponentFieldsTest, LiveCopiesFromTemplatesTakeTheirListedRefsAndLeaveRuntimeStateBehind) {
  eng::TestWorld world;
  content::RegisterContent(world.world());
  // Copies go under an inactive holder, so they run no steps.
  eng::SceneObject& holder = world.Spawn("Holder");
  holder.SetActive(false);
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    eng::SceneObject* prototype = world->LoadTemplate(c.template_path);
    ASSERT_NE(prototype, nullptr);
    // From a live tree, as the game copies a row or a slot it built.
    eng::SceneObject& live = world->Instantiate(*prototype, &holder);
    eng::Component* original = c.find(live);
    ASSERT_NE(original, nullptr);
    // The mark goes on before the copy is made; set later, it could not show whether runtime state
    // travels with a copy.
    if (c.mark) c.mark(*original);

    // Copies only the object that carries the component, not the whole template tree. So copy_root
    // matches original->gameObject(), and a component at index 2 there is looked up at index 2
    // here.
    eng::SceneObject& copy_root = world->Instantiate(original->gameObject(), &holder);
    eng::Component* copy = copy_root.components().at(SlotOf(*original)).get();
    // Confirms that the same index gave the same kind of component before their references are
    // compared and before fresh casts the copy.
    ASSERT_EQ(copy->TypeName(), original->TypeName());
    std::size_t into_tree = 0;
    EXPECT_TRUE(eng::ListedRefsFollowCopy(original->gameObject(), copy_root, *original, *copy, &into_tree));
    // A count of zero fails the row, so a component with nothing to count cannot pass on the
    // comparison alone.
    EXPECT_GT(into_tree, 0u);
    if (c.fresh) {
      EXPECT_FALSE(c.fresh(*original)) << "the mark did not take: the check would prove nothing";
      EXPECT_TRUE(c.fresh(*copy));
    }
  }
}

}  // namespace
}  // namespace game
