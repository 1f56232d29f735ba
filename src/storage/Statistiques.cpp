// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Statistiques.h"

#include "storage/ChampsTexte.h"
#include "storage/Configuration.h"
#include "storage/EcritureAtomique.h"

#include <algorithm>

namespace {

// Keeps the playing figures of each word length and language, and turns them into the lines of the
// statistics file and back. Game events go through saturating additions, so a count stops at the
// ceiling instead of overflowing. Loading checks the layout strictly and refuses the whole file on
// a bad line, but merely corrects figures that are out of bounds or contradict each other. The
// same correction runs before writing, so both directions obey the same rules.
const char k_entete[] = "ZIRVO2K-STA";
constexpr int k_version = 1;
constexpr int k_champsLigne = 17;
// Nine short lines: anything much larger is not one of ours.
constexpr qint64 k_tailleMaxStatistiques = 64 * 1024;

qint64 Borne(qint64 v)
{
    return std::clamp<qint64>(v, 0, k_plafondStatistique);
}

// Adds without passing the ceiling: the room left is compared before the sum is made. With v =
// 2147483640 and n = 10, v is above 2147483637, so the result is 2147483647. A zero or negative n
// adds nothing, so a count never goes down through here.
qint64 Plus(qint64 v, qint64 n)
{
    if (n <= 0)
        return Borne(v);
    return v >= k_plafondStatistique - n ? k_plafondStatistique : v + n;
}

// Position in the array of tables, the two languages of a length side by side: 7 letters in
// language 1 gives (7 - 5) * 2 + 1 = 5. Lengths outside 5..8 fall on the nearest one, so the index
// is valid for any input.
int IndiceTable(int nombre, int langue)
{
    return (std::clamp(nombre, k_longueurMin, k_longueurMax) - k_longueurMin) * 2 + (langue == 0 ? 0 : 1);
}

} // namespace

qint64 StatistiquesJeu::MotsTrouves() const
{
    qint64 total = 0;
    for (qint64 n : TrouvesAuEssai)
        total = Plus(total, n);
    return total;
}

qint64 StatistiquesJeu::MotsJoues() const
{
    return Plus(MotsTrouves(), MotsPerdus);
}

int StatistiquesJeu::PourcentTrouves() const
{
    const qint64 joues = MotsJoues();
    if (joues <= 0)
        return 0;
    // Adding half the divisor before dividing rounds half up in integers: 2 words found of 3 give
    // (400 + 3) / 6 = 67.
    return static_cast<int>((MotsTrouves() * 200 + joues) / (2 * joues));
}

qint64 StatistiquesJeu::ScoreMoyen() const
{
    if (PartiesFinies <= 0)
        return 0;
    // Same rounding: a sum of 10 over 4 games gives (20 + 4) / 8 = 3 for an average of 2.5.
    return (SommeScores * 2 + PartiesFinies) / (2 * PartiesFinies);
}

bool StatistiquesJeu::Vide() const
{
    return *this == StatistiquesJeu();
}

void StatistiquesJeu::PartieCommencee()
{
    PartiesJouees = Plus(PartiesJouees, 1);
}

void StatistiquesJeu::MotTrouve(int essai)
{
    // This test also protects the array index below, which is essai - 1.
    if (essai < 1 || essai > k_essaisParMot)
        return;
    qint64& n = TrouvesAuEssai[static_cast<size_t>(essai - 1)];
    n = Plus(n, 1);
    SerieCourante = Plus(SerieCourante, 1);
    MeilleureSerie = std::max(MeilleureSerie, SerieCourante);
    DernierEssaiTrouve = essai;
}

void StatistiquesJeu::MotPerdu()
{
    MotsPerdus = Plus(MotsPerdus, 1);
    SerieCourante = 0;
}

void StatistiquesJeu::MotAbandonne()
{
    SerieCourante = 0;
}

void StatistiquesJeu::PartieFinie(qint64 score)
{
    PartiesFinies = Plus(PartiesFinies, 1);
    // A game resumed from a save made before statistics were kept was never
    // counted as started: it is now, so that no more games end than begin.
    PartiesJouees = std::max(PartiesJouees, PartiesFinies);
    // Bounded once for both uses: a negative score counts as 0 in the best score and in the sum
    // alike.
    const qint64 s = Borne(score);
    MeilleurScore = std::max(MeilleurScore, s);
    SommeScores = Plus(SommeScores, s);
}

void StatistiquesJeu::AjouteTemps(qint64 secondes)
{
    SecondesJeu = Plus(SecondesJeu, secondes);
}

bool StatistiquesJeu::operator==(const StatistiquesJeu& a) const
{
    return PartiesJouees == a.PartiesJouees && PartiesFinies == a.PartiesFinies
           && TrouvesAuEssai == a.TrouvesAuEssai && MotsPerdus == a.MotsPerdus
           && SerieCourante == a.SerieCourante && MeilleureSerie == a.MeilleureSerie
           && DernierEssaiTrouve == a.DernierEssaiTrouve && MeilleurScore == a.MeilleurScore
           && SommeScores == a.SommeScores && SecondesJeu == a.SecondesJeu;
}

// The order matters, as each figure is limited by others already corrected: games finished by
// games played, the best streak by the total of words found, the current streak by the best one.
void NormaliseStatistiques(StatistiquesJeu& s)
{
    s.PartiesJouees = Borne(s.PartiesJouees);
    s.PartiesFinies = std::min(Borne(s.PartiesFinies), s.PartiesJouees);
    for (qint64& n : s.TrouvesAuEssai)
        n = Borne(n);
    s.MotsPerdus = Borne(s.MotsPerdus);
    const qint64 trouves = s.MotsTrouves();
    s.MeilleureSerie = std::min(Borne(s.MeilleureSerie), trouves);
    s.SerieCourante = std::min(Borne(s.SerieCourante), s.MeilleureSerie);
    // An attempt at which no word is counted cannot be the last one, so it goes back to 0. The
    // range tests come first because the value then serves as an index.
    if (s.DernierEssaiTrouve < 0 || s.DernierEssaiTrouve > k_essaisParMot
        || (s.DernierEssaiTrouve > 0 && s.TrouvesAuEssai[static_cast<size_t>(s.DernierEssaiTrouve - 1)] == 0))
        s.DernierEssaiTrouve = 0;
    // The average lies within the best score: the sum is at most the best
    // times the games finished, and the best at most the sum.
    s.SommeScores = s.PartiesFinies == 0 ? 0 : Borne(s.SommeScores);
    s.MeilleurScore = std::min(Borne(s.MeilleurScore), s.SommeScores);
    // With a best of 500 over 3 games, a sum of 2000 is cut to 1500. The division tests beforehand
    // whether the product stays under the ceiling; when it does not, the sum, already held at the
    // ceiling, is below it anyway.
    if (s.PartiesFinies > 0 && s.MeilleurScore <= k_plafondStatistique / s.PartiesFinies)
        s.SommeScores = std::min(s.SommeScores, s.MeilleurScore * s.PartiesFinies);
    s.SecondesJeu = Borne(s.SecondesJeu);
}

StatistiquesJeu& Statistiques::De(int nombre, int langue)
{
    return tables[static_cast<size_t>(IndiceTable(nombre, langue))];
}

const StatistiquesJeu& Statistiques::De(int nombre, int langue) const
{
    return tables[static_cast<size_t>(IndiceTable(nombre, langue))];
}

QString CheminStatistiques(const QString& repertoire)
{
    return DansRepertoire(repertoire, QStringLiteral("zirvo2K.STA"));
}

QByteArray FormateStatistiques(const Statistiques& statistiques)
{
    QString texte = LigneEntete(k_entete, k_version);
    for (int nombre = k_longueurMin; nombre <= k_longueurMax; ++nombre) {
        for (int langue = 0; langue <= 1; ++langue) {
            // A copy is normalised, so the caller's figures stay as they are even when the written
            // ones are corrected.
            StatistiquesJeu s = statistiques.De(nombre, langue);
            NormaliseStatistiques(s);
            QStringList champs{ChampNu(nombre), ChampNu(langue), ChampNu(s.PartiesJouees), ChampNu(s.PartiesFinies)};
            for (qint64 n : s.TrouvesAuEssai)
                champs << ChampNu(n);
            champs << ChampNu(s.MotsPerdus) << ChampNu(s.SerieCourante) << ChampNu(s.MeilleureSerie)
                   << ChampNu(s.DernierEssaiTrouve) << ChampNu(s.MeilleurScore) << ChampNu(s.SommeScores)
                   << ChampNu(s.SecondesJeu);
            texte += LigneChamps(champs);
        }
    }
    return EnOctets(texte);
}

std::optional<Statistiques> AnalyseStatistiques(const QStringList& lignes)
{
    constexpr int k_tables = (k_longueurMax - k_longueurMin + 1) * 2;
    // The size is checked first, so that the loop below can take its lines by index.
    if (lignes.size() < 1 + k_tables || !EnteteValide(lignes, k_entete, k_version))
        return std::nullopt;
    bool valide = false;

    Statistiques resultat;
    std::array<bool, k_tables> lue{};
    for (int i = 1; i <= k_tables; ++i) {
        const QStringList champs = DecoupeChamps(lignes.at(i), &valide);
        if (!valide || champs.size() != k_champsLigne)
            return std::nullopt;
        std::array<qint64, k_champsLigne> v{};
        for (int c = 0; c < k_champsLigne; ++c)
            if (!LitEntier(champs.at(c), &v[static_cast<size_t>(c)]))
                return std::nullopt;
        if (v[0] < k_longueurMin || v[0] > k_longueurMax || v[1] < 0 || v[1] > 1)
            return std::nullopt;
        const int indice = IndiceTable(static_cast<int>(v[0]), static_cast<int>(v[1]));
        // Exactly as many lines are read as there are tables, so refusing a repeated pair is
        // enough to prove that none is missing.
        if (lue[static_cast<size_t>(indice)])
            return std::nullopt;
        lue[static_cast<size_t>(indice)] = true;

        StatistiquesJeu s;
        s.PartiesJouees = v[2];
        s.PartiesFinies = v[3];
        // Fields 4 to 9 hold the words found at attempts 1 to 6, in the order FormateStatistiques
        // writes them.
        for (int e = 0; e < k_essaisParMot; ++e)
            s.TrouvesAuEssai[static_cast<size_t>(e)] = v[static_cast<size_t>(4 + e)];
        s.MotsPerdus = v[10];
        s.SerieCourante = v[11];
        s.MeilleureSerie = v[12];
        // Held just outside the valid range before narrowing to int: 4294967297 would otherwise
        // typically become 1, a plausible attempt. It becomes 7 here, which NormaliseStatistiques
        // resets to 0.
        s.DernierEssaiTrouve = static_cast<int>(std::clamp<qint64>(v[13], -1, k_essaisParMot + 1));
        s.MeilleurScore = v[14];
        s.SommeScores = v[15];
        s.SecondesJeu = v[16];
        NormaliseStatistiques(s);
        resultat.tables[static_cast<size_t>(indice)] = s;
    }
    return resultat;
}

LectureStatistiques LitStatistiques(const QString& chemin)
{
    QStringList lignes;
    switch (LitFichierDuJeu(chemin, &lignes, k_tailleMaxStatistiques)) {
    case EtatFichier::Lu:
        break;
    case EtatFichier::Absent:
        // Nothing there at all is the first run.
        return {Statistiques(), OrigineStatistiques::Absent};
    case EtatFichier::Abime:
        return {Statistiques(), OrigineStatistiques::Abime};
    }
    // A file that could be read but does not parse is reported like a damaged one, not as absent.
    if (std::optional<Statistiques> s = AnalyseStatistiques(lignes))
        return {*s, OrigineStatistiques::Fichier};
    return {Statistiques(), OrigineStatistiques::Abime};
}

bool EcritStatistiques(const QString& chemin, const Statistiques& statistiques, QString* erreur)
{
    return EcritFichierAtomique(chemin, FormateStatistiques(statistiques), erreur);
}
