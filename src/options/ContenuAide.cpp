/*
 * Holds two independent checks for help pages. One scans the raw bytes once for tags and keeps the
 * deepest nesting, which is then compared with the limits. The other resolves a resource address
 * to a real path and returns it only if it passes every test, an empty string meaning refusal.
 */
#include "options/ContenuAide.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

namespace {

bool EstBloc(const QByteArray& nom)
{
    static const char* const blocs[] = {"table", "ul", "ol", "dl", "div", "blockquote"};
    return std::any_of(std::begin(blocs), std::end(blocs), [&](const char* b) { return nom == b; });
}

} // namespace

// Keeps running depths and records their peaks. For "<table><ul></ul><table>", blocs goes 1, 2, 1,
// 2 and tables 1, 2, so both maxima are 2.
ImbricationHtml MesureImbrication(const QByteArray& html)
{
    ImbricationHtml maxi;
    int tables = 0;
    int blocs = 0;
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype debut = html.indexOf('<', i);
        if (debut < 0)
            break;
        if (html.mid(debut, 4) == "<!--") {
            const qsizetype fin = html.indexOf("-->", debut + 4);
            if (fin < 0)
                break;
            i = fin + 3;
            continue;
        }
        qsizetype j = debut + 1;
        const bool fermeture = j < n && html.at(j) == '/';
        if (fermeture)
            ++j;
        QByteArray nom;
        // Names are cut at 16 characters, which cannot create a false match because the longest
        // block name, "blockquote", has 10.
        while (j < n && std::isalnum(static_cast<unsigned char>(html.at(j))) && nom.size() < 16)
            nom += char(std::tolower(static_cast<unsigned char>(html.at(j++))));
        i = j;
        if (!EstBloc(nom))
            continue;
        const bool table = nom == "table";
        if (fermeture) {
            // A stray closing tag must not push the depth below 0, or the blocks opened after it
            // would be undercounted.
            blocs = std::max(0, blocs - 1);
            if (table)
                tables = std::max(0, tables - 1);
        } else {
            maxi.blocs = std::max(maxi.blocs, ++blocs);
            if (table)
                maxi.tables = std::max(maxi.tables, ++tables);
        }
    }
    return maxi;
}

bool ImbricationAcceptable(const ImbricationHtml& imbrication)
{
    return imbrication.tables <= k_tablesImbriqueesMaxi && imbrication.blocs <= k_blocsImbriquesMaxi;
}

QString RessourceAideAutorisee(const QString& dossier, const QUrl& adresse)
{
    if (!adresse.isValid() || dossier.isEmpty())
        return QString();
    QString chemin;
    if (adresse.isLocalFile())
        chemin = adresse.toLocalFile();
    else if (adresse.scheme().isEmpty())
        chemin = adresse.path();
    else
        return QString(); // no network, no resource of the program
    if (chemin.isEmpty())
        return QString();
    if (QDir::isRelativePath(chemin))
        chemin = QDir(dossier).filePath(chemin);

    // Canonical paths have links and ".." resolved and are empty when nothing exists there. The
    // slash added to the root keeps a sibling such as "/jeu/aide2" from passing as part of
    // "/jeu/aide".
    const QString racine = QFileInfo(dossier).canonicalFilePath();
    const QFileInfo info(chemin);
    const QString reel = info.canonicalFilePath();
    if (racine.isEmpty() || reel.isEmpty() || !reel.startsWith(racine + QLatin1Char('/')))
        return QString();
    if (!info.isFile() || info.size() > k_tailleMaxiRessourceAide)
        return QString();
    return reel;
}
