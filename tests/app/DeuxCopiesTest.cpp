// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game in one folder: the second one, a real process of its
// own here, finds the folder held, tells the player in the language of the
// folder's settings and ends without writing a byte. Once the first copy is
// gone, even killed without a chance to clean up, the game starts there again
// and clears the temporary files a cut-short save left behind.
#include "app/Grille95.h"
#include "platform/BoitesMessagesSimulees.h"
#include "storage/Configuration.h"
#include "storage/VerrouDossier.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Each file of the folder with its size and time of last change.
QStringList EtatDossier(const QString& dossier)
{
    QStringList etat;
    for (const QFileInfo& f : QDir(dossier).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                          | QDir::NoDotAndDotDot, QDir::Name))
        etat << QStringLiteral("%1 %2 %3").arg(f.fileName()).arg(f.size())
                    .arg(f.lastModified().toMSecsSinceEpoch());
    return etat;
}

// Another copy of the game holding `dossier`, in a process of its own.
class AutreCopie
{
public:
    explicit AutreCopie(const QString& dossier)
    {
        int tube[2];
        if (pipe(tube) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            VerrouDossier verrou(dossier);
            const char pris = verrou.Prend() == VerrouDossier::Etat::Pris ? 'P' : 'N';
            (void)!write(tube[1], &pris, 1);
            for (;;)
                pause();
        }
        char pris = 0;
        close(tube[1]);
        m_pret = read(tube[0], &pris, 1) == 1 && pris == 'P';
        close(tube[0]);
    }
    ~AutreCopie() { Tue(); }

    bool Pret() const { return m_pid > 0 && m_pret; }

    // As the player's kill -9 or a power cut: the lock file stays behind.
    void Tue()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    bool m_pret = false;
};

class DeuxCopies : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QDir donnees(QStringLiteral(ZIRVO_SOURCE_DIR "/data"));
        for (const QString& nom : {QStringLiteral("zirvo2K.da6"), QStringLiteral("zirvo2K.SC6")})
            ASSERT_TRUE(QFile::copy(donnees.filePath(nom), dossier.filePath(nom)));
    }

    std::unique_ptr<Grille95> Fenetre()
    {
        DependancesGrille95 d;
        d.repertoire = dossier.path();
        d.montreModal = [](QDialog&) { return 0; };
        d.finProgramme = [](int) {};
        return std::make_unique<Grille95>(d);
    }

    void EcritLangue(int langue)
    {
        Reglages r = ReglagesParDefaut(dossier.path());
        r.Langage = langue;
        r.MaskBur = 0;
        ASSERT_TRUE(EcritConfiguration(dossier.path(), r));
    }

    QTemporaryDir dossier;
    BoitesMessagesSimulees boites;
};

} // namespace

TEST_F(DeuxCopies, TheSecondCopyTellsThePlayerAndWritesNothing)
{
    const struct { int langue; const char* texte; const char* verrou; } cas[] = {
        {0, "Zirvo 2001 est déjà ouvert dans ce dossier !", "Fichier de verrou : "},
        {1, "Zirvo 2001 is already open in this folder !", "Lock file: "},
    };
    for (const auto& c : cas) {
        EcritLangue(c.langue);
        // A save cut short by a kill, from the first copy: not touched while
        // that copy runs, since it may be its save in progress.
        QFile temporaire(dossier.filePath("zirvo2K.INI.k3Yw9Q"));
        ASSERT_TRUE(temporaire.open(QIODevice::WriteOnly));
        temporaire.close();

        // Damaged statistics and second settings, which a copy that got past
        // the lock would replace at once.
        for (const char* nom : {"zirvo2K.STA", "zirvo2K.OPT"}) {
            QFile abime(dossier.filePath(QString::fromLatin1(nom)));
            ASSERT_TRUE(abime.open(QIODevice::WriteOnly));
            abime.write("abime\r\n");
        }

        AutreCopie premiere(dossier.path());
        ASSERT_TRUE(premiere.Pret());
        const QStringList avant = EtatDossier(dossier.path());
        boites.messages.clear();
        {
            const std::unique_ptr<Grille95> seconde = Fenetre();
            EXPECT_FALSE(seconde->Demarre()) << c.langue;
        }
        ASSERT_EQ(boites.messages.size(), 1) << c.langue;
        EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Avertissement);
        EXPECT_EQ(boites.messages[0].texte,
                  QString::fromUtf8(c.texte) + '\n' + QDir::toNativeSeparators(dossier.path()) + '\n'
                      + QString::fromUtf8(c.verrou) + dossier.filePath(VerrouDossier::NomFichier()));
        EXPECT_EQ(EtatDossier(dossier.path()), avant) << "the second copy wrote in the folder";

        // The first copy killed: its lock is stale, the game starts, and the
        // temporary file goes.
        premiere.Tue();
        QFile::remove(dossier.filePath("zirvo2K.STA"));
        ASSERT_TRUE(QFileInfo::exists(dossier.filePath(VerrouDossier::NomFichier())));
        boites.messages.clear();
        const std::unique_ptr<Grille95> jeu = Fenetre();
        EXPECT_TRUE(jeu->Demarre()) << c.langue;
        EXPECT_TRUE(boites.messages.isEmpty());
        EXPECT_FALSE(temporaire.exists());

        // While it runs, the folder is its own.
        VerrouDossier autre(dossier.path());
        EXPECT_EQ(autre.Prend(), VerrouDossier::Etat::DejaOuvert);
    }
}
