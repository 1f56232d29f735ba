// SPDX-License-Identifier: GPL-3.0-or-later
// The word list held as one block of L-byte records: entries left empty by a
// short file, shorter words, changes at both ends and in the middle, and the
// progress of a load, which no longer looks at each word.
#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDictionnaire.h"

#include "DictionnaireMemoire.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Dictionnaire, EntriesEmptyShortOrFullKeepTheirTextAndRecords)
{
    Dictionnaire d = DictionnaireDe(5, {"", "ABC", "BALLEXX", ""});
    EXPECT_EQ(d.Mots(), (QVector<QByteArray>{"", "ABC", "BALLE", ""}));
    EXPECT_EQ(d.Cellule(1), QByteArray("ABC     "));
    EXPECT_EQ(d.NombreMotsRemplis(), 2);
    EXPECT_EQ(d.Enregistrements(0, 4).toByteArray(), QByteArray("     ABC  BALLE     "));
    EXPECT_EQ(ContenuDictionnaire(d), QByteArray(" 2   ABC  BALLE"));

    d.InsereA(0, "ROUTE");
    d.InsereA(99, "LILAS");  // past the end: at the end
    d.InsereA(3, "");
    EXPECT_EQ(d.Mots(), (QVector<QByteArray>{"ROUTE", "", "ABC", "", "BALLE", "", "LILAS"}));
    d.SupprimeA(0);
    d.SupprimeA(3);
    d.SupprimeA(4);
    d.SupprimeA(-1);
    d.SupprimeA(4);
    EXPECT_EQ(d.Mots(), (QVector<QByteArray>{"", "ABC", "", ""}));
    d.DefinitMot(3, "TERRE");
    d.DefinitMot(1, "");
    EXPECT_EQ(d.Mots(), (QVector<QByteArray>{"", "", "", "TERRE"}));
    EXPECT_TRUE(d.VueMot(4).isEmpty());
    EXPECT_TRUE(d.Mot(-1).isEmpty());

    // Filled from records: never more than the bytes hold, never more than asked.
    d.RemplitDepuis(4, "BALLEROUTEXY", 3);
    EXPECT_EQ(d.Mots(), (QVector<QByteArray>{"BALLE", "ROUTE", "", ""}));
    d.RemplitDepuis(1, "BALLEROUTE", 2);
    EXPECT_EQ(d.Mots(), QVector<QByteArray>{"BALLE"});
}

TEST(Dictionnaire, LoadProgressIsTheRuleOfEachWord)
{
    // The rule applied word by word, as the reader once did.
    const auto attendu = [](int n, int lus) {
        QList<int> pas;
        for (int i = 0; i < lus; ++i) {
            const int p = PourcentProgression(i, n);
            if (p >= 0 && (pas.isEmpty() || pas.last() != p))
                pas << p;
        }
        return pas;
    };
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("zirvo2K.da5"));
    for (int n = 1; n <= 260; ++n) {
        for (int lus : {0, 1, n / 3, n - 1, n}) {
            QByteArray octets = ' ' + QByteArray::number(n);
            octets.resize(5, ' ');
            for (int i = 0; i < lus; ++i)
                octets += "BALLE";
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(octets);
            f.close();
            Dictionnaire d;
            QList<int> pas;
            ASSERT_EQ(LitDictionnaire(chemin, 5, d, [&](int p) { pas << p; }), ResultatLecture::Ok);
            ASSERT_EQ(pas, attendu(n, lus)) << n << " words stated, " << lus << " in the file";
        }
    }
}
