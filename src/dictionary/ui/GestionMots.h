// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// GestionMots, the dictionary editor: 26 letter panels, the list Scan of the
// words of the chosen letter, the insert and delete modes, the entry cells
// with their OK button, the status Etat and the count NbMots, and "Quitter",
// which rewrites the dictionary file once, and only when a word was added or
// deleted. The window takes every key before its controls; the focus always
// goes back to the OK button of the entry cells.
#include "dictionary/EditeurMots.h"
#include "platform/DialogueJeu.h"

#include <array>

class Panneau3D;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;

class GestionMots : public DialogueJeu
{
    Q_OBJECT

public:
    static constexpr int Largeur = 6525;
    static constexpr int Hauteur = 6435;

    // Works on `dictionnaire` (the game's), kept in `chemin` (NomFichier);
    // `langage` 0 French, 1 English.
    GestionMots(Dictionnaire& dictionnaire, const QString& chemin, int langage, QWidget* parent = nullptr);

    const EditeurMots& Editeur() const { return m_editeur; }
    // False after "Quitter" when the rewrite failed (the changes stay in memory).
    bool Ecrit() const { return m_ecrit; }

    Panneau3D* Key(char lettre) const { return m_key.at(static_cast<size_t>(lettre - 'A')); }
    QListWidget* Scan() const { return m_scan; }
    QRadioButton* Ajouter() const { return m_ajouter; }
    QRadioButton* Supprimer() const { return m_supprimer; }
    Panneau3D* Relief(int i) const { return m_relief.at(static_cast<size_t>(i)); }
    QPushButton* Okay() const { return m_okay; }
    Panneau3D* Etat() const { return m_etat; }
    Panneau3D* NbMots() const { return m_nbMots; }
    QPushButton* Quitter() const { return m_quitter; }

protected:
    bool ToucheEnfoncee(int code, QKeyEvent* evenement) override;
    void ToucheRelachee(QKeyEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void Resultat(EditeurMots::Resultat resultat);
    void MetAJour();
    void AfficheStatut(EditeurMots::Statut statut);
    void ChoisitLettre(char lettre);
    void ChoisitLigne(int ligne);
    void Applique();
    void Ferme();

    EditeurMots m_editeur;
    QString m_chemin;
    int m_langage;
    bool m_ecrit = true;
    int m_versionAffichee = -1;
    char m_lettreAffichee = 0;

    std::array<Panneau3D*, 26> m_key{};
    QListWidget* m_scan = nullptr;
    QGroupBox* m_fond0 = nullptr;
    QGroupBox* m_fond1 = nullptr;
    QRadioButton* m_ajouter = nullptr;
    QRadioButton* m_supprimer = nullptr;
    std::array<Panneau3D*, 8> m_relief{};
    QPushButton* m_okay = nullptr;
    Panneau3D* m_etat = nullptr;
    Panneau3D* m_nbMots = nullptr;
    QPushButton* m_quitter = nullptr;
};

// Opens the editor over `parent` (centred on it, 50 twips lower) until
// "Quitter".
void OuvreEditeurDictionnaire(QWidget* parent, Dictionnaire& dictionnaire, const QString& chemin, int langage,
                              const MontreFenetre& montre = {});
