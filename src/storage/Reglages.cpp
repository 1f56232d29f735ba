// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Reglages.h"

#include "storage/Configuration.h"

#include <algorithm>
#include <limits>

namespace {

// Builds the table that describes the settings fields, and runs the default record, the comparison
// and the normalising from it. Construit makes the rows through small helpers, and ChampsReglages
// keeps the one shared copy. The loops reach a setting through the row's member pointer, and a row
// with two null pointers is either handled apart, as the sounds are, or passed over.
// DansSonDomaine holds the range rule for one number; NormaliseReglages applies it to the whole
// record before it settles the letter counts, which depend on each other.
constexpr qint64 k_couleurMax = 0xFFFFFF;
// With the whole int range as limits, the clamp changes nothing, which is how a field is kept as
// written.
constexpr qint64 k_intMin = std::numeric_limits<int>::min();
constexpr qint64 k_intMax = std::numeric_limits<int>::max();

// Bare in: the default record, the common writers, the settings window.
constexpr std::array<bool, 3> k_cite{false, false, false};
constexpr std::array<bool, 3> k_nuParDefaut{true, false, false};
constexpr std::array<bool, 3> k_nuParDefautEtFenetre{true, false, true};
constexpr std::array<bool, 3> k_nuToujours{true, true, true};
constexpr std::array<bool, 3> k_nuSaufParDefaut{false, true, true};

// The text pointer stays null: the loops below pick the type of a field by whichever pointer is
// set.
ChampReglages Nombre(const char* nom, int Reglages::*champ, qint64 mini, qint64 maxi, const char* defaut,
                     std::array<bool, 3> nu = k_cite)
{
    return {nom, GenreChamp::Entier, champ, nullptr, -1, mini, maxi, defaut, false, nu};
}

// The 0 and 1 only describe the range, as DansSonDomaine turns any non-zero flag into 1 without
// reading them.
ChampReglages Drapeau(const char* nom, int Reglages::*champ, const char* defaut, std::array<bool, 3> nu = k_cite)
{
    return {nom, GenreChamp::Drapeau, champ, nullptr, -1, 0, 1, defaut, false, nu};
}

ChampReglages Texte(const char* nom, QString Reglages::*champ, const char* defaut, bool dansRepertoire)
{
    return {nom, GenreChamp::Texte, nullptr, champ, -1, 0, 0, defaut, dansRepertoire, k_cite};
}

// The sound rows share one name and are told apart by their event number alone. They have no
// member pointer because the paths live in the FichiersSons list.
ChampReglages Son(int evenement, const char* defaut)
{
    return {"FichiersSons", GenreChamp::Son, nullptr, nullptr, evenement, 0, 0, defaut, true, k_cite};
}

std::array<ChampReglages, k_champsConfiguration> Construit()
{
    // Row order is the field order of the file, so a row must not be moved. A row added or removed
    // goes with a change of k_champsConfiguration: too many rows do not compile, but too few leave
    // blank ones at the end.
    return {{
        Nombre("OptionVal", &Reglages::OptionVal, 0, 2, "1"),
        Nombre("Aleatoire", &Reglages::Aleatoire, 0, 2, "0", k_nuParDefaut),
        Nombre("IntervalTemps", &Reglages::IntervalTemps, 5, 60, "30"),
        Drapeau("MotExistant", &Reglages::MotExistant, "0", k_nuParDefautEtFenetre),
        Nombre("MaxiJoueur", &Reglages::MaxiJoueur, 0, k_couleurMax, "16744576"),
        {"Poidscore", GenreChamp::Poids, nullptr, &Reglages::Poidscore, -1, 0, 0, "1,00", false, k_cite},
        Nombre("Nombre", &Reglages::Nombre, 5, 8, "6"),
        {"Langage", GenreChamp::Langue, &Reglages::Langage, nullptr, -1, 0, 5, "5", false, k_cite},
        Drapeau("Visiclavier", &Reglages::Visiclavier, "1", k_nuParDefautEtFenetre),
        Drapeau("Typeclavier", &Reglages::Typeclavier, "0"),
        Nombre("Fondclavier", &Reglages::Fondclavier, 0, k_couleurMax, "16711680"),
        Drapeau("SonsActifs", &Reglages::SonsActifs, "0", k_nuToujours),
        Son(0, "wstart.wav"), Son(1, "wend.wav"), Son(2, "wnew.wav"), Son(3, "wstop.wav"),
        Son(4, "wlgod.wav"), Son(5, "wlbad.wav"), Son(6, "wlnot.wav"), Son(7, "wyes.wav"),
        Son(8, "wno.wav"), Son(9, "wtime.wav"), Son(10, "wby.wav"), Son(11, "wbn.wav"),
        Son(12, "wsup.wav"),
        {"Joueurs", GenreChamp::Joueurs, nullptr, nullptr, -1, 1, 1, "1", false, k_nuSaufParDefaut},
        Drapeau("MaskBur", &Reglages::MaskBur, "1"),
        Drapeau("CurAnim", &Reglages::CurAnim, "1"),
        // Any value but 0 waits for Enter; any value but 1 paints the mask in
        // its colour: both are kept as written.
        Nombre("MotValidAuto", &Reglages::MotValidAuto, k_intMin, k_intMax, "1"),
        Drapeau("TypColJeu", &Reglages::TypColJeu, "1"),
        Nombre("TypColBur", &Reglages::TypColBur, k_intMin, k_intMax, "1"),
        Texte("Futur1", &Reglages::Futur1, "texture11.gif", true),
        Texte("Futur2", &Reglages::Futur2, "texture13.gif", true),
        Nombre("Futur3", &Reglages::Futur3, 0, 2, "0"),
        Texte("Futur4", &Reglages::Futur4, "skin01.jpg", false),
        Drapeau("TypColTxt", &Reglages::TypColTxt, "1"),
        Texte("Futur6", &Reglages::Futur6, "0", false),
    }};
}

} // namespace

bool Reglages::operator==(const Reglages& a) const
{
    for (const ChampReglages& c : ChampsReglages()) {
        // Rows without a member pointer fall through both tests, so Joueurs takes no part.
        // Poidscore does: two records that differ only in their weight text are unequal.
        if (c.entier && this->*c.entier != a.*c.entier)
            return false;
        if (c.texte && this->*c.texte != a.*c.texte)
            return false;
    }
    return FichiersSons == a.FichiersSons;
}

const std::array<ChampReglages, k_champsConfiguration>& ChampsReglages()
{
    // Built once, on the first call; the reference handed out stays valid until the program ends.
    static const std::array<ChampReglages, k_champsConfiguration> champs = Construit();
    return champs;
}

Reglages ReglagesParDefaut(const QString& repertoire)
{
    // FichiersSons starts with 13 empty entries, which lets the sound rows be assigned by index
    // below.
    Reglages r;
    for (const ChampReglages& c : ChampsReglages()) {
        QString defaut = QString::fromLatin1(c.defaut);
        if (c.defautDansRepertoire)
            defaut = DansRepertoire(repertoire, defaut);
        // Poidscore takes the fixed text of its row here; it is CalculePoids that derives it from
        // the settings.
        if (c.entier)
            r.*c.entier = defaut.toInt();
        else if (c.texte)
            r.*c.texte = defaut;
        else if (c.genre == GenreChamp::Son)
            r.FichiersSons[c.son] = defaut;
    }
    return r;
}

int DansSonDomaine(GenreChamp genre, qint64 mini, qint64 maxi, qint64 valeur)
{
    switch (genre) {
    case GenreChamp::Drapeau: return valeur != 0 ? 1 : 0;
    case GenreChamp::Langue: return valeur == 0 || valeur == 1 ? int(valeur) : 5;
    // Clamped as 64 bits before narrowing, so 5000000000 in a field of range 0..2 gives 2 and not
    // a wrapped value. The limits must themselves fit in an int.
    default: return int(std::clamp(valeur, mini, maxi));
    }
}

bool NormaliseReglages(Reglages& r)
{
    // The copy is what tells the caller whether anything changed, the length of the sound list
    // included.
    const Reglages avant = r;
    for (const ChampReglages& c : ChampsReglages()) {
        if (c.entier)
            r.*c.entier = DansSonDomaine(c.genre, c.mini, c.maxi, r.*c.entier);
    }
    // Padding and trimming work at the end of the list, so the paths already there keep their
    // event numbers.
    while (r.FichiersSons.size() < k_sonsReglages)
        r.FichiersSons.append(QString());
    while (r.FichiersSons.size() > k_sonsReglages)
        r.FichiersSons.removeLast();

    // Random and obligatory letters are taken among the visible ones.
    if (r.Aleatoire + r.Futur3 > r.OptionVal) {
        // Futur3 is worked out first, from the Aleatoire not yet reduced. With OptionVal 2,
        // Aleatoire 1 and Futur3 2, Futur3 drops to 1 and Aleatoire stays; with 1, 2 and 2, Futur3
        // becomes 0 and Aleatoire 1. The loop above must have run already, as it makes both values
        // small and non-negative.
        r.Futur3 = std::max(0, r.OptionVal - r.Aleatoire);
        r.Aleatoire = std::min(r.Aleatoire, r.OptionVal);
    }
    return r != avant;
}
