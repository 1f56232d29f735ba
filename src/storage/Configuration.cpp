// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/Configuration.h"

#include "storage/PoidsScore.h"
#include "storage/ChampsTexte.h"
#include "storage/EcritureAtomique.h"

#include <QDir>

#include <algorithm>
#include <limits>

namespace {

// Hands the three pictures of the record to the window.
void ChargeTextures(const QString& repertoire, const Reglages& r, const ChargeTexture& charge)
{
    // LitConfiguration's default argument is an empty function, and calling an empty std::function
    // throws.
    if (!charge)
        return;
    charge(TextureConfiguration::FondJeu, CheminTexture(repertoire, r.Futur1));
    charge(TextureConfiguration::FondBureau, CheminTexture(repertoire, r.Futur2));
    charge(TextureConfiguration::Peau, CheminTexture(repertoire, r.Futur4));
}

} // namespace

QString DansRepertoire(const QString& repertoire, const QString& nom)
{
    // Adding "/" to an empty directory would turn a relative name into one at the root of the file
    // system.
    if (repertoire.isEmpty())
        return nom;
    // "data/" gives "data/zirvo2K.INI" here, where the last line would double the slash.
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
    // Empty text is returned before any joining, which would otherwise give the directory itself
    // as the picture. An absolute path is kept as it is.
    if (texte.isEmpty() || !QDir::isRelativePath(texte))
        return texte;
    return DansRepertoire(repertoire, texte);
}

QByteArray FormateConfiguration(const Reglages& reglages, GuillemetsConfiguration guillemets)
{
    // Normalising works in place, so it is done on a copy and the caller's settings keep their
    // values.
    Reglages r = reglages;
    NormaliseReglages(r);
    QStringList champs;
    // The table's order is the order of the fields in the file. AnalyseConfiguration walks the
    // same table by index, so moving an entry changes the format for both.
    for (const ChampReglages& c : ChampsReglages()) {
        const bool nu = c.EstNu(guillemets);
        switch (c.genre) {
        case GenreChamp::Entier:
        case GenreChamp::Drapeau:
        case GenreChamp::Langue: {
            const QString nombre = QString::number(r.*c.entier);
            champs << (nu ? ChampNu(nombre) : ChampCite(nombre));
            break;
        }
        case GenreChamp::Joueurs:
            champs << (nu ? ChampNu(QStringLiteral("1")) : ChampCite(QStringLiteral("1")));
            break;
        case GenreChamp::Son:
            champs << ChampCite(r.FichiersSons.value(c.son));
            break;
        case GenreChamp::Texte:
        case GenreChamp::Poids:
            // The weight is written as the settings hold it. A stale one does no harm, since the
            // reader skips that field.
            champs << ChampCite(r.*c.texte);
            break;
        }
    }
    return EnOctetsFideles(LigneChamps(champs));
}

std::optional<Reglages> AnalyseConfiguration(const QStringList& lignes)
{
    if (lignes.isEmpty())
        return std::nullopt;
    bool valide = false;
    const QStringList champs = DecoupeChamps(lignes.first(), &valide);
    // The exact count is also what keeps champs.at(i) in bounds below. A bare path holding a comma
    // makes 38 fields and is refused.
    if (!valide || champs.size() != k_champsConfiguration)
        return std::nullopt;

    Reglages r;
    for (int i = 0; i < k_champsConfiguration; ++i) {
        const ChampReglages& c = ChampsReglages()[static_cast<size_t>(i)];
        const QString& texte = champs.at(i);
        switch (c.genre) {
        case GenreChamp::Entier:
        case GenreChamp::Drapeau:
        case GenreChamp::Langue: {
            // A number out of range is brought into it below; only a field
            // that is not a number makes the record unusable.
            qint64 v = 0;
            if (!LitEntier(texte, &v))
                return std::nullopt;
            // Clamped before the narrowing: 5000000000 becomes 2147483647, which is still visibly
            // too large when the record is normalised. A plain cast would wrap it to 705032704.
            r.*c.entier = static_cast<int>(std::clamp<qint64>(v, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max()));
            break;
        }
        case GenreChamp::Son:
            r.FichiersSons[c.son] = texte;
            break;
        case GenreChamp::Texte:
            r.*c.texte = texte;
            break;
        case GenreChamp::Poids:   // recomputed from the settings by the caller
        case GenreChamp::Joueurs: // has no use
            break;
        }
    }
    NormaliseReglages(r);
    return r;
}

ResultatConfiguration LitConfiguration(const QString& repertoire, const ChargeTexture& chargeTexture,
                                       const QLocale& locale)
{
    const QString chemin = CheminConfiguration(repertoire);
    // Each call reads the disk afresh. A missing, unreadable, oversized or malformed file all come
    // out as the same empty result.
    const auto essaie = [&]() -> std::optional<Reglages> {
        QStringList lignes;
        // Fidele matches the EnOctetsFideles of the writer; read as Latin-1, a record written in
        // UTF-8 would give wrong paths.
        if (LitLignesFichier(chemin, &lignes, k_tailleMaxFichierTexte, CodageTexte::Fidele) != LectureTexte::Lue)
            return std::nullopt;
        return AnalyseConfiguration(lignes);
    };
    // Every way out passes through here, and only once the settings are final, so a failed attempt
    // hands no picture to the window. The record is taken by value because the weight is filled
    // into it.
    const auto termine = [&](Reglages r, OrigineConfiguration origine) {
        ChargeTextures(repertoire, r, chargeTexture);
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
        // The settings returned are those read back from the disk, which proves that the new file
        // is usable at the next start.
        if (std::optional<Reglages> relu = essaie())
            return termine(*relu, OrigineConfiguration::DefautEcrit);
    }
    return termine(defaut, OrigineConfiguration::DefautEnMemoire);
}

bool EcritConfiguration(const QString& repertoire, const Reglages& reglages,
                        GuillemetsConfiguration guillemets, QString* erreur)
{
    // The bytes are complete in memory before the file is touched. They come from a normalised
    // copy, so the file may differ from the caller's settings: a thinking time of 99 is stored as
    // 60.
    return EcritFichierAtomique(CheminConfiguration(repertoire), FormateConfiguration(reglages, guillemets), erreur);
}
