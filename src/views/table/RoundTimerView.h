#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class TableModel;

/// The seconds until the next round, shown while the table counts down.
class RoundTimerView : public ViewBase {
public:
    explicit RoundTimerView(Ref<TableModel> table);

protected:
    void onRemoved() override;

private:
    void showTimer();
    void playTimer(int secondsLeft);
    void clearTimer();

    Ref<TableModel> _table;
    Ref<Clip> _mc;
    Handle _countdown;
};

} // namespace kestrova
