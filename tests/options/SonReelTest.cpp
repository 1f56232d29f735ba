// SPDX-License-Identifier: GPL-3.0-or-later
// The sound events through the real wave output, on a sound server.
//
// Run by son-reel.test.sh, which starts a private PulseAudio server with a
// null output and sets ZIRVO_SON_REEL=1; the test records what reaches that
// output through its monitor and checks that the letter sounds of an
// eight-letter row were heard one after the other, in order, each for the
// length of its file. Everything timed is measured in the recording, at the
// pace of the sound output, never on the wall clock, so a loaded machine or
// the sanitizers cannot make it fail. Without ZIRVO_SON_REEL (a plain run of
// the binary) every test reports itself skipped: a developer's machine may
// have no sound server, or one that would really play.
#include "app/EvenementsSons.h"
#include "app/SortieSonQt.h"
#include "game/Horloge.h"
#include "options/FichierWave.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/PeripheriqueAudio.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

bool ServeurDeTest()
{
    return qEnvironmentVariable("ZIRVO_SON_REEL") == QLatin1String("1");
}

#define EXIGE_SERVEUR_DE_TEST()                                                                      \
    do {                                                                                             \
        if (!ServeurDeTest())                                                                        \
            GTEST_SKIP() << "run by tests/options/son-reel.test.sh only (no ZIRVO_SON_REEL)";         \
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

constexpr int k_trancheMs = 10;

// One sound heard: its kind, and where it lies in the recording.
struct SonEntendu
{
    char genre = 0;
    int debutMs = 0;
    int dureeMs = 0;
};

struct Analyse
{
    double crete = 0;              // loudest sample, 0..1
    int fortMs = 0;                // how long anything loud was heard
    std::vector<SonEntendu> sons;  // in the order heard
    QString tranches;              // the kind of every loud slice, for the report

    QString Suite() const
    {
        QString s;
        for (const SonEntendu& son : sons)
            s += QLatin1Char(son.genre);
        return s;
    }
};

// The recording cut in 10 ms slices; the loud ones are classified and a run
// of one kind (a slice or two of another kind or of silence inside it do not
// cut it) makes one sound. Times are positions in the recording: the pace of
// the sound output, whatever the load of the machine.
Analyse AnalyseEnregistrement(const QByteArray& pcm, int frequence)
{
    Analyse a;
    const int n = int(pcm.size() / 2);
    auto echantillon = [&](int i) { return qFromLittleEndian<qint16>(pcm.constData() + 2 * i) / 32768.0; };
    for (int i = 0; i < n; ++i)
        a.crete = qMax(a.crete, std::abs(echantillon(i)));
    const int tranche = frequence * k_trancheMs / 1000;
    std::vector<char> genres;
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
        const char genre = rms > 0.03 ? Genre(passages * 1000.0 / k_trancheMs) : 0;
        if (genre)
            a.fortMs += k_trancheMs;
        genres.push_back(genre);
        a.tranches += genre ? QLatin1Char(genre) : QLatin1Char('.');
    }
    // Runs of one kind; short runs (under 30 ms) are noise at the edges of a
    // sound and are dropped; runs of one kind separated by at most 20 ms are
    // one sound.
    struct Course { char genre; int debut; int longueur; };
    std::vector<Course> courses;
    for (int t = 0; t < int(genres.size());) {
        int fin = t;
        while (fin < int(genres.size()) && genres[fin] == genres[t])
            ++fin;
        if (genres[t] && fin - t >= 3)
            courses.push_back({genres[t], t, fin - t});
        t = fin;
    }
    for (const Course& c : courses) {
        if (!a.sons.empty()) {
            SonEntendu& dernier = a.sons.back();
            const int finDernier = dernier.debutMs / k_trancheMs + dernier.dureeMs / k_trancheMs;
            if (dernier.genre == c.genre && c.debut - finDernier <= 2) {
                dernier.dureeMs = (c.debut + c.longueur) * k_trancheMs - dernier.debutMs;
                continue;
            }
        }
        a.sons.push_back({c.genre, c.debut * k_trancheMs, c.longueur * k_trancheMs});
    }
    return a;
}

// The machine's audio device, watched: what the wave output asked of it. It
// tells whether a sound had to be stopped (its end was never noticed),
// without reading a clock.
class PeripheriqueObserve : public PeripheriqueAudio
{
public:
    struct Compte
    {
        int demarres = 0;
        int arrets = 0;
    };

    PeripheriqueObserve(std::unique_ptr<PeripheriqueAudio> reel, std::shared_ptr<Compte> compte)
        : m_reel(std::move(reel)), m_compte(std::move(compte))
    {
    }
    int NombreSorties() override { return m_reel ? m_reel->NombreSorties() : 0; }
    Depart Joue(QByteArray echantillons, int frequence, int canaux, Arret arret) override
    {
        if (!m_reel)
            return {};
        Depart d = m_reel->Joue(std::move(echantillons), frequence, canaux, std::move(arret));
        if (d.demarre)
            ++m_compte->demarres;
        if (d.lecture)
            d.lecture = std::make_unique<LectureObservee>(std::move(d.lecture), m_compte);
        return d;
    }

private:
    class LectureObservee : public LectureAudio
    {
    public:
        LectureObservee(std::unique_ptr<LectureAudio> reelle, std::shared_ptr<Compte> compte)
            : m_reelle(std::move(reelle)), m_compte(std::move(compte))
        {
        }
        void Arrete() override
        {
            ++m_compte->arrets;
            m_reelle->Arrete();
        }

    private:
        std::unique_ptr<LectureAudio> m_reelle;
        std::shared_ptr<Compte> m_compte;
    };

    std::unique_ptr<PeripheriqueAudio> m_reel;
    std::shared_ptr<Compte> m_compte;
};

// Records the null output through its monitor. Qt lists no monitor among its
// inputs, so the recorder of the sound server's tools does it.
class Enregistreur
{
public:
    static constexpr int k_frequence = 22050;

    bool Demarre()
    {
        if (!m_dossier.isValid())
            return false;
        m_processus.setStandardOutputFile(Fichier());
        m_processus.start(QStringLiteral("parec"),
                          {QStringLiteral("--raw"), QStringLiteral("--device=zirvo_test.monitor"),
                           QStringLiteral("--format=s16le"), QStringLiteral("--rate=%1").arg(k_frequence),
                           QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        return m_processus.waitForStarted(5000);
    }

    // Stops the recording once the end of the last sound has reached the
    // monitor, and analyses it.
    Analyse Arrete()
    {
        QTest::qWait(800);
        m_processus.terminate();
        EXPECT_TRUE(m_processus.waitForFinished(5000));
        QFile fichier(Fichier());
        EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
        const QByteArray pcm = fichier.readAll();
        const Analyse a = AnalyseEnregistrement(pcm, k_frequence);
        std::printf("recorded %lld ms, peak %.2f, loud %d ms\nslices: %s\nheard:",
                    qlonglong(pcm.size() / 2 * 1000 / k_frequence), a.crete, a.fortMs, qPrintable(a.tranches));
        for (const SonEntendu& son : a.sons)
            std::printf(" %c@%d+%d", son.genre, son.debutMs, son.dureeMs);
        std::printf("\n");
        return a;
    }

private:
    QString Fichier() const { return m_dossier.filePath(QStringLiteral("monitor.raw")); }

    QTemporaryDir m_dossier;
    QProcess m_processus;
};

// The streams the game has on the server (by the name it gives them).
int FluxDuJeu()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"), {QStringLiteral("list"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000))
        return -1;
    return int(pactl.readAllStandardOutput().count("application.name = \"Zirvo 2001\""));
}

// The test's own wait for ends told by the sound events (the game never
// waits: it plays its next step when an end is told). Bounded, not timed.
bool AttendFins(const int& fins, int attendues)
{
    return QTest::qWaitFor([&] { return fins >= attendues; }, 60000);
}

char GenreEvenement(int evenement)
{
    return evenement == SonLettreBienPlacee ? 'B' : evenement == SonLettreMalPlacee ? 'M' : 'A';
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
    BoitesMessagesSimulees boites;
    std::shared_ptr<PeripheriqueObserve::Compte> observee = std::make_shared<PeripheriqueObserve::Compte>();
    HorlogeSysteme horloge;
    SortieSonQt sortie{std::make_unique<PeripheriqueObserve>(ChargePeripheriqueAudio(), observee), horloge};
};

TEST_F(SonReel, EightLetterRowIsHeardInOrderEachForItsLength)
{
    EXIGE_SERVEUR_DE_TEST();
    ASSERT_GE(sortie.NombrePeripheriques(), 1) << "the test's sound server has no output";

    Enregistreur enregistreur;
    ASSERT_TRUE(enregistreur.Demarre()) << "parec (pulseaudio-utils) cannot be started";
    QTest::qWait(500); // let the recording settle

    EvenementsSons sons(sortie, horloge);
    const int rangee[8] = {SonLettreBienPlacee, SonLettreAbsente, SonLettreMalPlacee, SonLettreBienPlacee,
                           SonLettreMalPlacee, SonLettreAbsente, SonLettreBienPlacee, SonLettreAbsente};
    // The whole row is asked at once, as a sequence would; the sounds play
    // one after the other.
    QString attendu;
    int fins = 0;
    for (int e : rangee) {
        ASSERT_GT(DureeFichier(reglages.FichiersSons[e]), 0);
        sons.JoueSon(e, reglages, [&] { ++fins; });
        attendu += QLatin1Char(GenreEvenement(e));
    }
    ASSERT_TRUE(AttendFins(fins, 8));
    EXPECT_EQ(observee->demarres, 8);
    // Each sound ended on its own: none had to be stopped.
    EXPECT_EQ(observee->arrets, 0);

    const Analyse a = enregistreur.Arrete();
    EXPECT_GT(a.crete, 0.2) << "nothing reached the sound server";
    ASSERT_EQ(a.Suite(), attendu) << "the letter sounds were not heard in order, one by one";
    for (size_t i = 0; i < a.sons.size(); ++i) {
        const qint64 duree = DureeFichier(reglages.FichiersSons[rangee[i]]);
        // Heard for its own length: not cut, not merged with the next one.
        EXPECT_GE(a.sons[i].dureeMs, duree / 2) << "sound " << i << " was cut";
        EXPECT_LE(a.sons[i].dureeMs, duree + 3 * k_trancheMs) << "sound " << i << " ran into another";
        // The next sound starts only once this one has been heard whole.
        if (i + 1 < a.sons.size())
            EXPECT_GE(a.sons[i + 1].debutMs - a.sons[i].debutMs, duree - 2 * k_trancheMs)
                << "sound " << i + 1 << " started over sound " << i;
    }
}

// Closing the game during a long sound: the stop cuts it there and then,
// nothing of it is drained to its end, and the game leaves nothing on the
// server. What is heard is measured in the recording.
TEST_F(SonReel, StopCutsALongSoundAtOnce)
{
    EXIGE_SERVEUR_DE_TEST();
    Enregistreur enregistreur;
    ASSERT_TRUE(enregistreur.Demarre()) << "parec (pulseaudio-utils) cannot be started";
    QTest::qWait(500);

    const QString chemin = reglages.FichiersSons[SonSuperBonus];
    const qint64 duree = DureeFichier(chemin);
    ASSERT_GT(duree, 1500);
    ASSERT_EQ(sortie.Demarre(chemin).etat, DemarrageSon::Demarre);
    ASSERT_TRUE(QTest::qWaitFor([] { return FluxDuJeu() == 1; }, 10000)) << "the sound never reached the server";
    QTest::qWait(300);
    sortie.ArreteSon();
    EXPECT_FALSE(sortie.SonEnCours());
    EXPECT_TRUE(QTest::qWaitFor([] { return FluxDuJeu() == 0; }, 10000)) << "the stopped sound stays on the server";

    const Analyse a = enregistreur.Arrete();
    EXPECT_GT(a.crete, 0.2) << "nothing reached the sound server";
    EXPECT_LT(a.fortMs, duree / 2) << "the stopped sound played on";
}

TEST_F(SonReel, EventSoundWaitsForTheOpeningSound)
{
    EXIGE_SERVEUR_DE_TEST();
    EvenementsSons sons(sortie, horloge);
    sons.JoueSonOuverture(reglages);
    // Start-up goes on at once: the sound still plays.
    EXPECT_EQ(observee->demarres, 1);
    EXPECT_TRUE(sortie.SonEnCours()) << "the opening sound held start-up";

    // A letter asked for now is refused while the opening sound plays, and
    // is played once it has ended, without cutting it.
    int fins = 0;
    sons.JoueSon(SonLettreBienPlacee, reglages, [&] { ++fins; });
    EXPECT_EQ(observee->demarres, 1) << "the letter did not wait for the opening sound";
    ASSERT_TRUE(AttendFins(fins, 1));
    EXPECT_EQ(observee->demarres, 2);
    EXPECT_EQ(observee->arrets, 0) << "the opening sound was cut";
    EXPECT_FALSE(sortie.SonEnCours());
}

TEST_F(SonReel, UnplayableFileAndListening)
{
    EXIGE_SERVEUR_DE_TEST();
    reglages.FichiersSons[SonMotTrouve] = QStringLiteral(ZIRVO_BINARY_DIR "/pas-de-fichier.wav");
    EvenementsSons sons(sortie, horloge);
    int fins = 0;
    sons.JoueSon(SonMotTrouve, reglages, [&] { ++fins; }); // the alert sound, without waiting
    EXPECT_EQ(fins, 1);
    EXPECT_EQ(boites.bips, 1);
    EXPECT_FALSE(sortie.SonEnCours());

    // Listening plays whatever the sounds switch says, to the sound's end.
    reglages.SonsActifs = 0;
    sons.Ecoute(reglages.FichiersSons[SonBouleJaune], [&] { ++fins; });
    ASSERT_TRUE(AttendFins(fins, 2));
    EXPECT_EQ(observee->demarres, 1);
    EXPECT_EQ(observee->arrets, 0);
    EXPECT_FALSE(sortie.SonEnCours());
}

} // namespace
