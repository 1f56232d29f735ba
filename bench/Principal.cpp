// zirvo-bench: the Google Benchmark loops (MesuresDictionnaire.cpp), or with
// --demarrage the start-up of the main window, with --saisie the typing of
// proposals (MesureDemarrage.cpp). The bare window they are compared with is
// a program of its own (bench/nue/FenetreNue.cpp), linked with Qt Widgets only.
#include "Mesures.h"

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char** argv)
{
    if (argc >= 2 && std::strcmp(argv[1], "--demarrage") == 0)
        return MesureDemarrage(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "--saisie") == 0)
        return MesureSaisie(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
