// SPDX-License-Identifier: GPL-3.0-or-later
// The text table: numbers, languages and the texts whose spacing matters.
#include "resources/Textes.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

TEST(Textes, FrenchNumberPlusLanguageSelectsTheText)
{
    EXPECT_EQ(TexteLangue(IdTexte::NouveauJeu, 0), QStringLiteral("Nouveau jeu"));
    EXPECT_EQ(TexteLangue(IdTexte::NouveauJeu, 1), QStringLiteral("New game"));
    EXPECT_EQ(TexteLangue(IdTexte::NouveauJeu, QStringLiteral("1")), QStringLiteral("New game"));
    EXPECT_EQ(TexteLangue(IdTexte::EchecReinstaller, QStringLiteral("0")), QStringLiteral("Veuillez réinstaller le jeu."));
    EXPECT_EQ(TexteLangue(IdTexte::Notice, 0), QStringLiteral("Notice"));
    EXPECT_EQ(TexteLangue(IdTexte::Notice, 1), QStringLiteral("Help"));
    EXPECT_EQ(TexteLangue(IdTexte::ColonneErreurs, 1), QStringLiteral("Failure"));
    EXPECT_EQ(TexteLangue(IdTexte::PasDeSon, 0), QStringLiteral("Pas de son"));
    EXPECT_EQ(TexteLangue(IdTexte::LibelleFichierVerrou, 1), QStringLiteral("Lock file:"));
}

TEST(Textes, SpacingIsKeptExactly)
{
    EXPECT_EQ(TexteLangue(IdTexte::EchecDictionnaireIncorrect, 0), QStringLiteral("Fichier du dictionnaire incorrect ! "));
    EXPECT_EQ(TexteLangue(IdTexte::EchecDictionnaireIncorrect, 1), QStringLiteral("Dictionary file incorrect !"));
    EXPECT_EQ(TexteLangue(IdTexte::RepriseLigne2, 1), QStringLiteral("last game memorized!"));
    EXPECT_EQ(TexteLangue(IdTexte::AleatoiresObligatoires, 0), QStringLiteral("aléatoires      obligatoires"));
    EXPECT_EQ(TexteLangue(IdTexte::AleatoiresObligatoires, 1), QStringLiteral("  random          obligatory"));
}

// The window titles named by their first text and the word length.
TEST(Textes, TitlesFollowWordLength)
{
    for (int longueur = 5; longueur <= 8; ++longueur) {
        const IdTexte champions = TexteDeRang(IdTexte::TitreChampions, longueur - 5);
        EXPECT_EQ(TexteLangue(champions, 0),
                  QStringLiteral("Les champions de Zirvo 2001 pour les mots de %1 lettres").arg(longueur));
        EXPECT_EQ(TexteLangue(champions, 1),
                  QStringLiteral("The champions of Zirvo 2001 for %1 character words").arg(longueur));
        const IdTexte statistiques = TexteDeRang(IdTexte::TitreStatistiques, longueur - 5);
        EXPECT_EQ(TexteLangue(statistiques, 0),
                  QStringLiteral("Statistiques de Zirvo 2001 pour les mots de %1 lettres").arg(longueur));
        EXPECT_EQ(TexteLangue(statistiques, 1),
                  QStringLiteral("Statistics of Zirvo 2001 for %1 character words").arg(longueur));
    }
}

// Every name of a text is a French number that holds a pair, and each text
// has one name: two names on one number would let one of them be moved
// without the other.
TEST(Textes, EveryNameHoldsAPairOfItsOwn)
{
    const QMetaEnum noms = QMetaEnum::fromType<IdTexte>();
    // Most of the table is named; far fewer names means the list is not
    // the one the code uses.
    ASSERT_GE(noms.keyCount(), 100);
    std::map<int, const char*> nomDuNumero;
    for (int i = 0; i < noms.keyCount(); ++i) {
        const char* nom = noms.key(i);
        const int numero = noms.value(i);
        EXPECT_EQ(numero % 2, 0) << nom << " = " << numero << " is not a French number";
        EXPECT_FALSE(TexteLangue(IdTexte(numero), 0).isEmpty()) << nom << " = " << numero << " has no French text";
        EXPECT_FALSE(TexteLangue(IdTexte(numero), 1).isEmpty()) << nom << " = " << numero << " has no English text";
        const auto [deja, seul] = nomDuNumero.emplace(numero, nom);
        EXPECT_TRUE(seul) << nom << " and " << deja->second << " both name " << numero;
    }
}

TEST(Textes, EveryNumberHeldOnceAndEveryPairInBothLanguages)
{
    const QList<int> numeros = NumerosTextes();
    ASSERT_FALSE(numeros.isEmpty());
    for (int i = 1; i < numeros.size(); ++i)
        EXPECT_LT(numeros[i - 1], numeros[i]) << "held twice or out of order: " << numeros[i];
    for (int n : numeros) {
        const int francais = n - n % 2;
        EXPECT_TRUE(numeros.contains(francais) && numeros.contains(francais + 1))
            << n << " has no text in the other language";
        EXPECT_FALSE(TexteLangue(IdTexte(n), 0).trimmed().isEmpty()) << n;
    }
    EXPECT_TRUE(TexteLangue(IdTexte(132), 0).isEmpty());
    EXPECT_TRUE(TexteLangue(IdTexte(-5), 0).isEmpty());
    EXPECT_TRUE(TexteLangue(IdTexte(2147483647), 1).isEmpty());
    EXPECT_TRUE(TexteLangue(IdTexte::NouveauJeu, QStringLiteral("abc")) == TexteLangue(IdTexte::NouveauJeu, 0));
}

// The code asks for its texts by name: a number cast to a name would slip
// past the check of the names above.
TEST(Textes, TheCodeAsksForTextsByName)
{
    const QRegularExpression parNumero(QStringLiteral("\\b(?:TexteLangue|Texte|IdTexte|TexteCommande)\\(\\s*\\d"));
    const QRegularExpression parNom(QStringLiteral("\\bIdTexte::\\w+"));
    int noms = 0;
    QDirIterator fichiers(QStringLiteral(ZIRVO_SOURCE_DIR "/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                          QDir::Files, QDirIterator::Subdirectories);
    while (fichiers.hasNext()) {
        QFile f(fichiers.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(f.fileName());
        const QString texte = QString::fromUtf8(f.readAll());
        const QRegularExpressionMatch nombre = parNumero.match(texte);
        EXPECT_FALSE(nombre.hasMatch()) << qPrintable(QFileInfo(f.fileName()).fileName()) << ": "
                                        << qPrintable(nombre.captured());
        for (auto it = parNom.globalMatch(texte); it.hasNext(); it.next())
            ++noms;
    }
    // The code names well over a hundred texts; finding only a few means the
    // search above no longer sees the sources.
    EXPECT_GE(noms, 100);
}

TEST(Textes, TitleAndFailureMessage)
{
    EXPECT_EQ(TitreFenetreJeu(0), QStringLiteral("Zirvo 2001 - ") + LibelleVersion(0) + QStringLiteral(" B -"));
    EXPECT_EQ(TitreFenetreJeu(1), QStringLiteral("Zirvo 2001 - ") + LibelleVersion(1) + QStringLiteral(" B -"));
    EXPECT_FALSE(LibelleVersion(0).isEmpty());
    EXPECT_EQ(MessageEchecFichier(IdTexte::EchecScoresIntrouvables, 1),
              QStringLiteral("Cannot find SCORE file !\nPlease re-initialize the game."));
    EXPECT_EQ(MessageEchecFichier(IdTexte::EchecEcriture, 0), QStringLiteral("Erreur d'écriture !\nVeuillez réinstaller le jeu."));
}
