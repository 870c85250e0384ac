#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class ResultTableModel;
struct ResultRow;

/// The board with the result of a round. It shows for a while when the round ends, and a tap hides it.
class ResultTableView : public ViewBase {
public:
    explicit ResultTableView(Ref<ResultTableModel> results);

    /// Takes the board off the screen for good.
    void removeView();

protected:
    void onRemoved() override;

private:
    void writeViewText();
    void onRoundFinished();
    void fillRow(Clip& row, const ResultRow& result);
    void onResultTableClicked() { hide(); }
    void hide();

    Ref<ResultTableModel> _results;
    Ref<Clip> _mc;
    Handle _hideTimer;
    HandleGroup _pictureLoads;
};

} // namespace kestrova
