// SPDX-License-Identifier: GPL-3.0-or-later
// The settings by field name: writes brought into the field's range by the
// table, one change notice naming the field (none when nothing changed),
// and controls bound to a field both ways.
#include "options/ui/LiaisonsReglages.h"
#include "storage/ObjetReglages.h"

#include "platform/Panneau3D.h"
#include "platform/Twips.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

struct Journal
{
    QStringList changes;
    void Ecoute(SourceReglages& s)
    {
        QObject::connect(&s, &SourceReglages::Change, [this](const QString& champ) { changes << champ; });
    }
};

TEST(ObjetReglages, WritesByNameAreBroughtIntoRangeAndToldOnce)
{
    Reglages r = ReglagesParDefaut(QStringLiteral("/nulle/part"));
    ObjetReglages objet(r);
    Journal journal;
    journal.Ecoute(objet);
    struct Cas { const char* champ; qint64 ecrit; int attendu; } cas[] = {
        {"IntervalTemps", 99, 60},  // an integer: clamped
        {"IntervalTemps", 2, 5},
        {"Nombre", 7, 7},
        {"MotExistant", 7, 1},      // a flag: any value but 0 is 1
        {"Langage", 1, 1},
        {"Langage", 3, 5},          // a language: unknown means "not chosen yet"
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.champ);
        journal.changes.clear();
        ASSERT_TRUE(objet.DefinitEntier(QLatin1String(c.champ), c.ecrit));
        EXPECT_EQ(objet.Entier(QLatin1String(c.champ)), c.attendu);
        EXPECT_EQ(journal.changes, QStringList{QLatin1String(c.champ)});
    }
    EXPECT_EQ(r.IntervalTemps, 5);
    EXPECT_EQ(r.MotExistant, 1);

    journal.changes.clear();
    EXPECT_TRUE(objet.DefinitEntier(QStringLiteral("Nombre"), 7));  // the same value: no notice
    EXPECT_FALSE(objet.DefinitEntier(QStringLiteral("Futur1"), 1)); // a text field
    EXPECT_FALSE(objet.DefinitEntier(QStringLiteral("Inconnu"), 1));
    EXPECT_FALSE(objet.ChampEntier(QStringLiteral("Inconnu")));
    EXPECT_TRUE(journal.changes.isEmpty());

    // Text fields: any text, held as it is; the weight is derived, not set.
    EXPECT_TRUE(objet.DefinitTexte(QStringLiteral("Futur1"), QStringLiteral(" x.gif")));
    EXPECT_TRUE(objet.DefinitTexte(QStringLiteral("Futur1"), QStringLiteral(" x.gif")));
    EXPECT_EQ(r.Futur1, QStringLiteral(" x.gif"));
    EXPECT_EQ(objet.Texte(QStringLiteral("Futur1")), QStringLiteral(" x.gif"));
    EXPECT_FALSE(objet.DefinitTexte(QStringLiteral("Poidscore"), QStringLiteral("9,99")));
    EXPECT_FALSE(objet.DefinitTexte(QStringLiteral("Nombre"), QStringLiteral("7")));
    EXPECT_FALSE(objet.ChampTexte(QStringLiteral("Nombre")));
    EXPECT_EQ(journal.changes, QStringList{QStringLiteral("Futur1")});
    journal.changes.clear();

    // A writer that changed the record whole: each field that differs, once.
    const Reglages avant = r;
    r.CurAnim = r.CurAnim ? 0 : 1;
    r.Futur2 = QStringLiteral("autre.gif");
    r.FichiersSons[3] = QStringLiteral("x.wav");
    objet.SignaleChangements(avant);
    EXPECT_EQ(journal.changes, (QStringList{"FichiersSons", "CurAnim", "Futur2"}));
}

TEST(LiaisonsReglages, ControlsShowTheirFieldAndWriteIt)
{
    Reglages r = ReglagesParDefaut(QStringLiteral("/nulle/part"));
    r.CurAnim = 1;
    r.Typeclavier = 0;
    r.IntervalTemps = 30;
    ObjetReglages objet(r);

    QCheckBox animation;
    LieCase(&animation, objet, QStringLiteral("CurAnim"));
    QWidget parent;
    QButtonGroup groupe;
    QRadioButton azerty(&parent), qwerty(&parent);
    groupe.addButton(&azerty, 0);
    groupe.addButton(&qwerty, 1);
    LieOptions(&groupe, objet, QStringLiteral("Typeclavier"));
    QScrollBar temps;
    temps.setRange(5, 60);
    LieBarre(&temps, objet, QStringLiteral("IntervalTemps"));
    EXPECT_TRUE(animation.isChecked());
    EXPECT_TRUE(azerty.isChecked());
    EXPECT_EQ(temps.value(), 30);

    animation.click();
    qwerty.click();
    temps.setValue(12);
    EXPECT_EQ(r.CurAnim, 0);
    EXPECT_EQ(r.Typeclavier, 1);
    EXPECT_EQ(r.IntervalTemps, 12);

    // A change from elsewhere shows.
    objet.DefinitEntier(QStringLiteral("Typeclavier"), 0);
    objet.DefinitEntier(QStringLiteral("CurAnim"), 1);
    objet.DefinitEntier(QStringLiteral("IntervalTemps"), 44);
    EXPECT_TRUE(azerty.isChecked());
    EXPECT_TRUE(animation.isChecked());
    EXPECT_EQ(temps.value(), 44);
}

TEST(LiaisonsReglages, BoundControlsWriteBackWhatTheyCanShow)
{
    // A choice of two holds any number, a bar only its range: at binding,
    // each writes back what it shows; a change from elsewhere is shown again.
    Reglages r = ReglagesParDefaut(QStringLiteral("/nulle/part"));
    r.MotValidAuto = 7;
    r.IntervalTemps = 30;
    ObjetReglages objet(r);
    Journal journal;
    journal.Ecoute(objet);
    QWidget parent;
    QButtonGroup groupe;
    QRadioButton automatique(&parent), manuelle(&parent);
    groupe.addButton(&automatique, 0);
    groupe.addButton(&manuelle, 1);
    LieOptions(&groupe, objet, QStringLiteral("MotValidAuto"));
    QScrollBar temps;
    temps.setRange(5, 20);
    LieBarre(&temps, objet, QStringLiteral("IntervalTemps"));
    EXPECT_TRUE(manuelle.isChecked());
    EXPECT_EQ(r.MotValidAuto, 1);
    r.MotValidAuto = -3;
    QCheckBox attend;
    LieCase(&attend, objet, QStringLiteral("MotValidAuto"));
    EXPECT_TRUE(attend.isChecked());
    EXPECT_EQ(r.MotValidAuto, 1);
    EXPECT_EQ(temps.value(), 20);
    EXPECT_EQ(r.IntervalTemps, 20);
    EXPECT_EQ(journal.changes, (QStringList{"MotValidAuto", "IntervalTemps", "MotValidAuto"}));
}

TEST(LiaisonsReglages, ShowingControlsFollowTheirField)
{
    Reglages r = ReglagesParDefaut(QStringLiteral("/nulle/part"));
    r.OptionVal = 2;
    r.Aleatoire = 2;
    r.Nombre = 6;
    r.MaxiJoueur = 0x0000FF;
    r.Futur2 = QStringLiteral("un.gif");
    ObjetReglages objet(r);

    QScrollBar aleatoires;
    aleatoires.setRange(0, 2);
    LieMaximum(&aleatoires, objet, QStringLiteral("OptionVal"));
    LieBarre(&aleatoires, objet, QStringLiteral("Aleatoire"));
    Panneau3D nombre, nuance, vignette;
    LieNombre(&nombre, objet, QStringLiteral("Nombre"));
    LieNuance(&nuance, objet, QStringLiteral("MaxiJoueur"));
    QStringList lus;
    LieImage(&vignette, objet, QStringLiteral("Futur2"), [&lus](const QString& chemin) {
        lus << chemin;
        QPixmap image(2, 2);
        image.fill(Qt::green);
        return chemin.isEmpty() ? QPixmap() : image;
    });
    EXPECT_EQ(aleatoires.maximum(), 2);
    EXPECT_EQ(aleatoires.value(), 2);
    EXPECT_EQ(nombre.Texte(), QStringLiteral("6"));
    EXPECT_EQ(nuance.CouleurFond(), QColor(255, 0, 0));
    EXPECT_EQ(lus, QStringList{"un.gif"});
    EXPECT_FALSE(vignette.ImageFond().isNull());

    // The maximum cuts the bar's value silently: its own field says the value.
    objet.DefinitEntier(QStringLiteral("OptionVal"), 1);
    EXPECT_EQ(aleatoires.maximum(), 1);
    EXPECT_EQ(aleatoires.value(), 1);
    EXPECT_EQ(r.Aleatoire, 2);
    objet.DefinitEntier(QStringLiteral("Nombre"), 8);
    objet.DefinitEntier(QStringLiteral("MaxiJoueur"), 0xFF0000);
    objet.DefinitTexte(QStringLiteral("Futur2"), QString());
    EXPECT_EQ(nombre.Texte(), QStringLiteral("8"));
    EXPECT_EQ(nuance.CouleurFond(), QColor(0, 0, 255));
    EXPECT_EQ(lus, (QStringList{"un.gif", ""}));
    EXPECT_TRUE(vignette.ImageFond().isNull());
    // Another field changing shows nothing again.
    objet.DefinitEntier(QStringLiteral("CurAnim"), r.CurAnim ? 0 : 1);
    EXPECT_EQ(lus.size(), 2);
}

} // namespace
