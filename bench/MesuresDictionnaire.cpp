// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the game handles its largest word list (the shipped 8-letter French
// dictionary filled up to 32767 words, the most a file can state) and a
// proposal. Figures, not checks: nothing here
// fails, see docs/performance.md.
#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/ModificationDictionnaire.h"
#include "dictionary/RechercheMot.h"
#include "game/Marques.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <random>

namespace {

constexpr int k_motsGrand = 32767;

// A file of the largest list: the shipped 8-letter words, then made-up words
// (the same ones each run) until the list is full. Written once per run.
QString CheminGrand()
{
    static QTemporaryDir dossier;
    static const QString chemin = [] {
        const QString livre = QStringLiteral(ZIRVO_SOURCE_DIR "/data/zirvo2K.da8");
        Dictionnaire d(8);
        if (LitDictionnaire(livre, 8, d) != ResultatLecture::Ok) {
            std::fprintf(stderr, "zirvo-bench: cannot read %s\n", qPrintable(livre));
            std::exit(1);
        }
        std::mt19937 alea(2001);
        while (d.NombreMots() < k_motsGrand) {
            QByteArray mot(8, 'A');
            for (char& c : mot)
                c = char('A' + alea() % 26);
            InsereMot(d, mot);
        }
        const QString plein = dossier.filePath(QStringLiteral("zirvo2K.da8"));
        if (!dossier.isValid() || !EcritDictionnaire(plein, d)) {
            std::fprintf(stderr, "zirvo-bench: cannot write the full list in %s\n", qPrintable(dossier.path()));
            std::exit(1);
        }
        return plein;
    }();
    return chemin;
}

const Dictionnaire& Grand()
{
    static const Dictionnaire d = [] {
        Dictionnaire lu(8);
        if (LitDictionnaire(CheminGrand(), 8, lu) != ResultatLecture::Ok || lu.NombreMots() != k_motsGrand) {
            std::fprintf(stderr, "zirvo-bench: %s is not a %d-word dictionary\n", qPrintable(CheminGrand()),
                         k_motsGrand);
            std::exit(1);
        }
        return lu;
    }();
    return d;
}

// The reference: the same file read whole, as plainly as Qt reads a file.
void LecturePlaneQFile(benchmark::State& state)
{
    for (auto _ : state) {
        QFile f(CheminGrand());
        f.open(QIODevice::ReadOnly);
        QByteArray octets = f.readAll();
        benchmark::DoNotOptimize(octets.data());
    }
    state.SetBytesProcessed(state.iterations() * QFile(CheminGrand()).size());
}
BENCHMARK(LecturePlaneQFile)->Unit(benchmark::kMicrosecond);

void ChargeDictionnaire32767(benchmark::State& state)
{
    for (auto _ : state) {
        Dictionnaire d(8);
        LitDictionnaire(CheminGrand(), 8, d);
        benchmark::DoNotOptimize(d.NombreMots());
    }
    state.SetBytesProcessed(state.iterations() * QFile(CheminGrand()).size());
}
BENCHMARK(ChargeDictionnaire32767)->Unit(benchmark::kMicrosecond);

// The load as the loading window runs it: its progress bar is set 11 times.
void ChargeDictionnaireAvecProgression(benchmark::State& state)
{
    int appels = 0;
    for (auto _ : state) {
        Dictionnaire d(8);
        LitDictionnaire(CheminGrand(), 8, d, [&](int) { ++appels; });
        benchmark::DoNotOptimize(d.NombreMots());
    }
    benchmark::DoNotOptimize(appels);
}
BENCHMARK(ChargeDictionnaireAvecProgression)->Unit(benchmark::kMicrosecond);

// One lookup of a word of the list, then of a word that is not in it.
void RechercheMotPresent(benchmark::State& state)
{
    const Dictionnaire& d = Grand();
    std::mt19937 alea(2001);
    std::vector<QByteArray> cles;
    for (int i = 0; i < 1024; ++i)
        cles.push_back(d.Mot(int(alea() % 32767)));
    size_t k = 0;
    for (auto _ : state) {
        const EtatRecherche e = RechercheMot(d, cles[k++ & 1023]);
        benchmark::DoNotOptimize(e.Milieu);
    }
}
BENCHMARK(RechercheMotPresent);

void RechercheMotAbsent(benchmark::State& state)
{
    const Dictionnaire& d = Grand();
    std::mt19937 alea(2001);
    std::vector<QByteArray> cles;
    for (int i = 0; i < 1024; ++i) {
        QByteArray cle(8, 'A');
        for (char& c : cle)
            c = char('A' + alea() % 26);
        cles.push_back(cle);
    }
    size_t k = 0;
    for (auto _ : state) {
        const EtatRecherche e = RechercheMot(d, cles[k++ & 1023]);
        benchmark::DoNotOptimize(e.Haut);
    }
}
BENCHMARK(RechercheMotAbsent);

// The game's existence check of a proposal typed by the player.
void MotConnuProposition(benchmark::State& state)
{
    const Dictionnaire& d = Grand();
    const QString proposition = QString::fromLatin1(d.Mot(16000));
    for (auto _ : state)
        benchmark::DoNotOptimize(MotConnu(d, proposition));
}
BENCHMARK(MotConnuProposition);

// A word that sorts before every other is added, then deleted: the whole list
// moves up one place and back.
void InsereEtSupprimeEnTete(benchmark::State& state)
{
    Dictionnaire d = Grand();
    SupprimeMot(d, d.Mot(0)); // room for one more (32767 at most)
    const QByteArray premier = "AAAAAAAA";
    if (RechercheMot(d, premier).Trouve || d.Mot(0) <= premier) {
        state.SkipWithError("the list already begins with AAAAAAAA");
        return;
    }
    for (auto _ : state) {
        const Insertion i = InsereMot(d, premier);
        const Suppression s = SupprimeMot(d, premier);
        benchmark::DoNotOptimize(i.Index + s.Index);
    }
}
BENCHMARK(InsereEtSupprimeEnTete)->Unit(benchmark::kMicrosecond);

// The same in the middle of the list: half of it moves.
void InsereEtSupprimeAuMilieu(benchmark::State& state)
{
    Dictionnaire d = Grand();
    SupprimeMot(d, d.Mot(0));
    QByteArray milieu = d.Mot(16000);
    milieu[7] = milieu[7] == 'Z' ? 'Y' : char(milieu[7] + 1);
    if (RechercheMot(d, milieu).Trouve) {
        state.SkipWithError("the word made up is in the list");
        return;
    }
    for (auto _ : state) {
        const Insertion i = InsereMot(d, milieu);
        const Suppression s = SupprimeMot(d, milieu);
        benchmark::DoNotOptimize(i.Index + s.Index);
    }
}
BENCHMARK(InsereEtSupprimeAuMilieu)->Unit(benchmark::kMicrosecond);

// The file contents of 32767 words, built in memory.
void ContenuDictionnaire32767(benchmark::State& state)
{
    const Dictionnaire& d = Grand();
    for (auto _ : state) {
        QByteArray contenu = ContenuDictionnaire(d);
        benchmark::DoNotOptimize(contenu.data());
    }
}
BENCHMARK(ContenuDictionnaire32767)->Unit(benchmark::kMicrosecond);

// The rewrite after an added word: a new file beside the old, synced, renamed.
void EcritDictionnaire32767(benchmark::State& state)
{
    const Dictionnaire& d = Grand();
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("zirvo2K.da8"));
    for (auto _ : state)
        benchmark::DoNotOptimize(EcritDictionnaire(chemin, d));
}
BENCHMARK(EcritDictionnaire32767)->Unit(benchmark::kMillisecond);

// The references for the write: the same bytes written plainly over the file,
// and through QSaveFile (new file, sync, rename) as every game file is.
void EcriturePlaneQFile(benchmark::State& state)
{
    const QByteArray contenu = ContenuDictionnaire(Grand());
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("plan"));
    for (auto _ : state) {
        QFile f(chemin);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        benchmark::DoNotOptimize(f.write(contenu));
    }
}
BENCHMARK(EcriturePlaneQFile)->Unit(benchmark::kMillisecond);

void EcritureQSaveFile(benchmark::State& state)
{
    const QByteArray contenu = ContenuDictionnaire(Grand());
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("sur"));
    for (auto _ : state) {
        QSaveFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write(contenu);
        benchmark::DoNotOptimize(f.commit());
    }
}
BENCHMARK(EcritureQSaveFile)->Unit(benchmark::kMillisecond);

// The marks of one proposal against the hidden word (letters shared at
// several places, some already known).
void CalculeMarquesHuitLettres(benchmark::State& state)
{
    const QString cache = QStringLiteral("ARRIVEES");
    const QString proposition = QStringLiteral("RAREFIER");
    const std::array<int, 8> connues{1, 0, 0, 0, 0, 0, 0, 1};
    for (auto _ : state) {
        const EvaluationMarques e = CalculeMarques(cache, proposition, 8, connues);
        benchmark::DoNotOptimize(e.NombreBienPlaces);
    }
}
BENCHMARK(CalculeMarquesHuitLettres);

} // namespace
