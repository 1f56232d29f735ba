// SPDX-License-Identifier: GPL-3.0-or-later
// The input row under the grid: typing on the physical keyboard or on the
// visual one, erasing and clearing, the obligatory first letters, validation,
// the cursor bars and the 40 ms highlight of a typed key.
#include "game/Jeu.h"

#include "game/Clavier.h"

// Turns key presses and clicks into changes of the input row. Each event gets a kind, Recoit asks
// DecideEntree what becomes of it in the current state, and Execute applies, queues or drops it.
// The row is Saisie plus position, the index of the next free cell; outside 0 to Nombre() the row
// takes no input. A full row goes through ValideProposition to VerifieProposition and is then
// emptied. Entries queued during a sequence wait for RejoueSaisies, called by FinSequence and by
// MotSuivant once the next row is open.
void Jeu::Clavier_INI()
{
    m_dispositionMontree = Disposition();
}

// Hints are recorded in m_indices even while this is off; ecran() merely leaves them out, so
// switching it on mid-word shows what is already known.
void Jeu::DefinitIndicesClavier(bool actifs)
{
    m_indicesActifs = actifs;
}

// Lays the obligatory letters at the head of the row and leaves the other cells alone. With two of
// them, cells 0 and 1 take the first letters of Mot1 and position becomes 2; with none, position
// is left untouched, so callers must set it first.
void Jeu::PrepareSaisie()
{
    const int n = Nombre();
    for (int k = 0; k < n; ++k)
        m_partie.SaisieImposee[k] = false;
    const int obligatoires = LettresObligatoires();
    for (int k = 0; k < obligatoires; ++k) {
        PoseSaisie(k, LettreMot1(k), true);
        m_indices.LettreConnue(LettreMot1(k));
    }
    if (obligatoires > 0)
        m_partie.position = obligatoires;
}

void Jeu::PoseSaisie(int k, QChar lettre, bool obligatoire)
{
    m_partie.Saisie[k] = lettre;
    // A null letter is never imposed, so clearing a cell also drops its flag.
    m_partie.SaisieImposee[k] = !lettre.isNull() && obligatoire;
}

void Jeu::VideCasesSaisie()
{
    for (int k = 0; k < int(m_partie.Saisie.size()); ++k)
        PoseSaisie(k, QChar());
}

void Jeu::ViderSaisie()
{
    VideCasesSaisie();
    // Must come before PrepareSaisie, which moves position only when there are obligatory letters.
    m_partie.position = 0;
    PrepareSaisie();
}

bool Jeu::EffacementPermis() const
{
    // The obligatory letters can never be erased.
    const int p = m_partie.position;
    // With two obligatory letters, erasing is allowed from position 3 but not from 2. The upper
    // bound rules out the 99 set between words and after a game.
    return p > 0 && p <= Nombre() && p > LettresObligatoires();
}

void Jeu::Efface()
{
    if (!EffacementPermis())
        return;
    // position points past the last letter, so it steps back first: from 3, cell 2 is emptied.
    --m_partie.position;
    PoseSaisie(m_partie.position, QChar());
}

void Jeu::TapeLettre(QChar lettre)
{
    const int p = m_partie.position;
    if (p < 0 || p >= Nombre())
        return;
    PoseSaisie(p, lettre.toUpper());
    m_partie.position = p + 1;
}

void Jeu::ValideProposition()
{
    // Stopped before the check so that the time cannot also use up this attempt; DemarreEssai
    // restarts the timers if another attempt follows.
    ArreteChrono();
    const int n = Nombre();
    QString proposition;
    for (int k = 0; k < n; ++k)
        if (!m_partie.Saisie[k].isNull())
            proposition += m_partie.Saisie[k];
    m_partie.Mot2 = proposition;
    VerifieProposition();
    // Done after every outcome, a refused word included, whereas an attempt lost to the clock
    // keeps its letters in the row.
    ViderSaisie();
    PlaceCurseur();
}

// --- Every key and click through the entry table -----------------------------------------

void Jeu::TouchePressee(int code)
{
    // A key held down types once: only the first press after a release counts.
    const bool repetee = m_partie.CompteTouches++ != 0;
    const bool lettre = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    const bool utile = lettre || code == CodeEffacement || code == CodeEntree;
    // Repetition wins over the kind of key, so a held letter or Enter is not taken as a new one.
    Recoit({repetee ? GenreEntree::Repetition : utile ? GenreEntree::Caractere : GenreEntree::AutreCaractere, code});
}

void Jeu::ToucheEnfoncee(int codeTouche)
{
    Recoit({codeTouche == CodeSuppression ? GenreEntree::Suppression : GenreEntree::AutreTouche});
}

void Jeu::ToucheRelachee()
{
    Recoit({GenreEntree::Relachement});
}

void Jeu::SourisEnfonceeTouche(int k, bool boutonDroit)
{
    GenreEntree genre = GenreEntree::ToucheVisuelle;
    // The range is checked first, so the table is only read for keys 1 to 27. A right click stays
    // a ToucheVisuelle even on an unused key, because it validates rather than types.
    if (k < 1 || k > 30)
        genre = GenreEntree::AutreTouche;
    else if (!boutonDroit && k <= 27 && Clavier::TableCaracteres(k, Disposition()) == 0)
        genre = GenreEntree::ToucheMorte;  // the key a layout does not use types nothing
    Recoit({genre, k, boutonDroit});
}

void Jeu::ClicSuivant()
{
    Recoit({GenreEntree::Suivant});
}

void Jeu::CommandeNouveauOuArret()
{
    Recoit({GenreEntree::Commande});
}

void Jeu::Recoit(const EntreeJeu& entree)
{
    const MomentEntree moment = m_sequenceEnCours ? MomentEntree::Sequence : MomentEntree::Libre;
    const bool pleines = m_saisiesDifferees.size() >= k_saisiesDiffereesMax;
    Execute(entree, DecideEntree(entree.genre, moment, m_partie.Etat, pleines));
}

void Jeu::Execute(const EntreeJeu& e, SuiteEntree suite)
{
    switch (suite) {
    case SuiteEntree::Ignoree:
        break;
    case SuiteEntree::Ligne:
        if (e.genre == GenreEntree::Suppression)
            AppliqueVide();
        else if (e.genre == GenreEntree::ToucheVisuelle || e.genre == GenreEntree::ToucheMorte)
            AppliqueSouris(e.valeur, e.droit);
        else
            AppliqueCaractere(e.valeur);
        break;
    case SuiteEntree::Gardee:
        // Typed or clicked while the row is marked or a ball drawn: kept for
        // the next row, its key shown pressed at once.
        m_saisiesDifferees.push_back(e);
        if (e.genre == GenreEntree::Suppression)
            Appuie(Clavier::ToucheVide, false);
        else if (e.genre == GenreEntree::ToucheVisuelle)
            Appuie(e.droit ? Clavier::ToucheValide : e.valeur, false);
        else
            MontreTouche(e.valeur);
        break;
    case SuiteEntree::Abandonnee:
        m_saisiesDifferees.clear();
        break;
    case SuiteEntree::Relachee:
        m_partie.CompteTouches = 0;
        break;
    case SuiteEntree::MotSuivant:
        MotSuivant();
        break;
    case SuiteEntree::Remise:
        RemiseApresPartie();
        break;
    case SuiteEntree::Demarre:
    case SuiteEntree::Arret:
        PremiereCommande(suite == SuiteEntree::Arret);
        break;
    }
}

// --- The input row ----------------------------------------------------------------------------

void Jeu::AppliqueCaractere(int code)
{
    if (!m_partie.SaisieActive)
        return;
    const int nombre = Nombre();
    // A position equal to nombre passes, since a full row still accepts erasing and Enter.
    if (m_partie.position < 0 || m_partie.position > nombre)
        return;

    if (m_partie.position == 1)
        m_partie.Alerte = MessageAlerte::Aucun;
    const bool lettre = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
    if (m_partie.position < nombre) {
        if (code == CodeEffacement) {
            if (EffacementPermis()) {
                MontreTouche(CodeEffacement);
                Efface();
            }
        } else if (lettre) {
            MontreTouche(code);
            if (m_partie.position == 0)
                m_partie.Alerte = MessageAlerte::Aucun;
            TapeLettre(QChar(code));
        }
    } else {
        if (code == CodeEffacement) {
            MontreTouche(CodeEffacement);
            Efface();
        } else if (code == CodeEntree) {
            MontreTouche(CodeEntree);
            ValideProposition();
        }
    }
    // Tested again after the key has acted: with six letters, the one typed at position 5 brings
    // position to 6 and validates at once. After an Enter handled above, ViderSaisie has already
    // moved position back.
    if (m_partie.SaisieActive && m_partie.position == nombre && ValidationAuto()) {
        MontreTouche(code);
        ValideProposition();
    }
    PlaceCurseur();
}

void Jeu::AppliqueVide()
{
    // Nothing happens at position 0. Obligatory letters survive the clearing because ViderSaisie
    // lays them again.
    const int p = m_partie.position;
    if (!m_partie.SaisieActive || p <= 0 || p > Nombre())
        return;
    Appuie(Clavier::ToucheVide, false);
    ViderSaisie();
    PlaceCurseur();
}

void Jeu::AppliqueSouris(int k, bool boutonDroit)
{
    const int nombre = Nombre();
    if (m_partie.position < 0 || m_partie.position > nombre)
        return;

    if (m_partie.SaisieActive && !boutonDroit) {
        if (m_partie.position == 1)
            m_partie.Alerte = MessageAlerte::Aucun;
        // While a cell is free, only letters, erase and clear act; the validation key has no
        // branch here.
        if (m_partie.position < nombre) {
            if (k <= 27) {
                // The key a layout does not use types nothing.
                const int code = Clavier::TableCaracteres(k, Disposition());
                if (code != 0) {
                    Appuie(k, false);
                    if (m_partie.position == 0)
                        m_partie.Alerte = MessageAlerte::Aucun;
                    TapeLettre(QChar(code));
                }
            } else if (k == Clavier::ToucheEfface) {
                if (EffacementPermis()) {
                    Appuie(k, false);
                    Efface();
                }
            } else if (k == Clavier::ToucheVide) {
                if (m_partie.position > 0) {
                    Appuie(k, false);
                    ViderSaisie();
                }
            }
        } else {
            if (k == Clavier::ToucheEfface) {
                Appuie(k, false);
                Efface();
            } else if (k == Clavier::ToucheVide) {
                Appuie(k, false);
                ViderSaisie();
            } else if (k == Clavier::ToucheValide) {
                // The validation key flashes, like Enter.
                Appuie(k, true);
                ValideProposition();
            }
        }
    } else if (m_partie.SaisieActive && boutonDroit && m_partie.position == nombre) {
        // A right click anywhere on the keyboard validates a full row.
        Appuie(Clavier::ToucheValide, false);
        ValideProposition();
    }
    if (m_partie.SaisieActive && m_partie.position == nombre && ValidationAuto())
        ValideProposition();
    PlaceCurseur();
}

// --- Input kept during a sequence ------------------------------------------------------

void Jeu::RejoueSaisies()
{
    // In the order typed, each once, on the row that is open; a validation
    // among them starts a sequence of its own, and the rest waits again.
    while (!m_sequenceEnCours && !m_saisiesDifferees.empty()) {
        // Copied, because the entry is removed from the queue before it is executed.
        const EntreeJeu e = m_saisiesDifferees.front();
        const SuiteEntree suite = DecideEntree(e.genre, MomentEntree::Reprise, m_partie.Etat, false);
        // Returns without calling Execute, whose Gardee branch would append a second copy of the
        // entry still in the queue.
        if (suite == SuiteEntree::Gardee)
            return;  // between words: for the next word's row
        // Removed before Execute, since a command run there can call RejoueSaisies again and would
        // find the same entry.
        if (suite != SuiteEntree::Abandonnee)
            m_saisiesDifferees.pop_front();
        Execute(e, suite);
    }
}

void Jeu::FinSequence()
{
    // Cleared first, otherwise the replay loop would stop at once.
    m_sequenceEnCours = false;
    RejoueSaisies();
}

void Jeu::MontreTouche(int code)
{
    // The table is looked up with capitals: 'e' (101) becomes 'E' (69). A result of 0 means no key
    // to highlight.
    if (code >= 'a' && code <= 'z')
        code -= 'a' - 'A';
    const int k = Clavier::TableTouches(code, Disposition());
    if (k != 0)
        Appuie(k, true);
}

void Jeu::Appuie(int k, bool eclair)
{
    // The number grows with each press, so the same key pressed twice still gives a different
    // state.
    m_appui.numero += 1;
    m_appui.touche = k;
    m_appui.eclair = eclair;
}

void Jeu::PlaceCurseur()
{
    const int p = m_partie.position;
    // With six letters, 6 is kept and ecran() shows the bar under every cell; 99 or an inactive
    // row gives -1 and no bar.
    m_partie.Curseur = m_partie.SaisieActive && p >= 0 && p <= Nombre() ? p : -1;
}
