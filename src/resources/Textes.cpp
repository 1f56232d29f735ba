// SPDX-License-Identifier: GPL-3.0-or-later
#include "resources/Textes.h"

#include <algorithm>
#include <iterator>

namespace {

// One entry of the text table: a number and its text. The lookups below all end in a binary search
// on the number, so a new entry goes in at its sorted place. One put at the end out of order could
// be missed, and could hide its neighbours too. Gaps are allowed: 112 and 113 hold nothing and
// read as an empty string.
struct Texte
{
    // Unique in the table. With two entries of the same number the search would stop at the first,
    // and the second would never be shown. An even number and the odd one after it are one text in
    // two languages, so they are added, moved or removed together.
    int numero;
    const char* utf8;
};

// Sorted by number. French text at even numbers, its English text just after.
// Spaces inside the texts are significant: 310 and 311 label two scroll bars
// side by side, and 122 ends with a space.
const Texte k_textes[] = {
    {104, "Chargement du dictionnaire"},
    {105, "Loading dictionary"},
    {106, "Oui"},
    {107, "Yes"},
    {108, "Non"},
    {109, "No"},
    {110, "Fichier d'aide introuvable !"},
    {111, "Cannot find HELP file !"},
    {114, "Fichier des scores introuvable !"},
    {115, "Cannot find SCORE file !"},
    {116, "Erreur sur la touche"},
    {117, "Error on this key"},
    {118, "Veuillez réinstaller le jeu."},
    {119, "Please re-initialize the game."},
    {120, "Fichier du dictionnaire introuvable !"},
    {121, "Cannot find Dictionary file !"},
    {122, "Fichier du dictionnaire incorrect ! "},
    {123, "Dictionary file incorrect !"},
    {124, "Erreur d'écriture !"},
    {125, "Write failure !"},
    {126, "Fichier :"},
    {127, "File :"},
    {128, "Félicitations"},
    {129, "Congratulations"},
    {130, "Vous avez gagné le bonus de 500 points !"},
    {131, "You won a bonus of 500 points !"},
    {134, "Lecture d'une partie"},
    {135, "Reading of one game"},
    {136, "Enregistrement d'une partie"},
    {137, "Memorizing a game"},
    {138, "Vous allez jouer avec la"},
    {139, "You will play with the"},
    {140, "dernière partie enregistrée !"},
    {141, "last game memorized!"},
    {142, "Voulez-vous enregistrer"},
    {143, "Do you want to save"},
    {144, "la partie en cours ?"},
    {145, "the open game ?"},
    {146, "La dernière partie enregistrée ne peut pas être reprise : son fichier ne peut pas être retiré du dossier du jeu."},
    {147, "The last saved game cannot be resumed: its file cannot be removed from the game's folder."},
    {160, "Programme réalisé par :"},
    {161, "Programmed by :"},
    {170, "Aide"},
    {171, "Help"},
    {200, "Nouveau jeu"},
    {201, "New game"},
    {202, "Arrêt jeu"},
    {203, "Stop game"},
    {204, "Réglages"},
    {205, "Adjustments"},
    {206, "Scores"},
    {207, "Scores"},
    {208, "Dictionnaire"},
    {209, "Dictionary"},
    {210, "Sons"},
    {211, "Sounds"},
    {212, "A propos"},
    {213, "About"},
    {214, "Notice"},
    {215, "Help"},
    {216, "Temps"},
    {217, "Time"},
    {218, "Résultat"},
    {219, "Result"},
    {220, "Mots"},
    {221, "Words"},
    {222, "Erreurs"},
    {223, "Failure"},
    {224, "Règles"},
    {225, "Rules"},
    {226, "Sons"},
    {227, "Sounds"},
    {228, "Espace de saisie"},
    {229, "Your word"},
    {230, "Mot inconnu !"},
    {231, "Word unknown !"},
    {232, "Le mot était"},
    {233, "The word was"},
    {234, "BRAVO !"},
    {235, "WELL DONE !"},
    {236, "<< Mot suivant >>"},
    {237, "<< Next word >>"},
    {238, "Voulez-vous ajouter ce mot ?"},
    {239, "Do you want to add this word ?"},
    {240, "Arrêt/Sauve"},
    {241, "Stop/Save"},
    {242, "<< Partie finie >>"},
    {243, "<< Game over >>"},
    {244, "Voulez-vous arrêter la partie en cours ?"},
    {245, "Do you want to stop the open game ?"},
    {300, "Réglages de Zirvo 2001"},
    {301, "Adjustments of Zirvo 2001"},
    {302, "Difficulté initiale"},
    {303, "Initial difficulty"},
    {308, "Lettres visibles"},
    {309, "Visible characters"},
    {310, "aléatoires      obligatoires"},
    {311, "  random          obligatory"},
    {312, "Contrôle"},
    {313, "Control"},
    {314, "Mot existant"},
    {315, "Word exists"},
    {316, "Temps de réflexion"},
    {317, "Time to think"},
    {318, "Longueur du mot"},
    {319, "Length of word"},
    {320, "Options"},
    {321, "Options"},
    {322, "Langages"},
    {323, "Languages"},
    {324, "Pondération du score"},
    {325, "Coefficient of score"},
    {326, "multiplié par"},
    {327, "multiplied with"},
    {328, "Couleurs"},
    {329, "Colors"},
    {330, "Fond jeu"},
    {331, "Game"},
    {332, "Fond bureau"},
    {333, "Desktop"},
    {336, "masquer bureau"},
    {337, "hide desktop"},
    {338, "animations"},
    {339, "animations"},
    {340, "clavier visuel"},
    {341, "visual keyboard"},
    {342, "Validation du mot"},
    {343, "Validation of word"},
    {344, "manuel"},
    {345, "manual"},
    {346, "Fond titres"},
    {347, "Titles"},
    {396, "Les champions de Zirvo 2001 pour les mots de 5 lettres"},
    {397, "The champions of Zirvo 2001 for 5 character words"},
    {398, "Les champions de Zirvo 2001 pour les mots de 6 lettres"},
    {399, "The champions of Zirvo 2001 for 6 character words"},
    {400, "Les champions de Zirvo 2001 pour les mots de 7 lettres"},
    {401, "The champions of Zirvo 2001 for 7 character words"},
    {402, "Les champions de Zirvo 2001 pour les mots de 8 lettres"},
    {403, "The champions of Zirvo 2001 for 8 character words"},
    {404, "NOMS"},
    {405, "NAMES"},
    {406, "MOTS"},
    {407, "WORDS"},
    {408, "Effacer scores"},
    {409, "Delete scores"},
    {410, "OK, c'est formidable !"},
    {411, "OK, that's great !"},
    {412, "Désirez-vous effacer les scores actuels ?"},
    {413, "Do you want to delete the actual scores ?"},
    {414, "Nouveau score !"},
    {415, "New score !"},
    {416, "Entrez votre nom :"},
    {417, "Enter your name :"},
    {500, "Dictionnaire"},
    {501, "Dictionary"},
    {502, "Mode insertion"},
    {503, "Insert mode"},
    {504, "Mode suppression"},
    {505, "Delete mode"},
    {506, "mots"},
    {507, "words"},
    {508, "Quitter"},
    {509, "Quit"},
    {510, "Mot existant !"},
    {511, "Word exists !"},
    {512, "Mot inexistant !"},
    {513, "Word does not exist !"},
    {514, "Mot ajouté !"},
    {515, "Word added !"},
    {516, "Mot supprimé !"},
    {517, "Word deleted !"},
    {518, "Ajout en cours..."},
    {519, "Adding in progress..."},
    {520, "Suppression en cours..."},
    {521, "Deletion in progress..."},
    {522, "Entrez un mot :"},
    {523, "Enter a word :"},
    {524, "Sauvegarde en cours..."},
    {525, "Saving in progress..."},
    {600, "Sons"},
    {601, "Sounds"},
    {602, "Sons désactivés"},
    {603, "Sounds OFF"},
    {604, "Sons activés"},
    {605, "Sounds ON"},
    {606, "Ecoute du son"},
    {607, "Play sound"},
    {608, "Sélection fichier"},
    {609, "File selection"},
    {610, "Evènement"},
    {611, "Event"},
    {612, "Fichier son"},
    {613, "Sound file"},
    {614, "Ouverture du jeu"},
    {615, "Beginning of the game"},
    {616, "Fermeture du jeu"},
    {617, "End of game"},
    {618, "Nouveau jeu"},
    {619, "New game"},
    {620, "Arrêt jeu"},
    {621, "Stop game"},
    {622, "Lettre bien placée"},
    {623, "Character well placed"},
    {624, "Lettre mal placée"},
    {625, "Character badly placed"},
    {626, "Lettre inexistante"},
    {627, "Character does not exist"},
    {628, "Mot correct"},
    {629, "Word correct"},
    {630, "Mot incorrect"},
    {631, "Word incorrect"},
    {632, "Temps dépassé"},
    {633, "Time out"},
    {634, "Tirage boule jaune"},
    {635, "Taking yellow marker"},
    {636, "Tirage boule noire"},
    {637, "Taking black marker"},
    {638, "Pas de son"},
    {639, "No sound"},
    {700, "Statistiques"},
    {701, "Statistics"},
    {702, "Fichier des statistiques incorrect !"},
    {703, "Statistics file incorrect !"},
    {704, "Les statistiques repartent de zéro."},
    {705, "The statistics start again from zero."},
    {706, "Les statistiques ne sont pas enregistrées."},
    {707, "The statistics are not saved."},
    {708, "Statistiques de Zirvo 2001 pour les mots de 5 lettres"},
    {709, "Statistics of Zirvo 2001 for 5 character words"},
    {710, "Statistiques de Zirvo 2001 pour les mots de 6 lettres"},
    {711, "Statistics of Zirvo 2001 for 6 character words"},
    {712, "Statistiques de Zirvo 2001 pour les mots de 7 lettres"},
    {713, "Statistics of Zirvo 2001 for 7 character words"},
    {714, "Statistiques de Zirvo 2001 pour les mots de 8 lettres"},
    {715, "Statistics of Zirvo 2001 for 8 character words"},
    {716, "Parties jouées"},
    {717, "Games played"},
    {718, "Parties finies"},
    {719, "Games finished"},
    {720, "Mots joués"},
    {721, "Words played"},
    {722, "Mots trouvés"},
    {723, "Words found"},
    {724, "Mots perdus"},
    {725, "Words lost"},
    {726, "Part trouvée"},
    {727, "Share found"},
    {728, "Série en cours"},
    {729, "Current streak"},
    {730, "Meilleure série"},
    {731, "Best streak"},
    {732, "Meilleur score"},
    {733, "Best score"},
    {734, "Score moyen"},
    {735, "Average score"},
    {736, "Temps de jeu"},
    {737, "Playing time"},
    {738, "Essai des mots trouvés"},
    {739, "Attempt of the words found"},
    {740, "Perdus"},
    {741, "Lost"},
    {742, "Trouvé au %1 essai : %2 mots"},
    {743, "Found at attempt %1: %2 words"},
    {744, "Trouvé au %1 essai : %2 mot"},
    {745, "Found at attempt %1: %2 word"},
    {746, "Perdus : %1 mots"},
    {747, "Lost: %1 words"},
    {748, "Perdus : %1 mot"},
    {749, "Lost: %1 word"},
    {750, "Effacer statistiques"},
    {751, "Delete statistics"},
    {752, "Désirez-vous effacer ces statistiques ?"},
    {753, "Do you want to delete these statistics ?"},
    {754, "Indices sur le clavier"},
    {755, "Keyboard hints"},
    {756, "bien placée"},
    {757, "well placed"},
    {758, "présente"},
    {759, "present"},
    {760, "absente"},
    {761, "absent"},
    {762, "%1 h %2 min"},
    {763, "%1 h %2 min"},
    {764, "Longueur"},
    {765, "Length"},
    {766, "Langue"},
    {767, "Language"},
    // A second copy of the game in a folder where one runs.
    {780, "Zirvo 2001 est déjà ouvert dans ce dossier !"},
    {781, "Zirvo 2001 is already open in this folder !"},
    {782, "Fichier de verrou :"},
    {783, "Lock file:"},
};

} // namespace

// The lookup the other overloads come down to. The language is added as it is, without being
// reduced to 0 or 1: 106 with 1 reads entry 107, "Yes", but 104 with 5 would read entry 109, "No",
// a real text of another pair rather than an empty string. A language value that may be something
// else goes through LangueTextes first, which turns 5 into 1.
QString TexteLangue(int numero, int langage)
{
    // Added in 64 bits, so that no pair of int arguments can overflow; a sum outside the table is
    // simply not found.
    const long long cle = static_cast<long long>(numero) + langage;
    const auto fin = std::end(k_textes);
    // Finds the first entry whose number is not below the key, which is not yet a match: key 112
    // stops at entry 114, and key 784 runs to the end of the table.
    const auto it = std::lower_bound(std::begin(k_textes), fin, cle,
                                     [](const Texte& t, long long n) { return t.numero < n; });
    // The end is tested first because there is no entry there to read. The second test turns down
    // a gap, so that 112 gives an empty string and not the text of 114.
    if (it == fin || it->numero != cle)
        return QString();
    // The literals hold accented letters as UTF-8, so this file must stay saved in UTF-8. The text
    // comes back exactly as in the table: the spaces of 310 and 311 are kept, and marks such as %1
    // in 742 are left for the caller to fill.
    return QString::fromUtf8(it->utf8);
}

// The value of a name is its French number, so the cast is all the translation needed. It also
// serves the names made by TexteDeRang: TitreChampions at rank 2 is 396 + 4 = 400, and with
// language 1 the lookup reads 401, the English title for 7 character words.
QString TexteLangue(IdTexte id, int langage)
{
    return TexteLangue(static_cast<int>(id), langage);
}

// For a language still in its text form. The name becomes its number here, and the reading of the
// language is left to the overload that takes a number and a string, so that rule stands in one
// place.
QString TexteLangue(IdTexte id, const QString& langage)
{
    return TexteLangue(static_cast<int>(id), langage);
}

// Gives French and English numbers alike, 104, 105, 106 and so on, and leaves out the gaps. As the
// list is read from the table itself, it follows any change there, and an entry out of order shows
// up as a number not greater than the one before it.
QList<int> NumerosTextes()
{
    QList<int> numeros;
    for (const Texte& t : k_textes)
        numeros << t.numero;
    return numeros;
}

// Reads the language from its text form, then uses the numeric lookup. Blanks around the number do
// no harm: " 1 " counts as 1. Only a failed conversion falls back to French; a number other than 0
// or 1 is passed on unreduced, so "5" moves the lookup five entries' numbers further, as in the
// numeric overload.
QString TexteLangue(int numero, const QString& langage)
{
    bool ok = false;
    // The flag is what tells a real "0" from a conversion that failed, as for an empty text,
    // letters or a number too large for an int.
    const int valeur = langage.trimmed().toInt(&ok);
    return TexteLangue(numero, ok ? valeur : 0);
}

// Compares the language with 0 instead of adding it to a number, so any int may be passed here
// without going through LangueTextes.
QString LibelleVersion(int langage)
{
    return langage == 0 ? QStringLiteral("Version 1.0") : QStringLiteral("Version 1.0");
}

// Gives "Zirvo 2001 - Version 1.0 B -". The " B" is added here and is not part of the label, so
// another place that shows the label has to add it itself.
QString TitreFenetreJeu(int langage)
{
    return QStringLiteral("Zirvo 2001 - ") + LibelleVersion(langage) + QStringLiteral(" B -");
}

// Both lines are looked up with the same language, which must be 0 or 1. EchecAideIntrouvable with
// 1 gives entry 111, "Cannot find HELP file !", then entry 119, "Please re-initialize the game."
// For a number that holds no text, the first line is empty but the line break and the advice
// remain.
QString MessageEchecFichier(IdTexte echec, int langage)
{
    return TexteLangue(echec, langage) + QLatin1Char('\n') + TexteLangue(IdTexte::EchecReinstaller, langage);
}

// Takes the failure by its numeric value, so each value of TexteEchec has to equal the French
// number of its text in the table. The cast checks nothing: a value that falls in a gap gives a
// message with an empty first line.
QString MessageEchecFichier(TexteEchec echec, int langage)
{
    return MessageEchecFichier(IdTexte(static_cast<int>(echec)), langage);
}
