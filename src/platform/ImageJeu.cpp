// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ImageJeu.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

// The pictures are compiled into the static library: referencing their
// initialisers keeps the linker from dropping them (each resource file has
// its own: the double-density pictures are in pictures2x.qrc).
static void ChargeRessourcesImages()
{
    static const bool chargees = [] {
        Q_INIT_RESOURCE(pictures);
        Q_INIT_RESOURCE(pictures2x);
        return true;
    }();
    Q_UNUSED(chargees);
}

// The pictures are PNG files: read as such, so that Qt does not first ask
// every installed decoder (TIFF, WebP, MNG...) whether it knows them, which
// loads them all. Kept in Qt's pixmap cache, as QPixmap(path) keeps them.
static QPixmap LitPng(const QString& chemin)
{
    QPixmap image;
    if (QPixmapCache::find(chemin, &image))
        return image;
    QImageReader lecteur(chemin, "png");
    lecteur.setAutoDetectImageFormat(false);
    image = QPixmap::fromImage(lecteur.read());
    if (!image.isNull())
        QPixmapCache::insert(chemin, image);
    return image;
}

QPixmap ImageJeu(const QString& nom)
{
    ChargeRessourcesImages();
    const QString base = QStringLiteral(":/pictures/") + nom;
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio > 1.0) {
        QPixmap double_ = LitPng(base + QStringLiteral("@2x.png"));
        if (!double_.isNull()) {
            double_.setDevicePixelRatio(2.0);
            return double_;
        }
    }
    return LitPng(base + QStringLiteral(".png"));
}

QStringList NomsImagesJeu()
{
    QStringList noms;
    for (int i = 0; i <= 9; ++i)
        noms << QStringLiteral("ico%1").arg(i);
    noms << QStringLiteral("bouton2") << QStringLiteral("bouton5") << QStringLiteral("bouton6");
    for (int i = 0; i <= 3; ++i)
        noms << QStringLiteral("reg%1").arg(i);
    noms << QStringLiteral("boule-jaune") << QStringLiteral("boule-verte") << QStringLiteral("boule-noire")
         << QStringLiteral("drapeau-damier") << QStringLiteral("drapeau-fr") << QStringLiteral("drapeau-en")
         << QStringLiteral("autres-pays") << QStringLiteral("titre") << QStringLiteral("logo-tile");
    return noms;
}
