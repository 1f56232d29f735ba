// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/LanceDocument.h"

#include <QDesktopServices>
#include <QFileInfo>

namespace {
OuvreurAdresse& OuvreurCourant()
{
    static OuvreurAdresse ouvreur;
    return ouvreur;
}
}

OuvreurAdresse InstalleOuvreurAdresse(OuvreurAdresse ouvreur)
{
    OuvreurAdresse precedent = OuvreurCourant();
    OuvreurCourant() = std::move(ouvreur);
    return precedent;
}

bool LanceDocument(const QString& adresse)
{
    const QUrl url(adresse, QUrl::StrictMode);
    const QString schema = url.scheme().toLower();
    if (!url.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https")
                           && schema != QLatin1String("mailto")))
        return false;
    if (OuvreurCourant())
        return OuvreurCourant()(url);
    return QDesktopServices::openUrl(url);
}

bool LanceDocumentLocal(const QString& chemin)
{
    const QFileInfo fichier(chemin);
    if (chemin.isEmpty() || !fichier.isFile() || !fichier.isReadable() || fichier.isExecutable())
        return false;
    const QUrl url = QUrl::fromLocalFile(fichier.absoluteFilePath());
    if (OuvreurCourant())
        return OuvreurCourant()(url);
    return QDesktopServices::openUrl(url);
}
