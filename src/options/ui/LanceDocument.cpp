// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/LanceDocument.h"

#include "platform/BoitesMessages.h"

#include <QFileInfo>
#include <QUrl>

// Checks a web or mail address, or the path of a local file, before handing it as a URL to the
// current boxes, whose answer is returned; a refused one never reaches them.
bool LanceDocument(const QString& adresse)
{
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")
                           && schema != QLatin1String("mailto")))
        return false;
    return BoitesActuelles().OuvreAdresse(url);
}

bool LanceDocumentLocal(const QString& chemin)
{
    const QFileInfo fichier(chemin);
    if (chemin.isEmpty() || !fichier.isFile() || !fichier.isReadable() || fichier.isExecutable())
        return false;
    // Made absolute first, because fromLocalFile would keep a relative path relative.
    const QUrl url = QUrl::fromLocalFile(fichier.absoluteFilePath());
    return BoitesActuelles().OuvreAdresse(url);
}
