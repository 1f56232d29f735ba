// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/PartieSauvee.h"

#include "storage/ChampsTexte.h"
#include "storage/EcritureAtomique.h"
#include "storage/Reglages.h"

#include <QFile>

#include <algorithm>
#include <limits>

namespace {

// Turns a game into its text form and back, with strictness on both sides. Writing clamps the
// score and counts, then hands the bytes to the atomic writer; reading refuses the whole save at
// the first field that does not fit. Resuming and the blocked-file test both rest on that same
// reader, so they agree on what a good save is. Settings enter through PrendReglages before a save
// and leave through AppliquePartieSauvee after a resume.
constexpr int k_lignesPartie = 51;

// Both bounds are inclusive, and the output is written only on success.
bool EntierDans(const QString& texte, qint64 mini, qint64 maxi, qint64* valeur)
{
    qint64 v = 0;
    if (!LitEntier(texte, &v) || v < mini || v > maxi)
        return false;
    *valeur = v;
    return true;
}

// The single field of a line, quoted or bare.
bool ChampUnique(const QString& ligne, QString* champ)
{
    // Two separate conditions: the line must split cleanly, and into exactly one field.
    bool valide = false;
    const QStringList champs = DecoupeChamps(ligne, &valide);
    if (!valide || champs.size() != 1)
        return false;
    *champ = champs.first();
    return true;
}

} // namespace

QByteArray FormatePartieSauvee(const PartieSauvee& p)
{
    QString texte;
    // Any non-zero cell becomes 1, since the reader accepts no other flag than 0 or 1.
    for (int boule : p.Boules)
        texte += LigneChamps({ChampNu(static_cast<qint64>(boule != 0 ? 1 : 0))});
    // These fillers put the last line at index 50, where the reader looks for it.
    for (int i = 0; i < 25; ++i)
        texte += LigneChamps({ChampNu(qint64{0})});
    // Within what LitPartieSauvee accepts: a save it would refuse could never
    // be resumed.
    const qint64 score = std::clamp<qint64>(p.Score, 0, k_scoreMaximalPartie);
    const int erreurs = std::clamp(p.NbErreurs, 0, 2);
    // The lower bound is the clamped error count, so the order of these lines matters: 5 errors
    // and 1 word played become 2 and 2, which the reader accepts, whereas 2 and 1 would be
    // refused.
    const int joues = std::clamp(p.NbMotsJoues, erreurs, k_compteMaximalPartie);
    const int bonus = std::clamp(p.NbBonus, 0, k_compteMaximalPartie);
    texte += LigneChamps({ChampCite(QString::number(p.OptionVal)), ChampCite(QString::number(p.Aleatoire)),
                          ChampCite(QString::number(p.IntervalTemps)), ChampCite(QString::number(p.MotExistant)),
                          ChampCite(p.Poidscore),
                          ChampCite(QString::number(score)), ChampNu(static_cast<qint64>(erreurs)),
                          ChampNu(static_cast<qint64>(joues)), ChampNu(static_cast<qint64>(bonus))});
    return EnOctets(texte);
}

bool SauvePartie(const QString& chemin, const PartieSauvee& partie, QString* erreur)
{
    return EcritFichierAtomique(chemin, FormatePartieSauvee(partie), erreur);
}

std::optional<PartieSauvee> LitPartieSauvee(const QString& chemin)
{
    QStringList lignes;
    if (LitLignesFichier(chemin, &lignes) != LectureTexte::Lue || lignes.size() < k_lignesPartie)
        return std::nullopt;

    PartieSauvee p;
    for (int i = 0; i < 25; ++i) {
        QString champ;
        qint64 drapeau = 0;
        if (!ChampUnique(lignes.at(i), &champ) || !EntierDans(champ, 0, 1, &drapeau))
            return std::nullopt;
        p.Boules[static_cast<size_t>(i)] = static_cast<int>(drapeau);
    }

    bool valide = false;
    const QStringList c = DecoupeChamps(lignes.at(k_lignesPartie - 1), &valide);
    if (!valide || c.size() != 9)
        return std::nullopt;
    // The settings: any integer, brought into range when resumed.
    constexpr qint64 intMin = std::numeric_limits<int>::min();
    // Holding the settings to the range of an int keeps the casts below from changing their value.
    constexpr qint64 intMax = std::numeric_limits<int>::max();
    qint64 optionVal = 0, aleatoire = 0, temps = 0, motExistant = 0, score = 0, erreurs = 0, joues = 0,
           bonus = 0;
    // The tests run from left to right, so the error count from c[6] is already set when it serves
    // as the lower bound for c[7].
    if (!EntierDans(c[0], intMin, intMax, &optionVal) || !EntierDans(c[1], intMin, intMax, &aleatoire)
        || !EntierDans(c[2], intMin, intMax, &temps) || !EntierDans(c[3], intMin, intMax, &motExistant)
        || !EntierDans(c[5], 0, k_scoreMaximalPartie, &score) || !EntierDans(c[6], 0, 2, &erreurs)
        || !EntierDans(c[7], erreurs, k_compteMaximalPartie, &joues)
        || !EntierDans(c[8], 0, k_compteMaximalPartie, &bonus))
        return std::nullopt;

    p.OptionVal = static_cast<int>(optionVal);
    p.Aleatoire = static_cast<int>(aleatoire);
    p.IntervalTemps = static_cast<int>(temps);
    p.MotExistant = static_cast<int>(motExistant);
    p.Poidscore = c[4];
    p.Score = score;
    p.NbErreurs = static_cast<int>(erreurs);
    p.NbMotsJoues = static_cast<int>(joues);
    p.NbBonus = static_cast<int>(bonus);
    return p;
}

std::optional<PartieSauvee> ReprendPartie(const QString& chemin)
{
    std::optional<PartieSauvee> partie = LitPartieSauvee(chemin);
    // The removal is tried only after a complete read, so a damaged save is never deleted here.
    if (!partie || !QFile::remove(chemin))
        return std::nullopt;
    return partie;
}

bool PartieSauveeBloquee(const QString& chemin)
{
    // This alone cannot tell a blocked save from one not yet resumed: it is true for any readable
    // save, hence the need to call ReprendPartie first.
    return LitPartieSauvee(chemin).has_value();
}

// Fills only the settings and the weight text; the grid, score and counts must be set separately.
void PrendReglages(PartieSauvee& partie, const Reglages& reglages)
{
    partie.OptionVal = reglages.OptionVal;
    partie.Aleatoire = reglages.Aleatoire;
    partie.IntervalTemps = reglages.IntervalTemps;
    partie.MotExistant = reglages.MotExistant;
    partie.Poidscore = reglages.Poidscore;
}

// Poidscore is deliberately not copied back. Normalising comes last because it has to see the four
// restored values together with the rest of the record.
void AppliquePartieSauvee(Reglages& reglages, const PartieSauvee& partie)
{
    reglages.OptionVal = partie.OptionVal;
    reglages.Aleatoire = partie.Aleatoire;
    reglages.IntervalTemps = partie.IntervalTemps;
    reglages.MotExistant = partie.MotExistant;
    NormaliseReglages(reglages);
}
