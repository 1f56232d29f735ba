// SPDX-License-Identifier: GPL-3.0-or-later
#include "EntreesLecteurs.h"

#include "ListeMots.h"

#include "dictionary/Dictionnaire.h"
#include "dictionary/FichierDictionnaire.h"
#include "dictionary/ModificationDictionnaire.h"
#include "dictionary/RechercheMot.h"
#include "storage/ChampsTexte.h"
#include "storage/Configuration.h"
#include "storage/PartieSauvee.h"
#include "storage/Reglages.h"
#include "storage/ReglagesAjoutes.h"
#include "storage/Statistiques.h"
#include "storage/TableScores.h"

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>
#include <optional>
#include <set>

namespace {

// One temporary directory per process, reused by every input.
QString DossierEpreuve()
{
    // The lambda runs on the first call, and the static pointer removes the directory at normal
    // exit. An abort skips that, which leaves the files of the failing input on disk.
    static const std::unique_ptr<QTemporaryDir> dossier = [] {
        auto d = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zirvo-epreuve-XXXXXX"));
        if (!d->isValid()) {
            std::fprintf(stderr, "cannot make a temporary directory in %s\n", qPrintable(QDir::tempPath()));
            std::abort();
        }
        return d;
    }();
    return dossier->path();
}

// The names are fixed, so an input overwrites the files of the one before it. Two files needed at
// the same time must have different names, as the "-relu" ones do.
QString CheminEpreuve(const QString& nom)
{
    return DossierEpreuve() + QLatin1Char('/') + nom;
}

// A plain write (the reader under test must not depend on how the file came).
void PoseFichier(const QString& chemin, const QByteArray& octets)
{
    QFile f(chemin);
    // A failed write says nothing about the reader under test, so it stops the process instead of
    // being returned as a fault. The bytes reach the file when `f` is destroyed at the end of the
    // function, before a reader opens it.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(octets) != octets.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
        std::abort();
    }
}

QByteArray ContenuFichier(const QString& chemin)
{
    QFile f(chemin);
    // A file that cannot be opened gives the same empty array as an empty file; callers compare
    // the result with the text they expect to find.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ---------------------------------------------------------------- configuration

struct ChampNumerique
{
    // A pointer to member lets one table serve both the range check and the comparison of two
    // records.
    int Reglages::*champ;
    const char* nom;
    // Both bounds are inclusive. A row spanning the whole range of int cannot fail the range
    // check, but its field is still compared after a round trip.
    qint64 mini;
    qint64 maxi;
};

// What the game may expect of every numeric setting it is given.
const ChampNumerique k_champsNumeriques[] = {
    {&Reglages::OptionVal, "OptionVal", 0, 2},
    {&Reglages::Aleatoire, "Aleatoire", 0, 2},
    {&Reglages::IntervalTemps, "IntervalTemps", 5, 60},
    {&Reglages::MotExistant, "MotExistant", 0, 1},
    {&Reglages::MaxiJoueur, "MaxiJoueur", 0, 0xFFFFFF},
    {&Reglages::Nombre, "Nombre", 5, 8},
    {&Reglages::Langage, "Langage", 0, 5},
    {&Reglages::Visiclavier, "Visiclavier", 0, 1},
    {&Reglages::Typeclavier, "Typeclavier", 0, 1},
    {&Reglages::Fondclavier, "Fondclavier", 0, 0xFFFFFF},
    {&Reglages::SonsActifs, "SonsActifs", 0, 1},
    {&Reglages::MaskBur, "MaskBur", 0, 1},
    {&Reglages::CurAnim, "CurAnim", 0, 1},
    {&Reglages::MotValidAuto, "MotValidAuto", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    {&Reglages::TypColJeu, "TypColJeu", 0, 1},
    {&Reglages::TypColBur, "TypColBur", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()},
    {&Reglages::Futur3, "Futur3", 0, 2},
    {&Reglages::TypColTxt, "TypColTxt", 0, 1},
};

// Gives an empty string when the settings hold together, otherwise the first fault found. The
// checks below return their result the same way.
QString ControleReglages(const Reglages& r)
{
    for (const ChampNumerique& c : k_champsNumeriques) {
        const int valeur = r.*(c.champ);
        if (valeur < c.mini || valeur > c.maxi)
            return QStringLiteral("%1 %2 out of its range").arg(QLatin1String(c.nom)).arg(valeur);
    }
    // The table allows 0 to 5 for Langage, but 2, 3 and 4 are not accepted values, which a single
    // range cannot express.
    if (r.Langage != 0 && r.Langage != 1 && r.Langage != 5)
        return QStringLiteral("Langage %1").arg(r.Langage);
    // With OptionVal 2, Aleatoire 1 and Futur3 1 make 2 and pass; Aleatoire 2 and Futur3 1 make 3
    // and fail, though each value is within its own range.
    if (r.Aleatoire + r.Futur3 > r.OptionVal)
        return QStringLiteral("more letters placed than shown");
    if (r.FichiersSons.size() != 13)
        return QStringLiteral("%1 sound files").arg(r.FichiersSons.size());
    return QString();
}

// Compares the fields of the numeric table, the four texts below and the sound files. A field
// added to Reglages must be added to one of these lists, or a change in it goes unnoticed.
QString CompareReglages(const Reglages& a, const Reglages& b)
{
    for (const ChampNumerique& c : k_champsNumeriques)
        if (a.*(c.champ) != b.*(c.champ))
            return QStringLiteral("%1 %2 became %3").arg(QLatin1String(c.nom)).arg(a.*(c.champ)).arg(b.*(c.champ));
    const struct { const QString Reglages::*champ; const char* nom; } textes[] = {
        {&Reglages::Futur1, "Futur1"}, {&Reglages::Futur2, "Futur2"}, {&Reglages::Futur4, "Futur4"},
        {&Reglages::Futur6, "Futur6"},
    };
    for (const auto& c : textes)
        if (a.*(c.champ) != b.*(c.champ))
            return QStringLiteral("%1 \"%2\" became \"%3\"").arg(QLatin1String(c.nom), a.*(c.champ), b.*(c.champ));
    if (a.FichiersSons != b.FichiersSons)
        return QStringLiteral("sound files changed");
    return QString();
}

// ------------------------------------------------------------------- word list

// A device that hands out at most `morceau` bytes per read, as a pipe may.
class SourceParMorceaux : public QIODevice
{
public:
    // `morceau` must be at least 1: with 0, readData would give nothing and the list would seem
    // empty.
    SourceParMorceaux(const QByteArray& octets, qint64 morceau) : octets_(octets), morceau_(morceau)
    {
        open(QIODevice::ReadOnly);
    }
    // Declared sequential, the device has no position to seek to, so a reader has to take the
    // bytes as they come.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* donnees, qint64 maximum) override
    {
        // The smallest of what is asked, the piece size and what is left. Ten bytes in pieces of 4
        // come out as 4, 4 and 2, then 0, which means no more data rather than an error.
        const qint64 n = std::min({maximum, morceau_, qint64(octets_.size()) - position_});
        if (n <= 0)
            return 0;
        std::copy_n(octets_.constData() + position_, n, donnees);
        position_ += n;
        return n;
    }
    // QIODevice requires this override; -1 reports an error, since the source is for reading.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray octets_;
    qint64 morceau_;
    qint64 position_ = 0;
};

// Writes the list, reads it again at the same width and compares the words. The caller must first
// make sure that the header can state the number of words, because a refused file counts as a
// fault here.
QString ControleRelecture(const Dictionnaire& ecrit, const QString& chemin)
{
    PoseFichier(chemin, ContenuDictionnaire(ecrit));
    Dictionnaire relu(ecrit.Longueur());
    if (LitDictionnaire(chemin, ecrit.Longueur(), relu) != ResultatLecture::Ok)
        return QStringLiteral("the file written does not read back");
    // Empty entries are left out of the expected words: BALLE, an empty entry and ROUTE must read
    // back as BALLE and ROUTE.
    QVector<QByteArray> remplis;
    for (const QByteArray& mot : ecrit.Mots())
        if (!mot.isEmpty())
            remplis << mot;
    if (relu.Mots() != remplis)
        return QStringLiteral("the file written reads back other words");
    return QString();
}

} // namespace

QString EprouveConfiguration(const QByteArray& octets)
{
    const QString dossier = DossierEpreuve();
    const QString chemin = CheminConfiguration(dossier);
    PoseFichier(chemin, octets);
    // A fixed locale, so that an input gives the same result whatever the settings of the machine.
    const QLocale locale(QLocale::French, QLocale::France);
    const ResultatConfiguration lu = LitConfiguration(dossier, {}, locale);
    // Analysed from the bytes in memory and not from the disk, because LitConfiguration may have
    // replaced the file by then. This second reading decides whether the file should have been
    // taken.
    const std::optional<Reglages> analyse = AnalyseConfiguration(DecoupeLignesFideles(octets));

    // The two readings must agree both ways: a file taken has a record that the analysis accepts
    // with the same values, and a default means that the analysis refused it.
    if (lu.origine == OrigineConfiguration::Fichier) {
        if (!analyse)
            return QStringLiteral("the file was taken but its record is refused");
        if (const QString e = CompareReglages(*analyse, lu.reglages); !e.isEmpty())
            return QStringLiteral("read from the file: ") + e;
    } else {
        if (analyse)
            return QStringLiteral("a sound record was replaced by the default");
        // The file is compared with the default record when the reader says it wrote one; with
        // another origin the contents of the disk are not checked.
        if (lu.origine == OrigineConfiguration::DefautEcrit
            && ContenuFichier(chemin)
                   != FormateConfiguration(ReglagesParDefaut(dossier), GuillemetsConfiguration::ParDefaut))
            return QStringLiteral("the file does not hold the default record");
    }
    // Applies to settings from the file and to the defaults alike.
    if (const QString e = ControleReglages(lu.reglages); !e.isEmpty())
        return e;

    // Whatever was read, each writer writes a record that reads back the same.
    for (GuillemetsConfiguration g : {GuillemetsConfiguration::ParDefaut, GuillemetsConfiguration::Commun,
                                      GuillemetsConfiguration::FenetreReglages}) {
        const std::optional<Reglages> relu = AnalyseConfiguration(DecoupeLignesFideles(FormateConfiguration(lu.reglages, g)));
        if (!relu)
            return QStringLiteral("the record written is refused when read back");
        if (const QString e = CompareReglages(lu.reglages, *relu); !e.isEmpty())
            return QStringLiteral("written and read back: ") + e;
    }
    return QString();
}

QString EprouveDictionnaire(const QByteArray& octets)
{
    const QString chemin = CheminEpreuve(QStringLiteral("dictionnaire"));
    const QString cheminRelu = CheminEpreuve(QStringLiteral("dictionnaire-relu"));
    PoseFichier(chemin, octets);

    // The width comes from the caller and not from the file, so the same bytes are tried at each
    // of the four widths. Bytes refused at one width may be accepted at another.
    for (int longueur = 5; longueur <= 8; ++longueur) {
        const QString cas = QStringLiteral("width %1: ").arg(longueur);
        Dictionnaire d(longueur);
        // A marker word put in beforehand: a refused file must leave it alone, and an accepted one
        // must replace the whole list.
        d.InsereA(0, QByteArray(longueur, 'Q'));
        QList<int> pas;
        const ResultatLecture r = LitDictionnaire(chemin, longueur, d, [&](int p) { pas << p; });
        if (r != ResultatLecture::Ok) {
            // The file was written just above, so the one refusal that makes sense is that of its
            // contents.
            if (r != ResultatLecture::FichierIncorrect)
                return cas + QStringLiteral("an existing file reported missing");
            if (d.NombreMots() != 1 || d.Mot(0) != QByteArray(longueur, 'Q'))
                return cas + QStringLiteral("a refused file changed the list");
            continue;
        }

        const int n = d.NombreMots();
        // The first record is the header, hence the -1: 20 bytes at width 5 are 4 records, 3 of
        // them words. An empty file gives -1 and must have been refused.
        const qint64 enregistrements = octets.size() / longueur - 1;
        // A file that loads is made of whole records and holds no more words than its header
        // states. It may hold fewer.
        if (octets.size() % longueur != 0 || enregistrements < 0 || enregistrements > n)
            return cas + QStringLiteral("a file of %1 bytes loads %2 words").arg(octets.size()).arg(n);
        if (n != LitNombreEnTete(octets.left(longueur)) || n > Dictionnaire::NombreMotsMaximum)
            return cas + QStringLiteral("count %1 is not the header's").arg(n);
        // Words stated but not in the file are empty entries: with a header of 9 over 3 records,
        // entries 0 to 2 have full width and 3 to 8 have size 0.
        for (int i = 0; i < n; ++i) {
            const qsizetype attendu = i < enregistrements ? longueur : 0;
            if (d.Mot(i).size() != attendu)
                return cas + QStringLiteral("entry %1 holds %2 bytes").arg(i).arg(d.Mot(i).size());
        }
        // Progress must strictly rise, in steps that are multiples of 10 from 0 to 100; the same
        // value twice is a fault too.
        for (int k = 1; k < pas.size(); ++k)
            if (pas[k] <= pas[k - 1])
                return cas + QStringLiteral("progress goes back");
        for (int p : pas)
            if (p < 0 || p > 100 || p % 10 != 0)
                return cas + QStringLiteral("progress %1").arg(p);
        // The final 100 is required when the file holds all the words it states. If no progress
        // was reported, value(-1) gives 0, so that is caught as well.
        if (enregistrements == n && n > 0 && pas.value(pas.size() - 1) != 100)
            return cas + QStringLiteral("progress ends short of 100");

        // The search stays within the list whatever the order of the file.
        std::set<QByteArray> cles{QByteArray(longueur, 'A'), QByteArray(longueur, 'Z'), QByteArray(longueur, '\0'),
                                  QByteArray(longueur, '\xff')};
        // At most 64 words of the list serve as keys, which bounds the work on a large file. The
        // four keys above add the ends of the alphabet and of the byte values.
        for (int i = 0; i < std::min(n, 64); ++i)
            if (!d.Mot(i).isEmpty())
                cles.insert(d.Mot(i));
        for (const QByteArray& cle : cles) {
            const EtatRecherche e = RechercheMot(d, cle);
            // The words may be in any order, so a word that is present may be missed, and that is
            // no fault. What must hold is that the bounds stay within -1 and n with Bas below
            // Haut, and that Milieu is a real entry unless the list is empty.
            const bool bornes = n == 0 ? (e.Haut == 0 && e.Bas == -1 && e.Milieu == -1 && !e.Trouve)
                                       : (e.Bas >= -1 && e.Bas < e.Haut && e.Haut <= n && e.Milieu >= 0
                                          && e.Milieu < n);
            if (!bornes)
                return cas + QStringLiteral("search out of the list: Bas %1 Haut %2 Milieu %3")
                                 .arg(e.Bas).arg(e.Haut).arg(e.Milieu);
            // Whatever the order, a key reported as found must match the entry at Milieu.
            if (e.Trouve && Dictionnaire::CompareEntree(d.Mot(e.Milieu), cle, longueur) != 0)
                return cas + QStringLiteral("found a word that is not the key");
        }

        // The additions and deletions of the editor keep the count right.
        Dictionnaire modifie = d;
        // Works on a copy, because the checks further down still need the list as it was read. The
        // word may already be there or the list may be full, so the insertion is allowed to be
        // refused.
        const Insertion ins = InsereMot(modifie, QByteArray(longueur, 'M'));
        const int apres = modifie.NombreMots();
        // A word added to a short list takes the place of one of its empty
        // entries at the end: one word more, the list no longer.
        const bool videALaFin = n > 0 && d.Mot(n - 1).isEmpty();
        // With 3 words and 6 empty entries, an insertion leaves 9 entries and takes the filled
        // ones from 3 to 4. With 3 words and no empty entry, the count goes to 4.
        if (ins.Resultat == ResultatInsertion::Ajoute
            && (apres != (videALaFin ? n : n + 1) || modifie.NombreMotsRemplis() != d.NombreMotsRemplis() + 1
                || modifie.Mot(ins.Index) != QByteArray(longueur, 'M')))
            return cas + QStringLiteral("insertion went wrong");
        if (ins.Resultat != ResultatInsertion::Ajoute && apres != n)
            return cas + QStringLiteral("a refused insertion changed the count");
        // An empty first entry cannot serve as the word to delete, so the word of M's is tried in
        // its place.
        const Suppression sup = SupprimeMot(modifie, modifie.Mot(0).isEmpty() ? QByteArray(longueur, 'M') : modifie.Mot(0));
        // In a list out of order the word may not be found, so either result is accepted, provided
        // that the count drops by one exactly when the deletion is reported.
        if ((sup.Resultat == ResultatSuppression::Supprime) != (modifie.NombreMots() == apres - 1))
            return cas + QStringLiteral("deletion went wrong");

        // What the game writes back reads back with the same words, or is refused.
        if (d.NombreMotsRemplis() > d.CapaciteMaximale()) {
            if (EcritDictionnaire(cheminRelu, d))
                return cas + QStringLiteral("wrote more words than its header can state");
            continue;
        }
        if (const QString e = ControleRelecture(d, cheminRelu); !e.isEmpty())
            return cas + e;
    }
    return QString();
}

QString EprouveScores(const QByteArray& octets)
{
    const QString chemin = CheminEpreuve(QStringLiteral("zirvo2K.SC6"));
    PoseFichier(chemin, octets);
    const std::optional<TableScores> table = LitScores(chemin);
    // A refused table is a valid outcome; the checks below are for tables that were accepted.
    if (!table)
        return QString();

    // Written back, it reads back the same.
    const QString cheminRelu = CheminEpreuve(QStringLiteral("zirvo2K.SC7"));
    // The bytes may differ from the input, since the reader may accept more than one form. The
    // entries are therefore compared once read, not the text.
    PoseFichier(cheminRelu, FormateScores(*table));
    const std::optional<TableScores> relue = LitScores(cheminRelu);
    if (!relue)
        return QStringLiteral("the table written back is refused");
    for (int i = 0; i < k_entreesScores; ++i)
        if (!(relue->entrees[size_t(i)] == table->entrees[size_t(i)]))
            return QStringLiteral("entry %1 changed when written back").arg(i);

    // Ranking any result against it stays within the table.
    const qint64 grand = std::numeric_limits<qint64>::max();
    // The extremes of the type, the values around zero and the largest 32-bit number, joined below
    // by the scores of the table itself.
    std::set<qint64> scores{std::numeric_limits<qint64>::min(), -1, 0, 1, 2147483647, grand};
    for (int i = 0; i < k_entreesScores; ++i) {
        const qint64 v = table->ValeurScore(i);
        scores.insert(v);
        // One more than an entry is the smallest score that beats it, where the rank changes. The
        // test keeps v + 1 from overflowing at the largest value.
        if (v < grand)
            scores.insert(v + 1);
    }
    for (qint64 s : scores) {
        const int rang = RangScore(*table, s);
        // A rank equal to k_entreesScores is allowed: it stands for a score below the whole table.
        if (rang < 0 || rang > k_entreesScores)
            return QStringLiteral("rank %1 of %2").arg(rang).arg(s);
        // A fresh copy for each score, so that an insertion does not shift the table on which the
        // next one is ranked.
        TableScores copie = *table;
        const int insere = InsereScore(copie, QStringLiteral("ABC"), s, 7, 1, QDate(2026, 12, 14),
                                       QLocale(QLocale::French, QLocale::France));
        // The three functions must agree: a score that enters goes in at its rank, one that does
        // not gives -1. An insertion at k_entreesScores would be past the last entry.
        if (insere != (EntreDansScores(*table, s, 7) ? rang : -1) || insere >= k_entreesScores)
            return QStringLiteral("score %1 inserted at %2, rank %3").arg(s).arg(insere).arg(rang);
        if (insere >= 0 && copie.ValeurScore(insere) != s)
            return QStringLiteral("inserted score reads %1").arg(copie.ValeurScore(insere));
    }
    return QString();
}

QString EprouveStatistiques(const QByteArray& octets)
{
    const QString chemin = CheminEpreuve(QStringLiteral("zirvo2K.STA"));
    PoseFichier(chemin, octets);
    const LectureStatistiques lue = LitStatistiques(chemin);
    // A file that was not accepted must give the initial figures, with nothing kept from the part
    // that was read.
    if (lue.origine != OrigineStatistiques::Fichier)
        return lue.statistiques == Statistiques() ? QString() : QStringLiteral("damaged file gave figures");

    for (const StatistiquesJeu& s : lue.statistiques.tables) {
        // Within their bounds, agreeing with each other, derived figures too.
        StatistiquesJeu normale = s;
        // Normalising figures already within their bounds changes nothing, so a difference shows
        // that the reader let something through.
        NormaliseStatistiques(normale);
        if (normale != s)
            return QStringLiteral("figures read out of their bounds");
        if (s.PourcentTrouves() < 0 || s.PourcentTrouves() > 100)
            return QStringLiteral("share found %1 %").arg(s.PourcentTrouves());
        // An average cannot exceed the best score, even when the totals come from an altered file.
        if (s.ScoreMoyen() < 0 || s.ScoreMoyen() > s.MeilleurScore)
            return QStringLiteral("average score %1 above the best %2").arg(s.ScoreMoyen()).arg(s.MeilleurScore);
        // One more of everything keeps them within bounds.
        StatistiquesJeu plus = s;
        // Plays a game on top of the figures read: begun, one word found, one lost, finished, its
        // time added. The score and the time are given at the ceiling, so that a sum not held back
        // would go over it, even from zero.
        plus.PartieCommencee();
        plus.MotTrouve(6);
        plus.MotPerdu();
        plus.PartieFinie(k_plafondStatistique);
        plus.AjouteTemps(k_plafondStatistique);
        StatistiquesJeu plusNormale = plus;
        NormaliseStatistiques(plusNormale);
        if (plusNormale != plus)
            return QStringLiteral("figures left their bounds after a game");
    }

    // Written back, it reads back the same.
    const QString cheminRelu = CheminEpreuve(QStringLiteral("zirvo2K.ST2"));
    PoseFichier(cheminRelu, FormateStatistiques(lue.statistiques));
    const LectureStatistiques relue = LitStatistiques(cheminRelu);
    // Both the origin and the figures are checked, as a refusal would otherwise pass unnoticed
    // when the figures are the initial ones.
    if (relue.origine != OrigineStatistiques::Fichier || !(relue.statistiques == lue.statistiques))
        return QStringLiteral("the statistics written back read back otherwise");
    return QString();
}

QString EprouveReglagesAjoutes(const QByteArray& octets)
{
    const QString dossier = DossierEpreuve();
    const QString chemin = CheminReglagesAjoutes(dossier);
    PoseFichier(chemin, octets);
    const LectureReglagesAjoutes lu = LitReglagesAjoutes(dossier);
    // NormaliseReglagesAjoutes changes its argument, hence the copy. A true result here means that
    // it had something to correct.
    ReglagesAjoutes normaux = lu.reglages;
    if (NormaliseReglagesAjoutes(normaux))
        return QStringLiteral("settings read out of their range");
    switch (lu.origine) {
    case OrigineReglagesAjoutes::Fichier:
        // Checked against the input bytes, so that the answer does not depend on what the reader
        // left on the disk.
        if (!AnalyseReglagesAjoutes(DecoupeLignes(octets)))
            return QStringLiteral("the file was taken but its lines are refused");
        break;
    case OrigineReglagesAjoutes::DefautEcrit:
        // After a refusal, both the settings returned and the file on the disk must be the
        // defaults.
        if (lu.reglages != ReglagesAjoutesParDefaut()
            || ContenuFichier(chemin) != FormateReglagesAjoutes(ReglagesAjoutesParDefaut()))
            return QStringLiteral("a damaged file was not replaced by the defaults");
        break;
    // The file was written just above, so it cannot be absent.
    case OrigineReglagesAjoutes::Absent:
        return QStringLiteral("a file there read as missing");
    }
    // Written back, it reads back the same.
    const std::optional<ReglagesAjoutes> relu = AnalyseReglagesAjoutes(DecoupeLignes(FormateReglagesAjoutes(lu.reglages)));
    // Even the defaults put in place of a damaged file go through this round trip.
    if (!relu || *relu != lu.reglages)
        return QStringLiteral("the settings written back read back otherwise");
    return QString();
}

QString EprouvePartieSauvee(const QByteArray& octets)
{
    const QString chemin = CheminEpreuve(QStringLiteral("zirvo2K.SA6"));
    PoseFichier(chemin, octets);
    const std::optional<PartieSauvee> partie = LitPartieSauvee(chemin);
    // Must come after LitPartieSauvee: resuming an accepted game removes its file, and the plain
    // reading would then find nothing.
    const std::optional<PartieSauvee> reprise = ReprendPartie(chemin);
    if (partie.has_value() != reprise.has_value())
        return QStringLiteral("reading and resuming disagree");
    // The file must be gone if the game was accepted and still there if it was refused, so equal
    // values are the fault.
    if (QFile::exists(chemin) == partie.has_value())
        return partie ? QStringLiteral("a resumed game stays on disk") : QStringLiteral("a refused game was deleted");
    if (!partie)
        return QString();

    const PartieSauvee& p = *partie;
    for (int b : p.Boules)
        if (b != 0 && b != 1)
            return QStringLiteral("ball flag %1").arg(b);
    // The errors go from 0 to 2 and count among the words played: 2 errors with 1 word played is
    // refused.
    if (p.Score < 0 || p.NbErreurs < 0 || p.NbErreurs > 2 || p.NbMotsJoues < p.NbErreurs || p.NbBonus < 0)
        return QStringLiteral("totals out of range");

    // The restored settings keep the letters placed within the letters shown.
    Reglages r = ReglagesParDefaut(DossierEpreuve());
    // The highest values are set first, so that they can clash with the saved game. If it brings
    // OptionVal 1 and Aleatoire 1, a Futur3 left at 2 would make 3 letters placed for 1 shown,
    // which ControleReglages reports.
    r.OptionVal = 2;
    r.Futur3 = 2;
    AppliquePartieSauvee(r, p);
    if (const QString e = ControleReglages(r); !e.isEmpty())
        return QStringLiteral("restored: ") + e;

    // Written back, it reads back the same.
    const QString cheminRelu = CheminEpreuve(QStringLiteral("zirvo2K.SA7"));
    PoseFichier(cheminRelu, FormatePartieSauvee(p));
    const std::optional<PartieSauvee> relue = LitPartieSauvee(cheminRelu);
    if (!relue)
        return QStringLiteral("the saved game written back is refused");
    // The fields are compared one by one; a field added to PartieSauvee must be added here to be
    // covered.
    if (relue->Boules != p.Boules || relue->OptionVal != p.OptionVal || relue->Aleatoire != p.Aleatoire
        || relue->IntervalTemps != p.IntervalTemps || relue->MotExistant != p.MotExistant
        || relue->Poidscore != p.Poidscore || relue->Score != p.Score || relue->NbErreurs != p.NbErreurs
        || relue->NbMotsJoues != p.NbMotsJoues || relue->NbBonus != p.NbBonus)
        return QStringLiteral("the saved game changed when written back");
    return QString();
}

QString EprouveListeMots(const QByteArray& octets)
{
    if (octets.isEmpty())
        return QString();
    // The first byte picks the settings and the rest is the list, so a change to one byte can
    // reach another case. With 46, 46 & 3 = 2 gives 7 letters, 46 & 4 is set, so minusculesSeules
    // is true, and 46 >> 3 = 5 gives 6 bytes a read.
    const uchar choix = uchar(octets.at(0));
    const int longueur = 5 + (choix & 3);
    const bool minusculesSeules = choix & 4;
    const qint64 morceau = 1 + (choix >> 3); // 1 to 32 bytes a read
    const QByteArray liste = octets.mid(1);

    MotsRetenus entier(longueur);
    // The reference reading, from a buffer that can give the list in one go.
    QBuffer tampon;
    tampon.setData(liste);
    tampon.open(QIODevice::ReadOnly);
    if (!AjouteListeMots(tampon, minusculesSeules, entier))
        return QStringLiteral("read error on a buffer");

    // The words do not depend on how the list arrives.
    MotsRetenus parMorceaux(longueur);
    // The same bytes in small pieces, so that a word or a line end may be cut between two reads.
    // The words kept must be the same.
    SourceParMorceaux source(liste, morceau);
    if (!AjouteListeMots(source, minusculesSeules, parMorceaux))
        return QStringLiteral("read error on a slow source");
    const QList<QByteArray> mots = entier.Liste();
    if (parMorceaux.Liste() != mots)
        return QStringLiteral("read %1 bytes at a time, the list gives other words").arg(morceau);

    // Checked on the result, whatever the list held. The message shows the word in hexadecimal,
    // since a faulty one may hold bytes that do not print.
    for (const QByteArray& mot : mots)
        if (!EstMotValide(mot, longueur))
            return QStringLiteral("\"%1\" is not a word of %2 letters A to Z")
                .arg(QString::fromLatin1(mot.toHex())).arg(longueur);

    // The dictionary built from them (as the tool does) reads back whole.
    if (mots.size() > Dictionnaire::CapaciteMaximale(longueur))
        return QString();
    // The list fits the header, as tested above, which ControleRelecture needs. The words are
    // added at rising indexes, so the dictionary keeps the order of Liste().
    Dictionnaire d(longueur);
    int i = 0;
    for (const QByteArray& mot : mots)
        d.InsereA(i++, mot);
    return ControleRelecture(d, CheminEpreuve(QStringLiteral("liste")));
}

int LanceEpreuve(EntreeLecteur entree, const uint8_t* donnees, size_t taille)
{
    // Wraps the bytes without copying them, so `donnees` must stay valid until the check returns.
    // No zero byte is added at the end, and code under test must go by the size.
    const QByteArray octets = QByteArray::fromRawData(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const QString faute = entree(octets);
    if (!faute.isEmpty()) {
        std::fprintf(stderr, "FAULT: %s\n", qPrintable(faute));
        std::fflush(stderr);
        // The abort is what tells the fuzzer that the input failed; returning normally counts as a
        // pass.
        std::abort();
    }
    return 0;
}
