// The sound events through the real wave output, on a sound server.
//
// Run by son-reel.test.sh, which starts a private PulseAudio server with a
// null output and sets ZIRVO_SON_REEL=1; the test records what reaches that
// output through its monitor and checks that the letter sounds of an
// eight-letter row were heard one after the other, in order, each lasting
// the length of its file. Without ZIRVO_SON_REEL (a plain run of every test
// binary) it says so and does nothing: a developer's machine may have no
// sound server, or one that would really play.
#include "options/EvenementsSons.h"
#include "options/FichierWave.h"
#include "platform/SortieSonQt.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QStringList>
#include <QtEndian>

#include <cmath>
#include <cstdio>

namespace {

bool ServeurDeTest()
{
    return qEnvironmentVariable("ZIRVO_SON_REEL") == QLatin1String("1");
}

#define EXIGE_SERVEUR_DE_TEST()                                                                      \
    do {                                                                                             \
        if (!ServeurDeTest()) {                                                                      \
            std::printf("SonReelTest: run by tests/options/son-reel.test.sh only (no ZIRVO_SON_REEL); " \
                        "nothing checked here.\n");                                                  \
            return;                                                                                  \
        }                                                                                            \
    } while (false)

QString Donnee(const char* nom)
{
    return QStringLiteral(ZIRVO_SOURCE_DIR "/data/") + QLatin1String(nom);
}

qint64 DureeFichier(const QString& chemin)
{
    const auto son = LitFichierWave(chemin);
    return son ? son->DureeMs() : -1;
}

// The kind of letter sound heard in a slice of the recording, from how often
// the signal crosses zero: the well-placed ping is high, the badly placed
// tone in the middle, the absent-letter knock low.
char Genre(double passagesParSeconde)
{
    if (passagesParSeconde > 2200)
        return 'B'; // bien placee
    if (passagesParSeconde > 1000)
        return 'M'; // mal placee
    return 'A';     // absente
}

struct Analyse
{
    double crete = 0;     // loudest sample, 0..1
    QString suite;        // the kinds heard, one letter per sound
    QString tranches;     // the kind of every loud slice, for the report
};

// The recording cut in 10 ms slices; the loud ones are classified and runs of
// one kind make one sound.
Analyse AnalyseEnregistrement(const QByteArray& pcm, int frequence)
{
    Analyse a;
    const int n = int(pcm.size() / 2);
    auto echantillon = [&](int i) { return qFromLittleEndian<qint16>(pcm.constData() + 2 * i) / 32768.0; };
    for (int i = 0; i < n; ++i)
        a.crete = qMax(a.crete, std::abs(echantillon(i)));
    const int tranche = frequence / 100;
    char precedent = 0;
    int longueur = 0;
    auto ferme = [&] {
        if (precedent && longueur >= 3)
            if (a.suite.isEmpty() || a.suite.back() != QLatin1Char(precedent))
                a.suite += QLatin1Char(precedent);
    };
    for (int debut = 0; debut + tranche <= n; debut += tranche) {
        double energie = 0;
        int passages = 0;
        for (int i = debut; i < debut + tranche; ++i) {
            const double v = echantillon(i);
            energie += v * v;
            if (i > debut && (v >= 0) != (echantillon(i - 1) >= 0))
                ++passages;
        }
        const double rms = std::sqrt(energie / tranche);
        const char genre = rms > 0.03 ? Genre(passages * 100.0) : 0;
        a.tranches += genre ? QLatin1Char(genre) : QLatin1Char('.');
        if (genre != precedent) {
            ferme();
            precedent = genre;
            longueur = 0;
        }
        ++longueur;
    }
    ferme();
    return a;
}

class SonReel : public ::testing::Test
{
protected:
    SonReel()
    {
        reglages.SonsActifs = 1;
        const char* noms[] = {"wstart.wav", "wend.wav", "wnew.wav", "wstop.wav", "wlgod.wav",
                              "wlbad.wav", "wlnot.wav", "wyes.wav", "wno.wav", "wtime.wav",
                              "wby.wav", "wbn.wav", "wsup.wav"};
        reglages.FichiersSons.clear();
        for (const char* nom : noms)
            reglages.FichiersSons << Donnee(nom);
    }

    Reglages reglages;
    SortieSonQt sortie;
};

TEST_F(SonReel, EightLetterRowIsHeardInOrderEachForItsLength)
{
    EXIGE_SERVEUR_DE_TEST();
    ASSERT_GE(sortie.NombrePeripheriques(), 1) << "the test's sound server has no output";

    // Listen to the null output through its monitor. Qt lists no monitor
    // among its inputs, so the recorder of the sound server's tools does it.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString fichierEnregistrement = dossier.filePath(QStringLiteral("monitor.raw"));
    QProcess enregistreur;
    enregistreur.setStandardOutputFile(fichierEnregistrement);
    enregistreur.start(QStringLiteral("parec"),
                       {QStringLiteral("--raw"), QStringLiteral("--device=zirvo_test.monitor"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                        QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
    ASSERT_TRUE(enregistreur.waitForStarted(5000)) << "parec (pulseaudio-utils) cannot be started";
    sortie.Attend(500); // let the recording settle

    int rafraichissements = 0;
    EvenementsSons sons(sortie, sortie, [&] { ++rafraichissements; });
    const int rangee[8] = {SonLettreBienPlacee, SonLettreAbsente, SonLettreMalPlacee, SonLettreBienPlacee,
                           SonLettreMalPlacee, SonLettreAbsente, SonLettreBienPlacee, SonLettreAbsente};
    QString attendu;
    qint64 finPrecedente = -1;
    QElapsedTimer chrono;
    chrono.start();
    for (int e : rangee) {
        const qint64 duree = DureeFichier(reglages.FichiersSons[e]);
        ASSERT_GT(duree, 0);
        const qint64 debut = chrono.elapsed();
        sons.JoueSon(e, reglages);
        const qint64 fin = chrono.elapsed();
        std::printf("event %d: %lld ms for a file of %lld ms\n", e, fin - debut, duree);
        EXPECT_GE(fin - debut, duree) << "event " << e << " returned before its sound ended";
        EXPECT_LE(fin - debut, duree + 300) << "event " << e << " held the game too long";
        EXPECT_GE(debut, finPrecedente);
        finPrecedente = fin;
        const QChar genre = e == SonLettreBienPlacee ? 'B' : e == SonLettreMalPlacee ? 'M' : 'A';
        if (attendu.isEmpty() || attendu.back() != genre)
            attendu += genre;
    }
    EXPECT_EQ(rafraichissements, 8);

    sortie.Attend(800); // the end of the last sound reaches the monitor
    enregistreur.terminate();
    ASSERT_TRUE(enregistreur.waitForFinished(5000));
    QFile fichier(fichierEnregistrement);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray enregistrement = fichier.readAll();
    const Analyse a = AnalyseEnregistrement(enregistrement, 22050);
    std::printf("recorded %lld ms, peak %.2f\nslices: %s\n", qlonglong(enregistrement.size() / 2 * 1000 / 22050),
                a.crete, qPrintable(a.tranches));
    EXPECT_GT(a.crete, 0.2) << "nothing reached the sound server";
    EXPECT_EQ(a.suite, attendu) << "the letter sounds were not heard in order";
}

TEST_F(SonReel, EventSoundWaitsForTheOpeningSound)
{
    EXIGE_SERVEUR_DE_TEST();
    EvenementsSons sons(sortie, sortie);
    QElapsedTimer chrono;
    chrono.start();
    sons.JoueSonOuverture(reglages);
    EXPECT_LT(chrono.elapsed(), 300) << "the opening sound held start-up";
    EXPECT_TRUE(sortie.SonEnCours());
    sons.JoueSon(SonLettreBienPlacee, reglages);
    const qint64 attendu = DureeFichier(reglages.FichiersSons[SonOuverture])
        + DureeFichier(reglages.FichiersSons[SonLettreBienPlacee]);
    std::printf("opening then a letter: %lld ms for %lld ms of sound\n", chrono.elapsed(), attendu);
    EXPECT_GE(chrono.elapsed(), attendu);
    EXPECT_LE(chrono.elapsed(), attendu + 400);
}

TEST_F(SonReel, UnplayableFileAndListening)
{
    EXIGE_SERVEUR_DE_TEST();
    reglages.FichiersSons[SonMotTrouve] = QStringLiteral(ZIRVO_BINARY_DIR "/pas-de-fichier.wav");
    EvenementsSons sons(sortie, sortie);
    QElapsedTimer chrono;
    chrono.start();
    sons.JoueSon(SonMotTrouve, reglages); // the alert sound, without waiting
    EXPECT_LT(chrono.elapsed(), 200);
    EXPECT_FALSE(sortie.SonEnCours());

    reglages.SonsActifs = 0;
    chrono.restart();
    sons.Ecoute(reglages.FichiersSons[SonBouleJaune]);
    EXPECT_GE(chrono.elapsed(), DureeFichier(reglages.FichiersSons[SonBouleJaune]));
}

} // namespace
