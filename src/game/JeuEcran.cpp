// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window shows, computed from the state of the game: the board,
// the input row and its cursor bars, the keyboard, the time gauge, the balls,
// the ranking gauge, the counters and the message line.
#include "game/Jeu.h"

#include "game/Clavier.h"
#include "resources/Textes.h"
#include "storage/PoidsScore.h"

namespace {

QString TexteCase(const CasePlateau& c)
{
    switch (c.contenu) {
    case ContenuCase::Inconnue: return QStringLiteral(".");
    case ContenuCase::Lettre: return QString(c.lettre);
    default: return QString();
    }
}

QString TexteAlerte(const Partie& p)
{
    const int langue = p.LangueAlerte;
    switch (p.Alerte) {
    case MessageAlerte::MotInconnu: return TexteLangue(IdTexte::MotInconnu, langue);
    case MessageAlerte::MotAjoute: return TexteLangue(IdTexte::MotAjoute, langue);
    case MessageAlerte::Bravo: return TexteLangue(IdTexte::Bravo, langue);
    case MessageAlerte::MotEtait: {
        // The letters only: the spaces that fill the entry up to 8 would be
        // centred with them and push the word to the left.
        QString mot = p.Mot1;
        while (mot.endsWith(QLatin1Char(' ')))
            mot.chop(1);
        return TexteLangue(IdTexte::LeMotEtait, langue) + QLatin1Char('\n') + mot;
    }
    default: return QString();
    }
}

} // namespace

Ecran Jeu::ecran() const
{
    const Partie& p = m_partie;
    const int n = Nombre();
    Ecran e;

    for (int c = 0; c < int(p.Plateau.size()); ++c)
        e.Grille[c] = CaseGrille{TexteCase(p.Plateau[c]), p.Plateau[c].marque, p.Plateau[c].marquee};
    for (int k = 0; k < int(p.Saisie.size()); ++k)
        if (!p.Saisie[k].isNull())
            e.Saisie[k] = CaseSaisie{QString(p.Saisie[k]), p.SaisieImposee[k]};
    // The bar under the next cell, under every cell of a full row.
    if (p.Curseur >= 0 && p.Curseur < n)
        e.BarreVisible[p.Curseur] = true;
    else if (p.Curseur == n)
        for (int k = 0; k < n; ++k)
            e.BarreVisible[k] = true;

    const int disposition = m_dispositionMontree == 0 ? 1 : m_dispositionMontree;
    for (int k = 1; k <= 30; ++k)
        e.ToucheVisible[k] = true;
    if (m_dispositionMontree != 0) {
        e.ToucheVisible[20] = disposition == 1;
        e.ToucheVisible[27] = disposition == 2;
    }
    for (int k = 1; k <= 27; ++k)
        e.LegendeTouche[k] = Clavier::Legende(k, disposition);
    // The hints go on the keys as their captions stand.
    if (m_indicesActifs)
        e.IndiceTouche = m_indices.ParTouche(disposition);

    e.Alerteur = TexteAlerte(p);
    e.BouleNoireVisible = p.BouleNoire;
    // The first complete line is green once it counts: the bonus of a found
    // word, or the line of the attract animation before the grid empties.
    const int ligneVerte = p.LigneBonusFaite || p.AnimationEnCours ? PremiereLigneComplete(m_boules) : -1;
    for (int c = 0; c < 25; ++c)
        e.Boules[c] = m_boules[c] != 0 ? ImageBoule::Jaune : ImageBoule::Aucune;
    if (ligneVerte >= 0)
        for (int c : LignesBoules()[ligneVerte])
            e.Boules[c] = ImageBoule::Verte;

    e.TempsRempli = p.JaugeTemps;
    e.PourcentTemps = p.PourcentTemps;
    if (p.SecondesRestantes >= 0)
        e.InfoTimer = QString::number(p.SecondesRestantes);

    for (int i = 0; i < 5; ++i)
        e.Logo[i] = i < p.LogoRouges ? FormeLogo::RectangleRouge
                    : p.LogoAllume   ? FormeLogo::CercleVert
                                     : FormeLogo::Transparente;

    const bool enJeu = p.Etat == EtatJeu::MotEnCours || p.Etat == EtatJeu::EntreMots;
    e.SuivantVisible = p.Etat == EtatJeu::EntreMots || p.Etat == EtatJeu::PartieFinie;
    e.TitreSaisieBleu = enJeu;
    e.CacheVisible = p.QuestionAjoutOuverte;
    if (m_poidsMontre)
        e.VisuPoids = TexteVisuPoids(FormatePoids(*m_poidsMontre, m_locale));
    if (p.CompteursMontres) {
        e.VisuMots = p.NbMotsJoues - p.NbErreurs;
        e.VisuErreurs = p.NbErreurs;
    }
    e.BoutonEnfonce = p.PremiereCommandeEnCours ? 0 : -1;
    return e;
}
