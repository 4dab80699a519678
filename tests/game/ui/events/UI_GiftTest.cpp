/*
 * Drives the gift screen from both ends: codes leave through the input field, and server answers
 * are pushed back in as event text. An answer counts only while a sent code still waits for one,
 * so Receive sends first and answers second. A good answer becomes an entry in the gift list,
 * which the rows draw and which is saved under the screen's key as flat text. Taking a row pays
 * its item and closes the gap in the list. The answer parser is also tested by itself, on plain
 * text with no scene.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/ui/events/UI_Gift.h"
#include "tests/game/ui/events/EventScreensFixture.h"

namespace game::testing_events {
namespace {

constexpr const char* kFrame = "UI_Manager/UI_Gift/Frame/";

struct GiftFixture : EventScreensFixture {
  UI_Gift& gift = Screen<UI_Gift>(manager->UI_Gift);

  // ASSERT leaves this helper only, not the calling test. After a failed click the test goes on,
  // and its later failures follow from that one.
  void Open() {
    ASSERT_TRUE(ui.Click("UI_Manager/UI_Town/EventMenu/Btn_Menu_Gift/Button"));
    world.Step();
  }
  // A code goes out, and the server's answer comes back through the client.
  void SendCode(const std::string& code = "ABCDEFGHIJ") {
    // The field and the handler are used directly instead of through clicks, so a code can be sent
    // while the screen is hidden.
    gift.inputField->SetText(code);
    gift.OnClickUseCoupon();
  }
  // An event is its number, a tab and the payload. The number is the one the code went out under.
  void Answer(const std::string& data) { server_client->connection->Dispatch("501\t" + data); }
  // The amount is passed as text because the parser takes texts only, and because bad amounts such
  // as "abc" must fit through here too.
  static std::string Grant(const std::string& item, const std::string& amount) {
    return nlohmann::json{{"code", "ABCDEFGHIJ"}, {"itemCode", item}, {"amount", amount}, {"errorMsg", ""}}.dump();
  }
  void Receive(const std::string& item, const std::string& amount) {
    SendCode();
    Answer(Grant(item, amount));
  }
  // The registry holds the text of the last save, so the screen has to save before it is read.
  std::string Saved() {
    gift.SaveData();
    return registry().GetText(UI_Gift::kSaveKey);
  }
  std::vector<std::string> RowTexts() {
    std::vector<std::string> out;
    // Rows of taken gifts stay in the list as inactive spares. Counting them would report gifts
    // that are gone.
    for (auto& slot : gift.Inventory_Gift->slots)
      if (slot->gameObject().activeSelf()) out.push_back(slot->textAmount->text());
    return out;
  }
};

TEST_F(GiftFixture, TheCodeGoesOutAtTenCharactersAndTheFieldEmpties) {
  Open();
  ASSERT_TRUE(ui.SetInput(std::string(kFrame) + "inputField", "ABCDEFGHI"));
  world.Step();
  // Nine characters are one short, so the button stays off.
  EXPECT_FALSE(ui.IsInteractable(std::string(kFrame) + "btnUseCoupon"));
  ASSERT_TRUE(ui.SetInput(std::string(kFrame) + "inputField", "ABCDEFGHIJ"));
  world.Step();
  ASSERT_TRUE(ui.Click(std::string(kFrame) + "btnUseCoupon"));
  world.Step();
  EXPECT_THAT(server->sent, testing::ElementsAre(fakes::SentEvent{"501", "ABCDEFGHIJ", ""}));
  // Sending empties the field, and the empty field shuts the button, so a second press cannot send
  // the same code again.
  EXPECT_EQ(gift.inputField->text(), "");
  EXPECT_FALSE(gift.btnUseCoupon->interactable());
  // The field holds no more than ten units.
  ASSERT_TRUE(ui.SetInput(std::string(kFrame) + "inputField", "ABCDEFGHIJK"));
  world.Step();
  EXPECT_EQ(gift.inputField->text(), "ABCDEFGHIJ");
}

TEST_F(GiftFixture, ACodeIsSentAsTypedWhateverItsCharacters) {
  const std::string code = "a\"b\\c\r\nd{}";  // ten units
  gift.inputField->SetText(code);
  EXPECT_TRUE(gift.btnUseCoupon->interactable());
  gift.OnClickUseCoupon();
  EXPECT_THAT(server->sent, testing::ElementsAre(fakes::SentEvent{"501", code, ""}));
  // The code is out and nothing has answered it, so one answer may still come in.
  EXPECT_EQ(gift.pendingCoupons, 1);
  // In UTF-8 this is thirty bytes. A length check by bytes would refuse it, though it is a full
  // code of ten.
  gift.inputField->SetText("가나다라마바사아자차");  // ten Hangul syllables are ten units
  EXPECT_TRUE(gift.btnUseCoupon->interactable());
}

TEST_F(GiftFixture, AnAnswerBecomesAGiftAlsoWhileTheScreenIsHidden) {
  ASSERT_FALSE(gift.gameObject().activeInHierarchy());
  Receive("3", "10000");
  EXPECT_EQ(NoticeText(), "선물이 도착 했습니다");
  EXPECT_THAT(gift.gifts, testing::ElementsAre(ItemAmount(ItemCodes::Dia, 10000, false)));
  EXPECT_TRUE(gift.Inventory_Gift->slots.empty());  // drawn when shown
  Open();
  EXPECT_THAT(RowTexts(), testing::ElementsAre("10,000"));

  // With the screen open, a new gift gets its row at once, without reopening.
  Receive("8", "50");
  EXPECT_THAT(RowTexts(), testing::ElementsAre("10,000", "50"));
  // The list is saved as item and amount in turn: 3 with 10000, then 8 with 50.
  EXPECT_EQ(Saved(), "{3,10000,8,50}");
  EXPECT_EQ(UI_Gift::kSaveKey, 4);
  // Emptied first, so what is found afterwards can only come from the saved text.
  gift.gifts.clear();
  gift.LoadData();
  EXPECT_THAT(gift.gifts, testing::ElementsAre(ItemAmount(ItemCodes::Dia, 10000, false),
                                               ItemAmount(ItemCodes::Timer, 50, false)));
}

// Needs no fixture, as FromJson works on text alone. itemCode and amount must be there as texts.
// The other two may be missing or null and then read as empty, but a wrong type still refuses the
// whole answer. Whether the texts hold usable numbers is not judged here, so "3x" and "abc" pass.
// In the last case errorMsg alone fills the byte limit, so the text around it goes past.
TEST(GEventDataCouponTest, TheAnswerIsReadIntoItsFourTexts) {
  using Record = GEventDataCoupon;
  const struct {
    const char* what;
    std::string text;
    std::optional<Record> want;
  } kCases[] = {
      {"all four", R"({"code":"ABCDEFGHIJ","itemCode":"3","amount":"10000","errorMsg":"ok"})",
       Record{"ABCDEFGHIJ", "3", "10000", "ok"}},
      {"a refusal is still an answer", R"({"code":"X","itemCode":"-1","amount":"0","errorMsg":"없는 쿠폰"})",
       Record{"X", "-1", "0", "없는 쿠폰"}},
      {"the unused texts may be missing or null", R"({"itemCode":"8","amount":"50","errorMsg":null})",
       Record{"", "8", "50", ""}},
      {"numbers are kept as sent, read later", R"({"itemCode":"3x","amount":"abc"})",
       Record{"", "3x", "abc", ""}},
      {"no amount", R"({"itemCode":"3"})", std::nullopt},
      {"a number where a text belongs", R"({"itemCode":3,"amount":"10"})", std::nullopt},
      {"an unused field of the wrong kind", R"({"itemCode":"3","amount":"10","errorMsg":5})", std::nullopt},
      {"a field twice", R"({"itemCode":"3","itemCode":"4","amount":"10"})", std::nullopt},
      {"not an object", "[1,2]", std::nullopt},
      {"not JSON", "not json", std::nullopt},
      {"empty", "", std::nullopt},
      {"too long",
       R"({"itemCode":"3","amount":"10","errorMsg":")" + std::string(Record::kMaxJsonBytes, 'a') + "\"}",
       std::nullopt},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Record::FromJson(c.text), c.want);
  }
}

TEST_F(GiftFixture, BadAnswersAreRefusedAndChangeNothing) {
  // One good gift comes first, so a refused answer that cleared or changed the list would show in
  // its size.
  Receive("3", "10000");
  // The first six are well-formed but name a bad item or amount. The others are no object, or lack
  // a proper itemCode text. Both kinds end in the same notice.
  const std::string kAnswers[] = {
      Grant("-1", "100"),
      Grant("3", "abc"),
      Grant("3", "-5"),
      Grant("3", "9007199254740993"),  // past 2^53
      Grant("99999", "10"),            // no such item
      Grant("3x", "10"),
      "not json",
      "[1,2]",
      R"({"itemCode":3,"amount":"10"})",
      R"({"amount":"10"})",
      "",
  };
  for (const std::string& answer : kAnswers) {
    SCOPED_TRACE(answer);
    // Without this the notice of the previous answer would satisfy the check.
    ClearNotice();
    // Each answer needs its own code. Without one it would be dropped and give no notice at all.
    SendCode();
    Answer(answer);
    EXPECT_EQ(NoticeText(), "잘못 된 쿠폰 코드 입니다");
    EXPECT_EQ(gift.gifts.size(), 1u);
  }
  // A refused answer uses up its code as well, so nothing is left waiting.
  EXPECT_EQ(gift.pendingCoupons, 0);
}

TEST_F(GiftFixture, AnAnswerWithoutACodeSentIsDropped) {
  Answer(Grant("3", "10000"));
  EXPECT_TRUE(gift.gifts.empty());
  EXPECT_EQ(NoticeText(), "");
  EXPECT_EQ(world.log().Count("쿠폰 요청 없이 받은 응답을 버립니다"), 1);
  // A double holds every whole number up to this one. The next, 9007199254740993, would be rounded
  // and is refused in the test above.
  Receive("3", "9007199254740992");  // 2^53 is still exact
  ASSERT_EQ(gift.gifts.size(), 1u);
  Answer(Grant("3", "10000"));  // one answer per code
  EXPECT_EQ(gift.gifts.size(), 1u);
}

TEST_F(GiftFixture, TakingAGiftPaysItAndKeepsTheOthersInOrder) {
  Receive("3", "100");
  Receive("8", "50");
  Receive("5", "7");
  Open();
  ASSERT_EQ(gift.Inventory_Gift->slots.size(), 3u);
  // Row 1 shows the second gift, 8 with 50. Afterwards the third gift moves up into that row.
  gift.Inventory_Gift->slots[1]->OnClickGet();
  EXPECT_EQ(Amount(ItemCodes::Timer), 50);
  EXPECT_THAT(gift.gifts, testing::ElementsAre(ItemAmount(3, 100, false), ItemAmount(5, 7, false)));
  EXPECT_THAT(RowTexts(), testing::ElementsAre("100", "7"));
  EXPECT_EQ(gift.Inventory_Gift->slots.size(), 3u);  // the spare row stays for later gifts
  // The same row object now stands for 5 with 7, so it must pay by its present gift and not by the
  // one it was first drawn for.
  gift.Inventory_Gift->slots[1]->OnClickGet();
  EXPECT_EQ(Amount(ItemCodes::ReinforceStone), 7);
  EXPECT_THAT(gift.gifts, testing::ElementsAre(ItemAmount(3, 100, false)));
  Receive("8", "1");
  Receive("8", "2");
  EXPECT_THAT(RowTexts(), testing::ElementsAre("100", "1", "2"));
  EXPECT_EQ(gift.Inventory_Gift->slots.size(), 3u);
  gift.Inventory_Gift->slots[2]->OnClickGet();
  // 50 from the first Timer gift plus 2 from this one. The gift of 1 is still waiting.
  EXPECT_EQ(Amount(ItemCodes::Timer), 52);
  gift.ReceiveGift(5);  // no such gift
  EXPECT_EQ(world.log().Count("선물 번호가 목록 밖입니다 : 5"), 1);
  EXPECT_EQ(gift.gifts.size(), 2u);
}

// Zero is a valid amount, unlike -5. It pays nothing, but taking it must still remove the gift and
// its row.
TEST_F(GiftFixture, AGiftOfNothingReadsZeroAndGoesAway) {
  Receive("3", "0");
  Open();
  EXPECT_THAT(RowTexts(), testing::ElementsAre("0"));
  gift.Inventory_Gift->slots[0]->OnClickGet();
  EXPECT_EQ(Amount(ItemCodes::Dia), 0);
  EXPECT_TRUE(gift.gifts.empty());
  EXPECT_TRUE(RowTexts().empty());
}

// The text is read two values at a time. In "{3,10000,8}" the 8 has no amount and falls away. In
// "{3,x,8,50}" the pair 3,x is skipped as a whole, so 8 still meets its 50.
TEST_F(GiftFixture, DamagedSavedListsKeepTheirGoodPairs) {
  const struct {
    const char* text;
    std::vector<ItemAmount> want;
  } kCases[] = {
      {"{}", {}},
      {"{3,10000,8}", {ItemAmount(3, 10000, false)}},
      {"{3,x,8,50}", {ItemAmount(8, 50, false)}},
      {"garbage", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    registry().SetText(UI_Gift::kSaveKey, c.text);
    // Loading replaces the list. If it added to it, the gifts of earlier cases would pile up here.
    gift.LoadData();
    EXPECT_EQ(gift.gifts, c.want);
  }
}

}  // namespace
}  // namespace game::testing_events
