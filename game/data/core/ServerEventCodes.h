#pragma once
// Message codes exchanged with the game server; each message carries its code as text. Codes are
// compared by exact text equality.
#include <array>
#include <string_view>

namespace game {

struct ServerEventCodes {
  // Incoming answer to a new connection: the server time "yyyy-MM-dd HH:mm:ss".
  static constexpr std::string_view serverTimeEvent = "111";
  // Sent right after a connection is made, before the messages that waited for it.
  static constexpr std::string_view connectedEvent = "130";
  // Incoming: the client closes its connection.
  static constexpr std::string_view disconnectEvent = "190";
  // Incoming: the player's user id.
  static constexpr std::string_view userIdEvent = "300";
  // Incoming: the player is barred.
  static constexpr std::string_view blockedEvent = "301";
  // The save upload; the server answers "success", "fail" or a saved record.
  static constexpr std::string_view saveEvent = "310";
  // Incoming: a message shown to the player as a notice.
  static constexpr std::string_view noticeEvent = "500";
  // The gift exchange of the gift screen, both ways.
  static constexpr std::string_view giftEvent = "501";
  // Incoming: a server error, logged.
  static constexpr std::string_view serverErrorEvent = "590";
  // Game log events: guide-quest claims, rewards, review answers.
  static constexpr std::string_view guideQuestEvent = "600";
  // Keep-alive, sent ahead of every game event and answered in kind.
  static constexpr std::string_view keepAliveEvent = "990";
  // Time request on returning to the foreground; the answer carries the server time.
  static constexpr std::string_view timeEvent = "991";

  // Declared in the protocol, sent and handled by no client code.
  static constexpr std::string_view reserved112 = "112";
  static constexpr std::string_view reserved122 = "122";
  static constexpr std::string_view reserved131 = "131";
  static constexpr std::string_view reserved320 = "320";
  static constexpr std::string_view reserved330 = "330";
  static constexpr std::string_view reserved901 = "901";
  static constexpr std::string_view reserved10000 = "10000";
  static constexpr std::string_view reserved20101 = "20101";
  static constexpr std::string_view reserved20102 = "20102";
  static constexpr std::string_view reserved20103 = "20103";

  // Every code above, in the protocol's order of declaration.
  static constexpr std::array<std::string_view, 22> All = {
      serverTimeEvent, reserved112,      reserved122,     connectedEvent, reserved131, disconnectEvent,
      userIdEvent,     blockedEvent,     saveEvent,       reserved320,    reserved330, noticeEvent,
      giftEvent,       serverErrorEvent, guideQuestEvent, keepAliveEvent, timeEvent,   reserved901,
      reserved10000,   reserved20101,    reserved20102,   reserved20103};

  static constexpr bool IsKnown(std::string_view code) {
    for (std::string_view c : All)
      if (c == code) return true;
    return false;
  }
};

}  // namespace game
