#pragma once
// The saved game as the rules of a game hand it over (InstantanePartie) and
// as the file keeps it (PartieSauvee): the main window answers the game's
// requests to save and to resume through these two calls.
#include "game/EnvironnementJeu.h"
#include "storage/PartieSauvee.h"

#include <QString>
#include <optional>

PartieSauvee VersPartieSauvee(const InstantanePartie& instantane);
InstantanePartie VersInstantanePartie(const PartieSauvee& partie);

// Writes the game to the file at `chemin` (replacing an earlier save of that
// length) atomically: on failure the earlier file is left whole and false is
// returned, with the reason in `erreur`. The grid is written as given: the
// game refills a grid holding a complete line before it asks.
bool EnregistreInstantane(const QString& chemin, const InstantanePartie& instantane, QString* erreur = nullptr);

// The saved game of the file at `chemin`, read whole and then deleted.
// Nothing when there is none, or when it is damaged or cannot be deleted:
// the file then stays where it is and is offered again at the next game.
std::optional<InstantanePartie> RestaureInstantane(const QString& chemin);
