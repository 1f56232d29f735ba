// SPDX-License-Identifier: GPL-3.0-or-later
// The name entry of a new high score: its key rules, then the real window,
// which only Enter with three letters or more can close.
#include "storage/SaisieNom.h"
#include "storage/ui/Saisie.h"

#include "platform/BoitesMessagesSimulees.h"
#include "platform/Panneau3D.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Resultat = SaisieNom::Resultat;

Resultat Appuie(SaisieNom& s, int code)
{
    const Resultat r = s.Touche(code);
    s.ToucheRelachee();
    return r;
}

} // namespace

TEST(SaisieNom, KeyRules)
{
    SaisieNom s;
    struct Pas { int code; Resultat attendu; const char* lettres; } pas[] = {
        {8, Resultat::Bip, ""},        // Backspace with no letter
        {'j', Resultat::Saisie, "J"},  // lower case in capitals
        {'5', Resultat::Ignore, "J"},
        {' ', Resultat::Ignore, "J"},
        {'e', Resultat::Saisie, "JE"},
        {13, Resultat::Bip, "JE"},     // two letters are not a name
        {'A', Resultat::Saisie, "JEA"},
        {'N', Resultat::Saisie, "JEAN"},
        {'n', Resultat::Saisie, "JEANN"},
        {'e', Resultat::Saisie, "JEANNE"},
        {'X', Resultat::Bip, "JEANNE"}, // a seventh letter
        {'5', Resultat::Bip, "JEANNE"}, // six letters: every other key beeps
        {8, Resultat::Saisie, "JEANN"},
    };
    for (const Pas& p : pas) {
        EXPECT_EQ(Appuie(s, p.code), p.attendu) << p.code;
        EXPECT_EQ(s.Lettres(), p.lettres) << p.code;
    }
    EXPECT_EQ(Appuie(s, 13), Resultat::Accepte);
    EXPECT_EQ(s.Nom(), "JEANN");
    EXPECT_EQ(s.Lettres(), "");
}

TEST(SaisieNom, AKeyHeldDownTypesOnce)
{
    SaisieNom s;
    EXPECT_EQ(s.Touche('B'), Resultat::Saisie);
    EXPECT_EQ(s.Touche('B'), Resultat::Ignore);
    EXPECT_EQ(s.Touche(13), Resultat::Ignore);
    s.ToucheRelachee();
    EXPECT_EQ(s.Touche('O'), Resultat::Saisie);
    EXPECT_EQ(s.Lettres(), "BO");
}

TEST(SaisieFenetre, TypedLettersFillTheTilesAndOnlyEnterCloses)
{
    BoitesMessagesSimulees boites;
    Saisie f(0);
    f.show();
    EXPECT_EQ(f.windowTitle(), "Nouveau score !");
    QTest::keyClicks(&f, "ab");
    EXPECT_EQ(f.Relief(0)->Texte(), "A");
    EXPECT_EQ(f.Relief(1)->Texte(), "B");
    EXPECT_EQ(f.Relief(2)->Texte(), "");

    QTest::keyClick(&f, Qt::Key_Return);
    QTest::keyClick(&f, Qt::Key_Escape);
    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(boites.bips, 1);

    // A key held down: its repeats and their releases type nothing more.
    QTest::keyPress(&f, Qt::Key_C);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent relache(QEvent::KeyRelease, Qt::Key_C, Qt::NoModifier, "c", true);
        QApplication::sendEvent(&f, &relache);
        QKeyEvent repete(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "c", true);
        QApplication::sendEvent(&f, &repete);
    }
    QTest::keyRelease(&f, Qt::Key_C);
    EXPECT_EQ(f.Relief(2)->Texte(), "C");
    EXPECT_EQ(f.Relief(3)->Texte(), "");

    QTest::keyClick(&f, Qt::Key_Enter);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.NomScore(), "ABC");
    EXPECT_EQ(f.Relief(0)->Texte(), "");
}
