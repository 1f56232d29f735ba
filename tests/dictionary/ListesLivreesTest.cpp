// The word lists shipped in data/: everyday words a player would try are in
// them, conjugated or rare forms and offensive words are not.
#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/RechercheMot.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// One word to look up. The reason plays no part in the test and is printed when the check fails.
struct Cas
{
    const char* mot;
    bool present;
    const char* pourquoi;
};

// The length of the word chooses the file: "zirvo2K.da" and TABLE open the list ending in 5. The
// list is loaded again for each word, which keeps the lookups independent. A failed load is
// reported, but the search still runs, so a wrong answer may follow the first error.
bool Contient(const QString& fichier, const QByteArray& mot)
{
    const int longueur = int(mot.size());
    Dictionnaire d(longueur);
    const QString chemin = QDir(QStringLiteral(ZIRVO_SOURCE_DIR "/data")).filePath(fichier + QString::number(longueur));
    EXPECT_EQ(LitDictionnaire(chemin, longueur, d), ResultatLecture::Ok) << chemin.toStdString();
    return RechercheMot(d, mot).Trouve;
}

// Works both ways: a word marked false fails the test if the list contains it. The checks don't
// stop at the first failure, so one run shows all the words that are wrong.
void Verifie(const char* fichier, const std::vector<Cas>& cas)
{
    for (const Cas& c : cas)
        EXPECT_EQ(Contient(QString::fromLatin1(fichier), QByteArray(c.mot)), c.present)
            << c.mot << " (" << c.pourquoi << ")";
}

} // namespace

TEST(ListesLivrees, Francais)
{
    // The prefix carries no length; Contient adds it. The words run from 5 letters (TABLE) to 8
    // (HISTOIRE), so the four French lists are each opened. Words must be given in capitals
    // without accents, as FENETRES is.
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
    });
}

TEST(ListesLivrees, English)
{
    // The same four lengths for English, from HOUSE to CHILDREN. Forms in -ing are accepted when
    // they are nouns of their own, like BUILDING, whereas plain verb forms such as WALKED must be
    // absent.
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
    });
}
