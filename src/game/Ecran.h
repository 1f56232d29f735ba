// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window shows, computed by the rules from the state of the
// game (Jeu::ecran()). The window reads this after every event and paints it;
// it decides nothing itself.
#include "game/IndicesClavier.h"
#include "game/Marques.h"

#include <QString>
#include <array>

enum class FormeLogo { Transparente, CercleVert, RectangleRouge };
enum class ImageBoule { Aucune, Jaune, Verte };

struct CaseGrille
{
    QString lettre;   // Label1: "", ".", or a capital letter
    MarqueLettre marque = MarqueLettre::Absente;  // absent or not marked: none; badly placed: green oval; well placed: red square
    bool marquee = false; // the letter of a proposal, evaluated: marque 0 then means absent
};

struct CaseSaisie
{
    QString lettre;           // Saisie1
    bool obligatoire = false; // typed in advance: dark red instead of blue
};

struct Ecran
{
    std::array<CaseGrille, 48> Grille{};      // cell = row * 8 + column
    std::array<CaseSaisie, 8> Saisie{};
    std::array<bool, 8> BarreVisible{};       // cursor bars Under(c)

    std::array<bool, 31> ToucheVisible{};     // Key(20) / Key(27) follow the layout
    std::array<QString, 31> LegendeTouche{};  // letter captions of Key(1..27)
    // The hint shown on each letter key (keyboard hints on); all Inconnue when off.
    std::array<IndiceLettre, 31> IndiceTouche{};

    QString Alerteur;                          // may hold a line break
    bool BouleNoireVisible = false;
    std::array<ImageBoule, 25> Boules{};       // picture shown in Roue(i)

    bool TempsRempli = false;                  // fill of the Temps gauge switched on
    int PourcentTemps = 0;
    QString InfoTimer;

    std::array<FormeLogo, 5> Logo{};
    bool SuivantVisible = false;
    bool TitreSaisieBleu = false;              // TitreSaisie text blue during a word, else black
    bool CacheVisible = false;                 // grid cover while the unknown-word question is open
    QString VisuPoids = QStringLiteral("X 1,00");
    int VisuMots = 0;                          // words found, shown beside the grid
    int VisuErreurs = 0;                       // words missed

    int BoutonEnfonce = -1;                    // command button shown inset while its command runs
};
