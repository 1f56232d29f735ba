// SPDX-License-Identifier: GPL-3.0-or-later
// zirvo-fenetre-nue: the floor the game is measured against, a Qt Widgets
// program with nothing of the game in it (only Qt Widgets linked).
//
//   zirvo-fenetre-nue [Qt options]
//       a bare 543 x 480 window shown and painted once; prints the time since
//       the launch (ZIRVO_LANCEMENT_NS), the time since the application was
//       created and the peak memory, then quits.
//   zirvo-fenetre-nue --texte [Qt options]
//       the same, holding one label with a line of text in a bold 8-point
//       font: the least a window that shows text costs (fonts, shaping,
//       accessibility), printed as "fenetre_texte".
//   zirvo-fenetre-nue --saisie N [Qt options]
//       the same window holding a QLineEdit; once shown, N letters are typed
//       into it, each a key press handed to the window; prints for each the
//       time from the press to the end of the paint that shows the letter.
#include "../MesureAffichage.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    QElapsedTimer horloge;
    horloge.start();
    int lettres = 0;
    if (argc >= 3 && std::strcmp(argv[1], "--saisie") == 0)
        lettres = std::max(1, std::atoi(argv[2]));
    const bool texte = argc >= 2 && std::strcmp(argv[1], "--texte") == 0;
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.resize(543, 480);
    if (texte) {
        auto* etiquette = new QLabel(QStringLiteral("Chargement du dictionnaire 8"), &fenetre);
        QFont police = etiquette->font();
        police.setPointSizeF(8.25);
        police.setBold(true);
        etiquette->setFont(police);
        etiquette->move(20, 20);
    }
    QLineEdit* ligne = nullptr;
    if (lettres > 0) {
        ligne = new QLineEdit(&fenetre);
        ligne->setGeometry(20, 20, 300, 30);
        ligne->setFocus();
    }

    qint64 premiereFinMs = -1;
    long memoireCreteKo = -1;
    std::vector<double> touches;
    QElapsedTimer chrono;
    int attendue = -1; // length of the text the paint must show, -1 when no key is on its way
    std::unique_ptr<mesure::ObservateurPeintures> observateur;

    const auto tape = [&] {
        const Qt::Key touche = Qt::Key(Qt::Key_A + touches.size() % 26);
        const QString texte(QChar(char16_t(u'a' + touches.size() % 26)));
        attendue = ligne->text().size() + 1;
        chrono.start();
        QCoreApplication::postEvent(fenetre.windowHandle(), new QKeyEvent(QEvent::KeyPress, touche, Qt::NoModifier, texte));
        QCoreApplication::postEvent(fenetre.windowHandle(), new QKeyEvent(QEvent::KeyRelease, touche, Qt::NoModifier, texte));
    };
    observateur = std::make_unique<mesure::ObservateurPeintures>(fenetre, [&] {
        if (premiereFinMs < 0) {
            premiereFinMs = horloge.elapsed();
            memoireCreteKo = mesure::MemoireCreteKo();
            mesure::CopieCarteMemoire();
            if (!ligne) {
                QTimer::singleShot(0, &application, &QCoreApplication::quit);
                return;
            }
            QTimer::singleShot(100, &application, tape);
            return;
        }
        if (attendue < 0 || ligne->text().size() < attendue)
            return;
        touches.push_back(double(chrono.nsecsElapsed()) / 1e6);
        attendue = -1;
        if (int(touches.size()) >= lettres)
            QTimer::singleShot(0, &application, &QCoreApplication::quit);
        else
            QTimer::singleShot(60, &application, tape);
    });
    QTimer::singleShot(60000, &application, [] {
        std::fprintf(stderr, "zirvo-fenetre-nue: nothing painted within a minute\n");
        QCoreApplication::exit(1);
    });
    fenetre.show();
    if (application.exec() != 0)
        return 1;
    if (!ligne) {
        std::printf("%s lancement_ms=%.1f total_ms=%lld memoire_crete_ko=%ld\n", texte ? "fenetre_texte" : "fenetre_nue", mesure::DepuisLancementMs(),
                    premiereFinMs, memoireCreteKo);
    } else {
        std::printf("lineedit");
        mesure::ImprimeSerie("touche_ms", touches);
        std::printf("\n");
    }
    return 0;
}
