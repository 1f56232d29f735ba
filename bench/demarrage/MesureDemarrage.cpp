// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up of the main window and the typing of proposals, each in a new
// process started by scripts/bench.sh, beside the bare window program
// (bench/nue/FenetreNue.cpp) run the same way.
#include "Mesures.h"

#include "../MesureAffichage.h"
#include "app/Grille95.h"
#include "app/SonsJeuReels.h"
#include "platform/Forme.h"
#include "platform/Panneau3D.h"
#include "storage/Configuration.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Eight letters, sounds off, the language chosen (no question window), unless
// the directory already has a configuration. With `saisie` proposals need not
// be dictionary words, so that any letters make one, and a full row is
// validated at once, so that its last letter starts the marks.
bool PrepareConfiguration(const char* dossier, bool saisie)
{
    const QString repertoire = QString::fromLocal8Bit(dossier);
    if (QFile::exists(CheminConfiguration(repertoire)))
        return true;
    Reglages r = ReglagesParDefaut(repertoire);
    r.Langage = 0;
    r.Nombre = 8;
    r.SonsActifs = 0;
    if (saisie) {
        r.MotExistant = 0;
        r.MotValidAuto = 0;
    }
    if (EcritConfiguration(repertoire, r))
        return true;
    std::fprintf(stderr, "zirvo-demarrage: cannot write the configuration in %s\n", dossier);
    return false;
}

DependancesGrille95 Dependances(const char* dossier)
{
    DependancesGrille95 dependances;
    dependances.repertoire = QString::fromLocal8Bit(dossier);
    // The game's own sound output, as in main(): what it costs while the
    // sounds are off is part of the start-up.
    dependances.sons = std::make_shared<SonsJeuReels>();
    return dependances;
}

// What the window shows, read from its controls: the letters of the input
// row, and the red squares and green ovals of the grid.
int CompteSaisies(const QList<Panneau3D*>& saisie)
{
    return int(std::count_if(saisie.begin(), saisie.end(), [](const Panneau3D* p) { return !p->Texte().isEmpty(); }));
}

int CompteMarques(const QList<Forme*>& marques)
{
    return int(std::count_if(marques.begin(), marques.end(), [](const Forme* f) { return f->Marquee(); }));
}

} // namespace

int MesureDemarrage(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: zirvo-demarrage --demarrage DIR [Qt options]\n");
        return 2;
    }
    if (!PrepareConfiguration(argv[2], false))
        return 1;
    QElapsedTimer horloge;
    horloge.start();

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zirvo 2001"));
    const qint64 application_ms = horloge.elapsed();

    Grille95 fenetre(Dependances(argv[2]));
    const qint64 construction_ms = horloge.elapsed();
    if (!fenetre.Demarre()) {
        std::fprintf(stderr, "zirvo-demarrage: the game did not start in %s\n", argv[2]);
        return 1;
    }
    const qint64 demarre_ms = horloge.elapsed();

    qint64 finMs = -1;
    long memoireCreteKo = -1;
    mesure::ObservateurPeintures observateur(fenetre, [&] {
        if (finMs >= 0)
            return;
        finMs = horloge.elapsed();
        // The peak so far, as the window is first on the screen (what
        // follows, its activation among others, is not counted).
        memoireCreteKo = mesure::MemoireCreteKo();
        mesure::CopieCarteMemoire();
        QTimer::singleShot(0, &application, &QCoreApplication::quit);
    });
    QTimer::singleShot(60000, &application, &QCoreApplication::quit);
    fenetre.show();
    application.exec();
    if (finMs < 0) {
        std::fprintf(stderr, "zirvo-demarrage: the window was never painted\n");
        return 1;
    }
    // Since the launch, then each step from the creation of the application
    // to the end of the first paint, and their whole.
    std::printf("jeu lancement_ms=%.1f application_ms=%lld fenetre_ms=%lld demarre_ms=%lld affichage_ms=%lld "
                "total_ms=%lld memoire_crete_ko=%ld\n",
                mesure::DepuisLancementMs(), application_ms, construction_ms - application_ms,
                demarre_ms - construction_ms, finMs - demarre_ms, finMs, memoireCreteKo);
    return 0;
}

int MesureSaisie(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: zirvo-demarrage --saisie DIR PROPOSALS [Qt options]\n");
        return 2;
    }
    if (!PrepareConfiguration(argv[2], true))
        return 1;
    // Five at most: the sixth would end the word.
    const int propositions = std::clamp(std::atoi(argv[3]), 1, 5);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Zirvo 2001"));
    Grille95 fenetre(Dependances(argv[2]));
    if (!fenetre.Demarre()) {
        std::fprintf(stderr, "zirvo-demarrage: the game did not start in %s\n", argv[2]);
        return 1;
    }
    const Jeu& jeu = fenetre.jeu();
    QList<Panneau3D*> saisie;
    for (int c = 0; c < 8; ++c)
        saisie.append(fenetre.findChild<Panneau3D*>(QStringLiteral("Saisie1(%1)").arg(c)));
    QList<Forme*> grille;
    for (int i = 0; i < 48; ++i)
        grille.append(fenetre.findChild<Forme*>(QStringLiteral("Shape2(%1)").arg(i)));
    if (saisie.contains(nullptr) || grille.contains(nullptr)) {
        std::fprintf(stderr, "zirvo-demarrage: the input row or the grid's marks were not found\n");
        return 1;
    }

    // One key at a time: its press and release are handed to the window as
    // the platform would, and the time runs from the press to the end of the
    // first paint that shows its letter in the input row or, for the last
    // letter of a row, the first mark of the proposal in the grid.
    enum class Attente { Rien, Lettre, Marque };
    Attente attente = Attente::Rien;
    int avant = 0;
    QElapsedTimer chrono;
    std::vector<double> touches;
    std::vector<double> marques;
    bool demarre = false;
    QTimer prochaine;
    prochaine.setSingleShot(true);

    const auto tape = [&] {
        // A new proposal starts once the game takes input again.
        if (jeu.SequenceEnCours() || jeu.partie().Etat != EtatJeu::MotEnCours) {
            prochaine.start(5);
            return;
        }
        const int saisies = CompteSaisies(saisie);
        const int nombre = fenetre.reglages().Nombre;
        // The hidden word's first letter, so that the first cell of the row
        // gets a red square, then letters beside the word's, so that each
        // row is a new proposal.
        const QString& mot = jeu.partie().Mot1;
        const QChar cachee = saisies < mot.size() && mot[saisies].isLetter() ? mot[saisies] : QLatin1Char('A');
        const int rang = (cachee.toLatin1() - 'A' + (saisies == 0 ? 0 : 1 + int(marques.size()))) % 26;
        const Qt::Key touche = Qt::Key(Qt::Key_A + rang);
        const QString texte(QChar(char16_t(u'a' + rang)));
        attente = saisies + 1 >= nombre ? Attente::Marque : Attente::Lettre;
        avant = attente == Attente::Marque ? CompteMarques(grille) : saisies;
        chrono.start();
        QCoreApplication::postEvent(fenetre.windowHandle(), new QKeyEvent(QEvent::KeyPress, touche, Qt::NoModifier, texte));
    };
    const auto relache = [&] {
        QCoreApplication::postEvent(fenetre.windowHandle(),
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    };
    QObject::connect(&prochaine, &QTimer::timeout, &application, tape);

    mesure::ObservateurPeintures observateur(fenetre, [&] {
        if (!demarre) {
            // Shown: a new game, then the first key once it takes input.
            demarre = true;
            QTimer::singleShot(0, &application, [&] {
                fenetre.CommandeBouton(0);
                prochaine.start(100);
            });
            return;
        }
        if (attente == Attente::Lettre && CompteSaisies(saisie) > avant) {
            touches.push_back(double(chrono.nsecsElapsed()) / 1e6);
        } else if (attente == Attente::Marque && CompteMarques(grille) > avant) {
            marques.push_back(double(chrono.nsecsElapsed()) / 1e6);
        } else {
            return;
        }
        attente = Attente::Rien;
        relache();
        if (int(marques.size()) >= propositions)
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        else
            prochaine.start(60);
    });
    QTimer::singleShot(120000, &application, [] {
        std::fprintf(stderr, "zirvo-demarrage: the proposals were not all typed within two minutes\n");
        QCoreApplication::exit(1);
    });
    fenetre.show();
    if (application.exec() != 0)
        return 1;
    std::printf("jeu_saisie");
    mesure::ImprimeSerie("touche_ms", touches);
    mesure::ImprimeSerie("marque_ms", marques);
    std::printf("\n");
    return 0;
}
