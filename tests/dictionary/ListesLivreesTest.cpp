// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists shipped in data/: everyday words a player would try are in
// them, conjugated or rare forms and offensive words are not.
#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/RechercheMot.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// Checks the shipped word lists against tables of words that must or must not be in them. Each row
// goes from Verifie to Contient, which picks the list by the word's length, loads it from the
// source tree and searches it. The list is loaded again for every row, so rows share no state and
// their order is free. Rows expected present catch a filter that is too strict, rows expected
// absent one that is too lax, so a change to the lists has to satisfy both kinds.
struct Cas
{
    // In capitals and without accents, as in the lists: FENETRES, not FENÊTRES. The number of
    // bytes serves as the word's length, so an accented letter in UTF-8 would count twice and send
    // the search to the wrong list.
    const char* mot;
    bool present;
    // Printed only when the row fails, to tell a maintainer why the word was expected in or out.
    const char* pourquoi;
};

// The length of the word completes the file name: TABLE has five letters, so with "zirvo2K.da" it
// is searched in zirvo2K.da5, and MAISON in zirvo2K.da6. A new row therefore needs a length for
// which a list exists.
bool Contient(const QString& fichier, const QByteArray& mot)
{
    const int longueur = int(mot.size());
    Dictionnaire d(longueur);
    // The path starts from the source folder fixed at build time, so the test doesn't depend on
    // the directory it is run from.
    const QString chemin = QDir(QStringLiteral(ZIRVO_SOURCE_DIR "/data")).filePath(fichier + QString::number(longueur));
    // This check matters most for words expected absent: in a list that could not be read nothing
    // is found, and those rows would pass for the wrong reason. It is an EXPECT because gtest's
    // ASSERT macros can't be used in a function that returns a value.
    EXPECT_EQ(LitDictionnaire(chemin, longueur, d), ResultatLecture::Ok) << chemin.toStdString();
    return RechercheMot(d, mot).Trouve;
}

// Goes on after a mismatch, so one run reports every wrong row of the table with its word and its
// reason.
void Verifie(const char* fichier, const std::vector<Cas>& cas)
{
    for (const Cas& c : cas)
        EXPECT_EQ(Contient(QString::fromLatin1(fichier), QByteArray(c.mot)), c.present)
            << c.mot << " (" << c.pourquoi << ")";
}

} // namespace

TEST(ListesLivrees, Francais)
{
    // Many rows work in pairs that mark where a rule stops. MANGER is in but MANGEAI is out:
    // infinitives stay, conjugated forms go. CHIOT and CONFORT must stay although they begin like
    // excluded words, so exclusion can't be done on the first letters. A form can also be judged
    // apart from its base, as the rare plurals expected absent show. Words have five to eight
    // letters.
    Verifie("zirvo2K.da", {
        {"TABLE", true, "nom"},         {"POMME", true, "nom"},
        {"ROUGE", true, "adjectif"},    {"CHATS", true, "pluriel"},
        {"BELLE", true, "féminin"},     {"MAISON", true, "nom"},
        {"CHEVAUX", true, "pluriel en -aux"}, {"MANGER", true, "infinitif"},
        {"FROMAGE", true, "nom"},       {"ENFANTS", true, "pluriel"},
        {"HISTOIRE", true, "nom"},      {"SANDWICH", true, "nom"},
        {"CHAMBRES", true, "pluriel"},  {"FENETRES", true, "accent plié"},
        {"TOUJOURS", true, "adverbe"},  {"HEUREUSE", true, "féminin"},
        {"AIDAT", false, "subjonctif imparfait"}, {"RUSAS", false, "passé simple"},
        {"MANGEAI", false, "passé simple"}, {"RATERIEZ", false, "conditionnel"},
        {"BAISASSE", false, "subjonctif imparfait"}, {"CHAMBRAT", false, "verbe rare conjugué"},
        {"BRETAGNE", false, "nom propre"}, {"MERDE", false, "grossier"},
        {"SALOPE", false, "injure"},    {"CHATTE", false, "grossier"},
        {"ENCULER", false, "grossier"}, {"CONNARDS", false, "pluriel d'une injure"},
        {"NIBARDS", false, "grossier"},
        // Mots familiers des familles grossières ; les mots voisins dont le
        // premier sens est ordinaire restent.
        {"CHIANT", false, "de chier"},  {"CHIANTE", false, "féminin, de chier"},
        {"FOUTU", false, "de foutre"},  {"FOUTUE", false, "féminin, de foutre"},
        {"FOUTUES", false, "féminin pluriel, de foutre"}, {"FOUTOIR", false, "de foutre"},
        {"FOUTAISE", false, "de foutre"}, {"BRANLEE", false, "de branler"},
        {"BRANLE", false, "vit par le verbe"}, {"EMMERDE", false, "d'emmerder"},
        {"EMMERDES", false, "pluriel, d'emmerder"}, {"MERDIER", false, "de merde"},
        {"MERDER", false, "de merde"},  {"DECONNER", false, "de con"},
        {"DEGUEU", false, "de dégueuler"}, {"BURNES", false, "cru"},
        {"GONZESSE", false, "sexiste"}, {"CATIN", false, "sexiste"},
        {"GUEULE", true, "du loup"},    {"GUEULER", true, "familier sans grossièreté"},
        {"BAISER", true, "un baiser"},  {"BANDER", true, "une plaie, un arc"},
        {"FICHU", true, "un fichu, fichu temps"}, {"EBRANLER", true, "verbe ordinaire"},
        {"CHIOT", true, "nom"},         {"CONFORT", true, "commence par con"},
        // Féminins et pluriels jugés sur leur propre fréquence.
        {"PLANTE", true, "féminin courant"}, {"PLANTES", true, "pluriel courant"},
        {"FUMEE", true, "nom"},         {"PLAINE", true, "nom"},
        {"THEIERE", true, "nom"},       {"REPRISE", true, "nom"},
        {"CARRIERE", true, "nom"},      {"DANSEUSE", true, "féminin"},
        {"SERVANTE", true, "féminin"},  {"TRAVERSE", true, "nom"},
        {"ECOLIERE", true, "féminin"},  {"ECOLIER", true, "nom"},
        {"DANSEUR", true, "nom"},       {"INTRUS", true, "nom"},
        {"LUNDI", true, "jour, nom commun"}, {"JANVIER", true, "mois, nom commun"},
        {"SAGOU", false, "rare"},       {"GOBIE", false, "rare"},
        {"ECANG", false, "rare"},       {"HADAL", false, "rare"},
        {"SOIFS", false, "pluriel que personne ne dit"}, {"ZINCS", false, "pluriel rare"},
        {"ACNES", false, "pluriel rare"}, {"HELIUMS", false, "pluriel rare"},
        {"URANIUMS", false, "pluriel rare"},
        {"BAISE", false, "grossier"},   {"BAISES", false, "pluriel grossier"},
        {"FEMINAZI", false, "injure"},  {"BOUSEUX", false, "injure"},
        {"ABRUTI", false, "french-badwords-list"}, {"ENFLURE", false, "french-badwords-list"},
        {"MANCHE", true, "d'une veste"}, {"GOURDE", true, "d'eau"},
    });
}

// French subtitles carry English (dialogue, songs, names), so English words
// the French dictionary also lists rank high in the French counts; a French
// player guesses none of them. French words spelled as English ones stay.
TEST(ListesLivrees, FrancaisSansAnglais)
{
    // Runs on the same French lists as the test above, so a filter made stricter for English words
    // has to keep that table true as well. Spelling alone can't decide: COURT, CHAIR and ISSUE are
    // English words too, but must stay as French ones. RICHARD stays as a common noun while HENRY
    // goes, because the lists are all in capitals and can't tell a name from a noun.
    Verifie("zirvo2K.da", {
        {"ABOUT", false, "anglais courant"}, {"AFTER", false, "anglais courant"},
        {"HOUSE", false, "anglais courant"}, {"HELLO", false, "anglais courant"},
        {"LIGHT", false, "anglais courant"}, {"GIRLS", false, "pluriel anglais"},
        {"PEOPLE", false, "anglais courant"}, {"STREET", false, "anglais courant"},
        {"QUEENS", false, "pluriel anglais"}, {"BRITISH", false, "adjectif anglais"},
        {"SHERIFF", false, "graphie anglaise de SHERIF"}, {"HENRY", false, "prénom anglais"},
        {"DOUGLAS", false, "nom anglais"}, {"PORTLAND", false, "lieu anglais"},
        // Emprunts installés et mots français écrits comme des mots anglais.
        {"ALBUM", true, "emprunt installé"}, {"ALIBI", true, "emprunt installé"},
        {"ALIAS", true, "emprunt installé"}, {"SPORT", true, "emprunt installé"},
        {"STAGE", true, "nom français"}, {"PUNCH", true, "emprunt installé"},
        {"SMOKING", true, "emprunt installé"}, {"FOOTBALL", true, "emprunt installé"},
        {"PARKING", true, "emprunt installé"}, {"PLANNING", true, "emprunt installé"},
        {"CHAIR", true, "nom français"}, {"COURT", true, "adjectif français"},
        {"SECOND", true, "adjectif français"}, {"COURSE", true, "nom français"},
        {"ISSUE", true, "nom français"}, {"REPORT", true, "nom français"},
        {"STORES", true, "pluriel français"}, {"SQUARE", true, "nom français"},
        {"CUTTER", true, "nom français"}, {"GRILLE", true, "nom français"},
        {"BRIDE", true, "nom français"}, {"RICHARD", true, "nom commun familier"},
    });
}

TEST(ListesLivrees, English)
{
    // The rules differ from French in places. MONDAY and APRIL are out as proper nouns, whereas
    // LUNDI and JANVIER are in. The ending doesn't settle the matter either: MORNING and BUILDING
    // stay as words of their own while WALKED and THINKS go as verb forms. Irregular plurals such
    // as KNIVES and TEETH have rows of their own because ordinary suffix rules don't produce them.
    Verifie("zirvo2K.dk", {
        {"HOUSE", true, "noun"},        {"WATER", true, "noun"},
        {"APPLES", true, "plural"},     {"HAPPY", true, "adjective"},
        {"GARDEN", true, "noun"},       {"CITIES", true, "plural in -ies"},
        {"WINDOWS", true, "plural"},    {"CHILDREN", true, "irregular plural"},
        {"MORNING", true, "-ing word of its own"}, {"BUILDING", true, "-ing word of its own"},
        {"EVENING", true, "-ing word of its own"}, {"AMONG", true, "preposition"},
        {"QUICKLY", true, "adverb"},
        {"THINKS", false, "verb form"}, {"WALKED", false, "past tense"},
        {"BEGAN", false, "irregular past"}, {"PATTED", false, "past tense listed as an entry"},
        {"BIGGEST", false, "superlative"}, {"YESSED", false, "junk"},
        {"XXXVIII", false, "roman numeral"}, {"LONDON", false, "proper noun"},
        {"BITCH", false, "slur"},       {"WHORE", false, "slur"},
        {"FUCKING", false, "vulgar"},   {"NIGGERS", false, "slur"},
        // Irregular plurals the affix rules do not make.
        {"POTATOES", true, "irregular plural"}, {"TOMATOES", true, "irregular plural"},
        {"HEROES", true, "irregular plural"}, {"ECHOES", true, "irregular plural"},
        {"KNIVES", true, "irregular plural"}, {"WOLVES", true, "irregular plural"},
        {"SCARVES", true, "irregular plural"}, {"QUIZZES", true, "irregular plural"},
        {"TEETH", true, "plural missing from the dictionary"},
        {"MONDAY", false, "proper noun in English"}, {"APRIL", false, "proper noun in English"},
        {"FAGOT", false, "slur"},       {"FAGOTS", false, "slur"},
        {"CHINK", false, "slur"},       {"CHINKS", false, "slur"},
        {"MIDGET", false, "slur"},      {"MIDGETS", false, "slur"},
        {"FEMINAZI", false, "slur"},    {"CRIPPLES", false, "slur"},
        {"ROGUISH", false, "rare"},
    });
}
