#include "platform/display/painting/inParallel.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

namespace kestrova {

void inParallel(int count, const std::function<void(int)>& work) {
    // Qt's own pool: on its threads the painter does not hand out every fill again, which costs more than it gains.
    QThreadPool& pool = *QThreadPool::globalInstance();
    if (pool.contains(QThread::currentThread())) {
        for (int index = 0; index < count; ++index)
            work(index);
        return;
    }
    QSemaphore done;
    for (int index = 0; index < count; ++index) {
        pool.start([&, index] {
            work(index);
            done.release();
        });
    }
    done.acquire(count);
}

void inParallelBands(const QRect& area, const std::function<void(const QRect&)>& work) {
    constexpr int bands = 8;
    inParallel(bands, [&](int index) {
        const int top = area.height() * index / bands;
        const int bottom = area.height() * (index + 1) / bands;
        work({area.x(), area.y() + top, area.width(), bottom - top});
    });
}

} // namespace kestrova
