// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of a game of Zirvo 2001: the word draw and its first letters,
// the entry of proposals, their evaluation, the thinking time, the scoring,
// the ball grid with its bonus lines, the attract animation between games,
// and the game states the command bar shows.
//
// Jeu holds no widget. The main window forwards keys, clicks and timer ticks
// to it, then paints `ecran()`, computed from the game's state each time. A step never waits: its timed effects (sounds,
// the ball fill, pauses, the windows that follow them) go to EnvironnementJeu
// as a sequence; until the window has played it, the game takes no command
// or tick and keeps what is typed for the row that opens after it.
// Modal questions and the saved-game file are reached through the same
// interface, random numbers through SourceAleatoire, so a whole game can be
// scripted in a test.
#include "game/Ecran.h"
#include "game/EnvironnementJeu.h"
#include "game/Hasard.h"
#include "game/IndicesClavier.h"
#include "game/LibellesCommandes.h"
#include "game/Partie.h"
#include "game/TableEntrees.h"
#include "storage/Reglages.h"
#include "storage/TableScores.h"

#include <QLocale>
#include <array>
#include <deque>
#include <optional>

class Dictionnaire;

// The codes of the keys of the input row that are not letters, as the key
// translator gives them (the old key codes of the game's keyboard).
enum CodeToucheJeu : int
{
    CodeEffacement = 8,   // Backspace, typed
    CodeEntree = 13,      // Enter, typed
    CodeSuppression = 46, // Delete, pressed down
};
class SuiviStatistiques;

// Which window timers should run; the window starts and stops its QTimers
// to match after every call.
struct Minuteries
{
    bool Timer1 = false;    // 1000 ms thinking-time countdown
    bool Timer2 = false;    // 500 ms cursor blink
    bool TimerDemo = false; // 500 ms attract animation
};

// The last press the game took on a key of the visual keyboard, for the
// keyboard to show: each taken press counts one more, so a press of the
// same key again is still told apart.
struct AppuiTouche
{
    quint32 numero = 0;  // taken presses so far (never reset)
    int touche = 0;      // Key(1..30)
    bool eclair = false; // a typed character flashes its key; the mouse and Delete hold it until released
};

class Jeu
{
public:
    Jeu(Reglages& reglages, Dictionnaire& dictionnaire, SourceAleatoire& hasard, EnvironnementJeu& environnement);

    const Partie& partie() const { return m_partie; }
    // What the window shows of the game as it stands: computed from the state
    // of the game, never held.
    Ecran ecran() const;
    const Minuteries& minuteries() const { return m_minuteries; }
    const AppuiTouche& dernierAppui() const { return m_appui; }
    const std::array<int, 25>& grilleBoules() const { return m_boules; }

    // Number formatting of the score weight (the user's locale in the game).
    void DefinitLocale(const QLocale& locale) { m_locale = locale; }
    // The high-score table of the current length, which the ranking gauge
    // compares with: the window's own, read at each ranking, so that what
    // the window loads, erases or inserts is what the gauge sees. It must
    // outlive the game. Until then the table is empty (every score 0).
    void DefinitTableScores(const TableScores& table) { m_table = &table; }
    // Letter hints on the visual keyboard (off by default): the keys show
    // what the word in play has told of each letter so far.
    void DefinitIndicesClavier(bool actifs);
    // Where the starts and ends of games and words are counted; null: nowhere.
    void DefinitSuiviStatistiques(SuiviStatistiques* suivi) { m_suivi = suivi; }

    // --- Start-up and settings -------------------------------------------------
    // Builds the keyboard tables and puts the window in its start-up look.
    void Initialise();
    // Visual keyboard captions and the visibility of keys 20 and 27 for Typeclavier.
    void Clavier_INI();
    // Score weight from the settings into Poidscore and the weight panel.
    void CalculePoids();
    // Board reset for the word length (after a dictionary load).
    void PrepareGrille();

    // --- Command bar -----------------------------------------------------------
    // First button: starts a game, or stops the one running.
    void CommandeNouveauOuArret();
    bool BoutonActif(int bouton) const;          // 0..6
    IconeCommande IconeBouton(int bouton) const; // Propre for the buttons with a picture of their own
    TexteCommande TexteBouton0() const;
    TexteCommande TexteSuivant() const;
    // The same for a game state shown during a sequence.
    static bool BoutonActif(EtatJeu etat, int bouton);
    static IconeCommande IconeBouton(const Partie& partie, int bouton);
    static TexteCommande TexteBouton0(EtatJeu etat);
    static TexteCommande TexteSuivant(EtatJeu etat);
    // The command bar takes its normal icons again (the captions are set
    // afresh): the new-game button lit, not left dim by a stopped animation.
    void RemetIconesNormales();
    // Quick toggles Reg(0..3); the caller rewrites the configuration after each click.
    void BasculeReglage(int k);

    // --- Keys and clicks ---------------------------------------------------------
    // A character typed on the physical keyboard: a letter, CodeEffacement or CodeEntree.
    void TouchePressee(int code);
    // A key pressed down (CodeSuppression counts) and any key released.
    void ToucheEnfoncee(int codeTouche);
    void ToucheRelachee();
    // Mouse on visual key k (1..30).
    void SourisEnfonceeTouche(int k, bool boutonDroit);
    // The button over the input row: next word, or reset after game over.
    void ClicSuivant();

    // --- Timers --------------------------------------------------------------------
    void TickTimer1();
    void TickDemo();

    // The window became active: a key held since before counts as released.
    void OublieTouches() { m_partie.CompteTouches = 0; }
    // The main window was minimised or restored.
    void EtatFenetreChange(bool minimisee);

    // --- Timed effects -------------------------------------------------------------------
    // The effects handed to the outside world are still being played.
    bool SequenceEnCours() const { return m_sequenceEnCours; }
    // The last of them is over: input counts again, and what was typed or
    // clicked meanwhile goes to the row, in order.
    void FinSequence();
    // Keys and clicks taken during a sequence, waiting for a row.
    int SaisiesEnAttente() const { return int(m_saisiesDifferees.size()); }

    // --- Steps the window calls ---------------------------------------------------
    // The dictionary holds a word of the current length to draw.
    bool PeutTirerMot() const;
    // The attract animation between games starts (when the settings ask for
    // it) or stops.
    void DemarreAnimation();
    void ArreteAnimation();

    // --- Steps the tests call on their own ----------------------------------------
    // Draws a word; false when the dictionary has no word to give (nothing
    // is changed then). When every filled entry is the previous word, that
    // word is drawn again rather than waiting for another one for ever.
    bool NouveauMot();
    // The ranking gauge lit green, then red as far as the score ranks.
    void AllumeLogo();
    void AfficheRang();
    // The full input row validated; the ball of a found word drawn (the
    // controller's test asks both in one step).
    void ValideProposition();
    void TireBoule();

    // Lines of five ball cells, examined in this order.
    static const std::array<std::array<int, 5>, 12>& LignesBoules();
    // First complete line (0..11) of a set of flags, -1 when none.
    static int PremiereLigneComplete(const std::array<int, 25>& boules);

private:
    // Tests set a game in the middle of its course.
    friend struct PartieEnCours;

    // Steps of a word and of a game, called from the rules' own steps.
    void DevoileLettres();
    void PrepareSaisie();
    void VerifieProposition();
    void DemarreEssai();
    void ArreteChrono();
    void EssaiPerdu();
    void MotTrouve();
    void MotPerdu();
    void EteintLogo();
    void VerifieLigneBoules();
    void RemplitGrilleBoules();
    void PoseBouleAleatoire();
    void VideGrilleBoules();
    void PasAnimation();
    void SauvePartie();
    void ReprendPartie();

    // Settings as the rules read them.
    int Nombre() const;               // word length, kept within 5..8
    int Disposition() const;          // keyboard layout 1 (azerty) or 2 (qwerty)
    int DureeEssai() const;           // thinking time in seconds, kept within 5..60
    int LettresObligatoires() const;  // letters typed in advance: 0, 1 or 2
    bool ValidationAuto() const;      // MotValidAuto = 0
    bool MotExistantActif() const;
    QChar LettreMot1(int k) const;
    // The message line says `message`, in the language of the moment.
    void Alerte(MessageAlerte message);

    // Index of a filled entry, or -1: the draw of NouveauMot.
    int TireIndexMot();

    // Board.
    void EffaceGrille();
    void PrepareLigneSuivante();      // the row after EssaiCourant: marks off, known letters, dots
    void VideCasesSaisie();
    // Input cell k holds `lettre` (null: empty), typed in advance or not.
    void PoseSaisie(int k, QChar lettre, bool obligatoire = false);
    void VidePlateau();               // the board of a stopped or finished game
    void EffaceTemps();               // no countdown shown

    // Entry.
    void ViderSaisie();
    void Efface();                    // one step back in the input row
    bool EffacementPermis() const;
    void TapeLettre(QChar lettre);
    void MontreTouche(int code);      // a typed character flashes its visual key
    void Appuie(int k, bool eclair);  // visual key k took a press
    // The cursor bars go where the input now stands. Done once an input is
    // taken, so that the marks of a row play with the bars where the
    // player last saw them.
    void PlaceCurseur();

    // States of the command bar.
    void EtatAucunePartie();
    void EtatEntreMots();
    void ArretePartie();              // the stop command once the question is answered
    void DemarrePartie();             // the new-game command

    // Fresh set of six balls without a complete line.
    static void TireGrilleNeuve(SourceAleatoire& hasard, std::array<int, 25>& boules);

    // A timed effect of the step in progress, after those already asked.
    void Effet(const PasSequence& pas);

    // One key or click, as the entry table (game/TableEntrees.h) sorts it.
    struct EntreeJeu
    {
        GenreEntree genre;
        int valeur = 0;     // the character, or the visual key
        bool droit = false; // the mouse's right button
    };
    // Every key and click: the table decides, then this carries it out.
    void Recoit(const EntreeJeu& entree);
    void Execute(const EntreeJeu& entree, SuiteEntree suite);
    // Keys and clicks that come while a sequence plays wait for its end (for
    // the next word's row when the word has ended), in order; a game that
    // stops or ends drops them.
    static constexpr size_t k_saisiesDiffereesMax = 64;  // a whole row several times over
    std::deque<EntreeJeu> m_saisiesDifferees;
    void RejoueSaisies();
    // What goes to the input row.
    void AppliqueCaractere(int code);
    void AppliqueVide();
    void AppliqueSouris(int k, bool boutonDroit);
    // The first command of the bar: stop (after its question) or start a game.
    void PremiereCommande(bool arret);
    // The button over the input row.
    void MotSuivant();
    void RemiseApresPartie();
    // The effects of a step are still being played: input and timer ticks
    // are ignored until FinSequence().
    bool m_sequenceEnCours = false;

    Reglages& m_reglages;
    Dictionnaire& m_dictionnaire;
    SourceAleatoire& m_hasard;
    EnvironnementJeu& m_env;
    QLocale m_locale;

    Partie m_partie;
    Minuteries m_minuteries;
    AppuiTouche m_appui;
    std::array<int, 25> m_boules{};          // GrilleBoules: placed flags
    std::array<int, 25> m_boulesReprises{};  // flags of a restored game
    const TableScores* m_table;
    int m_poidsCentiemes = 100;
    // The keyboard layout the keys show (Clavier_INI), 0 before the first:
    // the azerty captions and every key shown.
    int m_dispositionMontree = 0;
    // The weight the panel shows (CalculePoids), none before the first.
    std::optional<int> m_poidsMontre;
    bool m_partieBloqueeSignalee = false;  // told once a run
    SuiviStatistiques* m_suivi = nullptr;
    IndicesClavier m_indices;               // of the word in play
    bool m_indicesActifs = false;
};
