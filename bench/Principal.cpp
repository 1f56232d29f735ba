// zirvo-bench: the Google Benchmark loops (MesuresDictionnaire.cpp), or with
// --demarrage the start-up of the main window and with --fenetre-nue that of a
// bare window (MesureDemarrage.cpp).
#include "Mesures.h"

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--demarrage") == 0)
        return MesureDemarrage(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--fenetre-nue") == 0)
        return MesureFenetreNue(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
