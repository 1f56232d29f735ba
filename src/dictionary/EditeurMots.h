// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the dictionary editor: the list of the words of one letter,
// the word typed into the entry cells, the insert and delete modes with their
// status texts, and the word count. The window GestionMots only shows this
// state and forwards keys and clicks to it; it works directly on the game's
// Dictionnaire, so every change is in force at once, and the file is
// rewritten by the window when it closes, once, and only if DictionnaireModifie.
#include "dictionary/Dictionnaire.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <functional>

// The smallest and the largest word of `longueur` letters A to Z beginning
// with `lettre`: "CAAAA" and "CZZZZ" for C at 5 letters.
QByteArray SentinelleDebut(char lettre, int longueur);
QByteArray SentinelleFin(char lettre, int longueur);

// The block of words beginning with one letter: entries Debut to Fin, empty
// when Fin < Debut.
struct PlageLettre
{
    int Debut = 0;
    int Fin = -1;
    bool EstVide() const { return Fin < Debut; }
    int Nombre() const { return EstVide() ? 0 : Fin - Debut + 1; }
};

// Finds the words beginning with `lettre` by two searches, one on each
// sentinel: the first entry not below SentinelleDebut, the last not above
// SentinelleFin. Always within the list, also for an empty one.
PlageLettre ChercheLettre(const Dictionnaire& dictionnaire, char lettre);

class EditeurMots
{
public:
    enum class Mode { Insertion, Suppression };

    // What the status panel Etat shows.
    enum class Statut {
        Vide,
        MotExistant,        // 510
        MotInexistant,      // 512
        MotAjoute,          // 514
        MotSupprime,        // 516
        AjoutEnCours,       // 518
        SuppressionEnCours, // 520
        Sauvegarde,         // 524
        DictionnairePlein,  // the header of the file cannot state one word more
    };

    // What a key or a click did, for the window: Bip asks for the beep.
    enum class Resultat { Ignore, Bip, Saisie, ModeApplique };

    // Opens on the letter A in insert mode, its list filled.
    explicit EditeurMots(Dictionnaire& dictionnaire);

    int Longueur() const { return m_dictionnaire.Longueur(); }
    const Dictionnaire& Mots() const { return m_dictionnaire; }

    // --- The list ------------------------------------------------------------------
    char LettreCourante() const { return m_lettre; }
    // The rows of the list box Scan: the 8-character cells of the listed words.
    const QVector<QByteArray>& Liste() const { return m_liste; }
    // Grows each time the rows are filled again.
    int VersionListe() const { return m_versionListe; }
    // Fills the list with the words of LettreCourante.
    void ListeLettre();
    // A click on a letter panel: false (nothing done) for the current letter.
    bool ChoisitLettre(char lettre);
    // A click on row `ligne` of the list: the row's word goes into the entry
    // cells, ready to be deleted with Enter.
    void ChoisitLigne(int ligne);
    // The row typing selected (a complete word found in the list), -1 when none.
    int IndexSelection() const { return m_indexSelection; }
    // The row to scroll to the top of the list after the last key, once:
    // -1 when the list must stay where it is.
    int PrendDefilement();

    // --- The entry cells ----------------------------------------------------------
    int NbLettres() const { return m_cellules.size(); }
    // The letters typed so far (NbLettres of them).
    QByteArray Cellules() const { return m_cellules; }
    // Key-repeat guard: a key press is handled only when it is the first since
    // the last key release, so a key held down types once.
    void ToucheRelachee() { m_compteTouches = 0; }
    // A key: 8 Backspace, 13 Enter, otherwise its character. Enter on a
    // complete word applies the mode (see AppliqueMode for `enCours`).
    Resultat Touche(int code, const std::function<void(Statut)>& enCours = {});

    // --- The modes ------------------------------------------------------------------
    Mode ModeCourant() const { return m_mode; }
    void DefinitMode(Mode mode) { m_mode = mode; }
    // OKAY, or Enter on a complete word: adds or deletes the typed word.
    // `enCours` is told of the transient status ("Ajout en cours...") before
    // the list changes.
    Resultat AppliqueMode(const std::function<void(Statut)>& enCours = {});

    Statut StatutCourant() const { return m_statut; }
    void DefinitStatut(Statut statut) { m_statut = statut; }
    bool DictionnaireModifie() const { return m_modifie; }

    // --- Texts ----------------------------------------------------------------------
    // The status text in the language (0 French, 1 English); empty for Vide.
    static QString TexteStatut(Statut statut, int langage);
    // "812 mots" when the window opens, " 813 mots" after a change (the same
    // form as the file header).
    QString TexteNombreMots(int langage) const;

private:
    void PositionneListe();
    void ChangeLettre(char lettre);

    Dictionnaire& m_dictionnaire;
    char m_lettre = 'A';
    QVector<QByteArray> m_liste;
    int m_versionListe = 0;
    int m_indexSelection = -1;
    int m_defilement = -1;
    QByteArray m_cellules;
    int m_compteTouches = 0;
    Mode m_mode = Mode::Insertion;
    Statut m_statut = Statut::Vide;
    bool m_modifie = false;
};
