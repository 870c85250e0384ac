#pragma once

#include "common/views/ViewBase.h"

namespace kestrova {

class DailyBonusModel;

/// The prize wheel of the daily bonus. It puts itself on the front layer, and cannot be closed before the bonus has
/// been spun for and collected.
class DailyBonusView final : public ViewBase {
public:
    explicit DailyBonusView(Ref<DailyBonusModel> bonus);
    void onCreated() override;

private:
    void writeSlices();
    void writeBreakdown();
    void onCloseTapped();
    void spin();
    void onSpinEnd();
    void collect();
    void close();

    const Ref<DailyBonusModel> _bonus;
    const Ref<Clip> _mc;
    const Ref<Clip> _wheel;
    const Ref<Clip> _breakdown;
    bool _spined = false;
    Handle _turning;
};

} // namespace kestrova
