#include "storage/Configuration.h"

#include "game/PoidsScore.h"
#include "storage/ChampsTexte.h"
#include "storage/EcritureAtomique.h"

#include <QDir>

#include <limits>

namespace {

const char* const k_sonsParDefaut[13] = {
    "wstart.wav", "wend.wav", "wnew.wav", "wstop.wav", "wlgod.wav", "wlbad.wav", "wlnot.wav",
    "wyes.wav",   "wno.wav",  "wtime.wav", "wby.wav",  "wbn.wav",   "wsup.wav",
};

constexpr qint64 k_couleurMax = 0xFFFFFF;

// An integer field within [mini, maxi].
bool EntierDans(const QString& texte, qint64 mini, qint64 maxi, qint64* valeur = nullptr)
{
    qint64 v = 0;
    if (!LitEntier(texte, &v) || v < mini || v > maxi)
        return false;
    if (valeur) *valeur = v;
    return true;
}

// An integer field the game reads as an int (Reglages::Entier): a larger one
// would be taken for 0.
bool EstEntier(const QString& texte)
{
    return EntierDans(texte, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Calls the picture loader for the three pictures of the record. With
// `resultatCompte` false the answers are ignored (defaults kept whatever happens).
bool ChargeTextures(const QString& repertoire, const Reglages& r, const ChargeTexture& charge,
                    bool resultatCompte)
{
    if (!charge)
        return true;
    bool ok = true;
    const struct { TextureConfiguration role; const QString* texte; } textures[] = {
        {TextureConfiguration::FondJeu, &r.Futur1},
        {TextureConfiguration::FondBureau, &r.Futur2},
        {TextureConfiguration::Peau, &r.Futur4},
    };
    for (const auto& t : textures) {
        if (!charge(t.role, CheminTexture(repertoire, *t.texte))) {
            ok = false;
            if (resultatCompte)
                return false;
        }
    }
    return ok || !resultatCompte;
}

} // namespace

QString DansRepertoire(const QString& repertoire, const QString& nom)
{
    if (repertoire.isEmpty())
        return nom;
    if (repertoire.endsWith(QLatin1Char('/')) || repertoire.endsWith(QLatin1Char('\\')))
        return repertoire + nom;
    return repertoire + QLatin1Char('/') + nom;
}

QString CheminConfiguration(const QString& repertoire)
{
    return DansRepertoire(repertoire, QStringLiteral("zirvo2K.INI"));
}

QString CheminTexture(const QString& repertoire, const QString& texte)
{
    if (texte.isEmpty() || !QDir::isRelativePath(texte))
        return texte;
    return DansRepertoire(repertoire, texte);
}

Reglages ReglagesParDefaut(const QString& repertoire)
{
    Reglages r;
    r.OptionVal = QStringLiteral("1");
    r.Aleatoire = QStringLiteral("0");
    r.IntervalTemps = QStringLiteral("30");
    r.MotExistant = QStringLiteral("0");
    r.MaxiJoueur = QStringLiteral("16744576");
    r.Poidscore = QStringLiteral("1,00");
    r.Nombre = QStringLiteral("6");
    r.Langage = QStringLiteral("5");
    r.Visiclavier = QStringLiteral("1");
    r.Typeclavier = QStringLiteral("0");
    r.Fondclavier = QStringLiteral("16711680");
    r.SonsActifs = 0;
    r.FichiersSons.clear();
    for (const char* son : k_sonsParDefaut)
        r.FichiersSons.append(DansRepertoire(repertoire, QString::fromLatin1(son)));
    r.MaskBur = QStringLiteral("1");
    r.CurAnim = QStringLiteral("1");
    r.MotValidAuto = QStringLiteral("1");
    r.TypColJeu = QStringLiteral("1");
    r.TypColBur = QStringLiteral("1");
    r.Futur1 = DansRepertoire(repertoire, QStringLiteral("texture11.gif"));
    r.Futur2 = DansRepertoire(repertoire, QStringLiteral("texture13.gif"));
    r.Futur3 = QStringLiteral("0");
    r.Futur4 = QStringLiteral("skin01.jpg");
    r.TypColTxt = QStringLiteral("1");
    r.Futur6 = QStringLiteral("0");
    return r;
}

QByteArray FormateConfiguration(const Reglages& r, GuillemetsConfiguration guillemets)
{
    const bool parDefaut = guillemets == GuillemetsConfiguration::ParDefaut;
    const bool fenetre = guillemets == GuillemetsConfiguration::FenetreReglages;
    const auto champ = [](const QString& texte, bool nu) { return nu ? ChampNu(texte) : ChampCite(texte); };

    QStringList champs;
    champs << champ(r.OptionVal, false)
           << champ(r.Aleatoire, parDefaut)
           << champ(r.IntervalTemps, false)
           << champ(r.MotExistant, parDefaut || fenetre)
           << champ(r.MaxiJoueur, false)
           << champ(r.Poidscore, false)
           << champ(r.Nombre, false)
           << champ(r.Langage, false)
           << champ(r.Visiclavier, parDefaut || fenetre)
           << champ(r.Typeclavier, false)
           << champ(r.Fondclavier, false)
           << ChampNu(static_cast<qint64>(r.SonsActifs));
    for (int i = 0; i < 13; ++i)
        champs << ChampCite(r.FichiersSons.value(i));
    champs << champ(QStringLiteral("1"), !parDefaut)
           << ChampCite(r.MaskBur) << ChampCite(r.CurAnim) << ChampCite(r.MotValidAuto)
           << ChampCite(r.TypColJeu) << ChampCite(r.TypColBur)
           << ChampCite(r.Futur1) << ChampCite(r.Futur2) << ChampCite(r.Futur3)
           << ChampCite(r.Futur4) << ChampCite(r.TypColTxt) << ChampCite(r.Futur6);
    return EnOctets(LigneChamps(champs));
}

std::optional<Reglages> AnalyseConfiguration(const QStringList& lignes)
{
    if (lignes.isEmpty())
        return std::nullopt;
    bool valide = false;
    const QStringList c = DecoupeChamps(lignes.first(), &valide);
    if (!valide || c.size() != k_champsConfiguration)
        return std::nullopt;

    // c[i] is field i + 1.
    qint64 optionVal = 0, aleatoire = 0, futur3 = 0, sons = 0;
    const bool nombresValides =
        EntierDans(c[0], 0, 2, &optionVal) && EntierDans(c[1], 0, 2, &aleatoire)
        && EntierDans(c[2], 5, 60) && EntierDans(c[3], 0, 1) && EntierDans(c[4], 0, k_couleurMax)
        && EntierDans(c[6], 5, 8)
        && (EntierDans(c[7], 0, 1) || EntierDans(c[7], 5, 5))
        && EntierDans(c[8], 0, 1) && EntierDans(c[9], 0, 1) && EntierDans(c[10], 0, k_couleurMax)
        && EntierDans(c[11], 0, 1, &sons)
        && EntierDans(c[26], 0, 1) && EntierDans(c[27], 0, 1) && EstEntier(c[28])
        && EntierDans(c[29], 0, 1) && EstEntier(c[30])
        && EntierDans(c[33], 0, 2, &futur3) && EntierDans(c[35], 0, 1);
    if (!nombresValides || aleatoire + futur3 > optionVal)
        return std::nullopt;

    Reglages r;
    r.OptionVal = c[0];
    r.Aleatoire = c[1];
    r.IntervalTemps = c[2];
    r.MotExistant = c[3];
    r.MaxiJoueur = c[4];
    // Field 6, the weight, is recomputed from the settings by the caller.
    r.Nombre = c[6];
    r.Langage = c[7];
    r.Visiclavier = c[8];
    r.Typeclavier = c[9];
    r.Fondclavier = c[10];
    r.SonsActifs = static_cast<int>(sons);
    r.FichiersSons = c.mid(12, 13);
    // Field 26, the player count, has no use.
    r.MaskBur = c[26];
    r.CurAnim = c[27];
    r.MotValidAuto = c[28];
    r.TypColJeu = c[29];
    r.TypColBur = c[30];
    r.Futur1 = c[31];
    r.Futur2 = c[32];
    r.Futur3 = c[33];
    r.Futur4 = c[34];
    r.TypColTxt = c[35];
    r.Futur6 = c[36];
    // Numbers are kept in their plain form: "02", "+1" or " 1" pass the checks
    // above, but the game compares some settings as text ("1" for the qwerty
    // keyboard, the desktop mask, the obligatory letters).
    for (QString* nombre : {&r.OptionVal, &r.Aleatoire, &r.IntervalTemps, &r.MotExistant, &r.MaxiJoueur,
                            &r.Nombre, &r.Langage, &r.Visiclavier, &r.Typeclavier, &r.Fondclavier, &r.MaskBur,
                            &r.CurAnim, &r.MotValidAuto, &r.TypColJeu, &r.TypColBur, &r.Futur3, &r.TypColTxt}) {
        qint64 v = 0;
        LitEntier(*nombre, &v);
        *nombre = QString::number(v);
    }
    return r;
}

ResultatConfiguration LitConfiguration(const QString& repertoire, const ChargeTexture& chargeTexture,
                                       const QLocale& locale)
{
    const QString chemin = CheminConfiguration(repertoire);
    const auto essaie = [&]() -> std::optional<Reglages> {
        QStringList lignes;
        if (LitLignesFichier(chemin, &lignes) != LectureTexte::Lue)
            return std::nullopt;
        std::optional<Reglages> r = AnalyseConfiguration(lignes);
        if (!r || !ChargeTextures(repertoire, *r, chargeTexture, true))
            return std::nullopt;
        return r;
    };
    const auto termine = [&](Reglages r, OrigineConfiguration origine) {
        CalculePoids(r, locale);
        return ResultatConfiguration{r, origine};
    };

    if (std::optional<Reglages> lu = essaie())
        return termine(*lu, OrigineConfiguration::Fichier);

    // Missing or damaged: the default record replaces it, then it is read once more.
    // When it cannot be written, or is still unusable, the game starts on the
    // defaults held in memory rather than trying again.
    const Reglages defaut = ReglagesParDefaut(repertoire);
    if (EcritFichierAtomique(chemin, FormateConfiguration(defaut, GuillemetsConfiguration::ParDefaut))) {
        if (std::optional<Reglages> relu = essaie())
            return termine(*relu, OrigineConfiguration::DefautEcrit);
    }
    ChargeTextures(repertoire, defaut, chargeTexture, false);
    return termine(defaut, OrigineConfiguration::DefautEnMemoire);
}

bool EcritConfiguration(const QString& repertoire, const Reglages& reglages,
                        GuillemetsConfiguration guillemets, QString* erreur)
{
    return EcritFichierAtomique(CheminConfiguration(repertoire), FormateConfiguration(reglages, guillemets), erreur);
}
