// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/TableEntrees.h"

#include <array>
#include <cstddef>

namespace {

using S = SuiteEntree;
constexpr S I = S::Ignoree;
constexpr S L = S::Ligne;
constexpr S G = S::Gardee;
constexpr S A = S::Abandonnee;
constexpr S R = S::Relachee;

// One line per kind of input and moment; the columns are the states of the
// game: no game, a word in play, between words, game over.
struct Ligne
{
    GenreEntree genre;
    MomentEntree moment;
    std::array<S, 4> suite;
};

constexpr Ligne k_table[] = {
    // Nothing playing: the input row takes what a word in play can use.
    {GenreEntree::Repetition, MomentEntree::Libre, {I, I, I, I}},
    {GenreEntree::Caractere, MomentEntree::Libre, {I, L, I, I}},
    {GenreEntree::AutreCaractere, MomentEntree::Libre, {I, L, I, I}},  // types nothing, but clears a message as any key does
    {GenreEntree::Suppression, MomentEntree::Libre, {I, L, I, I}},
    {GenreEntree::AutreTouche, MomentEntree::Libre, {I, I, I, I}},
    {GenreEntree::Relachement, MomentEntree::Libre, {R, R, R, R}},
    {GenreEntree::ToucheVisuelle, MomentEntree::Libre, {I, L, I, I}},
    {GenreEntree::ToucheMorte, MomentEntree::Libre, {I, L, I, I}},  // types nothing, clears a message
    {GenreEntree::Suivant, MomentEntree::Libre, {I, I, S::MotSuivant, S::Remise}},
    {GenreEntree::Commande, MomentEntree::Libre, {S::Demarre, S::Arret, S::Arret, S::Demarre}},

    // A sequence playing: what a row can use waits while a game runs; the
    // keys still rise; no command.
    {GenreEntree::Repetition, MomentEntree::Sequence, {I, I, I, I}},
    {GenreEntree::Caractere, MomentEntree::Sequence, {I, G, G, I}},
    {GenreEntree::AutreCaractere, MomentEntree::Sequence, {I, I, I, I}},
    {GenreEntree::Suppression, MomentEntree::Sequence, {I, G, G, I}},
    {GenreEntree::AutreTouche, MomentEntree::Sequence, {I, I, I, I}},
    {GenreEntree::Relachement, MomentEntree::Sequence, {R, R, R, R}},
    {GenreEntree::ToucheVisuelle, MomentEntree::Sequence, {I, G, G, I}},
    {GenreEntree::ToucheMorte, MomentEntree::Sequence, {I, I, I, I}},
    {GenreEntree::Suivant, MomentEntree::Sequence, {I, I, I, I}},
    {GenreEntree::Commande, MomentEntree::Sequence, {I, I, I, I}},

    // Given back once the sequence is over: to the row of a word in play;
    // between words it waits for the next word's row.
    {GenreEntree::Caractere, MomentEntree::Reprise, {A, L, G, A}},
    {GenreEntree::Suppression, MomentEntree::Reprise, {A, L, G, A}},
    {GenreEntree::ToucheVisuelle, MomentEntree::Reprise, {A, L, G, A}},
};

int Colonne(EtatJeu etat)
{
    switch (etat) {
    case EtatJeu::AucunePartie: return 0;
    case EtatJeu::MotEnCours: return 1;
    case EtatJeu::EntreMots: return 2;
    case EtatJeu::PartieFinie: return 3;
    }
    return 0;
}

} // namespace

SuiteEntree DecideEntree(GenreEntree genre, MomentEntree moment, EtatJeu etat, bool gardeesPleines)
{
    for (const Ligne& ligne : k_table) {
        if (ligne.genre != genre || ligne.moment != moment)
            continue;
        const S suite = ligne.suite[std::size_t(Colonne(etat))];
        // A row several times over is waiting already: the rest is lost.
        if (suite == S::Gardee && moment == MomentEntree::Sequence && gardeesPleines)
            return S::Ignoree;
        return suite;
    }
    return S::Ignoree;  // nothing else is ever kept
}
