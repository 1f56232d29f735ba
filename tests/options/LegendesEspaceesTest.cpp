// SPDX-License-Identifier: GPL-3.0-or-later
// Captions stand clear of their neighbours, in both languages: the "qwerty"
// option after "azerty" in the settings window, the "Fichier :" / "File :"
// label before the name panel of both file choosers. The gap is measured
// from where each caption's text really ends.
#include "options/EvenementSon.h"
#include "options/ui/Dialogue.h"
#include "options/ui/Regles.h"
#include "options/ui/Texture.h"
#include "options/ui/ThemeJeu.h"
#include "storage/Configuration.h"

#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

struct Mesure
{
    int finTexte;   // where the first caption ends
    int voisin;     // where its neighbour starts
    bool entier;    // both controls whole: no caption cut by its own box
};

// The first and the last column where a control draws something on its
// background (its circle, its caption), in its parent's pixels.
std::pair<int, int> ColonnesVues(QWidget* controle)
{
    const QImage image = controle->grab().toImage();
    const QColor fond = image.pixelColor(image.width() - 1, 0);
    int premiere = -1, derniere = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (std::abs(qGray(image.pixel(x, y)) - qGray(fond.rgb())) > 24) {
                if (premiere < 0)
                    premiere = x;
                derniere = x;
                break;
            }
    return {controle->x() + premiere, controle->x() + derniere + 1};
}

Mesure Options(QWidget* fenetre)
{
    auto* azerty = fenetre->findChild<QRadioButton*>(QStringLiteral("Clavier(0)"));
    auto* qwerty = fenetre->findChild<QRadioButton*>(QStringLiteral("Clavier(1)"));
    const int cadre = qwerty->parentWidget()->width();
    const auto [debutA, finA] = ColonnesVues(azerty);
    const auto [debutQ, finQ] = ColonnesVues(qwerty);
    // Each caption whole: it ends inside its own control, and in the frame.
    const bool entiers = finA <= azerty->geometry().right() && finQ <= qwerty->geometry().right()
        && qwerty->geometry().right() < cadre && debutA > 0;
    return {finA, debutQ, entiers};
}

Mesure Etiquette(QWidget* fenetre)
{
    auto* etiquette = fenetre->findChild<QLabel*>(QStringLiteral("Label1"));
    auto* nom = fenetre->findChild<QWidget*>(QStringLiteral("NomWave"));
    const auto [debut, fin] = ColonnesVues(etiquette);
    // The caption whole: neither edge of its text at its label's edge.
    const bool entier = debut > etiquette->x() && fin <= etiquette->geometry().right();
    return {fin, nom->x(), entier};
}

} // namespace

TEST(LegendesEspacees, EachCaptionStandsClearOfItsNeighbour)
{
    QTemporaryDir dossier;
    Reglages reglages = ReglagesParDefaut(dossier.path());
    reglages.FichiersSons = QStringList(13, QString());
    ThemeJeu theme;
    struct Cas { const char* nom; int langage; std::function<Mesure(Reglages&)> mesure; } cas[] = {
        {"settings, keyboard layouts", 0, [&](Reglages& r) {
             LiensReglages liens;
             liens.reglages = &r;
             liens.repertoire = dossier.path();
             liens.theme = &theme;
             Regles f(liens);
             f.show();
             return Options(&f);
         }},
        {"wave-file chooser", 0, [&](Reglages& r) {
             Dialogue f(r, SonBouleJaune);
             f.show();
             return Etiquette(&f);
         }},
        {"wave-file chooser", 1, [&](Reglages& r) {
             Dialogue f(r, SonBouleJaune);
             f.show();
             return Etiquette(&f);
         }},
        {"texture chooser", 0, [&](Reglages& r) {
             Texture f(CibleTexture::FondJeu, dossier.path(), r.Langage);
             f.show();
             return Etiquette(&f);
         }},
        {"texture chooser", 1, [&](Reglages& r) {
             Texture f(CibleTexture::FondJeu, dossier.path(), r.Langage);
             f.show();
             return Etiquette(&f);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(c.langage));
        reglages.Langage = c.langage;
        const Mesure m = c.mesure(reglages);
        EXPECT_GE(m.voisin - m.finTexte, 5);
        EXPECT_TRUE(m.entier);
    }
}
