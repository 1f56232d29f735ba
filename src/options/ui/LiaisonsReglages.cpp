// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/LiaisonsReglages.h"

#include "platform/Panneau3D.h"
#include "platform/Twips.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Calls `montre` now and whenever `champ` changes, for as long as `controle` lives.
template <typename Montre>
void Suit(QObject* controle, SourceReglages& reglages, const QString& champ, Montre montre)
{
    // A name the table does not have is a window bound wrong: said at once.
    Q_ASSERT_X(reglages.ChampEntier(champ) || reglages.ChampTexte(champ), "LiaisonsReglages", qPrintable(champ));
    // Shown once here, since Change tells only of later changes. `controle` is the connection's
    // context, so destroying the control ends it and `montre` is not called on a dead widget.
    montre();
    QObject::connect(&reglages, &SourceReglages::Change, controle, [champ, montre](const QString& change) {
        if (change == champ)
            montre();
    });
}

} // namespace

void LieCase(QAbstractButton* caseACocher, SourceReglages& reglages, const QString& champ)
{
    Suit(caseACocher, reglages, champ, [caseACocher, &reglages, champ] {
        // Without the blocker, showing the field would fire toggled and write the field again from
        // inside its own Change.
        const QSignalBlocker bloque(caseACocher);
        caseACocher->setChecked(reglages.Entier(champ) != 0);
    });
    // What it shows, written back.
    reglages.DefinitEntier(champ, caseACocher->isChecked() ? 1 : 0);
    QObject::connect(caseACocher, &QAbstractButton::toggled, &reglages,
                     [&reglages, champ](bool coche) { reglages.DefinitEntier(champ, coche ? 1 : 0); });
}

void LieOptions(QButtonGroup* groupe, SourceReglages& reglages, const QString& champ)
{
    Suit(groupe, reglages, champ, [groupe, &reglages, champ] {
        // A group without a button of that id gives null, and then the options stay as they are.
        if (QAbstractButton* option = groupe->button(reglages.Entier(champ) != 0 ? 1 : 0)) {
            const QSignalBlocker bloque(groupe);
            option->setChecked(true);
        }
    });
    // checkedId is -1 while no option is checked; the field then keeps its value. A field holding
    // 7 checks option 1 and comes back as 1.
    if (groupe->checkedId() == 0 || groupe->checkedId() == 1)
        reglages.DefinitEntier(champ, groupe->checkedId());
    QObject::connect(groupe, &QButtonGroup::idToggled, &reglages, [&reglages, champ](int id, bool coche) {
        // A switch fires idToggled twice, for the option released and for the one checked; only
        // the latter may write, or the old id could win.
        if (coche)
            reglages.DefinitEntier(champ, id == 1 ? 1 : 0);
    });
}

void LieBarre(QScrollBar* barre, SourceReglages& reglages, const QString& champ)
{
    Suit(barre, reglages, champ, [barre, &reglages, champ] {
        const QSignalBlocker bloque(barre);
        // Clamped as a 64-bit number before the cast, so a large field cannot wrap. On a bar from
        // 5 to 60, a field of 75 shows 60, and 60 is then written back.
        barre->setValue(int(std::clamp<qint64>(reglages.Entier(champ), barre->minimum(), barre->maximum())));
    });
    reglages.DefinitEntier(champ, barre->value());
    QObject::connect(barre, &QScrollBar::valueChanged, &reglages,
                     [&reglages, champ](int valeur) { reglages.DefinitEntier(champ, valeur); });
}

void LieMaximum(QScrollBar* barre, SourceReglages& reglages, const QString& champ)
{
    // Bind the maximum before LieBarre on the same bar: LieBarre clamps the field to the maximum
    // in force and writes the result back.
    Suit(barre, reglages, champ, [barre, &reglages, champ] {
        const QSignalBlocker bloque(barre);
        barre->setMaximum(int(std::clamp<qint64>(reglages.Entier(champ), 0, std::numeric_limits<int>::max())));
    });
}

void LieNombre(Panneau3D* panneau, SourceReglages& reglages, const QString& champ)
{
    Suit(panneau, reglages, champ,
         [panneau, &reglages, champ] { panneau->DefinitTexte(QString::number(reglages.Entier(champ))); });
}

void LieNuance(Panneau3D* nuance, SourceReglages& reglages, const QString& champ)
{
    Suit(nuance, reglages, champ, [nuance, &reglages, champ] {
        // Only the low 24 bits are a colour: 0x12C0FFFF is shown as 0xC0FFFF.
        nuance->DefinitCouleurFond(CouleurWindows(static_cast<quint32>(reglages.Entier(champ)) & 0xFFFFFFu));
    });
}

void LieImage(Panneau3D* vignette, SourceReglages& reglages, const QString& champ,
              std::function<QPixmap(const QString& chemin)> image)
{
    // `image` runs now and at each later change of the field, so whatever it captures must stay
    // valid as long as both the panel and the settings object live.
    Suit(vignette, reglages, champ, [vignette, &reglages, champ, image = std::move(image)] {
        vignette->DefinitImageFond(image(reglages.Texte(champ)));
    });
}
