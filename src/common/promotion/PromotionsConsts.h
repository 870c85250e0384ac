#pragma once

/// The codes of the promotion rules, as the web server writes them.
namespace kestrova::PromotionsConsts {

// Filters: what the server is told about the player.
inline constexpr char FILTER_USER_STATUS_ID[] = "20";
inline constexpr char FILTER_DEPOSIT_DATE_ID[] = "50";
inline constexpr char FILTER_MAX_DEPOSIT_AMOUNT_ID[] = "51";
inline constexpr char FILTER_LAST_DEPOSIT_DATE_ID[] = "52";
inline constexpr char FILTER_REGISTRATION_DATE_ID[] = "53";
inline constexpr char FILTER_NUM_OF_SESSIONS[] = "54";
inline constexpr char FILTER_BALANCE[] = "55";
inline constexpr char FILTER_LAST_DEPOSIT_AMOUNT_ID[] = "56";
inline constexpr char FILTER_FIRST_DEPOSIT_AMOUNT_ID[] = "57";
inline constexpr char FILTER_TOTAL_DEPOSIT_AMOUNT_ID[] = "58";
inline constexpr char FILTER_AVERAGE_DEPOSIT_AMOUNT_ID[] = "59";
inline constexpr char FILTER_VIP_LEVEL_ID[] = "60";
inline constexpr char FILTER_AFFILIATE_ID[] = "80";
inline constexpr char FILTER_COUNTRY_ID[] = "90";
inline constexpr char FILTER_LANGUAGE_ID[] = "100";
inline constexpr char FILTER_SKIN_ID[] = "110";
inline constexpr char FILTER_LAST_LOGIN_DATE[] = "120";
inline constexpr char FILTER_COINS_BALANCE[] = "130";
inline constexpr char FILTER_RANK_LEVEL[] = "140";

// Triggers: the moments at which rules are run.
inline constexpr int TRIGGER_LOGIN = 1;
inline constexpr int TRIGGER_END_GAME = 2;
inline constexpr int TRIGGER_RANK_UPDATE = 10;
inline constexpr int TRIGGER_LEVEL_UPDATE = 11;

// Decisions: what a branch does.
inline constexpr int DECISION_SHOW_POPUPS = 1;
inline constexpr int DECISION_SHOW_BANNERS = 2;
inline constexpr int DECISION_INVITE_25 = 3;
inline constexpr int DECISION_LIKE = 4;
inline constexpr int DECISION_WIN_BRAG = 5;
inline constexpr int DECISION_OPEN_SEND_GIFT = 6;
inline constexpr int DECISION_OPEN_CASHIER = 7;
inline constexpr int DECISION_SHOW_FUNNEL_POPUP = 8;
inline constexpr int DECISION_SHOW_FUNNEL_BANNER = 9;

// The places of banners.
inline constexpr char MATIRIAL_LOCATION_LOBBY[] = "lobbybanner";
inline constexpr char MATIRIAL_LOCATION_TABLE[] = "tablebanner";
inline constexpr char MATIRIAL_LOCATION_FUNNEL_LOBBY[] = "funnellobbybanner";
inline constexpr char MATIRIAL_LOCATION_FUNNEL_TABLE[] = "funneltablebanner";

// Actions: what a tap on a material does.
inline constexpr int ACTION_OPEN_CASHIER = 1;
inline constexpr int ACTION_OPEN_CASHIER_OFFER = 2;
inline constexpr int ACTION_OPEN_INVITE_FRIENDS = 3;
inline constexpr int ACTION_OPEN_POPUP = 4;
inline constexpr int ACTION_GOTO_ROOM = 5;
inline constexpr int ACTION_OPEN_EXTERNAL_URL = 6;
inline constexpr int ACTION_OPEN_SEND_GIFT = 7;
inline constexpr int ACTION_OPEN_GIFTSHOP = 8;
inline constexpr int ACTION_OPENMTT = 9;
inline constexpr int ACTION_OPEN_BRAG = 10;
inline constexpr int ACTION_OPEN_LEADERBOARD = 11;
inline constexpr int ACTION_CLOSE_CONTINUE = 12;
inline constexpr int ACTION_BUY_ITEM = 13;
inline constexpr int ACTION_EXECUTE_CLIENT_COMMAND = 14;
inline constexpr int ACTION_OPEN_PROFILE_ACHIEVEMENTS = 18;

// The counters that a condition looks at. The three "every" operands read the same ones as their plain twins.
inline constexpr int CONDITION_OPERAND_BALANCE = 1;
inline constexpr int CONDITION_OPERAND_NUM_GAMES = 2;
inline constexpr int CONDITION_OPERAND_NUM_WIN = 3;
inline constexpr int CONDITION_OPERAND_NUM_LOSE = 4;
inline constexpr int CONDITION_OPERAND_WIN_IN_ROW = 5;
inline constexpr int CONDITION_OPERAND_LOSE_IN_ROW = 6;
inline constexpr int CONDITION_OPERAND_NUM_SESSION = 7;
inline constexpr int CONDITION_OPERAND_EVERY_NUM_SESSION = 8;
inline constexpr int CONDITION_OPERAND_EVERY_NUM_WIN = 9;
inline constexpr int CONDITION_OPERAND_EVERY_NUM_GAMES = 10;

// How it compares them.
inline constexpr char CONDITION_TYPE_RANGE[] = "R";
inline constexpr char CONDITION_TYPE_NUMBER[] = "N";
inline constexpr char CONDITION_TYPE_CYCLE[] = "C";

} // namespace kestrova::PromotionsConsts
