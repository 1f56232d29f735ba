// SPDX-License-Identifier: GPL-3.0-or-later
// The configuration file: default record, round trips, damaged files and the
// directory that cannot be written.
#include "storage/Configuration.h"

#include "storage/ChampsTexte.h"
#include "storage/EcritureAtomique.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Passed to each read so that the recomputed weight is written with a decimal comma whatever the
// locale of the machine.
const QLocale k_francais(QLocale::French, QLocale::France);

// The expected record is spelled out by hand, without FormateConfiguration, so that a change in
// the writer shows up. It has 37 fields: 12 settings, 13 sounds and 12 more. The folder must fit
// in Latin-1 because of toLatin1.
QByteArray RecordParDefaut(const QString& d)
{
    // The weight field says 1,00 although reading this record gives 1,60: the stored weight is not
    // used.
    QByteArray r = "\"1\",0,\"30\",0,\"16744576\",\"1,00\",\"6\",\"5\",1,\"0\",\"16711680\",0";
    // The order matters, since sounds are found by position: wstart is index 0 and wsup index 12
    // of FichiersSons.
    for (const char* son : {"wstart", "wend", "wnew", "wstop", "wlgod", "wlbad", "wlnot", "wyes", "wno", "wtime", "wby",
                            "wbn", "wsup"})
        r += ",\"" + d.toLatin1() + "/" + son + ".wav\"";
    r += ",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"" + d.toLatin1() + "/texture11.gif\",\"" + d.toLatin1()
         + "/texture13.gif\",\"0\",\"skin01.jpg\",\"1\",\"0\"\r\n";
    return r;
}

// Each test gets a new fixture and with it an empty folder, so no settings file passes from one
// test to the next.
class ConfigurationFichier : public ::testing::Test
{
protected:
    QString Chemin() const { return CheminConfiguration(dir.path()); }
    // The file is closed when f goes out of scope, so the bytes are on disk before the caller
    // reads them. A failed ASSERT leaves this helper only, not the test that called it.
    void Ecrit(const QByteArray& contenu)
    {
        QFile f(Chemin());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenu);
    }
    // The marker keeps a missing file distinct from an empty one, which would give no bytes.
    QByteArray Contenu() const
    {
        QFile f(Chemin());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
    }
    // A record of the common writer with one field replaced (1-based).
    QByteArray AvecChamp(int numero, const QByteArray& champ)
    {
        // Starts from the defaults, where the language is 5 and the weight would hold a comma.
        Reglages r = ReglagesParDefaut(dir.path());
        r.Poidscore = "1.00";
        // No field holds a comma then, so the split gives the fields.
        QList<QByteArray> champs = FormateConfiguration(r, GuillemetsConfiguration::Commun).chopped(2).split(',');
        // The bytes go in raw, quotes included, so a test can plant a broken field. Field 4 is
        // index 3; the number must stay between 1 and 37, and the field must hold no comma if the
        // result is split again.
        champs[numero - 1] = champ;
        return champs.join(',') + "\r\n";
    }
    // Runs even when an ASSERT ends the test early. Without it, a simulated failure would carry
    // over to the writes of the next tests.
    void TearDown() override { SimuleEchecEcriture(-1); }
    QTemporaryDir dir;
};

} // namespace

// One separator is added unless the folder already ends in a slash or backslash or is empty. A
// texture follows the same rule, except that an absolute path is kept and an empty name stays
// empty instead of becoming the folder.
TEST(Configuration, JoinsDirectoryAndName)
{
    EXPECT_EQ(DansRepertoire("/jeu", "a.wav"), QStringLiteral("/jeu/a.wav"));
    EXPECT_EQ(DansRepertoire("/jeu/", "a.wav"), QStringLiteral("/jeu/a.wav"));
    EXPECT_EQ(DansRepertoire("C:\\Jeu\\", "a.wav"), QStringLiteral("C:\\Jeu\\a.wav"));
    EXPECT_EQ(DansRepertoire("", "a.wav"), QStringLiteral("a.wav"));
    EXPECT_EQ(CheminTexture("/jeu", "skin01.jpg"), QStringLiteral("/jeu/skin01.jpg"));
    EXPECT_EQ(CheminTexture("/jeu", "/ailleurs/t.gif"), QStringLiteral("/ailleurs/t.gif"));
    EXPECT_EQ(CheminTexture("/jeu", ""), QString());
}

TEST_F(ConfigurationFichier, NoFileCreatesTheDefaultRecordByteForByte)
{
    // The empty second argument means no texture loader: only the settings are read.
    const ResultatConfiguration r = LitConfiguration(dir.path(), {}, k_francais);
    EXPECT_EQ(r.origine, OrigineConfiguration::DefautEcrit);
    EXPECT_EQ(Contenu(), RecordParDefaut(dir.path()));
    // A final slash on the folder must not change the record, or the paths would hold a double
    // slash.
    EXPECT_EQ(FormateConfiguration(ReglagesParDefaut(dir.path() + "/"), GuillemetsConfiguration::ParDefaut),
              RecordParDefaut(dir.path()));
    EXPECT_EQ(r.reglages.Langage, 5);
    EXPECT_EQ(r.reglages.Nombre, 6);
    EXPECT_EQ(r.reglages.IntervalTemps, 30);
    EXPECT_EQ(r.reglages.SonsActifs, 0);
    // The record just written says 1,00; this value is computed from the settings.
    EXPECT_EQ(r.reglages.Poidscore, QStringLiteral("1,60"));
    EXPECT_EQ(r.reglages.FichiersSons.size(), 13);
    EXPECT_EQ(r.reglages.FichiersSons[12], dir.path() + "/wsup.wav");

    // Read again: now taken from the file as it is.
    EXPECT_EQ(LitConfiguration(dir.path(), {}, k_francais).origine, OrigineConfiguration::Fichier);
}

TEST_F(ConfigurationFichier, EveryWriterReadsBackTheSameSettings)
{
    Reglages r = ReglagesParDefaut(dir.path());
    r.Langage = 1;
    r.MotExistant = 1;
    r.Visiclavier = 0;
    r.SonsActifs = 1;
    r.OptionVal = 2;
    r.Aleatoire = 1;
    r.Futur3 = 1;
    r.Poidscore = "2,80"; // whatever it says, the weight is recomputed
    // Accents and a comma in a path: unless the writer quotes it, the comma would cut the field in
    // two and the count of 37 would be wrong.
    r.FichiersSons[3] = QString::fromUtf8("/Jeux/Zirvo, été/arrêt.wav");
    r.FichiersSons[4] = QString();
    r.Futur1 = QString::fromUtf8("/Jeux/fond à, virgule.gif");
    r.Futur6 = "libre";

    // The three styles differ only in which fields carry quotes, so each must read back to the
    // same settings.
    for (GuillemetsConfiguration g : {GuillemetsConfiguration::ParDefaut, GuillemetsConfiguration::Commun,
                                      GuillemetsConfiguration::FenetreReglages}) {
        ASSERT_TRUE(EcritConfiguration(dir.path(), r, g));
        const ResultatConfiguration lu = LitConfiguration(dir.path(), {}, k_francais);
        ASSERT_EQ(lu.origine, OrigineConfiguration::Fichier) << Contenu().constData();
        EXPECT_EQ(lu.reglages.Langage, 1);
        EXPECT_EQ(lu.reglages.MotExistant, 1);
        EXPECT_EQ(lu.reglages.Visiclavier, 0);
        EXPECT_EQ(lu.reglages.SonsActifs, 1);
        EXPECT_EQ(lu.reglages.FichiersSons, r.FichiersSons);
        EXPECT_EQ(lu.reglages.Futur1, r.Futur1);
        EXPECT_EQ(lu.reglages.Futur4, r.Futur4);
        EXPECT_EQ(lu.reglages.Futur6, "libre");
        // The 1.4 is 1.0 for OptionVal 2 plus 0.2 each for Aleatoire and Futur3; the factor 2
        // comes from MotExistant.
        EXPECT_EQ(lu.reglages.Poidscore, "2,80"); // 1.4 x 2 x 30 / 30
    }

    // Quoting of each writer (with a weight holding no comma, so the split gives the fields).
    r.Poidscore = "2.80";
    const QList<QByteArray> commun =
        FormateConfiguration(r, GuillemetsConfiguration::Commun).chopped(2).split(',');
    const QList<QByteArray> fenetre =
        FormateConfiguration(r, GuillemetsConfiguration::FenetreReglages).chopped(2).split(',');
    // Indexes 3, 8 and 11 are fields 4, 9 and 12. They lie before the sounds, which start at index
    // 12, so the commas in the two paths set above do not shift them.
    EXPECT_EQ(commun[3], "\"1\"");
    EXPECT_EQ(commun[8], "\"0\"");
    EXPECT_EQ(commun[11], "1");
    EXPECT_EQ(fenetre[3], "1");
    EXPECT_EQ(fenetre[8], "0");
    EXPECT_EQ(fenetre[11], "1");
    // Searched for as text because the comma in FichiersSons[3] shifts the later parts of the
    // split.
    EXPECT_TRUE(FormateConfiguration(r, GuillemetsConfiguration::Commun).contains(",1,\"1\",\"1\",\"1\""));
}

TEST_F(ConfigurationFichier, BareAndQuotedFieldsReadAlike)
{
    // Removing all quotes works only because no field here holds a comma, the weight being 1.00.
    Ecrit(AvecChamp(4, "1").replace("\"", "")); // every field bare
    const ResultatConfiguration nu = LitConfiguration(dir.path(), {}, k_francais);
    ASSERT_EQ(nu.origine, OrigineConfiguration::Fichier);
    Ecrit(AvecChamp(4, "\"1\""));
    const ResultatConfiguration cite = LitConfiguration(dir.path(), {}, k_francais);
    ASSERT_EQ(cite.origine, OrigineConfiguration::Fichier);
    EXPECT_EQ(nu.reglages.MotExistant, cite.reglages.MotExistant);
    EXPECT_EQ(nu.reglages.Aleatoire, 0);
    EXPECT_EQ(nu.reglages.Poidscore, cite.reglages.Poidscore);
    // Twice the default 1,60, because MotExistant is on.
    EXPECT_EQ(cite.reglages.Poidscore, QStringLiteral("3,20"));
}

TEST_F(ConfigurationFichier, IgnoredFieldsHaveNoEffect)
{
    // Field 26 and the weight both get values that would show if they were used; the result must
    // still be the computed 1,60.
    Ecrit(AvecChamp(26, "734").replace(",\"1.00\",", ",\"99,99\","));
    const ResultatConfiguration r = LitConfiguration(dir.path(), {}, k_francais);
    EXPECT_EQ(r.origine, OrigineConfiguration::Fichier);
    EXPECT_EQ(r.reglages.Poidscore, QStringLiteral("1,60"));
}

TEST_F(ConfigurationFichier, RecordsThatCannotBeConvertedAreReplacedByTheDefault)
{
    // Language 1 differs from the default 5, so the checks below can tell a kept record from a
    // replaced one.
    const QByteArray bon = AvecChamp(8, "\"1\"");
    // Cuts the last field along with its line end. A record needs exactly 37 fields: 36 and 38 are
    // both refused.
    const QByteArray trenteSix = bon.left(bon.lastIndexOf(',')) + "\r\n";
    const QByteArray cas[] = {
        QByteArray(),
        "\r\n",
        trenteSix,
        bon.chopped(2) + ",\"en trop\"\r\n",
        AvecChamp(5, "\"bleu\""),
        AvecChamp(3, "\"30s\""),
        AvecChamp(12, "\"oui\""),
        AvecChamp(34, "\"\""),          // an empty number
        AvecChamp(1, "\"1"),            // unterminated quote
        QByteArray("\x00\xff\x01\"\r\n\x7f,,,", 10),
        QByteArray(3 * 1024 * 1024, ','),
    };
    // One bad field is enough to lose the whole record, and the file on disk is overwritten with
    // the default.
    for (const QByteArray& contenu : cas) {
        Ecrit(contenu);
        const ResultatConfiguration r = LitConfiguration(dir.path(), {}, k_francais);
        EXPECT_EQ(r.origine, OrigineConfiguration::DefautEcrit) << contenu.left(60).constData();
        EXPECT_EQ(Contenu(), RecordParDefaut(dir.path()));
        EXPECT_EQ(r.reglages.Langage, 5);
    }
    // The same record with a valid language is kept.
    Ecrit(bon);
    EXPECT_EQ(LitConfiguration(dir.path(), {}, k_francais).reglages.Langage, 1);
}

// A number out of its range is not damage: the record is kept, that field
// brought into its range, and the player's other settings stay.
TEST_F(ConfigurationFichier, FieldsOutOfRangeAreBroughtIntoRangeAndTheRecordKept)
{
    const struct Cas
    {
        QList<QPair<int, QByteArray>> champs;  // fields replaced (1-based), on the default record
        // A pointer to member lets each row name the setting it checks.
        int Reglages::*reglage;
        // Values beyond 32 bits stop at the nearest end of int instead of wrapping: 4294967296
        // gives 2147483647, not 0. The minimum is written as a subtraction because 2147483648
        // alone does not fit in an int.
        int attendu;
        // In these rows OptionVal 0, 1 and 2 start from 2.0, 1.6 and 1.0; Aleatoire and Futur3 add
        // 0.2 each, MotExistant doubles, and the result is multiplied by 30 over the interval. An
        // interval of 0 becomes 5, giving 1.6 x 30 / 5 = 9,60; 99 becomes 60, giving 0,80.
        const char* poids;                     // weight computed from what is kept
    } cas[] = {
        {{{3, "\"0\""}}, &Reglages::IntervalTemps, 5, "9,60"},
        {{{3, "\"-30\""}}, &Reglages::IntervalTemps, 5, "9,60"},
        {{{3, "99"}}, &Reglages::IntervalTemps, 60, "0,80"},
        {{{7, "\"9\""}}, &Reglages::Nombre, 8, "1,60"},
        {{{7, "\"4\""}}, &Reglages::Nombre, 5, "1,60"},
        {{{5, "\"16777216\""}}, &Reglages::MaxiJoueur, 0xFFFFFF, "1,60"},
        {{{11, "-1"}}, &Reglages::Fondclavier, 0, "1,60"},
        {{{4, "\"2\""}}, &Reglages::MotExistant, 1, "3,20"},
        {{{4, "-1"}}, &Reglages::MotExistant, 1, "3,20"},     // any other number means on
        {{{27, "\"7\""}}, &Reglages::MaskBur, 1, "1,60"},
        {{{1, "\"3\""}}, &Reglages::OptionVal, 2, "1,00"},
        {{{1, "\"-1\""}}, &Reglages::OptionVal, 0, "2,00"},
        {{{29, "\"4294967296\""}}, &Reglages::MotValidAuto, 2147483647, "1,60"},
        {{{31, "\"-2147483649\""}}, &Reglages::TypColBur, -2147483647 - 1, "1,60"},
        // Random and obligatory letters are taken among the shown ones; the
        // obligatory letters give way first.
        {{{34, "\"2\""}}, &Reglages::Futur3, 1, "1,80"},
        {{{2, "2"}}, &Reglages::Aleatoire, 1, "1,80"},
        {{{2, "1"}, {34, "\"1\""}}, &Reglages::Futur3, 0, "1,80"},
        {{{1, "\"0\""}, {2, "1"}, {34, "\"1\""}}, &Reglages::Aleatoire, 0, "2,00"},
        {{{1, "\"0\""}, {2, "1"}, {34, "\"1\""}}, &Reglages::Futur3, 0, "2,00"},
    };
    for (const Cas& c : cas) {
        // Language 1 is checked again below to show that correcting one field leaves the others
        // alone.
        QByteArray octets = AvecChamp(8, "\"1\"");
        for (const auto& [numero, champ] : c.champs) {
            // The record is split and joined again for each replacement, so a row with several
            // fields builds them up one after the other.
            QList<QByteArray> champs = octets.chopped(2).split(',');
            champs[numero - 1] = champ;
            octets = champs.join(',') + "\r\n";
        }
        Ecrit(octets);
        const ResultatConfiguration r = LitConfiguration(dir.path(), {}, k_francais);
        EXPECT_EQ(r.origine, OrigineConfiguration::Fichier) << octets.left(40).constData();
        EXPECT_EQ(r.reglages.*c.reglage, c.attendu) << octets.left(40).constData();
        EXPECT_EQ(r.reglages.Langage, 1);
        EXPECT_EQ(r.reglages.Poidscore, QString::fromLatin1(c.poids)) << octets.left(40).constData();
        // The corrected value lives in memory only; the file keeps the number out of range.
        EXPECT_EQ(Contenu(), octets);  // reading never writes
    }
    // A language the game does not have is asked again, the rest kept.
    Ecrit(AvecChamp(8, "\"3\""));
    const ResultatConfiguration langue = LitConfiguration(dir.path(), {}, k_francais);
    EXPECT_EQ(langue.origine, OrigineConfiguration::Fichier);
    EXPECT_EQ(langue.reglages.Langage, 5);
}

// Whatever the settings in memory, the record written is one the reader
// takes back as it is.
TEST_F(ConfigurationFichier, WritersWriteOnlyRecordsTheReaderTakesBack)
{
    // Nearly each setting below is out of range. Aleatoire 1 and Futur3 2 exceed OptionVal 1
    // together, so Futur3 drops to 0 and Aleatoire stays.
    Reglages r = ReglagesParDefaut(dir.path());
    r.Langage = 0;
    r.OptionVal = 1;
    r.Futur3 = 2;
    r.Aleatoire = 1;
    r.IntervalTemps = 0;
    r.Nombre = 12;
    r.MaxiJoueur = -5;
    r.Visiclavier = 3;
    // Leaves 12 sounds; the writer must still produce 13 sound fields, the last one empty, or the
    // record would have 36 fields and be refused.
    r.FichiersSons.removeLast();
    for (GuillemetsConfiguration g : {GuillemetsConfiguration::ParDefaut, GuillemetsConfiguration::Commun,
                                      GuillemetsConfiguration::FenetreReglages}) {
        const QByteArray octets = FormateConfiguration(r, g);
        // Goes from writer to parser without a file; an empty optional would mean that the record
        // cannot be converted.
        const std::optional<Reglages> relu = AnalyseConfiguration(DecoupeLignesFideles(octets));
        ASSERT_TRUE(relu.has_value());
        Reglages reecrit = *relu;
        reecrit.Poidscore = r.Poidscore;  // computed by the caller of the reader
        // Formatting the parsed settings again must give the same bytes, which shows that the
        // writer had already corrected them.
        EXPECT_EQ(FormateConfiguration(reecrit, g), octets);  // already normal as written
        EXPECT_EQ(relu->Aleatoire, 1);
        EXPECT_EQ(relu->Futur3, 0);
        EXPECT_EQ(relu->IntervalTemps, 5);
        EXPECT_EQ(relu->Nombre, 8);
        EXPECT_EQ(relu->MaxiJoueur, 0);
        EXPECT_EQ(relu->Visiclavier, 1);
        EXPECT_EQ(relu->FichiersSons.size(), 13);
        EXPECT_EQ(relu->FichiersSons[12], QString());
    }
}

// A working folder named in another script: the paths come back whole (they
// were stored as '?'), while a record Latin-1 can hold is written as always.
TEST_F(ConfigurationFichier, PathsOutsideLatin1SurviveAWriteAndARead)
{
    const QString grec = QString::fromUtf8("/jeux/\u03a0\u03b1\u03b9\u03c7\u03bd\u03af\u03b4\u03b9");
    const QString latin1 = QString::fromUtf8("/jeux/\u00e9t\u00e9 \u00e0 Zirvo");
    // The folders are only text inside the record, which is still written in the temporary folder,
    // so they need not exist. The emoji takes two UTF-16 units in a QString.
    for (const QString& dossier : {grec, latin1, QString::fromUtf8("/\u6e38\u620f/zirvo \U0001F600")}) {
        SCOPED_TRACE(dossier.toStdString());
        Reglages r = ReglagesParDefaut(dossier);
        r.Langage = 0;
        r.Futur4 = dossier + QStringLiteral("/skin01.jpg");
        // Set to what the reader will compute, otherwise the comparison of the whole record below
        // would fail on the weight.
        r.Poidscore = QStringLiteral("1,60");
        ASSERT_TRUE(EcritConfiguration(dir.path(), r));
        const QByteArray octets = Contenu();
        const bool toutLatin1 = dossier == latin1;
        if (toutLatin1) {
            // Byte for byte as the game always wrote it: Latin-1, no mark.
            EXPECT_EQ(FormateConfiguration(ReglagesParDefaut(dossier), GuillemetsConfiguration::ParDefaut),
                      RecordParDefaut(dossier));
            EXPECT_TRUE(octets.startsWith("\"1\","));
            EXPECT_TRUE(octets.contains("/jeux/\xe9t\xe9 \xe0 Zirvo/wstart.wav"));
        } else {
            // The mark comes before the first quote and tells the reader to decode UTF-8 instead
            // of Latin-1.
            EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBF\"1\","));
            EXPECT_FALSE(octets.contains('?'));
        }
        const ResultatConfiguration lu = LitConfiguration(dir.path(), {}, k_francais);
        ASSERT_EQ(lu.origine, OrigineConfiguration::Fichier);
        EXPECT_EQ(lu.reglages, r);
        EXPECT_EQ(lu.reglages.FichiersSons[0], dossier + QStringLiteral("/wstart.wav"));
        EXPECT_EQ(lu.reglages.Futur1, dossier + QStringLiteral("/texture11.gif"));
    }
}

TEST_F(ConfigurationFichier, APictureThatCannotBeLoadedCostsNoSetting)
{
    Reglages r = ReglagesParDefaut(dir.path());
    r.Langage = 0;
    r.Futur2 = "/abimee.gif";
    ASSERT_TRUE(EcritConfiguration(dir.path(), r));
    const QByteArray avant = Contenu();

    // The window cannot load the desktop texture: it paints that surface
    // with its plain colour; the settings are those of the file, untouched.
    QStringList appels;
    // Notes the paths and loads nothing. It returns no value, so a picture that fails to load has
    // no way to make the reader reject the record.
    const ChargeTexture charge = [&](TextureConfiguration, const QString& chemin) { appels << chemin; };
    const ResultatConfiguration lu = LitConfiguration(dir.path(), charge, k_francais);
    EXPECT_EQ(lu.origine, OrigineConfiguration::Fichier);
    EXPECT_EQ(lu.reglages.Langage, 0);
    EXPECT_EQ(lu.reglages.Futur2, QStringLiteral("/abimee.gif"));
    // The calls follow the order Futur1, Futur2, Futur4. The bare name skin01.jpg is joined to the
    // folder, while the absolute path is passed on unchanged.
    EXPECT_EQ(appels, (QStringList{dir.path() + "/texture11.gif", "/abimee.gif", dir.path() + "/skin01.jpg"}));
    EXPECT_EQ(Contenu(), avant);
}

TEST_F(ConfigurationFichier, UnwritableDirectoryUsesDefaultsInMemory)
{
    // With 0 the write of the default record fails, so the reader has to fall back on memory.
    SimuleEchecEcriture(0);
    const ResultatConfiguration r = LitConfiguration(dir.path(), {}, k_francais);
    EXPECT_EQ(r.origine, OrigineConfiguration::DefautEnMemoire);
    EXPECT_EQ(r.reglages.Poidscore, QStringLiteral("1,60"));
    // No empty or partial file may stay behind, as the next start would read it.
    EXPECT_EQ(Contenu(), QByteArray("<absent>"));

    // A write that fails leaves the previous file as it was.
    SimuleEchecEcriture(-1);
    Ecrit(AvecChamp(8, "\"0\""));
    // Taken before the failure is switched on again, to compare the old record byte for byte.
    const QByteArray avant = Contenu();
    SimuleEchecEcriture(10);
    Reglages modifie = ReglagesParDefaut(dir.path());
    modifie.Langage = 1;
    QString erreur;
    // The failure is reported twice, by the return value and by a message in erreur.
    EXPECT_FALSE(EcritConfiguration(dir.path(), modifie, GuillemetsConfiguration::Commun, &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(Contenu(), avant);
}

TEST_F(ConfigurationFichier, DirectoryInPlaceOfTheFile)
{
    // A folder bearing the settings file's name can be neither read as a record nor replaced by
    // one, so the defaults stay in memory.
    ASSERT_TRUE(QDir(dir.path()).mkdir("zirvo2K.INI"));
    const ResultatConfiguration r = LitConfiguration(dir.path(), {}, k_francais);
    EXPECT_EQ(r.origine, OrigineConfiguration::DefautEnMemoire);
    EXPECT_EQ(r.reglages.Nombre, 6);
}
