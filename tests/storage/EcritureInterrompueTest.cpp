// SPDX-License-Identifier: GPL-3.0-or-later
// A write of a game file stopped part-way, by a failure at any byte or by the
// process being killed at a chosen byte, leaves the old file on disk: never a
// mixture, never an empty or missing file. The
// operation the window calls then reports a failure, so the window shows
// "Erreur d'écriture !" and the game goes on with what it holds in memory.
#include "dictionary/AjoutMotInconnu.h"
#include "dictionary/FichierDictionnaire.h"
#include "storage/Configuration.h"
#include "storage/EcritureAtomique.h"
#include "storage/InsertionScore.h"
#include "storage/PartieSauvee.h"
#include "storage/PartieSauvee.h"
#include "storage/TableScores.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <set>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Word i of `longueur` letters in alphabetical order: AAAAAAAA, AAAAAAAB, ...
QByteArray MotNumero(int i, int longueur)
{
    QByteArray mot(longueur, 'A');
    for (int k = longueur - 1; k >= 0 && i > 0; --k, i /= 26)
        mot[k] = char('A' + i % 26);
    return mot;
}

// Every other word of 8 letters up to the largest count a file can state.
Dictionnaire GrandDictionnaire(int nombre)
{
    Dictionnaire d(8);
    d.Redimensionne(nombre);
    for (int i = 0; i < nombre; ++i)
        d.DefinitMot(i, MotNumero(2 * i, 8));
    return d;
}

PartieSauvee Partie(qint64 score)
{
    PartieSauvee p;
    p.Boules[0] = p.Boules[6] = 1;
    p.OptionVal = 2;
    p.Aleatoire = 1;
    p.IntervalTemps = 48;
    p.MotExistant = 1;
    p.Poidscore = "1,40";
    p.Score = score;
    p.NbErreurs = 1;
    p.NbMotsJoues = 4;
    p.NbBonus = 0;
    return p;
}

TableScores Table(const QString& premier)
{
    TableScores t = ScoresEffaces();
    t.entrees[0] = EntreeScore{premier, "900", "9", "1", "14/12/2026"};
    return t;
}

QByteArray Contenu(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// One writer of the game: the file it writes and two versions of it.
struct Ecrivain
{
    const char* nom;
    QString chemin;
    std::function<bool(bool nouvelle)> ecrit; // writes the old (false) or the new (true) version
};

class EcritureInterrompue : public ::testing::Test
{
protected:
    void TearDown() override
    {
        SimuleEchecEcriture(-1);
        SimuleArretEcriture(-1, {});
    }

    std::vector<Ecrivain> Ecrivains()
    {
        const QString d = dossier.path();
        reglagesAnciens = ReglagesParDefaut(d);
        reglagesAnciens.Langage = 0;
        reglagesNouveaux = reglagesAnciens;
        reglagesNouveaux.Langage = 1;
        reglagesNouveaux.Nombre = 8;
        dicoAncien = GrandDictionnaire(Dictionnaire::NombreMotsMaximum - 1);
        dicoNouveau = dicoAncien;
        dicoNouveau.InsereA(0, "AAAAAAAA");
        return {
            {"configuration", CheminConfiguration(d),
             [this, d](bool n) { return EcritConfiguration(d, n ? reglagesNouveaux : reglagesAnciens); }},
            {"dictionary", d + "/zirvo2K.da8",
             [this, d](bool n) { return EcritDictionnaire(d + "/zirvo2K.da8", n ? dicoNouveau : dicoAncien); }},
            {"scores", d + "/zirvo2K.SC6",
             [d](bool n) { return EcritScores(d + "/zirvo2K.SC6", Table(n ? "NOUVEAU" : "ANCIEN")); }},
            {"saved game", d + "/zirvo2K.SA6",
             [d](bool n) { return SauvePartie(d + "/zirvo2K.SA6", Partie(n ? 2000 : 1000)); }},
        };
    }

    // The two versions of a writer's file, as written whole.
    std::pair<QByteArray, QByteArray> Versions(const Ecrivain& e)
    {
        EXPECT_TRUE(e.ecrit(true)) << e.nom;
        const QByteArray nouvelle = Contenu(e.chemin);
        EXPECT_TRUE(e.ecrit(false)) << e.nom;
        const QByteArray ancienne = Contenu(e.chemin);
        EXPECT_NE(ancienne, nouvelle) << e.nom;
        return {ancienne, nouvelle};
    }

    // Files of the directory other than the game's own.
    QStringList Restes(const QStringList& attendus) const
    {
        QStringList restes = QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& a : attendus)
            restes.removeAll(QFileInfo(a).fileName());
        return restes;
    }

    QTemporaryDir dossier;
    Reglages reglagesAnciens, reglagesNouveaux;
    Dictionnaire dicoAncien, dicoNouveau;
};

} // namespace

TEST_F(EcritureInterrompue, FailureAtAnyByteKeepsTheOldFileWhole)
{
    QStringList fichiers;
    for (const Ecrivain& e : Ecrivains()) {
        fichiers << e.chemin;
        const auto [ancienne, nouvelle] = Versions(e);
        // Every byte of the text files; for the dictionary, its header and first
        // records, its last bytes and a spread in between.
        std::set<qint64> coupures;
        const qint64 taille = nouvelle.size();
        for (qint64 c = 0; c <= std::min<qint64>(taille, taille > 1000 ? 64 : 1000); ++c)
            coupures.insert(c);
        for (qint64 c = taille; c >= std::max<qint64>(0, taille - 20); --c)
            coupures.insert(c);
        for (int k = 1; k < 32; ++k)
            coupures.insert(taille * k / 32);
        for (qint64 c : coupures) {
            SimuleEchecEcriture(c);
            EXPECT_FALSE(e.ecrit(true)) << e.nom << " cut at " << c;
            SimuleEchecEcriture(-1);
            ASSERT_EQ(Contenu(e.chemin), ancienne) << e.nom << " cut at " << c;
        }
        EXPECT_TRUE(e.ecrit(true)) << e.nom;
        EXPECT_EQ(Contenu(e.chemin), nouvelle) << e.nom;
    }
    EXPECT_EQ(Restes(fichiers), QStringList{}) << "a failed write left a file behind";
}

TEST_F(EcritureInterrompue, KilledWhileWritingLeavesTheOldFile)
{
    for (const Ecrivain& e : Ecrivains()) {
        const auto [ancienne, nouvelle] = Versions(e);
        const qint64 taille = nouvelle.size();
        // Killed before the first byte, after one, half-way, one byte short,
        // and with every byte written but the file not yet replaced.
        for (qint64 coupure : {qint64(0), qint64(1), taille / 2, taille - 1, taille}) {
            int tube[2];
            ASSERT_EQ(pipe(tube), 0);
            const pid_t enfant = fork();
            ASSERT_GE(enfant, 0);
            if (enfant == 0) {
                // The child writes the new version and stops at the chosen
                // byte: it tells the parent, then waits to be killed there.
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                close(tube[0]);
                SimuleArretEcriture(coupure, [&] {
                    const char arrete = 'x';
                    if (write(tube[1], &arrete, 1) != 1)
                        _exit(3);
                    for (;;)
                        pause();
                });
                e.ecrit(true);
                _exit(2); // the write went past its stop
            }
            close(tube[1]);
            char recu = 0;
            const ssize_t lu = read(tube[0], &recu, 1);
            close(tube[0]);
            kill(enfant, SIGKILL);
            int statut = 0;
            ASSERT_EQ(waitpid(enfant, &statut, 0), enfant);
            ASSERT_EQ(lu, 1) << e.nom << ": the writer did not reach byte " << coupure;
            ASSERT_TRUE(WIFSIGNALED(statut)) << e.nom;
            EXPECT_EQ(Contenu(e.chemin), ancienne) << e.nom << " killed at byte " << coupure << " of " << taille;
        }
        // The same write, not killed, replaces the file.
        EXPECT_TRUE(e.ecrit(true)) << e.nom;
        EXPECT_EQ(Contenu(e.chemin), nouvelle) << e.nom;
    }
}

TEST_F(EcritureInterrompue, WriteGoesOnAfterTheStop)
{
    // The stop itself changes nothing: the write completes once it returns.
    for (const Ecrivain& e : Ecrivains()) {
        const auto [ancienne, nouvelle] = Versions(e);
        int arrets = 0;
        SimuleArretEcriture(nouvelle.size() / 3, [&] {
            ++arrets;
            EXPECT_EQ(Contenu(e.chemin), ancienne) << e.nom << ": replaced before the end of the write";
        });
        EXPECT_TRUE(e.ecrit(true)) << e.nom;
        SimuleArretEcriture(-1, {});
        EXPECT_EQ(arrets, 1) << e.nom;
        EXPECT_EQ(Contenu(e.chemin), nouvelle) << e.nom;
    }
}

TEST_F(EcritureInterrompue, TheOperationsTheWindowsCallReportTheFailure)
{
    const QString d = dossier.path();
    const QLocale francais(QLocale::French, QLocale::France);

    // Unknown word accepted: still added in memory and evaluated, the write fails.
    const QString cheminDico = d + "/zirvo2K.da5";
    Dictionnaire dico(5);
    dico.InsereA(0, "BALLE");
    ASSERT_TRUE(EcritDictionnaire(cheminDico, dico));
    const QByteArray dicoAvant = Contenu(cheminDico);
    SimuleEchecEcriture(7);
    const ResultatAjoutMot ajout = AjouteMotInconnu(dico, "ROUTE", cheminDico);
    SimuleEchecEcriture(-1);
    EXPECT_TRUE(ajout.EchecEcriture());
    EXPECT_EQ(ajout.Reponse(), 0);
    EXPECT_EQ(dico.NombreMots(), 2);
    EXPECT_EQ(Contenu(cheminDico), dicoAvant);

    // A new high score: shown in the table, the file keeps the old one.
    const QString cheminScores = d + "/zirvo2K.SC5";
    ASSERT_TRUE(EcritScores(cheminScores, ScoresEffaces()));
    const QByteArray scoresAvant = Contenu(cheminScores);
    TableScores table;
    SimuleEchecEcriture(30);
    const IssueInsertionScore issue = InsereScorePartie(
        cheminScores, table, 500, 6, 0, [] { return QStringLiteral("ZOE"); }, QDate(2026, 12, 14), francais);
    SimuleEchecEcriture(-1);
    EXPECT_EQ(issue.etat, IssueInsertionScore::Etat::Classe);
    EXPECT_FALSE(issue.ecrit);
    EXPECT_EQ(table.entrees[0].nom, QStringLiteral("ZOE"));
    EXPECT_EQ(Contenu(cheminScores), scoresAvant);

    // The erase button: neither the file nor the table is erased.
    table = Table("GARDE");
    ASSERT_TRUE(EcritScores(cheminScores, table));
    SimuleEchecEcriture(0);
    EXPECT_FALSE(EffaceScoresFichier(cheminScores, table));
    SimuleEchecEcriture(-1);
    EXPECT_EQ(table.entrees[0].nom, QStringLiteral("GARDE"));
    EXPECT_EQ(LitScores(cheminScores)->entrees[0].nom, QStringLiteral("GARDE"));

    // Saving a game: the earlier save of that length stays.
    const QString cheminPartie = d + "/zirvo2K.SA5";
    ASSERT_TRUE(SauvePartie(cheminPartie, Partie(1000)));
    SimuleEchecEcriture(100);
    EXPECT_FALSE(SauvePartie(cheminPartie, Partie(2000)));
    SimuleEchecEcriture(-1);
    EXPECT_EQ(LitPartieSauvee(cheminPartie)->Score, 1000);

    // A settings window's OK: the settings stay in memory, the file as it was.
    Reglages r = ReglagesParDefaut(d);
    ASSERT_TRUE(EcritConfiguration(d, r));
    const QByteArray configAvant = Contenu(CheminConfiguration(d));
    r.Langage = 1;
    QString erreur;
    SimuleEchecEcriture(50);
    EXPECT_FALSE(EcritConfiguration(d, r, GuillemetsConfiguration::FenetreReglages, &erreur));
    SimuleEchecEcriture(-1);
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(Contenu(CheminConfiguration(d)), configAvant);
}
