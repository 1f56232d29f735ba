// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ReglagesAjoutes.h"

#include "storage/ChampsTexte.h"
#include "storage/Configuration.h"
#include "storage/EcritureAtomique.h"

#include <QFileInfo>

#include <algorithm>

namespace {

const char k_entete[] = "ZIRVO2K-OPT";
constexpr int k_version = 1;
// A few short lines; anything much larger is not one of ours.
constexpr qint64 k_tailleMax = 16 * 1024;

const ChampAjoute* Champ(const QString& nom)
{
    for (const ChampAjoute& c : ChampsReglagesAjoutes())
        if (QLatin1String(c.nom) == nom)
            return &c;
    return nullptr;
}

int DansSonDomaine(const ChampAjoute& c, qint64 valeur)
{
    if (c.genre == GenreChamp::Drapeau)
        return valeur != 0 ? 1 : 0;
    return int(std::clamp(valeur, c.mini, c.maxi));
}

} // namespace

const std::array<ChampAjoute, k_champsAjoutes>& ChampsReglagesAjoutes()
{
    static const std::array<ChampAjoute, k_champsAjoutes> champs{{
        {"IndicesClavier", GenreChamp::Drapeau, &ReglagesAjoutes::IndicesClavier, 0, 1, 0},
    }};
    return champs;
}

ReglagesAjoutes ReglagesAjoutesParDefaut()
{
    ReglagesAjoutes r;
    for (const ChampAjoute& c : ChampsReglagesAjoutes())
        r.*(c.entier) = c.defaut;
    return r;
}

bool NormaliseReglagesAjoutes(ReglagesAjoutes& r)
{
    const ReglagesAjoutes avant = r;
    for (const ChampAjoute& c : ChampsReglagesAjoutes())
        r.*(c.entier) = DansSonDomaine(c, r.*(c.entier));
    return r != avant;
}

QString CheminReglagesAjoutes(const QString& repertoire)
{
    return DansRepertoire(repertoire, QStringLiteral("zirvo2K.OPT"));
}

QByteArray FormateReglagesAjoutes(const ReglagesAjoutes& reglages)
{
    ReglagesAjoutes r = reglages;
    NormaliseReglagesAjoutes(r);
    QString texte = LigneChamps({QString::fromLatin1(k_entete), ChampNu(k_version)});
    for (const ChampAjoute& c : ChampsReglagesAjoutes())
        texte += LigneChamps({QString::fromLatin1(c.nom), ChampNu(r.*(c.entier))});
    return EnOctets(texte);
}

std::optional<ReglagesAjoutes> AnalyseReglagesAjoutes(const QStringList& lignes)
{
    if (lignes.isEmpty())
        return std::nullopt;
    bool valide = false;
    const QStringList entete = DecoupeChamps(lignes.first(), &valide);
    qint64 version = 0;
    if (!valide || entete.size() != 2 || entete.at(0) != QLatin1String(k_entete) || !LitEntier(entete.at(1), &version)
        || version != k_version)
        return std::nullopt;
    ReglagesAjoutes r = ReglagesAjoutesParDefaut();
    QStringList vus;
    for (int i = 1; i < lignes.size(); ++i) {
        if (lignes.at(i).trimmed().isEmpty())
            continue;
        const QStringList champs = DecoupeChamps(lignes.at(i), &valide);
        qint64 valeur = 0;
        if (!valide || champs.size() != 2 || champs.at(0).isEmpty() || !LitEntier(champs.at(1), &valeur)
            || vus.contains(champs.at(0)))
            return std::nullopt;
        vus << champs.at(0);
        if (const ChampAjoute* c = Champ(champs.at(0)))
            r.*(c->entier) = DansSonDomaine(*c, valeur);
    }
    return r;
}

LectureReglagesAjoutes LitReglagesAjoutes(const QString& repertoire)
{
    const QString chemin = CheminReglagesAjoutes(repertoire);
    QStringList lignes;
    const LectureTexte lecture = LitLignesFichier(chemin, &lignes, k_tailleMax);
    if (lecture == LectureTexte::Absente && !QFileInfo::exists(chemin))
        return {ReglagesAjoutesParDefaut(), OrigineReglagesAjoutes::Absent};
    if (lecture == LectureTexte::Lue) {
        if (std::optional<ReglagesAjoutes> r = AnalyseReglagesAjoutes(lignes))
            return {*r, OrigineReglagesAjoutes::Fichier};
    }
    // Damaged: the defaults take its place, silently. A directory or a pipe
    // in its place is left there (the writer never replaces one).
    const ReglagesAjoutes defaut = ReglagesAjoutesParDefaut();
    EcritReglagesAjoutes(repertoire, defaut);
    return {defaut, OrigineReglagesAjoutes::DefautEcrit};
}

bool EcritReglagesAjoutes(const QString& repertoire, const ReglagesAjoutes& reglages, QString* erreur)
{
    return EcritFichierAtomique(CheminReglagesAjoutes(repertoire), FormateReglagesAjoutes(reglages), erreur);
}

ObjetReglagesAjoutes::ObjetReglagesAjoutes(ReglagesAjoutes& valeurs, QObject* parent)
    : SourceReglages(parent)
    , m_valeurs(valeurs)
{
}

bool ObjetReglagesAjoutes::ChampEntier(const QString& champ) const
{
    return Champ(champ) != nullptr;
}

qint64 ObjetReglagesAjoutes::Entier(const QString& champ) const
{
    const ChampAjoute* c = Champ(champ);
    return c ? m_valeurs.*(c->entier) : 0;
}

bool ObjetReglagesAjoutes::DefinitEntier(const QString& champ, qint64 valeur)
{
    const ChampAjoute* c = Champ(champ);
    if (!c)
        return false;
    const int nouvelle = DansSonDomaine(*c, valeur);
    if (m_valeurs.*(c->entier) != nouvelle) {
        m_valeurs.*(c->entier) = nouvelle;
        emit Change(champ);
    }
    return true;
}
