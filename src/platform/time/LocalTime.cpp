/*
 * Formats the local time of day to the millisecond, and also works while no clock exists.
 */
#include "platform/time/LocalTime.h"

#include "platform/time/Clock.h"

#include <QDateTime>

namespace kestrova::LocalTime {

std::string stamp() {
    const qint64 now = Clock::exists() ? Clock::current().unixMillis() : QDateTime::currentMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(now).time().toString(u"HH:mm:ss:zzz").toStdString();
}

} // namespace kestrova::LocalTime
