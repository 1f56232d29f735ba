// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ui/Saisie.h"

#include "platform/BoitesMessages.h"
#include "platform/Panneau3D.h"
#include "platform/PoliceJeu.h"
#include "platform/Twips.h"
#include "resources/Textes.h"

#include <QGroupBox>
#include <QKeyEvent>

// Asks for the name of a new high score, shown one letter to a tile on six tiles. Key presses go
// to m_saisie, which holds the letters and decides what each key does; the window only beeps,
// redraws or closes on its answer. DemandeNomScore runs the window and then reads the name.
Saisie::Saisie(int langage, QWidget* parent)
    : DialogueJeu(parent, Largeur, Hauteur)
{
    setObjectName(QStringLiteral("Saisie"));
    setWindowTitle(TexteLangue(IdTexte::NouveauScore, langage));
    setFont(PoliceJeu(8.25, true));

    m_fond = new QGroupBox(TexteLangue(IdTexte::EntrezNom, langage), this);
    m_fond->setObjectName(QStringLiteral("Fond"));
    m_fond->setFont(PoliceJeu(9.75, false));
    PlaceTwips(m_fond, 120, 120, 3855, 1410);
    for (int i = 0; i < 6; ++i) {
        auto* tuile = new Panneau3D(m_fond);
        tuile->setObjectName(QStringLiteral("Relief(%1)").arg(i));
        // Tiles 612 wide stand every 600 twips, so neighbours overlap by 12; the last ends at
        // 3732, inside the box's 3855.
        PlaceTwips(tuile, 120 + 600 * i, 450, 612, 612);
        tuile->DefinitBiseau(Panneau3D::TypeBiseau::Enfonce);
        tuile->DefinitLargeurBiseau(2);
        tuile->DefinitPolice(PoliceJeu(18, false));
        m_relief[static_cast<size_t>(i)] = tuile;
    }

    setFocusPolicy(Qt::StrongFocus);
    ApercuTouches(true);
    PlaceSurFenetre(0, 0);
}

// Returns true for every key, including code 0 and those m_saisie ignores.
bool Saisie::ToucheEnfoncee(int code, QKeyEvent*)
{
    if (code == 0)
        return true;
    switch (m_saisie.Touche(code)) {
    case SaisieNom::Resultat::Ignore:
        break;
    case SaisieNom::Resultat::Bip:
        Bip();
        break;
    case SaisieNom::Resultat::Saisie:
        AfficheLettres();
        break;
    case SaisieNom::Resultat::Accepte:
        // The tiles are refreshed before closing, so they match the accepted name.
        AfficheLettres();
        Termine(QDialog::Accepted);
        break;
    }
    return true;
}

void Saisie::ToucheRelachee(QKeyEvent*)
{
    m_saisie.ToucheRelachee();
}

void Saisie::AfficheLettres()
{
    const QString lettres = m_saisie.Lettres();
    // Tiles past the last letter are emptied, which clears a letter just removed.
    for (int i = 0; i < 6; ++i)
        m_relief[static_cast<size_t>(i)]->DefinitTexte(i < lettres.size() ? QString(lettres.at(i)) : QString());
}

QString DemandeNomScore(QWidget* parent, int langage, const MontreFenetre& montre)
{
    Saisie saisie(langage, parent);
    MontreFenetreModale(saisie, montre);
    // Read from the window after it has closed, while it still exists on the stack.
    return saisie.NomScore();
}
