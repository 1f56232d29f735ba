// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/NomsFichiers.h"

namespace {

bool LongueurValide(int longueur)
{
    return longueur >= 5 && longueur <= 8;
}

QString Nom(const char* racine, int longueur)
{
    // Refused before the digit is appended, so a length of 9 gives a null string and not
    // "zirvo2K.SC9".
    if (!LongueurValide(longueur))
        return QString();
    return QLatin1String(racine) + QString::number(longueur);
}

} // namespace

QString NomFichierDictionnaire(int longueur, int langage)
{
    return Nom(langage == 0 ? "zirvo2K.da" : "zirvo2K.dk", longueur);
}

QString NomFichierScores(int longueur)
{
    return Nom("zirvo2K.SC", longueur);
}

QString NomFichierPartie(int longueur)
{
    return Nom("zirvo2K.SA", longueur);
}

QString CheminDonnees(const QString& repertoire, const QString& nom)
{
    // Joining with "/" here would turn a relative name into one at the root: "/zirvo2K.SC5".
    if (repertoire.isEmpty())
        return nom;
    // Keeps the root directory "/" from giving "//zirvo2K.SC5".
    if (repertoire.endsWith(QLatin1Char('/')))
        return repertoire + nom;
    return repertoire + QLatin1Char('/') + nom;
}

QString CheminDictionnaire(const QString& repertoire, int longueur, int langage)
{
    // For a length outside 5 to 8 the name is empty but the path is not: "data" gives "data/", so
    // testing the result with isEmpty does not detect a bad length.
    return CheminDonnees(repertoire, NomFichierDictionnaire(longueur, langage));
}

QString CheminScores(const QString& repertoire, int longueur)
{
    return CheminDonnees(repertoire, NomFichierScores(longueur));
}

QString CheminPartie(const QString& repertoire, int longueur)
{
    return CheminDonnees(repertoire, NomFichierPartie(longueur));
}
