// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/ThemeJeu.h"

#include "options/ui/ImageBornee.h"

#include "platform/Panneau3D.h"
#include "platform/PaveImage.h"
#include "platform/Twips.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPainter>

namespace {
int Index(TextureConfiguration texture)
{
    return static_cast<int>(texture);
}

// The picture formats the game reads, by their signatures: GIF, BMP and JPEG
// for the textures and skins, PNG besides. Empty for anything else.
QByteArray FormatImage(const QByteArray& debut)
{
    if (debut.startsWith("GIF87a") || debut.startsWith("GIF89a"))
        return QByteArrayLiteral("gif");
    if (debut.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    if (debut.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("jpeg");
    if (debut.startsWith("\x89PNG\r\n\x1A\n"))
        return QByteArrayLiteral("png");
    return QByteArray();
}
}

QPixmap ThemeJeu::Image(TextureConfiguration texture) const
{
    return m_images[Index(texture)];
}

QColor ThemeJeu::CouleurVide(TextureConfiguration texture)
{
    switch (texture) {
    case TextureConfiguration::FondJeu:
        return CouleurWindows(0x404040);
    case TextureConfiguration::FondBureau:
        return CouleurWindows(0x000000);
    case TextureConfiguration::Peau:
        return CouleurWindows(0x004000);
    }
    return Qt::black;
}

QPixmap ThemeJeu::LitImage(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.isFile() || info.size() > k_tailleMaxiFichier)
        return QPixmap();
    // The content decides the format, not the name: a "texture" file may be
    // any of the game's picture formats, and anything else is simply refused.
    // The format is told from the first bytes here, so that Qt loads the one
    // decoder it needs instead of asking every installed one to look.
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return QPixmap();
    const QByteArray format = FormatImage(fichier.peek(8));
    if (format.isEmpty())
        return QPixmap();
    QImageReader lecteur(&fichier, format);
    lecteur.setAutoDetectImageFormat(false);
    // Every format the game reads states its size in its header: a picture
    // that does not, or states a huge one, is refused before decoding.
    const QImage image = DecodeImageBornee(lecteur);
    if (image.isNull())
        return QPixmap();
    return QPixmap::fromImage(image);
}

bool ThemeJeu::ChargeFichier(TextureConfiguration texture, const QString& chemin)
{
    if (chemin.isEmpty() || !QFileInfo(chemin).isFile()) {
        m_images[Index(texture)] = QPixmap();
        return true;
    }
    const QPixmap image = LitImage(chemin);
    if (image.isNull())
        return false;
    m_images[Index(texture)] = image;
    return true;
}

ChargeTexture ThemeJeu::Chargeur()
{
    return [this](TextureConfiguration texture, const QString& chemin) {
        if (!ChargeFichier(texture, chemin))
            m_images[Index(texture)] = QPixmap();
    };
}

FondFenetreJeu CalculeFondJeu(const Reglages& reglages, const ThemeJeu& theme)
{
    FondFenetreJeu fond;
    fond.couleur = CouleurWindows(static_cast<quint32>(reglages.MaxiJoueur));
    if (reglages.TypColJeu != 1)
        return fond;
    fond.texture = true;
    fond.tuile = theme.Image(TextureConfiguration::FondJeu);
    fond.couleurVide = ThemeJeu::CouleurVide(TextureConfiguration::FondJeu);
    return fond;
}

void PeintFondJeu(QPainter& peintre, const FondFenetreJeu& fond, QSize zone)
{
    if (fond.texture)
        PaveImage(peintre, fond.tuile, zone, fond.couleurVide);
    else
        peintre.fillRect(QRect(QPoint(0, 0), zone), fond.couleur);
}

void PoseTextureTitres(const ThemeJeu& theme, const QList<Panneau3D*>& panneaux,
                       const std::function<void()>& disposeClavier)
{
    const QPixmap peau = theme.Image(TextureConfiguration::Peau);
    for (Panneau3D* panneau : panneaux) {
        if (!panneau)
            continue;
        panneau->DefinitStyleImage(Panneau3D::StyleImage::Etire);
        panneau->DefinitImageFond(peau);
    }
    if (disposeClavier)
        disposeClavier();
}

void OteTextureTitres(const QList<Panneau3D*>& panneaux, const std::function<void()>& disposeClavier)
{
    for (Panneau3D* panneau : panneaux) {
        if (panneau)
            panneau->DefinitImageFond(QPixmap());
    }
    if (disposeClavier)
        disposeClavier();
}

FondFenetreJeu AppliqueTheme(const Reglages& reglages, const ThemeJeu& theme, const QList<Panneau3D*>& panneaux,
                             const std::function<void()>& disposeClavier)
{
    const FondFenetreJeu fond = CalculeFondJeu(reglages, theme);
    if (reglages.TypColTxt != 1)
        OteTextureTitres(panneaux, disposeClavier);
    else
        PoseTextureTitres(theme, panneaux, disposeClavier);
    return fond;
}
