// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BoitesMessages.h"
#include "platform/BoitesMessagesSimulees.h"
#include "platform/Sablier.h"
#include "platform/TraductionsQt.h"

#include <QApplication>
#include <QAbstractButton>
#include <QMenu>
#include <QScreen>
#include <QMessageBox>
#include <QTextBrowser>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

TEST(BoitesMessages, ErreurSurDeuxLignesAuTitreDuJeu)
{
    BoitesMessagesSimulees boites;
    // No title is passed: the game's name is supplied, and the two strings are joined by a single
    // line break. MessageAvertissement below takes its title from the caller.
    MessageErreur(nullptr, QStringLiteral("Fichier d'aide introuvable !"),
                  QStringLiteral("Veuillez réinstaller le jeu."));
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages[0].genre, MessageAffiche::Genre::Erreur);
    EXPECT_EQ(boites.messages[0].titre, QStringLiteral("Zirvo 2001"));
    EXPECT_EQ(boites.messages[0].texte,
              QStringLiteral("Fichier d'aide introuvable !\nVeuillez réinstaller le jeu."));

    MessageAvertissement(nullptr, QStringLiteral("Info"), QStringLiteral("a\nb\nc"));
    Bip();
    Bip();
    // Beeps are counted apart, so the two above leave the list at two messages.
    ASSERT_EQ(boites.messages.size(), 2);
    EXPECT_EQ(boites.messages[1].genre, MessageAffiche::Genre::Avertissement);
    EXPECT_EQ(boites.messages[1].titre, QStringLiteral("Info"));
    EXPECT_EQ(boites.bips, 2);
}

TEST(BoitesMessages, QuestionsRepondues)
{
    BoitesMessagesSimulees boites;
    // Answers are used up in order, one per question. Each is the opposite of its question's
    // default button (false against Oui, then true against Non), so a fake that ignored the script
    // would fail here.
    boites.reponses = {false, true};
    EXPECT_FALSE(QuestionOuiNon(nullptr, QStringLiteral("t"), QStringLiteral("1"), BoutonParDefaut::Oui));
    EXPECT_TRUE(QuestionOuiNon(nullptr, QStringLiteral("t"), QStringLiteral("2"), BoutonParDefaut::Non));
    // Script used up: the default button answers.
    EXPECT_TRUE(QuestionOuiNon(nullptr, QStringLiteral("t"), QStringLiteral("3"), BoutonParDefaut::Oui));
    EXPECT_FALSE(QuestionOuiNon(nullptr, QStringLiteral("t"), QStringLiteral("4"), BoutonParDefaut::Non));
    // Questions answered by default are recorded too. A record holds both the default and the
    // answer given: the first has Oui as default and false as answer.
    ASSERT_EQ(boites.messages.size(), 4);
    EXPECT_TRUE(boites.messages[0].ouiParDefaut);
    EXPECT_FALSE(boites.messages[0].reponse);
    EXPECT_FALSE(boites.messages[3].ouiParDefaut);
}

// Replacements nest like a stack. The beep in the inner block counts only for the inner fake, so
// the outer one still reads 1, not 2, after its own.
TEST(BoitesMessages, RemplacementsEmboitesRestaures)
{
    EXPECT_NE(dynamic_cast<BoitesMessagesReelles*>(&BoitesActuelles()), nullptr);
    {
        BoitesMessagesSimulees externes;
        {
            BoitesMessagesSimulees internes;
            Bip();
            EXPECT_EQ(internes.bips, 1);
        }
        Bip();
        EXPECT_EQ(externes.bips, 1);
    }
    EXPECT_NE(dynamic_cast<BoitesMessagesReelles*>(&BoitesActuelles()), nullptr);
}

namespace {
// Answers the real box from inside its event loop with one key.
void RepondAvec(Qt::Key touche, bool* sablierPendantBoite)
{
    // Must be called before the box opens, since the call that opens it does not return until it
    // is answered. The lambda copies the pointer, not the bool, so the caller's variable must
    // outlive the box. While no modal widget is active the function queues itself again, so a box
    // has to follow each call.
    QTimer::singleShot(0, [=] {
        QWidget* boite = QApplication::activeModalWidget();
        if (!boite) {
            RepondAvec(touche, sablierPendantBoite);  // not shown yet: try again
            return;
        }
        *sablierPendantBoite = SablierAffiche();
        // Sent last: the key closes the box, and the pointer state has to be read while it is
        // still open.
        QTest::keyClick(boite, touche);
    });
}
}

// Return presses the default button, so the same key gives true and then false. Escape answers No
// even when Yes is the default.
TEST(BoitesMessages, VraieQuestionAvecSonBoutonParDefaut)
{
    BoitesMessagesReelles reelles;
    bool sablier = true;

    RepondAvec(Qt::Key_Return, &sablier);
    EXPECT_TRUE(reelles.Question(nullptr, QStringLiteral("t"), QStringLiteral("?"), true, {}, {}));
    RepondAvec(Qt::Key_Return, &sablier);
    EXPECT_FALSE(reelles.Question(nullptr, QStringLiteral("t"), QStringLiteral("?"), false, {}, {}));
    RepondAvec(Qt::Key_Escape, &sablier);
    EXPECT_FALSE(reelles.Question(nullptr, QStringLiteral("t"), QStringLiteral("?"), true, {}, {}));

    // A box met during a long operation is answered with the normal pointer,
    // and the hourglass comes back afterwards.
    AfficheSablier();
    // Each answered box overwrites the flag, so the value checked below is the one read during
    // this error box.
    RepondAvec(Qt::Key_Return, &sablier);
    reelles.Erreur(nullptr, QStringLiteral("t"), QStringLiteral("a\nb"));
    EXPECT_FALSE(sablier);
    EXPECT_TRUE(SablierAffiche());
    // Undoes AfficheSablier, so that later tests start with the normal pointer.
    RetireSablier();
}

TEST(BoitesMessages, QuestionEnFrancaisAvecLesTextesDuJeuEtCeuxDeQt)
{
    // The game's own captions where it gives them, Qt's translated ones
    // otherwise; Qt's texts follow the language both ways.
    struct Cas { int langage; QString oui, non; QStringList attendus; } cas[] = {
        {0, QStringLiteral("Oui"), QStringLiteral("Non"), {QStringLiteral("&Oui"), QStringLiteral("&Non")}},
        {1, QStringLiteral("Yes"), QStringLiteral("No"), {QStringLiteral("Y&es"), QStringLiteral("&No")}},
        {0, {}, {}, {QStringLiteral("&Oui"), QStringLiteral("&Non")}},
        {1, {}, {}, {QStringLiteral("&Yes"), QStringLiteral("&No")}},
    };
    BoitesMessagesReelles reelles;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.langage);
        ASSERT_TRUE(AppliqueTraductionsQt(c.langage));
        QStringList boutons;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            for (QMessageBox::StandardButton b : {QMessageBox::Yes, QMessageBox::No})
                boutons << boite->button(b)->text();
            boite->button(QMessageBox::No)->click();
        });
        EXPECT_FALSE(reelles.Question(nullptr, QStringLiteral("t"), QStringLiteral("?"), true, c.oui, c.non));
        EXPECT_EQ(boutons, c.attendus);

        // The help viewer's right-click menu.
        QTextBrowser vue;
        std::unique_ptr<QMenu> menu(vue.createStandardContextMenu(QPoint(0, 0)));
        QStringList actions;
        for (QAction* a : menu->actions())
            if (!a->isSeparator())
                actions << a->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        EXPECT_TRUE(actions.contains(c.langage == 0 ? QStringLiteral("Tout sélectionner")
                                                    : QStringLiteral("Select All")))
            << actions.join(QLatin1Char('|')).toStdString();
    }
    AppliqueTraductionsQt(1);
}

TEST(BoitesMessages, QuestionAuxTextesDuJeuRepondueParSesLettres)
{
    // The questions with the game's own captions (stopping a game, erasing
    // the scores or the statistics) are answered from the keyboard with Alt
    // and the underlined letter, as every window of the game.
    const struct Cas
    {
        const char* nom;
        QString oui, non;
        Qt::Key lettre;
        bool ouiParDefaut;
        bool attendu;
    } cas[] = {
        {"Alt+O says Oui over the default Non", QStringLiteral("Oui"), QStringLiteral("Non"), Qt::Key_O, false, true},
        {"Alt+N says Non over the default Oui", QStringLiteral("Oui"), QStringLiteral("Non"), Qt::Key_N, true, false},
        {"Alt+E says Yes (no tailed y)", QStringLiteral("Yes"), QStringLiteral("No"), Qt::Key_E, false, true},
    };
    BoitesMessagesReelles reelles;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            // Alt letters go to the active window only.
            boite->activateWindow();
            if (!QTest::qWaitForWindowActive(boite))
                ADD_FAILURE() << "the box never became the active window";
            QTest::keyClick(boite->windowHandle(), c.lettre, Qt::AltModifier);
            // The button shows itself pressed for a moment, then answers. A
            // letter that did nothing leaves the box open: it then gets the
            // wrong answer, so the case fails rather than hangs.
            if (!QTest::qWaitFor([boite] { return !boite->isVisible(); }, 3000))
                boite->button(c.attendu ? QMessageBox::No : QMessageBox::Yes)->click();
        });
        EXPECT_EQ(reelles.Question(nullptr, QStringLiteral("t"), QStringLiteral("?"), c.ouiParDefaut, c.oui, c.non),
                  c.attendu);
    }
}

TEST(BoitesMessages, UneBoiteSansFenetreALEcranEstCentreeSurLEcran)
{
    // At start-up the main window exists but is not shown yet, placed at the
    // top left: a box centred on it sat there. A shown window keeps its box.
    QWidget cachee;
    // The centre of this hidden window is about (149, 99), so a box wrongly centred on it would
    // land near the top left, well away from the middle of an ordinary screen.
    cachee.setGeometry(0, 0, 300, 200);
    QWidget montree;
    montree.setGeometry(40, 30, 500, 400);
    montree.show();
    // Waits until the window is really on screen, so that its frame is known when the table reads
    // it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&montree));

    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const struct Cas
    {
        const char* nom;
        QWidget* parent;
        QPoint centreAttendu;
    } cas[] = {
        {"parent not shown yet", &cachee, ecran.center()},
        {"no parent", nullptr, ecran.center()},
        {"parent on screen", &montree, montree.frameGeometry().center()},
    };
    BoitesMessagesReelles reelles;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Stays null if the timer finds no message box, which the assertion after the call
        // catches.
        QRect place;
        QTimer::singleShot(0, [&] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite)
                return;
            // Read before the click, while the box is still open at its place.
            place = boite->frameGeometry();
            boite->button(QMessageBox::Ok)->click();
        });
        reelles.Avertissement(c.parent, QStringLiteral("Zirvo 2001"),
                              QStringLiteral("Zirvo 2001 is already open in this folder !\n/tmp/zirvo"));
        ASSERT_FALSE(place.isNull());
        // manhattanLength adds both axes, so a box one pixel off in x and in y still passes;
        // centres are whole pixels, and halving odd and even sizes can differ by that much.
        EXPECT_LE((place.center() - c.centreAttendu).manhattanLength(), 2)
            << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    }
}
