// SPDX-License-Identifier: GPL-3.0-or-later
// zirvo-bench: the Google Benchmark loops (MesuresDictionnaire.cpp). The
// start-up and typing measures are programs of their own, so that no library
// of the benchmarks weighs on them: zirvo-demarrage (bench/demarrage) and the
// bare window they are compared with, zirvo-fenetre-nue (bench/nue).
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
