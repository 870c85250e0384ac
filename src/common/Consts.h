/*
 * Gives the client one definition of the codes, keys, sizes and tables that its parts share, all
 * of them fixed at compile time. Letter codes are unique only inside their group: "R" is a
 * reserved player, a running table, a ring mode, a real table and a run, so a value must be
 * compared with the constants of its own group. The text constants are char arrays: == compares
 * letters when the other side is a std::string or std::string_view, but addresses when both sides
 * are such arrays.
 */
#pragma once

#include "platform/display/Effects.h"

#include <array>
#include <string_view>
#include <utility>

/// The values that the whole client shares. Server codes must match the servers byte for byte.
namespace kestrova::Consts {

// Version, environments and folders. The addresses of each environment are settings.
inline constexpr char APPLICATION_VERSION[] = "1.0.5";
// Settings looks up the web host of this environment under "DEV", but its materials host under
// "LOCAL".
inline constexpr char ENV_LOCAL[] = "LOCAL";
// Also the key under which Settings finds the social app id of every environment other than LIVE.
inline constexpr char ENV_DEV[] = "DEV";
inline constexpr char ENV_QA[] = "QA";
inline constexpr char ENV_LIVE[] = "LIVE";
// Starts with a slash, so it fits behind a base address that has none at its end, such as the
// result of Settings::phpBasePath.
inline constexpr char CONDITION_URL[] = "/bosSets.php";
// Ends in a slash, so a file name can follow directly. The next two folders spell this prefix out
// again, and a move of the assets has to change all three.
inline constexpr char ASSETS_FOLDER[] = "assets/";
inline constexpr char GIFTS_FOLDER[] = "assets/gifts/";
inline constexpr char SOUND_FOLDER[] = "assets/sounds/";

// Payment providers, as a deposit names them.
inline constexpr int GOOGLE_PSR_ID = 38;
// StoreController sends the provider id as text in the variable psrID, so 37 goes out as "37".
inline constexpr int APPLE_PSR_ID = 37;

// Sound channels and local-store keys.
inline constexpr char LOBBY_MUSIC_CHANNEL[] = "musicChannel";
inline constexpr char GAME_SOUND_CHANNEL[] = "soundChannel";
// Names a stored value: under a changed key, what was saved before would no longer be found.
inline constexpr char NUMBER_SESSION_KEY[] = "numberSession";

// Games. The two name tables are indexed by game id.
inline constexpr int GAME_ID_GIN = 1;
inline constexpr int GAME_ID_RUMMY = 2;
inline constexpr int GAME_ID_RUMMY51 = 3;
inline constexpr int GAME_ID_OKLAHOMA = 4;
inline constexpr int GAME_ID_RUMMY40 = 5;
// Has a constant and an Open Graph name, but is absent from VALID_GAME_IDS and has an empty label
// key in GAME_NAMES_ARRAY.
inline constexpr int GAME_ID_RUMMY500 = 6;
// The ids jump from 6 to 9. Ids 7 and 8 have no constant, yet they keep their places in both name
// tables so that 9 and 10 still hit the right entries.
inline constexpr int GAME_ID_BURRACO = 9;
inline constexpr int GAME_ID_CANASTA = 10;
// A list to search, not to index: position 5 holds id 9. std::to_array takes the length from the
// list, so a new id needs no count.
inline constexpr auto VALID_GAME_IDS = std::to_array<int>({1, 2, 3, 4, 5, 9, 10});
// Holds text keys, not finished names. An empty entry marks an id without a label: 9 gives
// "burraco_lbl", while 6, 7, 8 and 11 give "". Removing an empty entry would shift every later
// game.
inline constexpr auto GAME_NAMES_ARRAY =
    std::to_array<std::string_view>({"", "gin_lbl", "rummy_lbl", "rummy51_lbl", "oklahoma_lbl", "rummy40_lbl", "", "",
                                     "", "burraco_lbl", "canasta_lbl", "", "otherGame_lbl"});
// Thirteen entries like the table above, but with the names themselves. It is filled where the
// other is empty, as 7 gives "IndianRummy", so a name here does not prove that the game is
// offered.
inline constexpr auto GAME_NAMES_OPEN_GRAPH =
    std::to_array<std::string_view>({"", "Gin", "Rummy", "Rummy51", "Oklahoma", "Rummy40", "Rummy500", "IndianRummy",
                                     "Okey", "Burraco", "Canasta", "Slots", "Other"});

// The command numbers of the move message "BA".
inline constexpr int CMD_PICKUP = 1;
inline constexpr int CMD_DRAW = 2;
inline constexpr int CMD_DISCARD = 3;
inline constexpr int CMD_MELD = 4;
inline constexpr int CMD_ADD = 5;
inline constexpr int CMD_KNOCK = 6;
inline constexpr int CMD_SWITCH = 7;
inline constexpr int CMD_DONE = 8;
inline constexpr int CMD_UNDO_PICKUP = 9;
inline constexpr int CMD_PASS = 10;
inline constexpr int CMD_MOVE_SIDE_STOCK = 11;
inline constexpr int CMD_VALIDATE_PICKUP = 12;
inline constexpr int CMD_MOVE_CARD = 13;

/// The verdicts of the rules. A refusal is explained by the text "validationError_<code>_txt".
enum ValidationResult : int {
    // Zero is not the only success: 19, 24, 30 and 31 are named as successes too. A plain test
    // against zero would treat those as refusals.
    VALIDATION_SUCSSES = 0,
    ERROR_DISCARD_NO_CARDS_SELECTED = 1,
    ERROR_DISCARD_MANY_CARDS_SELECTED = 2,
    ERROR_MELD_MIN_CARDS = 3,
    // The value picks the text, so 4 leads to "validationError_4_txt". Each value is written out,
    // so that an inserted verdict cannot shift the later ones onto other texts.
    ERROR_MELD_INVALID_MELD = 4,
    ERROR_ADD_NO_CARDS_SELECTED = 5,
    ERROR_ADD_MANY_CARDS_SELECTED = 6,
    ERROR_ADD_INVALID_ADD = 7,
    ERROR_DISCARD_AFTER_KNOCK = 8,
    ERROR_KNOCK_NO_CARDS_SELECTED = 9,
    ERROR_KNOCK_MANY_CARDS_SELECTED = 10,
    ERROR_KNOCK_INVALID_KNOCK = 11,
    ERROR_ADD_INVALID_GIN_ADD = 12,
    ERROR_DISCARD_THRESHOLD_VIOLATION = 13,
    ERROR_ADD_THRESHOLD_VIOLATION = 14,
    // Together with 18, a verdict named for options to show rather than for a broken rule,
    // although it carries the ERROR prefix.
    ERROR_MELD_SHOW_MELD_OPTIONS = 15,
    ERROR_DISCARD_MUST_USE_PICKUP = 16,
    ERROR_DISCARD_PICKUP_NOT_USED = 17,
    ERROR_MELD_SHOW_ADD_OPTIONS = 18,
    VALIDATION_SWITCH_SUCSSES = 19,
    ERROR_SWITCH = 20,
    ERROR_DISCARD_UNUSED_SWITCHED_JOKER = 21,
    ERROR_SWITCH_THRESHOLD_VIOLATION = 22,
    ERROR_NO_CARD_TO_DISCARD = 23,
    VALIDATION_SUCSSES_DISCARD_JOKER = 24,
    ERROR_DISCARD_ONE_CARD_PICKUP = 25,
    ERROR_DISCARD_LAST_CARD_JOKER = 26,
    ERROR_DISCARD_WIN_NO_BURRACO = 27,
    ERROR_ADD_OPPONENT_MELD = 28,
    ERROR_MELD_TO_MANY_SPECIAL = 29,
    VALIDATION_SUCSSES_DISCARD_WILDCARD = 30,
    VALIDATION_SWITCH_BURRACO_SUCSSES = 31,
    ERROR_PICKUP_BLOCKED = 32,
    ERROR_LAST_CARD_PICKUP_BLOCK = 33,
    ERROR_MAX_WILDCARD_COUNT_VIOLATION = 34,
    ERROR_WILDCARD_COUNT_VIOLATION = 35,
    ERROR_PICKED_UP_CARD_NOT_USED = 36,
    ERROR_FROZEN_PILE_VIOLATION = 37,
    ERROR_INITIAL_MELDING_VIOLATION = 38,
    // Named for something to send, like 45, and without the ERROR prefix. The prefix therefore
    // does not divide the enum into refusals and the rest, and callers have to test for the values
    // they mean.
    SEND_CANASTA_VALIDATE_PICKUP = 39,
    INITIAL_MELDING_VIOLATION = 40,
    ERROR_BLACK_THREE_LAST_MELD = 41,
    ERROR_MELD_BLACK_THREE_WITH_JOKERS = 42,
    CANASTA_SAME_RANK_MELD = 43,
    ERROR_CANASTA_MELDS_COUNT_VIOLATION = 44,
    SEND_VALIDATE_PICKUP_AND_SAME_RANK = 45,
};

// Player statuses.
inline constexpr char PLAYER_STATUS_IN[] = "I";
inline constexpr char PLAYER_STATUS_OUT[] = "O";
inline constexpr char PLAYER_STATUS_RESERVED[] = "R";
inline constexpr char PLAYER_STATUS_NEXT[] = "N";
inline constexpr char PLAYER_STATUS_AUTO[] = "A";
// Codes must differ within the group: "R" is already the reserved status, and a rematch is "K".
inline constexpr char PLAYER_STATUS_REMATCH[] = "K";

// Table states.
inline constexpr char STATE_WAITING[] = "W";
// "C" belongs to the countdown here, so initials have to stay distinct among these four states.
inline constexpr char STATE_COUNTDOWN[] = "C";
inline constexpr char STATE_RUNNING[] = "R";
inline constexpr char STATE_FINISH[] = "F";

// Table modes: ring, single-table and multi-table tournament.
inline constexpr char MODE_RING[] = "R";
inline constexpr char MODE_SINGLE[] = "S";
inline constexpr char MODE_MULTI[] = "M";

// Table types, and the types that a seat is asked for with.
inline constexpr char TYPE_PRACTICE[] = "P";
inline constexpr char TYPE_REAL[] = "R";
inline constexpr char TYPE_TRAINER[] = "T";
// Same letters as TYPE_PRACTICE and TYPE_TRAINER. TYPE_REAL has no counterpart here.
inline constexpr char FIND_SEAT_PRACTICE_MODE[] = "P";
inline constexpr char FIND_SEAT_TRAINER_MODE[] = "T";

// Game types of rooms.
inline constexpr char GAME_TYPE_RING[] = "R";
inline constexpr char GAME_TYPE_SINGLE[] = "S";
// "P" is a promotion here but practice among the table types, while "R" and "S" agree with the
// ring and single table modes.
inline constexpr char GAME_TYPE_PROMOTION[] = "P";

// Header modes.
inline constexpr char LOBBY_HEADER_MODE[] = "L";
inline constexpr char TABLE_HEADER_MODE[] = "T";

// Places of the seats on the screen.
inline constexpr char DIR_BOTTOM[] = "Bottom";
inline constexpr char DIR_LEFT[] = "Left";
inline constexpr char DIR_TOP[] = "Top";
inline constexpr char DIR_RIGHT[] = "Right";

// The low and the high end of a meld.
inline constexpr char DIR_ADD_LEFT[] = "L";
// "H" stands for the high end, so the right side is not "R" as its constant might suggest.
inline constexpr char DIR_ADD_RIGHT[] = "H";

// Meld types.
inline constexpr char MELD_TYPE_RUN[] = "R";
inline constexpr char MELD_TYPE_SET[] = "S";

// What the meld options window offers.
inline constexpr char MELDS_OPTIONS_TYPE_MELDS[] = "M";
inline constexpr char MELDS_OPTIONS_TYPE_ADDS[] = "A";

// Message window types.
inline constexpr int MESSAGE_WINDOW_TYPE_ERROR = 1;
// The type that StoreController passes for its purchase messages.
inline constexpr int MESSAGE_WINDOW_TYPE_ALERT = 2;
inline constexpr int MESSAGE_WINDOW_TYPE_RECONNECT = 3;
inline constexpr int MESSAGE_WINDOW_TYPE_CHANGE_LANG = 4;
inline constexpr int MESSAGE_WINDOW_TYPE_FIND_SEAT = 5;
inline constexpr int MESSAGE_WINDOW_TYPE_BONUS = 6;
inline constexpr int MESSAGE_WINDOW_TYPE_OPEN_CASHIER = 7;

// What the user may do in the first turn of Gin and Oklahoma.
inline constexpr int PASS_PICKUP_ALLOWED = 0;
inline constexpr int DRAW_ALLOWED = 1;
inline constexpr int DRAW_PICKUP_ALLOWED = 2;

// Deck styles.
inline constexpr int TWO_COLORS_DECK = 1;
inline constexpr int FOUR_COLORS_DECK = 2;
inline constexpr int TILES_DECK = 3;

// Size classes of card views.
inline constexpr int HAND_CARD_TYPE = 1;
inline constexpr int MID_CARD_TYPE = 2;
inline constexpr int MELD_CARD_TYPE = 3;
inline constexpr int RESULT_CARD_TYPE = 4;

// Reasons to lay the hand out.
inline constexpr int REARRANGE_HAND_REFRESH_HAND = 1;
inline constexpr int REARRANGE_HAND_CARD_DRAGGING = 2;
// Reasons 3 and 4 are the two directions of one change, so code that handles one of them usually
// has to consider the other.
inline constexpr int REARRANGE_HAND_SWITCH_TILES_TO_CARDS = 3;
inline constexpr int REARRANGE_HAND_SWITCH_CARDS_TO_TILES = 4;
inline constexpr int REARRANGE_HAND_DRAG_CARD_END = 5;

// Kinds of bonus in the login reply.
inline constexpr int DAILY_BONUS_ID = 1;
// The ids have gaps, 1, 3 and 6, so they cannot index a table, and code that branches on them
// needs a path for a number without a constant.
inline constexpr int RANK_UP_BONUS_ID = 3;
inline constexpr int DYNAMIC_BONUS_ID = 6;

// Geometry, in design units.
inline constexpr double APP_WIDTH = 2048;
inline constexpr double APP_HEIGTH = 1536;
inline constexpr double CARD_WIDTH = 288;
inline constexpr double CARD_HEIGHT = 408;
// Less than CARD_WIDTH, so cards placed this far apart overlap: 288 - 160 = 128 units of a card
// lie under its neighbour.
inline constexpr double CARD_SPREAD_HAND = 160;
inline constexpr double HAND_CARDS_SECOND_ROW = 45;
// A quarter of the full card in both directions: 288 / 4 = 72 and 408 / 4 = 102. Changing one side
// alone would distort the face.
inline constexpr double CARD_WIDTH_SMALL = 72;
inline constexpr double CARD_HEIGHT_SMALL = 102;
// At this distance small cards overlap by 72 - 40 = 32 units.
inline constexpr double CARD_SPREAD_MELD = 40;
inline constexpr double CARD_SPREAD_BURRACO_MELD = 40;
inline constexpr double MELD_SPREAD_WIDTH = 25;
inline constexpr double MELD_SPREAD_HEIGHT = 25;
// The full card divided by 4.8: 288 / 4.8 = 60 and 408 / 4.8 = 85, so the proportions stay the
// same.
inline constexpr double CARD_WIDTH_RESULT = 60;
inline constexpr double CARD_HEIGHT_RESULT = 85;
inline constexpr double TILE_WIDTH = 154;
inline constexpr double TILE_HEIGHT = 200;
// Ten tiles side by side take 10 * 154 = 1540 units, which fits into the 2048 of the screen.
inline constexpr int TILES_PER_ROW = 10;
inline constexpr double TILES_HAND_X_POSITION = -785;
// Exceeds TILE_HEIGHT by 20, so rows this far apart do not touch.
inline constexpr double HAND_TILES_SECOND_ROW = 220;

// Colour transforms.
inline constexpr ColorTransform COLOR_TRANSFORM_LIGHTEN{};
// Takes 100 from each of the three colours, so a channel at 180 goes to 80. Equal offsets keep the
// differences between channels as long as none reaches zero.
inline constexpr ColorTransform COLOR_TRANSFORM_DARKEN{.redOffset = -100, .greenOffset = -100, .blueOffset = -100};
// The number is read as red, green and blue, two hex digits each: 0x2E9637 is 46, 150 and 55.
inline constexpr auto COLOR_TRANSFORM_GREEN = ColorTransform::paint(0x2E9637);
inline constexpr auto COLOR_TRANSFORM_BLUE = ColorTransform::paint(0x156FF2);
inline constexpr auto COLOR_TRANSFORM_RED = ColorTransform::paint(0xD40000);
inline constexpr auto COLOR_TRANSFORM_BLACK = ColorTransform::paint(0x000000);
inline constexpr auto COLOR_TRANSFORM_TILE_YELLOW = ColorTransform::paint(0xE7A300);
inline constexpr auto COLOR_TRANSFORM_TILE_BLUE = ColorTransform::paint(0x0080FF);

// Events of the global dispatcher, besides the message codes.
inline constexpr char GRAPHICS_LOADED_EVENT[] = "graphicsLoadedEvent";
inline constexpr char TEXT_MAP_UPDATE[] = "textMapUpdate";
inline constexpr char LEAVE_TABLE[] = "leaveTable";
inline constexpr char REASSIGN_SEAT_PLAYER[] = "reassignSeatPlayer";
inline constexpr char END_HIGH_CARD_ANIM[] = "endHighCardAnim";
inline constexpr char END_DEAL_ANIM[] = "endDealAnim";

// Change events of the models.
inline constexpr char PROGRESS_EVENT[] = "progressEvent";
inline constexpr char PLAYER_DATA_UPDATE[] = "playerDataUpdate";
inline constexpr char PICKUP_CARD_UPDATE[] = "pickupCardUpdate";
inline constexpr char DRAW_PICKUP_INITIATED[] = "drawPickupInitiated";
inline constexpr char PLAYER_PASS_STATUS_CHANGED[] = "playerPassStatusChanged";
inline constexpr char PLAYER_POINTS_CHANGED[] = "playerPointsChanged";
inline constexpr char PLAYER_NUM_CARDS_UPDATE[] = "playerNumCardsUpdate";
inline constexpr char PLAYER_BUYIN_CHANGED[] = "playerBuyinChanged";
inline constexpr char PLAYER_STATUS_CHANGED[] = "playerStatusChanged";
inline constexpr char UPDATE_PLAYER_GIFT[] = "updatePlayerGift";
inline constexpr char UPDATE_DEADWOOD_VALUE[] = "updateDeadwoodValue";
inline constexpr char UPDATE_PLAYER_RANK[] = "updatePlayerRank";
inline constexpr char UPDATE_PLAYER_AVATAR_ID[] = "updatePlayerAvatarId";
inline constexpr char ADD_PLAYER_TO_SEAT[] = "addPlayerToSeat";
inline constexpr char REMOVE_PLAYER_FROM_SEAT[] = "removePlayerFromSeat";
inline constexpr char DECK_SETTINGS_UPDATE[] = "deckSettingsUpdate";
inline constexpr char TABLE_STATE_UPDATE[] = "tableStateUpdate";
inline constexpr char CURRENT_PLAYER_CHANGE[] = "currentPlayerChange";
inline constexpr char ROUND_NUMBER_UPDATE[] = "roundNumberUpdate";
inline constexpr char ADD_CARD_TO_HAND[] = "addCardToHand";
inline constexpr char REMOVE_CARD_FROM_HAND[] = "removeCardFromHand";
inline constexpr char ADD_MELD[] = "addMeld";
inline constexpr char REMOVE_MELD[] = "removeMeld";
inline constexpr char CLEAR_MELDS[] = "clearMelds";
inline constexpr char ADD_CARD_TO_MELD[] = "addCardToMeld";
inline constexpr char REMOVE_CARD_FROM_MELD[] = "removeCardFromMeld";
inline constexpr char ADD_CARD_TO_DISCARD[] = "addCardToDiscard";
inline constexpr char REMOVE_CARD_FROM_DISCARD[] = "removeCardFromDiscard";
// The spelling is part of the event name, so a literal with other letters would not match it. The
// same holds for FREIEND_CHIPS_SENT.
inline constexpr char STOKE_SIZE_UPDATE[] = "stokeSizeUpdate";
inline constexpr char KNOCK_THRESHOLD[] = "knockThreshold";
inline constexpr char KNOCK_CARD_REMOVE[] = "knockCardRemove";
inline constexpr char KNOCK_CARD_ADD[] = "knockCardAdd";
inline constexpr char SIDE_STOCK_SIZE_UPDATE[] = "sideStockSizeUpdate";
inline constexpr char UPDATE_SERVER_TIME[] = "updateServerTime";
// Separate from the sound effects event below, so a listener that cares for both has to register
// twice.
inline constexpr char SOUND_SETTINGS_UPDATE[] = "soundSettingsUpdate";
inline constexpr char SOUND_FX_SETTINGS_UPDATE[] = "soundFXSettingsUpdate";
inline constexpr char FREIEND_CHIPS_SENT[] = "freiendChipsSent";

// Ranks by number, and the level at which each begins.
inline constexpr auto RANK_NAMES = std::to_array<std::string_view>(
    {"", "Fish", "Duke", "Jack", "Queen", "King", "Ace", "Joker", "Diamond", "Champion", "Legend"});
// One entry longer than RANK_NAMES. Level 20 lies between 14 at index 4 and 27 at index 5, which
// makes it rank 4, "Queen". The last entry, 10000, has no name and closes the range of rank 10, so
// that reading the start of the next rank stays inside the table.
inline constexpr auto RANK_LEVELS = std::to_array<int>({0, 1, 4, 8, 14, 27, 37, 46, 57, 67, 77, 10000});

// Lobby.
inline constexpr auto LOBBY_COVERS_ORDER =
    std::to_array<std::string_view>({"500", "1000", "1500", "2500", "5000", "J", "10000", "25000"});
// Not the same set as the covers: 250 and 750 have no cover of their own, while 1500 and 25000
// have a cover but are no valid stake.
inline constexpr auto VALID_RINGS_STAKES = std::to_array<int>({250, 500, 750, 1000, 2500, 5000, 10000});

// Languages and skins.
inline constexpr auto VALID_LANGUAGES = std::to_array<std::string_view>({"en", "fr", "de", "it", "he"});
// Pairs of skin id and file name, to be searched by the first part. A skin that is not listed has
// no file here, so a lookup must allow for finding nothing.
inline constexpr auto SKIN_URL_MAP = std::to_array<std::pair<std::string_view, std::string_view>>(
    {{"skin20", "skin_graphic_kestrova_android.clips"}, {"skin21", "skin_graphic_kestrova_ios.clips"}});

// Result board: the header keys by table mode, and the field of a result row that fills each column.
inline constexpr auto RESULT_TABLE_RING_HEADERS = std::to_array<std::string_view>(
    {"resultTable_player_lbl", "resultTable_cardsLeft_lbl", "resultTable_points_lbl", "resultTable_total_lbl"});
inline constexpr auto RESULT_TABLE_SINGLE_HEADERS =
    std::to_array<std::string_view>({"resultTable_player_lbl", "resultTable_cardsLeft_lbl",
                                     "resultTable_roundPoints_lbl", "resultTable_totalPoints_lbl"});
// Six columns where the ring and single tables have four, so code that lays out the board must
// take the count from the chosen table.
inline constexpr auto RESULT_TABLE_MULTI_HEADERS = std::to_array<std::string_view>(
    {"resultTable_player_lbl", "resultTable_TourneyPoints_lbl", "resultTable_cardsLeft_lbl", "resultTable_points_lbl",
     "resultTable_chips_lbl", "resultTable_total_lbl"});
// Column 1, the cards left of a ring or single table, reads field 2, and column 3 reads field 4.
// Field 1 fills no column. With four entries, the list does not reach the last two columns of the
// multi-table headers.
inline constexpr auto RESULT_TABLE_DATA_ORDER = std::to_array<int>({0, 2, 3, 4});

// Functions of the hosting web page.
inline constexpr char OPEN_LEADERBOARD[] = "openLeaderboard";
// The value must equal the function name in the page, and it cannot be told from the constant:
// this one calls "boxOpenSendRequests".
inline constexpr char SEND_CHIPS[] = "boxOpenSendRequests";
inline constexpr char DELETE_REQUEST[] = "deleteUserRequest";
inline constexpr char GET_REQUESTS[] = "getUserRequests";
inline constexpr char PUBLISH_FEED[] = "publishFeed";
// A different function from "publishFeed" above, so the two constants are not interchangeable.
inline constexpr char BOX_OPEN_PUBLISH_FEED[] = "boxOpenPublishFeed";
inline constexpr char INVITE_FRIENDS_WITH_GIFT[] = "openSendGift";
inline constexpr char INVITE_FRIENDS[] = "openInviteFriends";
inline constexpr char INVITE_FRIENDS_25[] = "inviteFriends25";
inline constexpr char OPEN_LIKE[] = "openLike";
inline constexpr char EARN_CREDITS[] = "earnCredits";
inline constexpr char GET_ALL_FRIENDS[] = "getAllFriends";
// Calls "getFriends", while GET_ALL_FRIENDS calls "getAllFriends".
inline constexpr char GET_RANDOM_FRIENDS[] = "getFriends";
inline constexpr char OPEN_GAME_RULES[] = "openGameRules";
inline constexpr char OPEN_GRAPH_ACHIEVEMENT[] = "postOGAchievement";
inline constexpr char OPEN_GRAPH_BONUS[] = "postOGWinBonus";
inline constexpr char OPEN_GRAPH_PLAY_GAME[] = "postOGPlayGame";
inline constexpr char OPEN_GRAPH_BUY_GIFT[] = "postOGBuyGift";
inline constexpr char OPEN_GRAPH_REACH_RANK[] = "postOGReachRank";
inline constexpr char OPEN_GRAPH_REACH_LEVEL[] = "postOGReachLevel";
inline constexpr char OPEN_GRAPH_FEED_GAME[] = "postOGFeedGame";
inline constexpr char OPEN_GRAPH_WIN[] = "postOGWinGame";

} // namespace kestrova::Consts
