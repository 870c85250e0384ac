#pragma once

// The names that every skin offers, as lists to which a macro is applied. PromotionWait_mc is what a promotion popup
// shows while it waits, with a way out when the wait drags on, so that a picture that never comes blocks no screen.

// clang-format off
#define KESTROVA_SKIN_TEMPLATES(X) \
    X(Modal_btn) X(Close_btn) \
    X(Background_mc) X(LoginView_mc) X(LobbyView_mc) X(TableView_mc) X(Header_mc) X(SettingsView_mc) \
    X(SupportEmailView_mc) X(DailyBonusView_mc) \
    X(MessageWindow_mc) X(MessageWindow_twoButtons_mc) X(MeldOptionsWindow_mc) X(MeldOptionsWindow_line_mc) \
    X(ResultTable_mc) X(CashierWindow_mc) X(LevelUpView_mc) X(RingBuyInWindow_mc) X(WaitForPlayers_mc) \
    X(RoundTimer_mc) X(DefaultImage_mc) X(PromotionWait_mc) \
    X(Rules_1_mc) X(Rules_2_mc) X(Rules_3_mc) X(Rules_4_mc) X(Rules_5_mc) \
    X(TutorialSlide1_mc) X(TutorialSlide2_mc) X(TutorialSlide3_mc) X(TutorialSlide4_mc) X(TutorialSlide5_mc) \
    X(TutorialSlide6_mc) X(TutorialSlide7_mc) X(TutorialSlide8_mc) X(TutorialSlidesCommon_mc) \
    X(MidCards51_mc) X(TilesMidCards51_mc) X(MidCardsGin_mc) X(TilesMidCardsGin_mc) X(MidCardsMultiCards_mc) \
    X(MeldArea_mc) \
    X(C_Card_mc) X(C_Jack_mc) X(C_Queen_mc) X(C_King_mc) X(C_Suit_mc) X(D_Card_mc) X(D_Jack_mc) X(D_Queen_mc) \
    X(D_King_mc) X(D_Suit_mc) X(H_Card_mc) X(H_Jack_mc) X(H_Queen_mc) X(H_King_mc) X(H_Suit_mc) X(S_Card_mc) \
    X(S_Jack_mc) X(S_Queen_mc) X(S_King_mc) X(S_Suit_mc) \
    X(Small_C_Card_mc) X(Small_D_Card_mc) X(Small_H_Card_mc) X(Small_S_Card_mc) X(Small_Joker_Card_mc) \
    X(Joker_Card_mc) X(Joker_Tile_mc) X(Tile_mc) X(Back_Card_mc) X(Back_Tile_mc) \
    X(RoomContainer_mc) X(Room_500_mc) X(Room_1000_mc) X(Room_1500_mc) X(Room_2500_mc) X(Room_5000_mc) \
    X(Room_10000_mc) X(Room_25000_mc) X(Room_J_mc) X(Room_L_mc) X(Room_R_mc) \
    X(ChipIcon_mc) X(Chip_start_mc) X(Chip_end_mc)

#define KESTROVA_SKIN_SOUNDS(X) \
    X(Achievement_snd) X(BalanceUpdate_snd) X(ButtonClick_snd) X(BuyChips_snd) X(CardDeal_snd) X(DailyBonus_snd) \
    X(Discard_snd) X(In_snd) X(InterfaceAlertSound_snd) X(LeaveTable_snd) X(LevelUp_snd) X(Loser_snd) \
    X(MeldArea_snd) X(MidCards_snd) X(PlayerTurn_snd) X(Reshuffle_snd) X(RoomSwitch_snd) X(SortCards_snd) \
    X(Timeout_snd) X(Winner_snd)
// clang-format on
