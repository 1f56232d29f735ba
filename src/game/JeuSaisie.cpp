// SPDX-License-Identifier: GPL-3.0-or-later
// The input row under the grid: typing on the physical keyboard or on the
// visual one, erasing and clearing, the obligatory first letters, validation,
// the cursor bars and the 40 ms highlight of a typed key.
#include "game/Jeu.h"

#include "game/Clavier.h"

void Jeu::Clavier_INI()
{
    m_dispositionMontree = Disposition();
}

void Jeu::DefinitIndicesClavier(bool actifs)
{
    m_indicesActifs = actifs;
}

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
    m_partie.position = 0;
    PrepareSaisie();
}

bool Jeu::EffacementPermis() const
{
    // The obligatory letters can never be erased.
    const int p = m_partie.position;
    return p > 0 && p <= Nombre() && p > LettresObligatoires();
}

void Jeu::Efface()
{
    if (!EffacementPermis())
        return;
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
    ArreteChrono();
    const int n = Nombre();
    QString proposition;
    for (int k = 0; k < n; ++k)
        if (!m_partie.Saisie[k].isNull())
            proposition += m_partie.Saisie[k];
    m_partie.Mot2 = proposition;
    VerifieProposition();
    ViderSaisie();
    PlaceCurseur();
}

void Jeu::TouchePressee(int code)
{
    // A key held down types once: only the first press after a release counts.
    const int n = m_partie.CompteTouches;
    m_partie.CompteTouches = n + 1;
    if (n != 0)
        return;
    if (m_sequenceEnCours) {
        // Typed while the row is marked or a ball drawn: kept for the next
        // row, its key shown pressed at once.
        const bool lettre = (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        if (lettre || code == CodeEffacement || code == CodeEntree) {
            if (Differe({SaisieDifferee::Genre::Caractere, code, false}))
                MontreTouche(code);
        }
        return;
    }
    AppliqueCaractere(code);
}

void Jeu::AppliqueCaractere(int code)
{
    if (!m_partie.SaisieActive)
        return;
    const int nombre = Nombre();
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
    if (m_partie.SaisieActive && m_partie.position == nombre && ValidationAuto()) {
        MontreTouche(code);
        ValideProposition();
    }
    PlaceCurseur();
}

void Jeu::ToucheEnfoncee(int codeTouche)
{
    if (codeTouche != CodeSuppression)
        return;
    if (m_sequenceEnCours) {
        if (Differe({SaisieDifferee::Genre::Vide, 0, false}))
            Appuie(Clavier::ToucheVide, false);
        return;
    }
    AppliqueVide();
}

void Jeu::AppliqueVide()
{
    const int p = m_partie.position;
    if (!m_partie.SaisieActive || p <= 0 || p > Nombre())
        return;
    Appuie(Clavier::ToucheVide, false);
    ViderSaisie();
    PlaceCurseur();
}

void Jeu::ToucheRelachee()
{
    m_partie.CompteTouches = 0;
}

void Jeu::SourisEnfonceeTouche(int k, bool boutonDroit)
{
    if (k < 1 || k > 30)
        return;
    if (m_sequenceEnCours) {
        // The key a layout does not use types nothing, now or later.
        if (!boutonDroit && k <= 27 && Clavier::TableCaracteres(k, Disposition()) == 0)
            return;
        if (Differe({SaisieDifferee::Genre::Souris, k, boutonDroit}))
            Appuie(boutonDroit ? Clavier::ToucheValide : k, false);
        return;
    }
    AppliqueSouris(k, boutonDroit);
}

void Jeu::AppliqueSouris(int k, bool boutonDroit)
{
    const int nombre = Nombre();
    if (m_partie.position < 0 || m_partie.position > nombre)
        return;

    if (m_partie.SaisieActive && !boutonDroit) {
        if (m_partie.position == 1)
            m_partie.Alerte = MessageAlerte::Aucun;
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

bool Jeu::Differe(const SaisieDifferee& saisie)
{
    // Only while a game runs: between games there is no row to go to.
    if (m_partie.Etat != EtatJeu::MotEnCours && m_partie.Etat != EtatJeu::EntreMots)
        return false;
    if (m_saisiesDifferees.size() >= k_saisiesDiffereesMax)
        return false;
    m_saisiesDifferees.push_back(saisie);
    return true;
}

void Jeu::RejoueSaisies()
{
    // In the order typed, each once, on the row that is open; a validation
    // among them starts a sequence of its own, and the rest waits again.
    while (!m_sequenceEnCours && !m_saisiesDifferees.empty()) {
        if (!m_partie.SaisieActive) {
            // Between words they wait for the next word's row; a game that
            // has ended or stopped has no row for them.
            if (m_partie.Etat != EtatJeu::EntreMots)
                m_saisiesDifferees.clear();
            return;
        }
        const SaisieDifferee s = m_saisiesDifferees.front();
        m_saisiesDifferees.pop_front();
        switch (s.genre) {
        case SaisieDifferee::Genre::Caractere: AppliqueCaractere(s.valeur); break;
        case SaisieDifferee::Genre::Vide: AppliqueVide(); break;
        case SaisieDifferee::Genre::Souris: AppliqueSouris(s.valeur, s.droit); break;
        }
    }
}

void Jeu::FinSequence()
{
    m_sequenceEnCours = false;
    RejoueSaisies();
}

void Jeu::MontreTouche(int code)
{
    if (code >= 'a' && code <= 'z')
        code -= 'a' - 'A';
    const int k = Clavier::TableTouches(code, Disposition());
    if (k != 0)
        Appuie(k, true);
}

void Jeu::Appuie(int k, bool eclair)
{
    m_appui.numero += 1;
    m_appui.touche = k;
    m_appui.eclair = eclair;
}

void Jeu::PlaceCurseur()
{
    const int p = m_partie.position;
    m_partie.Curseur = m_partie.SaisieActive && p >= 0 && p <= Nombre() ? p : -1;
}
