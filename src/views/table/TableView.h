#pragma once

#include "common/views/ViewBase.h"

#include <map>

namespace kestrova {

class FunnelTableBannerView;
class MeldAreaView;
class MidCardsView;
class ResultTableView;
class SeatBottomView;
class SeatView;
class TableBannerView;
class TableController;
class TableModel;

/// The table screen. It is made once, and builds the table of the current game each time it is shown; while it is off
/// the screen it has no clip, seats, meld area, mid cards or result board.
class TableView : public ViewBase {
public:
    TableView(Ref<TableModel> table, TableController& controller);
    void onCreated() override;

    /// Builds an empty table, which fills itself from the next snapshot; and takes it down.
    void addTable();
    void closeTable();

    /// The view of the seat with that server id, or null.
    Ref<SeatView> getSeatViewById(int seatId) const;
    Ref<SeatBottomView> bottomSeat() const;

    void setResultTableButtonVisibility(bool shown);
    void showTakeSeatBtn();
    /// The table has been cleared: no seat has the turn or red threes any more.
    void clearRound();
    /// Has the piles and the meld area decide anew what the user may press.
    void enableButtons();

    Ref<Clip> mc;
    /// By `Consts::DIR_*`.
    std::map<std::string, Ref<SeatView>, std::less<>> seatsMap;
    Ref<MeldAreaView> meldAreaView;
    Ref<MidCardsView> midCardsView;
    /// From the first snapshot of a visit.
    Ref<ResultTableView> resultTableView;
    const Ref<TableBannerView> tableBanner;
    const Ref<FunnelTableBannerView> funnelTableBanner;

protected:
    void onAdded() override;
    void onRemoved() override;

private:
    void addSeats();
    void addMiddle();
    void addBanners();
    void subscribe();

    void handleSetupMessage();
    void handleTableStatus();
    void handleCurrentPlayerChange();
    void showWaitForPlayers();
    std::optional<std::string> waitingText() const;

    Ref<TableModel> _table;
    TableController& _ctrl;
    /// Null once the table has counted down or run.
    Ref<Clip> _waitForPlayers;
};

} // namespace kestrova
