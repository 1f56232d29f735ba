// SPDX-License-Identifier: GPL-3.0-or-later
// The settings by field name: writes brought into the field's range by the
// table, one change notice naming the field (none when nothing changed),
// and controls bound to a field both ways.
#include "options/ui/LiaisonsReglages.h"
#include "storage/ObjetReglages.h"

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
    bool suspendue = false;

    QCheckBox animation;
    LieCase(&animation, objet, QStringLiteral("CurAnim"), &suspendue);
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

    // A change from elsewhere shows; a write held back changes nothing.
    objet.DefinitEntier(QStringLiteral("Typeclavier"), 0);
    objet.DefinitEntier(QStringLiteral("CurAnim"), 1);
    EXPECT_TRUE(azerty.isChecked());
    EXPECT_TRUE(animation.isChecked());
    suspendue = true;
    animation.click();
    EXPECT_EQ(r.CurAnim, 1);
}

} // namespace
