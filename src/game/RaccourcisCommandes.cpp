// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/RaccourcisCommandes.h"

#include "game/Jeu.h"
#include "resources/Textes.h"

#include <array>

namespace {

// The captions in the order they choose: the first button's two meanings,
// then buttons 1 to 6.
constexpr std::array<IdTexte, 8> k_legendes = {IdTexte::NouveauJeu, IdTexte::ArretJeu, IdTexte::Reglages,
                                               IdTexte::Scores,     IdTexte::Dictionnaire, IdTexte::Sons,
                                               IdTexte::APropos,    IdTexte::Notice};

QChar LettreSimple(QChar c)
{
    const QString d = QString(c).normalized(QString::NormalizationForm_D).toUpper();
    return d.isEmpty() ? QChar() : d.at(0);
}

struct Lettres
{
    std::array<QChar, 8> lettre{};
};

Lettres Choisit(int langage)
{
    Lettres l;
    QString prises;
    // As in the game's other windows, a letter with a tail below the line
    // (G, J, P, Q, Y) only when the caption has no other one free.
    const QString jambages = QStringLiteral("GJPQY");
    for (size_t i = 0; i < k_legendes.size(); ++i) {
        const QString legende = TexteLangue(k_legendes[i], langage);
        for (int passe = 0; passe < 2 && l.lettre[i].isNull(); ++passe) {
            for (QChar c : legende) {
                const QChar s = LettreSimple(c);
                if (s >= QLatin1Char('A') && s <= QLatin1Char('Z') && !prises.contains(s)
                    && (passe == 1 || !jambages.contains(s))) {
                    prises += s;
                    l.lettre[i] = s;
                    break;
                }
            }
        }
    }
    return l;
}

} // namespace

QChar LettreCommande(int bouton, EtatJeu etat, int langage)
{
    if (bouton < 0 || bouton > 6)
        return QChar();
    static const std::array<Lettres, 2> parLangue = {Choisit(0), Choisit(1)};
    const Lettres& l = parLangue[langage == 0 ? 0 : 1];
    if (bouton > 0)
        return l.lettre[size_t(bouton) + 1];
    // "Arrêt jeu" and "Arrêt/Sauve" share the stop letter.
    return Jeu::TexteBouton0(etat) == TexteCommande::NouveauJeu ? l.lettre[0] : l.lettre[1];
}

int PositionLettre(const QString& legende, QChar lettre)
{
    if (lettre.isNull())
        return -1;
    for (qsizetype i = 0; i < legende.size(); ++i)
        if (LettreSimple(legende.at(i)) == lettre)
            return int(i);
    return -1;
}
