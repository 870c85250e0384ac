#pragma once

#include "platform/time/Clock.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace kestrova {

template <class Work>
Millis timeOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// Benchmarks `work`, and reports in the counter `name` how many times as long it takes as `yardstick`, which is
/// measured in turns with it. Each turn runs either of them `batch` times.
template <class Work, class Yardstick>
void measureAgainst(benchmark::State& state, const char* name, int batch, Work work, Yardstick yardstick) {
    const auto batchTime = [batch](auto& step) {
        return timeOf([&] {
            for (int count = 0; count < batch; ++count)
                step();
        });
    };
    Millis worked{};
    Millis compared{};
    while (state.KeepRunningBatch(batch)) {
        const Millis time = batchTime(work);
        state.SetIterationTime(std::chrono::duration<double>{time}.count());
        worked += time;
        compared += batchTime(yardstick);
    }
    state.counters[name] = worked / compared;
}

} // namespace kestrova
