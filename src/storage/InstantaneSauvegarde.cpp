/*
 * Converts between the record the game hands over and the one the file keeps, then passes the work
 * to SauvePartie or ReprendPartie. The conversions copy field by field and check nothing: ranges
 * are enforced on the file side.
 */
#include "storage/InstantaneSauvegarde.h"

// The two conversions must list the same fields. One forgotten here is saved with its default, and
// one forgotten in the reverse copy is lost on resume, with no error either way.
PartieSauvee VersPartieSauvee(const InstantanePartie& instantane)
{
    PartieSauvee partie;
    partie.Boules = instantane.Boules;
    partie.OptionVal = instantane.OptionVal;
    partie.Aleatoire = instantane.Aleatoire;
    partie.IntervalTemps = instantane.IntervalTemps;
    partie.MotExistant = instantane.MotExistant;
    partie.Poidscore = instantane.Poidscore;
    partie.Score = instantane.Score;
    partie.NbErreurs = instantane.NbErreurs;
    partie.NbMotsJoues = instantane.NbMotsJoues;
    partie.NbBonus = instantane.NbBonus;
    return partie;
}

InstantanePartie VersInstantanePartie(const PartieSauvee& partie)
{
    InstantanePartie instantane;
    instantane.Boules = partie.Boules;
    instantane.OptionVal = partie.OptionVal;
    instantane.Aleatoire = partie.Aleatoire;
    instantane.IntervalTemps = partie.IntervalTemps;
    instantane.MotExistant = partie.MotExistant;
    instantane.Poidscore = partie.Poidscore;
    instantane.Score = partie.Score;
    instantane.NbErreurs = partie.NbErreurs;
    instantane.NbMotsJoues = partie.NbMotsJoues;
    instantane.NbBonus = partie.NbBonus;
    return instantane;
}

bool EnregistreInstantane(const QString& chemin, const InstantanePartie& instantane, QString* erreur)
{
    return SauvePartie(chemin, VersPartieSauvee(instantane), erreur);
}

std::optional<InstantanePartie> RestaureInstantane(const QString& chemin)
{
    // Once this succeeds the file is gone, so the value returned is the only copy of the game.
    const std::optional<PartieSauvee> partie = ReprendPartie(chemin);
    if (!partie)
        return std::nullopt;
    return VersInstantanePartie(*partie);
}
