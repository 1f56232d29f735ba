// SPDX-License-Identifier: GPL-3.0-or-later
// The sound events on the real wave output, over a device of the test's own
// and a clock that only moves when the test moves it: who is played, when,
// and that nothing can hang.
#include "app/EvenementsSons.h"

#include "HorlogeScriptee.h"
#include "PeripheriqueFactice.h"
#include "app/SortieSonQt.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/Sablier.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

// How long a sound of `ms` lasts for the game: its length and the output's
// start-up delay.
constexpr qint64 Joue(qint64 ms)
{
    return ms + SortieSonQt::k_delaiDemarrageMs;
}

// The device, writing in the test's journal each sound it is handed (told
// apart by their samples) with the time on the clock.
class PeripheriqueJournal : public PeripheriqueFactice
{
public:
    PeripheriqueJournal(std::shared_ptr<Trace> trace, QStringList& journal, const Horloge& horloge,
                        const QMap<qint16, QString>& noms)
        : PeripheriqueFactice(trace), m_trace(std::move(trace)), m_journal(journal), m_horloge(horloge), m_noms(noms)
    {
    }
    int NombreSorties() override
    {
        m_journal << QStringLiteral("peripheriques");
        return PeripheriqueFactice::NombreSorties();
    }
    Depart Joue(QByteArray echantillons, int frequence, int canaux, Arret arret) override
    {
        Depart d = PeripheriqueFactice::Joue(std::move(echantillons), frequence, canaux, std::move(arret));
        m_journal << QStringLiteral("joue %1 @%2").arg(m_noms.value(m_trace->premier)).arg(m_horloge.Millisecondes());
        return d;
    }

private:
    std::shared_ptr<Trace> m_trace;
    QStringList& m_journal;
    const Horloge& m_horloge;
    const QMap<qint16, QString>& m_noms;
};

// The alert sound, in the journal.
class BoitesJournal : public BoitesMessagesSimulees
{
public:
    BoitesJournal(QStringList& journal, const Horloge& horloge) : m_journal(journal), m_horloge(horloge) {}
    void Bip() override
    {
        BoitesMessagesSimulees::Bip();
        m_journal << QStringLiteral("alerte @%1").arg(m_horloge.Millisecondes());
    }

private:
    QStringList& m_journal;
    const Horloge& m_horloge;
};

class EvenementsSonsTest : public ::testing::Test
{
protected:
    EvenementsSonsTest()
    {
        reglages.SonsActifs = 1;
        reglages.FichiersSons.clear();
        for (int i = 0; i < k_nombreEvenementsSons; ++i)
            reglages.FichiersSons << Fichier(QStringLiteral("s%1.wav").arg(i), 100);
        Fichier(QStringLiteral("s0.wav"), 1500);
        Fichier(QStringLiteral("s4.wav"), 140);
        Fichier(QStringLiteral("s5.wav"), 140);
        Fichier(QStringLiteral("s6.wav"), 130);
    }

    // A wave file of the test's folder lasting `dureeMs`, known by its name
    // in the journal.
    QString Fichier(const QString& nom, int dureeMs)
    {
        qint16 valeur = m_noms.key(nom, 0);
        if (!valeur) {
            valeur = qint16(m_noms.size() + 1);
            m_noms.insert(valeur, nom);
        }
        const QString chemin = m_dossier.filePath(nom);
        EXPECT_TRUE(EcritWave(chemin, dureeMs, valeur));
        return chemin;
    }
    // A file of the folder that is not a wave.
    QString PasUnWave(const QString& nom)
    {
        const QString chemin = m_dossier.filePath(nom);
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pas un son");
        return chemin;
    }

    EvenementsSons& Sons()
    {
        return *m_sons.emplace_back(std::make_unique<EvenementsSons>(sortie, horloge));
    }
    QStringList Joues() const { return journal.filter(QStringLiteral("joue ")); }
    // An end callback that writes when it came.
    EvenementsSons::Fin Fin(const QString& nom)
    {
        return [this, nom] { fins << QStringLiteral("%1 @%2").arg(nom).arg(horloge.Millisecondes()); };
    }

    QTemporaryDir m_dossier;
    QMap<qint16, QString> m_noms;
    Reglages reglages;
    QStringList journal;
    QStringList fins;
    HorlogeScriptee horloge;
    BoitesJournal boites{journal, horloge};
    std::shared_ptr<PeripheriqueFactice::Trace> trace = std::make_shared<PeripheriqueFactice::Trace>();
    SortieSonQt sortie{std::make_unique<PeripheriqueJournal>(trace, journal, horloge, m_noms), horloge};
    std::vector<std::unique_ptr<EvenementsSons>> m_sons;
};

TEST_F(EvenementsSonsTest, EventSoundIsPlayedToItsEnd)
{
    Sons().JoueSon(SonLettreBienPlacee, reglages, Fin("4"));
    EXPECT_TRUE(fins.isEmpty());
    horloge.Draine();
    EXPECT_EQ(journal, (QStringList{"peripheriques", "joue s4.wav @0"}));
    EXPECT_EQ(fins, QStringList{QStringLiteral("4 @%1").arg(Joue(140))});
}

TEST_F(EvenementsSonsTest, NothingIsPlayedWhenThereIsNothingToPlay)
{
    struct Cas
    {
        const char* nom;
        int sonsActifs;
        int peripheriques;
        int evenement;
        bool fichier;
        QStringList journal;
    } cas[] = {
        {"sounds off", 0, 1, 4, true, {}},
        {"no wave output", 1, 0, 4, true, {"peripheriques"}},
        {"no wave output, sounds off", 0, 0, 4, true, {}},
        {"empty entry", 1, 1, 4, false, {"peripheriques"}},
        {"event out of range", 1, 1, 13, true, {"peripheriques"}},
        {"negative event", 1, 1, -1, true, {"peripheriques"}},
    };
    const QString s4 = reglages.FichiersSons[4];
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        reglages.SonsActifs = c.sonsActifs;
        reglages.FichiersSons[4] = c.fichier ? s4 : QString();
        trace->sorties = c.peripheriques;
        journal.clear();
        fins.clear();
        Sons().JoueSon(c.evenement, reglages, Fin("fin"));
        EXPECT_EQ(fins, QStringList{"fin @0"}) << "the end did not come at once";
        horloge.Draine();
        EXPECT_EQ(journal, c.journal);
        EXPECT_EQ(horloge.Millisecondes(), 0);
    }
}

TEST_F(EvenementsSonsTest, EightLetterRowPlaysEachSoundAfterThePrevious)
{
    const int rangee[8] = {4, 5, 6, 4, 4, 6, 5, 4};
    const QMap<int, int> durees{{4, 140}, {5, 140}, {6, 130}};
    EvenementsSons& sons = Sons();
    qint64 attendu = 0;
    QStringList joues;
    QStringList attendues;
    for (int e : rangee) {
        joues << QStringLiteral("joue s%1.wav @%2").arg(e).arg(attendu);
        attendu += Joue(durees[e]);
        attendues << QStringLiteral("%1 @%2").arg(e).arg(attendu);
        sons.JoueSon(e, reglages, Fin(QString::number(e)));
    }
    horloge.Draine();
    EXPECT_EQ(Joues(), joues);
    EXPECT_EQ(fins, attendues);
}

TEST_F(EvenementsSonsTest, EventSoundWaitsForTheOpeningSound)
{
    struct Cas
    {
        const char* nom;
        int duree;
    } cas[] = {
        {"the game's", 1500},
        // A player's own opening sound may be much longer than the game's.
        {"a long one", 20000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Fichier(QStringLiteral("s0.wav"), c.duree);
        journal.clear();
        const qint64 debut = horloge.Millisecondes();
        EvenementsSons& sons = Sons();
        sons.JoueSonOuverture(reglages);
        EXPECT_EQ(horloge.Millisecondes(), debut) << "the opening sound must not hold start-up";
        horloge.Avance(300); // the player clicks New game while it plays
        sons.JoueSon(SonNouveauJeu, reglages);
        EXPECT_EQ(Joues().size(), 1);
        horloge.Draine();
        EXPECT_EQ(Joues(), (QStringList{QStringLiteral("joue s0.wav @%1").arg(debut),
                                        QStringLiteral("joue s2.wav @%1").arg(debut + Joue(c.duree))}));
        EXPECT_EQ(trace->arrets, 0) << "the opening sound was cut";
    }
}

TEST_F(EvenementsSonsTest, UnplayableFileGivesTheAlertSoundWithoutWaiting)
{
    reglages.FichiersSons[SonMotTrouve] = PasUnWave(QStringLiteral("s7.wav"));
    EvenementsSons& sons = Sons();
    sons.JoueSon(SonMotTrouve, reglages, Fin("7"));
    EXPECT_EQ(journal, (QStringList{"peripheriques", "alerte @0"}));
    EXPECT_EQ(fins, QStringList{"7 @0"});
    reglages.FichiersSons[SonMotTrouve] = m_dossier.filePath(QStringLiteral("absent.wav"));
    sons.JoueSon(SonMotTrouve, reglages, Fin("absent"));
    EXPECT_EQ(journal.filter("alerte").size(), 2);
    EXPECT_EQ(fins.last(), QStringLiteral("absent @0"));
    EXPECT_EQ(horloge.Prevus(), 0);
}

// The device fails the sound (the output lost as it starts): no alert, the
// end at once, and the next request plays.
TEST_F(EvenementsSonsTest, SoundTheOutputFailsEndsAtOnce)
{
    EvenementsSons& sons = Sons();
    trace->refuse = true;
    sons.JoueSon(SonLettreBienPlacee, reglages, Fin("4"));
    EXPECT_EQ(fins, QStringList{"4 @0"});
    EXPECT_EQ(boites.bips, 0);
    trace->refuse = false;
    sons.JoueSon(SonLettreMalPlacee, reglages, Fin("5"));
    horloge.Draine();
    EXPECT_EQ(fins.last(), QStringLiteral("5 @%1").arg(Joue(140)));
}

TEST_F(EvenementsSonsTest, OpeningSoundPlaysOncePerRunInTheBackground)
{
    EvenementsSons& sons = Sons();
    sons.JoueSonOuverture(reglages);
    horloge.Avance(5000);
    sons.JoueSonOuverture(reglages);
    EXPECT_EQ(Joues(), QStringList{"joue s0.wav @0"});
    EXPECT_TRUE(sons.SonOuvertureJoue());
    EXPECT_FALSE(sons.Occupe());
}

TEST_F(EvenementsSonsTest, OpeningSoundNeedsSoundsOnAndAnOutput)
{
    struct Cas { const char* nom; int sonsActifs; int peripheriques; bool joue; } cas[] = {
        {"sounds on", 1, 1, true},
        {"sounds off", 0, 1, false},
        {"a value other than 1", 2, 1, false},
        {"no wave output", 1, 0, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        reglages.SonsActifs = c.sonsActifs;
        trace->sorties = c.peripheriques;
        journal.clear();
        EvenementsSons& sons = Sons();
        sons.JoueSonOuverture(reglages);
        EXPECT_EQ(Joues().size(), c.joue ? 1 : 0);
        EXPECT_EQ(sons.SonOuvertureJoue(), c.joue);
        horloge.Draine();
    }
}

TEST_F(EvenementsSonsTest, FailedOpeningSoundIsNotRepeated)
{
    reglages.FichiersSons[SonOuverture] = PasUnWave(QStringLiteral("s0.wav"));
    EvenementsSons& sons = Sons();
    sons.JoueSonOuverture(reglages);
    sons.JoueSonOuverture(reglages);
    EXPECT_EQ(journal.filter("alerte").size(), 1);
    EXPECT_TRUE(sons.SonOuvertureJoue());
    EXPECT_EQ(horloge.Prevus(), 0);

    // Refused because a sound already plays: not repeated at its end either.
    reglages.FichiersSons[SonOuverture] = Fichier(QStringLiteral("s0.wav"), 1500);
    ASSERT_TRUE(sortie.Demarre(reglages.FichiersSons[SonLettreAbsente]).demarre());
    EvenementsSons& suivant = Sons();
    suivant.JoueSonOuverture(reglages);
    EXPECT_TRUE(suivant.SonOuvertureJoue());
    horloge.Draine();
    EXPECT_EQ(Joues(), QStringList{"joue s6.wav @0"});
}

TEST_F(EvenementsSonsTest, ListeningPlaysWhateverTheSoundsSetting)
{
    reglages.SonsActifs = 0;
    EvenementsSons& sons = Sons();
    sons.Ecoute(reglages.FichiersSons[5], Fin("5"));
    horloge.Draine();
    EXPECT_EQ(journal, (QStringList{"peripheriques", "joue s5.wav @0"}));
    EXPECT_EQ(fins, QStringList{QStringLiteral("5 @%1").arg(Joue(140))});

    journal.clear();
    sons.Ecoute(QString());
    horloge.Draine();
    EXPECT_TRUE(Joues().isEmpty());

    journal.clear();
    trace->sorties = 0;
    sons.Ecoute(reglages.FichiersSons[5]);
    horloge.Draine();
    EXPECT_EQ(journal, QStringList{"peripheriques"});
}

TEST_F(EvenementsSonsTest, SettingsAreReadAtEveryCall)
{
    EvenementsSons& sons = Sons();
    reglages.SonsActifs = 0;
    sons.JoueSon(SonLettreAbsente, reglages);
    horloge.Draine();
    reglages.SonsActifs = 1;
    reglages.FichiersSons[6] = Fichier(QStringLiteral("autre.wav"), 50);
    sons.JoueSon(SonLettreAbsente, reglages);
    horloge.Draine();
    EXPECT_EQ(Joues(), QStringList{"joue autre.wav @0"});
}

// Nothing waits: a request returns at once and tells its end later, and the
// requests made meanwhile play one after the other, each end told in turn,
// each sound started the moment the one before is over.
TEST_F(EvenementsSonsTest, RequestsReturnAtOnceAndEndInTurn)
{
    EvenementsSons& sons = Sons();
    sons.JoueSon(SonLettreBienPlacee, reglages, Fin("4"));
    sons.JoueSon(SonLettreMalPlacee, reglages, Fin("5"));
    reglages.SonsActifs = 0; // silent, but its end still comes after the others
    sons.JoueSon(SonLettreAbsente, reglages, Fin("6"));
    EXPECT_EQ(horloge.Millisecondes(), 0);
    EXPECT_TRUE(fins.isEmpty());
    EXPECT_TRUE(sons.Occupe());
    horloge.Draine();
    const qint64 un = Joue(140), deux = 2 * Joue(140);
    EXPECT_EQ(Joues(), (QStringList{"joue s4.wav @0", QStringLiteral("joue s5.wav @%1").arg(un)}));
    EXPECT_EQ(fins, (QStringList{QStringLiteral("4 @%1").arg(un), QStringLiteral("5 @%1").arg(deux),
                                 QStringLiteral("6 @%1").arg(deux)}));
    EXPECT_FALSE(sons.Occupe());
}

// A one-minute wave: as the closing sound it is cut at its ceiling; chosen
// for another event it keeps its whole length.
TEST_F(EvenementsSonsTest, CeilingCutsALongSoundOnlyWhereAsked)
{
    const int minute = 60000;
    reglages.FichiersSons[SonFermeture] = Fichier(QStringLiteral("s1.wav"), minute);
    reglages.FichiersSons[SonMotTrouve] = Fichier(QStringLiteral("s7.wav"), minute);
    EvenementsSons& sons = Sons();
    sons.JoueSon(SonFermeture, reglages, Fin("1"), 3000);
    horloge.Avance(2999);
    EXPECT_EQ(trace->arrets, 0);
    horloge.Avance(1);
    EXPECT_EQ(trace->arrets, 1);
    EXPECT_EQ(fins, QStringList{"1 @3000"});

    sons.JoueSon(SonMotTrouve, reglages, Fin("7"));
    horloge.Draine();
    EXPECT_EQ(trace->arrets, 1) << "another event's long sound was cut";
    EXPECT_EQ(fins.last(), QStringLiteral("7 @%1").arg(3000 + Joue(minute)));
}

TEST_F(EvenementsSonsTest, AbandonStopsTheSoundAndDropsWhatWaits)
{
    struct Cas
    {
        const char* nom;
        bool ouverture; // the first request waits for the opening sound
    } cas[] = {{"while a sound plays", false}, {"while a request waits for the opening sound", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        journal.clear();
        fins.clear();
        trace->arrets = 0;
        EvenementsSons& sons = Sons();
        if (c.ouverture)
            sons.JoueSonOuverture(reglages);
        sons.JoueSon(SonLettreBienPlacee, reglages, Fin("4"), 500);
        sons.JoueSon(SonLettreMalPlacee, reglages, Fin("5"));
        sons.Abandonne();
        EXPECT_FALSE(sons.Occupe());
        EXPECT_EQ(trace->arrets, 1);
        horloge.Draine(); // the ceiling and the sound's own length find nothing to do
        EXPECT_TRUE(fins.isEmpty());
        EXPECT_EQ(Joues().size(), 1);

        const qint64 reprise = horloge.Millisecondes();
        sons.JoueSon(SonFermeture, reglages, Fin("1"));
        horloge.Draine();
        EXPECT_EQ(fins, QStringList{QStringLiteral("1 @%1").arg(reprise + Joue(100))})
            << "requests after the abandon play";
    }
}

// The hourglass goes when an event sound starts, and after every sound; a
// request with nothing to play leaves it be.
TEST_F(EvenementsSonsTest, HourglassGoesForTheSounds)
{
    EvenementsSons& sons = Sons();
    AfficheSablier();
    sons.JoueSon(SonLettreBienPlacee, reglages);
    EXPECT_FALSE(SablierAffiche()) << "kept while an event sound plays";

    AfficheSablier();
    sons.Ecoute(reglages.FichiersSons[5]); // waits for the event sound
    horloge.Avance(Joue(140));
    EXPECT_FALSE(SablierAffiche()) << "kept after the sound";
    AfficheSablier();
    horloge.Avance(Joue(140) - 1);
    EXPECT_TRUE(SablierAffiche()) << "a listened sound took it at its start";
    horloge.Avance(1);
    EXPECT_FALSE(SablierAffiche());

    AfficheSablier();
    reglages.SonsActifs = 0;
    sons.JoueSon(SonLettreBienPlacee, reglages);
    EXPECT_TRUE(SablierAffiche()) << "a silent request took it";
    RetireSablier();
}

// The sound events go (the game ends) with a ceiling still on the clock.
TEST_F(EvenementsSonsTest, CallsOnTheClockDieWithTheSoundEvents)
{
    {
        EvenementsSons sons(sortie, horloge);
        sons.JoueSon(SonLettreBienPlacee, reglages, Fin("4"), 50);
    }
    horloge.Draine(); // under the sanitizers, a call into the dead events fails here
    EXPECT_TRUE(fins.isEmpty());
    EXPECT_EQ(trace->arrets, 0);
}

} // namespace
