/*
 * Tests the registry that stands between a save record and the owners of its keys. Applying a
 * record stores its key and text pairs, lets the owners load in registration order, runs the
 * refreshes they asked for and then raises OnLoaded. Capturing goes the other way: the owners
 * write their texts, then a new record is built from the stored pairs. A capture needs an applied
 * record first, and a refused record blocks captures until another is accepted. Most tests read
 * the order of events from one shared journal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/testing/TestWorld.h"
#include "engine/ui/Text.h"
#include "game/content/Content.h"
#include "game/core/JCore_UI.h"
#include "game/core/JTimeManager.h"
#include "game/data/core/GameConfig.h"
#include "game/data/save/SaveFileForms.h"
#include "game/data/save/SaveFileRegistry.h"

using testing::ElementsAre;

namespace game {
namespace {

// Compared character by character, line breaks included, with both the panel text and the log.
constexpr const char* kNewerVersionText =
    "현재 버전에서는\n상위 버전의 데이터를 이용할 수 없습니다\n게임을 업데이트 해주세요";

// An owner of one key with a default, recording its calls.
class KeyOwner : public ISaveFile {
 public:
  // Members are built in declaration order, so value copies defaults_ after the argument was moved
  // into it. Declaring value before defaults_ would copy a text that does not exist yet.
  KeyOwner(SaveFileRegistry& registry, int32_t key, std::string defaults, std::vector<std::string>& log)
      : registry_(registry), key_(key), defaults_(std::move(defaults)), value(defaults_), log_(log) {}
  void SaveData() override {
    log_.push_back("save " + std::to_string(key_));
    registry_.SetText(key_, value);
  }
  void LoadData() override {
    log_.push_back("load " + std::to_string(key_));
    const std::string text = registry_.GetText(key_);
    value = text.empty() ? defaults_ : text;
    // The failure comes after value has changed, so a test can tell a restored owner from one left
    // half loaded. It needs a text to be present: a load that finds none still ends with the
    // defaults.
    if (failOnLoad && !text.empty()) {
      value = "half-loaded";
      throw std::runtime_error("bad text");
    }
  }
  std::string ToString() const override { return "KeyOwner " + std::to_string(key_); }

  SaveFileRegistry& registry_;
  int32_t key_;
  std::string defaults_;
  std::string value;
  bool failOnLoad = false;
  std::vector<std::string>& log_;
};

// Builds a record whose userData is a flat list, a key followed by its text. Version 4 is the one
// this build writes; tests use 5 for a newer build and 0 for a new player.
std::shared_ptr<JSaveFile> Record(int32_t version, std::vector<std::string> userData) {
  auto r = std::make_shared<JSaveFile>();
  r->version = version;
  r->userData = std::move(userData);
  return r;
}

struct SaveFileRegistryTest : testing::Test {
  eng::TestWorld world;
  // Owners, refreshes and the loaded handler write to this one list, so its order is the order
  // across them all.
  std::vector<std::string>& log = world.journal();
  SaveFileRegistry registry;
  KeyOwner items{registry, 1, "{}", log};
  KeyOwner options{registry, 500, "1_1", log};
  int loadedEvents = 0;
  void SetUp() override {
    // Registration order is load and save order, and the tests that list "load 1" before "load
    // 500" rely on it.
    registry.Register(&items);
    registry.Register(&options);
    registry.OnLoaded.Add([this] {
      ++loadedEvents;
      log.push_back("loaded");
    });
  }
};

TEST_F(SaveFileRegistryTest, KeysAndTextsRoundTripThroughTheRecord) {
  auto first = Record(4, {});
  first->playTime = 120;
  registry.ApplySaveFile(first);
  // The time manager reads its values after the owners, and writes them into every capture.
  EXPECT_EQ(JTimeManager::Instance()->PlayTime(), 120);
  items.value = "{3,20}";
  options.value = "0_1";
  // Set without an owner: the pair is carried into the record, and a negative key is as valid as
  // any other.
  registry.SetText(-7, "negative");
  // GetSaveFile first has the owners write their values, which is why the texts assigned above
  // appear without a separate SaveData.
  std::shared_ptr<JSaveFile> saved = registry.GetSaveFile();
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->version, 4);
  EXPECT_EQ(saved->deviceID, GameConfig::DeviceId());
  EXPECT_EQ(saved->clientID, GameConfig::ClientId());
  EXPECT_FALSE(saved->deviceID.empty());
  EXPECT_EQ(saved->playTime, 120);
  EXPECT_FALSE(saved->saveTime.empty());
  EXPECT_FALSE(saved->resetTime.empty());
  EXPECT_THAT(saved->userData, testing::UnorderedElementsAre("-7", "negative", "1", "{3,20}", "500", "0_1"));

  // A second registry with an owner for key 1 alone shows that texts without an owner can still be
  // read by key, and that an unknown key gives an empty text.
  SaveFileRegistry fresh;
  std::vector<std::string> other;
  KeyOwner freshItems{fresh, 1, "{}", other};
  fresh.Register(&freshItems);
  fresh.ApplySaveFile(Record(saved->version, saved->userData));
  EXPECT_EQ(freshItems.value, "{3,20}");
  EXPECT_EQ(fresh.GetText(-7), "negative");
  EXPECT_EQ(fresh.GetText(500), "0_1");
  EXPECT_EQ(fresh.GetText(2), "");
}

TEST_F(SaveFileRegistryTest, AnEmptyTextRemovesTheKey) {
  registry.SetText(8, "3");
  registry.SetText(8, "");
  registry.SetText(9, "");  // absent: nothing
  EXPECT_EQ(registry.GetText(8), "");
  EXPECT_TRUE(registry.ToPairList().empty());
  registry.ApplySaveFile(Record(4, {}));
  items.value = "";  // an owner that wants its key gone
  // The owner of key 1 wrote an empty text, which removed its key; options had no text in the
  // record and writes its default.
  EXPECT_THAT(registry.GetSaveFile()->userData, ElementsAre("500", "1_1"));
}

TEST_F(SaveFileRegistryTest, KeysNoOwnerReadsAreKeptAndWrittenBack) {
  registry.ApplySaveFile(Record(3, {"999", "from a newer build", "1", "{0,5}"}));
  EXPECT_EQ(items.value, "{0,5}");
  const auto saved = registry.GetSaveFile();
  // The keys come out in rising order, with the unowned 999 among the owned ones.
  EXPECT_THAT(saved->userData, ElementsAre("1", "{0,5}", "500", "1_1", "999", "from a newer build"));
  EXPECT_EQ(saved->version, 4);  // written by this build
}

// A record the reader took at its caps, without the owners' keys: their texts would push the capture
// over, so the keys no owner wrote make room, highest first, and the record stays writable.
TEST_F(SaveFileRegistryTest, ARecordAtTheCapsStillSavesTheOwnersTexts) {
  std::vector<std::string> at_entry_cap;
  // Key and text are two entries, so the limit of 100,000 is reached with 50,000 keys, 10000 to
  // 59999.
  for (int32_t key = 10000; at_entry_cap.size() < SaveFileLimits::kMaxUserDataEntries; ++key) {
    at_entry_cap.push_back(std::to_string(key));
    at_entry_cap.push_back("v");
  }
  std::vector<std::string> at_byte_cap;
  for (int32_t key = 10; key < 14; ++key) {
    at_byte_cap.push_back(std::to_string(key));
    // The four texts take 1,220,000 of the 1,228,800 bytes allowed, and their letters differ so
    // they cannot be shared. The 10,000 added for key 1 passes the cap.
    at_byte_cap.push_back(std::string(305'000, static_cast<char>('a' + key)));
  }
  const struct {
    const char* name;
    std::vector<std::string> user_data;
    // The two owners need four entries, which costs the two highest keys. In the byte case,
    // dropping key 13 alone frees enough.
    std::vector<int32_t> dropped;
  } kCases[] = {{"entries", at_entry_cap, {59999, 59998}}, {"bytes", at_byte_cap, {13}}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    world.log().Clear();
    const auto record = Record(4, c.user_data);
    ASSERT_TRUE(SaveFileBinary::Write(*record));  // the reader takes it as it is
    registry.ApplySaveFile(record);
    // Set after the apply, because the apply loads the owner and would put its default back.
    items.value = std::string(10'000, 'i');
    const std::shared_ptr<JSaveFile> saved = registry.GetSaveFile();
    ASSERT_NE(saved, nullptr);
    std::string why;
    EXPECT_TRUE(SaveFileBinary::Write(*saved, &why)) << why;
    EXPECT_TRUE(registry.GetText(1) == items.value);
    EXPECT_EQ(registry.GetText(500), "1_1");
    for (int32_t key : c.dropped) EXPECT_TRUE(registry.GetText(key).empty()) << key;
    // Two entries make one key, the owners add two and the dropped keys go: 50,000 + 2 - 2 in the
    // first case, 4 + 2 - 1 = 5 in the second.
    EXPECT_EQ(registry.texts().size(), c.user_data.size() / 2 + 2 - c.dropped.size());
    EXPECT_EQ(world.log().Count("저장하지 않은 키 " + std::to_string(c.dropped.size()) + "개"), 1);
  }
}

TEST_F(SaveFileRegistryTest, ApplyLoadsOwnersInOrderThenRaisesLoaded) {
  // Cleared first, so that finding it true afterwards is the work of the apply.
  GameConfig::Get().dataLoaded = false;
  registry.ApplySaveFile(Record(0, {}));  // a new player: every owner takes its defaults
  EXPECT_THAT(log, ElementsAre("load 1", "load 500", "loaded"));
  EXPECT_EQ(items.value, "{}");
  EXPECT_EQ(options.value, "1_1");
  EXPECT_TRUE(GameConfig::Get().dataLoaded);
  log.clear();
  registry.GetSaveFile();
  EXPECT_THAT(log, ElementsAre("save 1", "save 500"));
}

// The flag must be true while owners load, even after one of them has thrown, and false again by
// the time OnLoaded handlers run. Registering the failing owner before the probe is what tests the
// first part.
TEST_F(SaveFileRegistryTest, OwnersLoadWhileTheRecordIsBeingApplied) {
  struct Probe : ISaveFile {
    SaveFileRegistry& registry;
    std::vector<bool> seen;
    explicit Probe(SaveFileRegistry& r) : registry(r) {}
    void SaveData() override {}
    void LoadData() override { seen.push_back(registry.IsApplying()); }
  } probe{registry};
  KeyOwner broken{registry, 16, "defaults", log};
  broken.failOnLoad = true;
  registry.Register(&broken);  // a failing owner before the probe
  registry.Register(&probe);
  registry.OnLoaded.Add([&] { probe.seen.push_back(registry.IsApplying()); });
  EXPECT_FALSE(registry.IsApplying());
  registry.ApplySaveFile(Record(0, {"16", "garbage"}));
  EXPECT_THAT(probe.seen, ElementsAre(true, false));  // loading, then the loaded event
  EXPECT_FALSE(registry.IsApplying());
  registry.GetSaveFile();
  EXPECT_FALSE(registry.IsApplying());
}

// A refresh that reads an owner's value, for the refreshes asked for while a record is applied.
struct ValueView : eng::Lifetime {
  // Holds the owner by reference and reads its value when the refresh runs, not when it was asked
  // for. The running count makes a second run visible in the log.
  explicit ValueView(const KeyOwner& o, std::vector<std::string>& l) : owner(o), log(l) {}
  void ShowItems() { log.push_back("items " + owner.value); }
  void ShowCount() { log.push_back("count " + std::to_string(++count)); }
  const KeyOwner& owner;
  std::vector<std::string>& log;
  int count = 0;
};

// An owner that announces each value it passes through while it loads.
struct AnnouncingOwner : ISaveFile {
  // Must be registered after the owner it wraps, since it takes the value that owner has just
  // loaded.
  AnnouncingOwner(KeyOwner& o, ValueView& v, SaveFileRegistry& r) : owner(o), view(v), registry(r) {}
  void SaveData() override {}
  void LoadData() override {
    const eng::Action items = eng::Bind<&ValueView::ShowItems>(&view);
    const eng::Action count = eng::Bind<&ValueView::ShowCount>(&view);
    const std::string loaded = owner.value;
    // A refresh run at once would log "items reset" here.
    owner.value = "reset";
    registry.RequestRefresh(items);
    registry.RequestRefresh(count);
    owner.value = loaded;
    registry.RequestRefresh(items);  // asked for again: runs after the count
  }
  KeyOwner& owner;
  ValueView& view;
  SaveFileRegistry& registry;
};

TEST_F(SaveFileRegistryTest, RefreshesAskedForDuringAnApplyRunOnceFromTheLoadedState) {
  ValueView view(items, log);
  AnnouncingOwner announcing(items, view, registry);
  registry.Register(&announcing);
  registry.ApplySaveFile(Record(0, {"1", "{3,100}"}));
  // The two requests for the items became one, placed where the last was made, so the count comes
  // first. Both run after the owners have loaded and before OnLoaded.
  EXPECT_THAT(log, ElementsAre("load 1", "load 500", "count 1", "items {3,100}", "loaded"));

  log.clear();
  registry.RequestRefresh(eng::Bind<&ValueView::ShowCount>(&view));
  EXPECT_THAT(log, ElementsAre("count 2")) << "outside an apply a refresh runs at once";
}

TEST_F(SaveFileRegistryTest, ARefreshOfAnObjectGoneBeforeTheApplyEndedIsSkipped) {
  auto view = std::make_unique<ValueView>(items, log);
  AnnouncingOwner announcing(items, *view, registry);
  struct Dropping : ISaveFile {
    // Refers to the test's own pointer, so resetting it destroys the view in the middle of the
    // apply.
    std::unique_ptr<ValueView>& view;
    explicit Dropping(std::unique_ptr<ValueView>& v) : view(v) {}
    void SaveData() override {}
    void LoadData() override { view.reset(); }
  } dropping{view};
  // The order matters: the requests are made while the view lives, and only then is it destroyed.
  // The queued refreshes must notice that through its lifetime and not call it.
  registry.Register(&announcing);
  registry.Register(&dropping);
  registry.ApplySaveFile(Record(0, {}));
  EXPECT_THAT(log, ElementsAre("load 1", "load 500", "loaded"));
}

TEST_F(SaveFileRegistryTest, ARefreshListenerHasItsBindingsIdentityAndRunsOnceAfterTheOwners) {
  // Refresh is given no registry, so the test applies through the one that belongs to the world.
  // The fixture's owners are not registered there, which is why the journal shows no loads.
  SaveFileRegistry& registry_of_world = SaveFileRegistry::Of(world.world());
  ValueView view(items, log);
  ActionList changed;
  // The wrapped listener compares equal to the plain binding. Adding the plain one is therefore a
  // duplicate, and Remove at the end finds the listener through it.
  EXPECT_TRUE(changed.Add(SaveFileRegistry::Refresh<&ValueView::ShowCount>(&view)));
  EXPECT_FALSE(changed.Add(eng::Bind<&ValueView::ShowCount>(&view))) << "the plain binding is refused";
  struct Firing : ISaveFile {
    ActionList& changed;
    explicit Firing(ActionList& c) : changed(c) {}
    void SaveData() override {}
    void LoadData() override {
      // Three calls during the apply leave one refresh, while the call made after it runs at once.
      for (int i = 0; i < 3; ++i) changed.Invoke();
    }
  } firing{changed};
  registry_of_world.Register(&firing);
  registry_of_world.ApplySaveFile(Record(0, {}));
  EXPECT_THAT(log, ElementsAre("count 1"));
  changed.Invoke();
  EXPECT_THAT(log, ElementsAre("count 1", "count 2"));
  EXPECT_TRUE(changed.Remove(eng::Bind<&ValueView::ShowCount>(&view)));
}

TEST_F(SaveFileRegistryTest, ARecordOfANewerBuildIsRefusedAndKeepsSavingRefused) {
  content::RegisterCoreTemplates(world.world());
  JCore_UI::Instance();  // the core UI, as the set-up scene places it
  // Gives the registry an accepted state first, so the refusal below can be shown to leave the
  // record, the texts and the owners as they were.
  registry.ApplySaveFile(Record(4, {"1", "{3,100}"}));
  const std::shared_ptr<JSaveFile> applied = registry.saveFile();
  GameConfig::Get().saveBlocked = false;
  log.clear();
  registry.ApplySaveFile(Record(5, {"1", "{3,999}", "500", "0_0"}));
  EXPECT_TRUE(GameConfig::Get().saveBlocked);
  // The refusal is remembered apart from saveBlocked. Clearing the block alone must not allow a
  // capture, which would write the old state over the newer record.
  EXPECT_TRUE(registry.IsRecordRefused());
  EXPECT_TRUE(log.empty());  // no owner loaded, OnLoaded not raised
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_EQ(registry.saveFile(), applied);
  EXPECT_EQ(registry.GetText(1), "{3,100}");
  EXPECT_EQ(items.value, "{3,100}");
  JCore_UI* ui = JCore_UI::Instance();
  ASSERT_NE(ui, nullptr);
  ASSERT_TRUE(ui->JCore_UI_Block);
  EXPECT_TRUE(ui->JCore_UI_Block->gameObject().activeSelf());
  EXPECT_EQ(ui->JCore_UI_Block->textInfo->text(), kNewerVersionText);
  // The panel is not the only trace: the log says which versions met.
  EXPECT_THAT(world.log().Texts(eng::LogLevel::Warning),
              ElementsAre("상위 버전의 세이브 데이터를 거부합니다 : 데이터 버전 5, 게임 버전 4"));

  // Whatever clears the save lock, nothing is captured until a record is applied again.
  GameConfig::Get().saveBlocked = false;
  EXPECT_EQ(registry.GetSaveFile(), nullptr);
  EXPECT_TRUE(log.empty());
  // Applying a record of this version lifts the refusal.
  registry.ApplySaveFile(Record(4, {"1", "{3,7}"}));
  EXPECT_FALSE(registry.IsRecordRefused());
  EXPECT_EQ(items.value, "{3,7}");
  EXPECT_NE(registry.GetSaveFile(), nullptr);
}

TEST_F(SaveFileRegistryTest, WithoutTheCoreUiTheRefusalIsLogged) {
  // No core UI was placed in this test, so the message has no panel to appear on and goes to the
  // log. The refusal itself does not depend on the UI.
  registry.ApplySaveFile(Record(5, {}));
  EXPECT_TRUE(world.log().Contains(kNewerVersionText));
  EXPECT_TRUE(registry.IsRecordRefused());
}

TEST_F(SaveFileRegistryTest, NothingIsCapturedBeforeARecordWasApplied) {
  EXPECT_EQ(registry.GetSaveFile(), nullptr);
  registry.CaptureSaveFile();
  EXPECT_TRUE(log.empty());
  // Each of the two calls above logs once, and neither asks an owner to save.
  EXPECT_EQ(world.log().Count("적용된 세이브 파일이 없어 저장할 수 없습니다"), 2);
  // A null record is ignored: no owner loads and OnLoaded is not raised.
  registry.ApplySaveFile(nullptr);
  EXPECT_TRUE(log.empty());
}

TEST_F(SaveFileRegistryTest, RegistrationRefusesNullAndDuplicates) {
  registry.Register(nullptr);
  // SetUp has already registered this owner, so this is the second time. The count stays at 2 and
  // each owner still saves once.
  registry.Register(&items);
  EXPECT_EQ(world.log().Count("ISaveFileUser Null"), 1);
  EXPECT_EQ(world.log().Count("이미 등록된 ISaveFile입니다 KeyOwner 1"), 1);
  EXPECT_EQ(registry.OwnerCount(), 2u);
  registry.ApplySaveFile(Record(4, {}));
  log.clear();
  registry.GetSaveFile();
  EXPECT_THAT(log, ElementsAre("save 1", "save 500"));
}

TEST_F(SaveFileRegistryTest, AnOwnerThatIsGoneIsSkipped) {
  auto shortLived = std::make_unique<KeyOwner>(registry, 7, "0_0", log);
  registry.Register(shortLived.get());
  // Destroyed without telling the registry, which must detect it and not call through the old
  // pointer. Its text then counts as one without an owner and is kept.
  shortLived.reset();
  registry.ApplySaveFile(Record(4, {"7", "5_5"}));
  registry.GetSaveFile();
  EXPECT_THAT(log, ElementsAre("load 1", "load 500", "loaded", "save 1", "save 500"));
  EXPECT_EQ(registry.GetText(7), "5_5");
}

TEST_F(SaveFileRegistryTest, AFailingOwnerKeepsItsDefaultsAndTheOthersStillLoad) {
  KeyOwner broken{registry, 16, "defaults", log};
  KeyOwner after{registry, 19, "none", log};
  broken.failOnLoad = true;
  registry.Register(&broken);
  registry.Register(&after);
  registry.ApplySaveFile(Record(4, {"16", "garbage", "19", "{1,2}", "500", "0_1"}));
  // Neither "half-loaded" nor the unreadable text: the owner ends up as if its key had been
  // absent, and the owners around it load their own texts.
  EXPECT_EQ(broken.value, "defaults");
  EXPECT_EQ(after.value, "{1,2}");
  EXPECT_EQ(options.value, "0_1");
  EXPECT_TRUE(world.log().Contains("LoadData 실패 : KeyOwner 16 : bad text"));
  EXPECT_EQ(loadedEvents, 1);
  EXPECT_EQ(registry.GetText(16), "garbage");  // kept for a later build to read
}

TEST_F(SaveFileRegistryTest, UserDataIsReadDefensively) {
  // One unit over the limit, while the Korean text below is exactly on it. At three bytes a
  // syllable that text is 921,600 bytes, so a limit counted in bytes would refuse it.
  const std::string longText(SaveFileRegistry::kMaxTextLength + 1, 'x');
  std::string korean;  // 307,200 UTF-16 units, three bytes each in UTF-8
  for (size_t i = 0; i < SaveFileRegistry::kMaxTextLength; ++i) korean += "가";
  // clang-format off
  registry.ApplySaveFile(Record(4, {
                                       "abc", "not a key",                    //
                                       "+5", "signed",                        //
                                       " 6", "spaced",                        //
                                       "1.5", "fraction",                     //
                                       "99999999999", "too large",            //
                                       "", "empty key",                       //
                                       "1", "{0,1}",                          //
                                       "1", "{0,2}",                          // a second text for key 1
                                       "500", longText,                       // too long
                                       "502", korean,                         // exactly the limit
                                       "503", "",                             // empty: not a key
                                       "-2147483648", "lowest",               //
                                       "2147483647", "highest",               //
                                       "77",                                  // dangling
                                   }));
  // clang-format on
  EXPECT_EQ(items.value, "{0,1}");
  EXPECT_EQ(options.value, "1_1");  // refused text: the owner's defaults
  EXPECT_EQ(registry.GetText(502), korean);
  EXPECT_EQ(registry.GetText(-2147483648), "lowest");
  EXPECT_EQ(registry.GetText(2147483647), "highest");
  // The keys left are 1, 502 and the two ends of the 32-bit range. Where a key comes twice, its
  // first text wins.
  EXPECT_EQ(registry.texts().size(), 4u);
  // The six are "abc", "+5", " 6", "1.5", "99999999999" and the empty key. Key 503 is readable and
  // is left out only because its text is empty.
  EXPECT_EQ(world.log().Count("세이브 데이터의 키를 읽을 수 없습니다"), 6);
  EXPECT_EQ(world.log().Count("중복된 세이브 데이터 키 : 1"), 1);
  EXPECT_EQ(world.log().Count("세이브 데이터의 텍스트가 너무 깁니다 : 500"), 1);
  EXPECT_EQ(world.log().Count("세이브 데이터의 마지막 키에 텍스트가 없습니다"), 1);
  EXPECT_FALSE(world.log().Contains("not a key"));  // contents are not logged
  EXPECT_EQ(loadedEvents, 1);
}

void RegisterLate(const std::filesystem::path& folder) {
  eng::TestWorld world(eng::TestWorld::OptionsOn(folder));
  SaveFileRegistry registry;
  std::vector<std::string> log;
  KeyOwner late{registry, 1, "", log};
  registry.ApplySaveFile(Record(4, {}));
  // In a debug build the process ends here; the checks that follow are reached in a release build.
  registry.Register(&late);
  // Release builds register it anyway and say so.
  EXPECT_EQ(registry.OwnerCount(), 1u);
  EXPECT_TRUE(world.log().Contains("세이브 데이터 적용 후 등록된 ISaveFile입니다 KeyOwner 1"));
}

TEST(SaveFileRegistryDeathTest, RegisteringAfterTheRecordWasAppliedIsAProgrammingError) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The dying child runs this body again from its start: it takes the parent's folder from the
  // environment, and the parent removes what the child left there.
  constexpr const char* kFolderVariable = "DELVARIN_LATE_REGISTER_FOLDER";
  const char* inherited = std::getenv(kFolderVariable);
  // The process id keeps parallel runs apart. The child has a different id, so it must take the
  // name from the environment, or its folder would be left behind.
  const std::filesystem::path folder =
      inherited ? std::filesystem::path(inherited)
                : std::filesystem::temp_directory_path() /
                      ("delvarin-test-late-register-" + std::to_string(::getpid()));
  // Has to be set before the death test starts the child, which inherits the environment as it is
  // then.
  if (!inherited) ::setenv(kFolderVariable, folder.c_str(), 1);
  std::filesystem::create_directories(folder);
  // In a release build this runs the statement in the same process and expects no death, so the
  // checks inside RegisterLate decide the result.
  EXPECT_DEBUG_DEATH(RegisterLate(folder), "registered after the save record was applied");
  // Only the process that chose the folder removes it and clears the variable.
  if (!inherited) {
    std::filesystem::remove_all(folder);
    ::unsetenv(kFolderVariable);
  }
}

}  // namespace
}  // namespace game
