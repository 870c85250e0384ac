// The speed and memory targets, listed with their figures in docs/performance.md. Run it from an optimised build on a
// quiet machine. The process benchmarks open a real window if there is a display.

#include "platform/Application.h"

#include <benchmark/benchmark.h>

int main(int count, char** arguments) {
    benchmark::Initialize(&count, arguments);
    const kestrova::Application application{true};
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
