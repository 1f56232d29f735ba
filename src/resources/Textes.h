// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of the game's texts in French and in English. The French text of
// a pair has an even number n, its English text n + 1; a caller passes the
// French number and the language (0 French, 1 English), which is added to it.
#include <QList>
#include <QObject>
#include <QString>

// The language of the texts for a language value: 0 French, any other
// value English (so "not chosen yet", 5, reads in English). Every window that
// is given a language goes through this one rule.
constexpr int LangueTextes(int langage)
{
    return langage == 0 ? 0 : 1;
}

namespace TextesJeu {
Q_NAMESPACE

// The names of the texts. The value of a name is the French text's number in
// the table (even), the English text being the next number: the numbers the
// table, the settings and the records hold stay as they are. A run of texts
// that follow each other (one per word length, one per sound event) has only
// its first text named; TexteDeRang gives the others.
enum class IdTexte : int {
    // Start-up, questions and file failures
    ChargementDictionnaire = 104,       // "Chargement du dictionnaire" (and the length)
    Oui = 106,
    Non = 108,
    EchecAideIntrouvable = 110,         // "Fichier d'aide introuvable !"
    EchecScoresIntrouvables = 114,      // "Fichier des scores introuvable !"
    ErreurTouche = 116,                 // "Erreur sur la touche" (shown nowhere at present)
    EchecReinstaller = 118,             // "Veuillez réinstaller le jeu." (second line of a failure)
    EchecDictionnaireIntrouvable = 120, // "Fichier du dictionnaire introuvable !"
    EchecDictionnaireIncorrect = 122,   // "Fichier du dictionnaire incorrect ! "
    EchecEcriture = 124,                // "Erreur d'écriture !"
    LibelleFichier = 126,               // "Fichier :"
    Felicitations = 128,                // title of the bonus window
    BonusGagne = 130,                   // "Vous avez gagné le bonus de 500 points !"
    LecturePartie = 134,                // "Lecture d'une partie"
    EnregistrementPartie = 136,         // "Enregistrement d'une partie"
    RepriseLigne1 = 138,                // "Vous allez jouer avec la"
    RepriseLigne2 = 140,                // "dernière partie enregistrée !"
    QuestionEnregistrerLigne1 = 142,    // "Voulez-vous enregistrer"
    QuestionEnregistrerLigne2 = 144,    // "la partie en cours ?"
    RepriseImpossible = 146,            // the saved game's file cannot be removed
    RealisePar = 160,                   // "Programme réalisé par :"
    Aide = 170,                         // the help button of the settings window

    // The command bar, in the order of its buttons
    NouveauJeu = 200,
    ArretJeu = 202,
    Reglages = 204,
    Scores = 206,
    Dictionnaire = 208,
    Sons = 210,
    APropos = 212,
    Notice = 214,                       // the help ("Notice", "Help")

    // The titles of the main window's columns and of the input row
    ColonneTemps = 216,
    ColonneResultat = 218,
    ColonneMots = 220,
    ColonneErreurs = 222,
    ColonneRegles = 224,
    ColonneSons = 226,
    EspaceSaisie = 228,

    // What the game says during a word
    MotInconnu = 230,                   // "Mot inconnu !" (also the add-word window's title)
    LeMotEtait = 232,                   // "Le mot était", the word on the next line
    Bravo = 234,
    MotSuivant = 236,                   // "<< Mot suivant >>"
    QuestionAjoutMot = 238,             // "Voulez-vous ajouter ce mot ?"
    ArretSauve = 240,                   // "Arrêt/Sauve"
    PartieFinie = 242,                  // "<< Partie finie >>"
    QuestionArret = 244,                // "Voulez-vous arrêter la partie en cours ?"

    // The settings window
    TitreReglages = 300,
    DifficulteInitiale = 302,
    LettresVisibles = 308,
    AleatoiresObligatoires = 310,       // the two ends of a scroll bar, spaces included
    Controle = 312,
    CaseMotExistant = 314,              // "Mot existant" (the check, not the answer)
    TempsReflexion = 316,
    LongueurMot = 318,
    Options = 320,
    Langages = 322,
    PonderationScore = 324,
    MultipliePar = 326,                 // "multiplié par", before the weight
    Couleurs = 328,
    FondJeu = 330,
    FondBureau = 332,
    MasquerBureau = 336,
    Animations = 338,
    ClavierVisuel = 340,
    ValidationMot = 342,
    ValidationManuelle = 344,           // "manuel"
    FondTitres = 346,

    // The high scores
    TitreChampions = 396,               // for 5 letters; 6, 7 and 8 follow (TexteDeRang)
    EnteteNoms = 404,                   // "NOMS"
    EnteteMots = 406,                   // "MOTS"
    EffacerScores = 408,
    OkFormidable = 410,                 // "OK, c'est formidable !"
    QuestionEffacerScores = 412,
    NouveauScore = 414,
    EntrezNom = 416,

    // The dictionary window
    TitreDictionnaire = 500,
    ModeInsertion = 502,
    ModeSuppression = 504,
    UniteMots = 506,                    // "mots", after the number of words
    Quitter = 508,
    MotExistant = 510,                  // "Mot existant !"
    MotInexistant = 512,
    MotAjoute = 514,                    // also said in the game once an unknown word is added
    MotSupprime = 516,
    AjoutEnCours = 518,
    SuppressionEnCours = 520,
    EntrezMot = 522,
    SauvegardeEnCours = 524,

    // The sounds window
    TitreSons = 600,
    SonsDesactives = 602,
    SonsActives = 604,
    EcouteSon = 606,
    SelectionFichier = 608,             // also the title of the file windows
    Evenement = 610,
    FichierSon = 612,
    EvenementsSons = 614,               // "Ouverture du jeu", then each sound event in its order
    PasDeSon = 638,

    // The statistics window
    Statistiques = 700,
    StatistiquesIncorrectes = 702,      // "Fichier des statistiques incorrect !"
    StatistiquesRepartent = 704,
    StatistiquesNonEnregistrees = 706,
    TitreStatistiques = 708,            // for 5 letters; 6, 7 and 8 follow (TexteDeRang)
    PartiesJouees = 716,
    PartiesFinies = 718,
    MotsJoues = 720,
    MotsTrouves = 722,
    MotsPerdus = 724,
    PartTrouvee = 726,
    SerieEnCours = 728,
    MeilleureSerie = 730,
    MeilleurScore = 732,
    ScoreMoyen = 734,
    TempsDeJeu = 736,
    EssaiMotsTrouves = 738,             // title of the attempts diagram
    Perdus = 740,                       // the diagram's last bar
    TrouveAuEssai = 742,                // "Trouvé au %1 essai : %2 mots"
    TrouveAuEssaiUnMot = 744,           // the same for one word
    PerdusMots = 746,                   // "Perdus : %1 mots"
    PerdusUnMot = 748,
    EffacerStatistiques = 750,
    QuestionEffacerStatistiques = 752,
    IndicesClavier = 754,               // the settings' check "Indices sur le clavier"
    IndiceBienPlacee = 756,
    IndicePresente = 758,
    IndiceAbsente = 760,
    DureeHeuresMinutes = 762,           // "%1 h %2 min"
    Longueur = 764,
    Langue = 766,

    // A second copy of the game in the same folder
    JeuDejaOuvert = 780,
    LibelleFichierVerrou = 782,         // "Fichier de verrou :"
};
Q_ENUM_NS(IdTexte)

} // namespace TextesJeu
using TextesJeu::IdTexte;

// The text `rang` places after `premier` in a run of texts (one French-English
// pair per place): the high-score title of length 5 + rang, the name of sound
// event rang.
constexpr IdTexte TexteDeRang(IdTexte premier, int rang)
{
    return IdTexte(static_cast<int>(premier) + 2 * rang);
}

// Text `id` in the language (0 French, 1 English: it is added to the French
// number). A number that holds no text gives an empty string.
QString TexteLangue(IdTexte id, int langage);
// Same, with the language as the settings hold it ("0", "1"); a text that is
// not a number counts as 0.
QString TexteLangue(IdTexte id, const QString& langage);
// The numbers that hold a text, in the order of the table (sorted, each once:
// a lookup bisects it).
QList<int> NumerosTextes();

// The version label of the game in the language (0 French, any other value
// English). It is always shown followed by " B".
QString LibelleVersion(int langage);

// Title of the main window: "Zirvo 2001 - " + version label + " B -".
QString TitreFenetreJeu(int langage);

// Message of a file failure: the failure's text, a line break, then
// EchecReinstaller.
QString MessageEchecFichier(IdTexte echec, int langage);
