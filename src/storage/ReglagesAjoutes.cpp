// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ReglagesAjoutes.h"

#include "storage/ChampsTexte.h"
#include "storage/Configuration.h"
#include "storage/EcritureAtomique.h"

namespace {

// Reads and writes a small settings file of named integers through one field table. Reading goes
// from LitReglagesAjoutes to AnalyseReglagesAjoutes, which accepts the lines as a whole or not at
// all; writing goes from EcritReglagesAjoutes through FormateReglagesAjoutes. Both directions
// bring values into range with Borne. A file that is present but not accepted leads from the
// reader straight into the writer, with the defaults.
const char k_entete[] = "ZIRVO2K-OPT";
constexpr int k_version = 1;
// A few short lines; anything much larger is not one of ours.
constexpr qint64 k_tailleMax = 16 * 1024;

int Borne(const ChampAjoute& c, qint64 valeur)
{
    return DansSonDomaine(c.genre, c.mini, c.maxi, valeur);
}

} // namespace

const std::array<ChampAjoute, k_champsAjoutes>& ChampsReglagesAjoutes()
{
    // A new row needs a larger k_champsAjoutes and a new term in the operator== of
    // ReglagesAjoutes, on which NormaliseReglagesAjoutes relies to report a change.
    static const std::array<ChampAjoute, k_champsAjoutes> champs{{
        {"IndicesClavier", GenreChamp::Drapeau, &ReglagesAjoutes::IndicesClavier, nullptr, 0, 1, 0},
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
        r.*(c.entier) = Borne(c, r.*(c.entier));
    return r != avant;
}

QString CheminReglagesAjoutes(const QString& repertoire)
{
    return DansRepertoire(repertoire, QStringLiteral("zirvo2K.OPT"));
}

QByteArray FormateReglagesAjoutes(const ReglagesAjoutes& reglages)
{
    // Normalising a copy keeps out-of-range values out of the file and leaves the caller's record
    // alone.
    ReglagesAjoutes r = reglages;
    NormaliseReglagesAjoutes(r);
    QString texte = LigneEntete(k_entete, k_version);
    for (const ChampAjoute& c : ChampsReglagesAjoutes())
        texte += LigneChamps({QString::fromLatin1(c.nom), ChampNu(r.*(c.entier))});
    return EnOctets(texte);
}

std::optional<ReglagesAjoutes> AnalyseReglagesAjoutes(const QStringList& lignes)
{
    if (!EnteteValide(lignes, k_entete, k_version))
        return std::nullopt;
    bool valide = false;
    // Starting from the defaults is what gives a field missing from the file its value.
    ReglagesAjoutes r = ReglagesAjoutesParDefaut();
    QStringList vus;
    for (int i = 1; i < lignes.size(); ++i) {
        if (lignes.at(i).trimmed().isEmpty())
            continue;
        const QStringList champs = DecoupeChamps(lignes.at(i), &valide);
        qint64 valeur = 0;
        // One bad line refuses the whole file. The duplicate test covers unknown names too, as
        // each name is noted before it is looked up.
        if (!valide || champs.size() != 2 || champs.at(0).isEmpty() || !LitEntier(champs.at(1), &valeur)
            || vus.contains(champs.at(0)))
            return std::nullopt;
        vus << champs.at(0);
        // A value out of range is not damage: it is brought into range, so a flag written 7 reads
        // as 1.
        if (const ChampAjoute* c = ObjetReglagesAjoutes::ChampNumerique(champs.at(0)))
            r.*(c->entier) = Borne(*c, valeur);
    }
    return r;
}

LectureReglagesAjoutes LitReglagesAjoutes(const QString& repertoire)
{
    QStringList lignes;
    const EtatFichier lecture = LitFichierDuJeu(CheminReglagesAjoutes(repertoire), &lignes, k_tailleMax);
    // Returning before the write below is what keeps a missing file from being created by a mere
    // read.
    if (lecture == EtatFichier::Absent)
        return {ReglagesAjoutesParDefaut(), OrigineReglagesAjoutes::Absent};
    if (lecture == EtatFichier::Lu) {
        if (std::optional<ReglagesAjoutes> r = AnalyseReglagesAjoutes(lignes))
            return {*r, OrigineReglagesAjoutes::Fichier};
    }
    // Damaged: the defaults take its place, silently. A directory or a pipe
    // in its place is left there (the writer never replaces one).
    const ReglagesAjoutes defaut = ReglagesAjoutesParDefaut();
    // The result is ignored on purpose of the contract: the caller gets the defaults and
    // DefautEcrit whether or not the write succeeds.
    EcritReglagesAjoutes(repertoire, defaut);
    return {defaut, OrigineReglagesAjoutes::DefautEcrit};
}

bool EcritReglagesAjoutes(const QString& repertoire, const ReglagesAjoutes& reglages, QString* erreur)
{
    return EcritFichierAtomique(CheminReglagesAjoutes(repertoire), FormateReglagesAjoutes(reglages), erreur);
}
