// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scores, the high-score table of the current word length: five columns
// (names, scores, words, bonus, date) of ten lines, a blue frame around the
// entry just made, "Effacer scores" with its question, the button
// "Statistiques" that opens the statistics window (when the game gives a way
// to), and the OK button "OK, c'est formidable !" that closes it.
#include "storage/TableScores.h"
#include "platform/DialogueJeu.h"

#include <array>
#include <functional>

class Forme;
class Panneau3D;
class QLabel;
class QListWidget;
class QPushButton;

class Scores : public DialogueJeu
{
    Q_OBJECT

public:
    static constexpr int Largeur = 7815;
    static constexpr int Hauteur = 4335;
    // Lines of a column list, 300 twips apart from 38 twips under its top.
    static constexpr int HautPremiereLigne = 38;
    static constexpr int PasLignes = 300;
    // Height of a line and of the frame around it: the tenth stays inside its
    // 3015-twip list.
    static constexpr int HauteurLigne = 270;

    // `table` is the main window's table of `nombre`-letter words, kept in
    // `cheminScores` (NomSCO); `nouvScore` is the 1-based rank of the entry
    // just made, 0 for none.
    // `ouvreStatistiques`, when given, opens the statistics window over this one.
    using OuvreStatistiques = std::function<void(QWidget* parent)>;
    Scores(TableScores& table, const QString& cheminScores, int nombre, int langage, int nouvScore,
           QWidget* parent = nullptr, OuvreStatistiques ouvreStatistiques = {});

    // Fills the five columns from the table.
    void AfficheScores();

    // The ten values of column c (0..4), one per line.
    QStringList Colonne(int c) const;
    Panneau3D* Titre(int c) const { return m_titre.at(static_cast<size_t>(c)); }
    Panneau3D* Liste(int c) const { return m_liste.at(static_cast<size_t>(c)); }
    Forme* Cadre(int c) const { return m_cadre.at(static_cast<size_t>(c)); }
    QPushButton* BoutonEffacer() const { return m_command1; }
    QPushButton* BoutonOk() const { return m_ok; }
    QPushButton* BoutonStatistiques() const { return m_statistiques; }

private:
    void EffaceScores();

    TableScores& m_table;
    QString m_chemin;
    int m_langage;
    std::array<Panneau3D*, 5> m_titre{};
    std::array<Panneau3D*, 5> m_liste{};
    std::array<std::array<QLabel*, 10>, 5> m_lignes{};
    std::array<Forme*, 5> m_cadre{};
    QPushButton* m_command1 = nullptr;
    QPushButton* m_ok = nullptr;
    QListWidget* m_lus = nullptr;
    QPushButton* m_statistiques = nullptr;
};

// Opens Scores over `parent` (centred on it horizontally, 500 twips below
// its middle).
void MontreScores(QWidget* parent, TableScores& table, const QString& cheminScores, int nombre, int langage,
                  int nouvScore, const MontreFenetre& montre = {}, Scores::OuvreStatistiques ouvreStatistiques = {});
