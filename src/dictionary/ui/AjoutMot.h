// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AjoutMot, the unknown-word question: "Mot inconnu !", the proposal letter
// by letter under "Voulez-vous ajouter ce mot ?", and the buttons "Oui" and
// "Non". Enter always answers "Oui"; there is no key for "Non" and no close
// box. "Oui" adds the word at its place in the word list and rewrites the
// dictionary file at once, the progress shown in the NbMots panel.
#include "dictionary/AjoutMotInconnu.h"
#include "platform/DialogueJeu.h"

#include <array>

class Dictionnaire;
class Panneau3D;
class QGroupBox;
class QPushButton;

class AjoutMot : public DialogueJeu
{
    Q_OBJECT

public:
    static constexpr int Largeur = 5310;
    static constexpr int Hauteur = 2190;

    // `mot`: the proposal (its first L letters are shown and added); `chemin`:
    // the current dictionary file (NomFichier); `langage` 0 French, 1 English.
    AjoutMot(Dictionnaire& dictionnaire, const QString& chemin, const QString& mot, int langage,
             QWidget* parent = nullptr);

    // ReponseAjout: 0 after "Oui", 1 after "Non" (1 until answered).
    int ReponseAjout() const { return m_reponse; }
    // What "Oui" did to the list and the file.
    const ResultatAjoutMot& Ajout() const { return m_ajout; }

    Panneau3D* Relief(int i) const { return m_relief.at(static_cast<size_t>(i)); }
    Panneau3D* NbMots() const { return m_nbMots; }
    QPushButton* BoutonOui() const { return m_okay; }
    QPushButton* BoutonNon() const { return m_annuler; }

private:
    void Oui();
    void Non();

    Dictionnaire& m_dictionnaire;
    QString m_chemin;
    int m_langage;
    int m_reponse = 1;
    ResultatAjoutMot m_ajout;
    QGroupBox* m_fond = nullptr;
    std::array<Panneau3D*, 8> m_relief{};
    Panneau3D* m_nbMots = nullptr;
    QPushButton* m_okay = nullptr;
    QPushButton* m_annuler = nullptr;
};

// Asks about `mot` over `parent` and returns ReponseAjout (0 Oui, 1 Non),
// or 2 after "Oui" when the list was full and the word stayed out.
int DemandeAjoutMot(QWidget* parent, Dictionnaire& dictionnaire, const QString& chemin, const QString& mot,
                    int langage, const MontreFenetre& montre = {});
