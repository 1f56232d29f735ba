// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Bilan, the statistics window: for one word length and one language (the
// ones in play when it opens, then any the player chooses with the option
// buttons at its top), the figures of the games played on the left and, on
// the right, the chart of the attempts at which words were found. "Effacer
// statistiques" asks before it empties the figures shown; OK closes it.
// Opened from the high-score window and at the end of a game.
#include "platform/DialogueJeu.h"
#include "storage/Statistiques.h"

#include <QLocale>

#include <array>
#include <functional>

class DiagrammeEssais;
class Panneau3D;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class Bilan : public DialogueJeu
{
    Q_OBJECT

public:
    static constexpr int Largeur = 7815;
    static constexpr int Hauteur = 4500;
    static constexpr int k_figures = 11;

    // `enregistre` writes the statistics after a reset (false when it failed:
    // it tells the player itself). Numbers follow `locale`.
    Bilan(Statistiques& statistiques, int nombre, int langage, const QLocale& locale,
          std::function<bool()> enregistre = {}, QWidget* parent = nullptr);

    // The length and the language whose figures are shown.
    void Montre(int nombre, int langue);
    int NombreMontre() const { return m_nombre; }
    int LangueMontree() const { return m_langue; }

    // The caption and the value of figure i (0..10), as shown.
    QString TitreFigure(int i) const;
    QString ValeurFigure(int i) const;
    DiagrammeEssais* Diagramme() const { return m_diagramme; }
    QRadioButton* OptionLongueur(int nombre) const { return m_longueurs.at(size_t(nombre - 5)); }
    QRadioButton* OptionLangue(int langue) const { return m_langues.at(size_t(langue)); }
    QPushButton* BoutonEffacer() const { return m_effacer; }
    QPushButton* BoutonOk() const { return m_ok; }

private:
    void Legende();
    void AfficheFigures();
    void Efface();

    Statistiques& m_stats;
    int m_langage;       // of the window's texts
    int m_nombre;
    int m_langue;        // of the figures shown
    QLocale m_locale;
    std::function<bool()> m_enregistre;
    Panneau3D* m_titreLongueur = nullptr;
    Panneau3D* m_titreLangue = nullptr;
    std::array<QRadioButton*, 4> m_longueurs{};
    std::array<QRadioButton*, 2> m_langues{};
    Panneau3D* m_figures = nullptr;
    std::array<QLabel*, k_figures> m_titres{};
    std::array<QLabel*, k_figures> m_valeurs{};
    Panneau3D* m_titreDiagramme = nullptr;
    Panneau3D* m_cadreDiagramme = nullptr;
    DiagrammeEssais* m_diagramme = nullptr;
    QListWidget* m_figuresLues = nullptr;
    QPushButton* m_effacer = nullptr;
    QPushButton* m_ok = nullptr;
};

// Opens Bilan over `parent` (centred on its window, 500 twips below its
// middle, as the high-score window).
void MontreBilan(QWidget* parent, Statistiques& statistiques, int nombre, int langage, const QLocale& locale,
                 std::function<bool()> enregistre, const MontreFenetre& montre = {});
