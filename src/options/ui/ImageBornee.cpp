// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/ui/ImageBornee.h"

#include "options/ScansJpeg.h"

#include <QIODevice>
#include <QImageReader>

QImage DecodeImageBornee(QImageReader& lecteur, qint64 pixelsMaxi)
{
    // The time a decoding takes is bounded too: a progressive JPEG costs its
    // whole picture at every scan. Counted on the bytes themselves, before
    // the decoder has read any (peeking leaves the device where it was).
    if (QIODevice* appareil = lecteur.device()) {
        if (appareil->peek(2) == QByteArrayLiteral("\xFF\xD8")
            && CompteScansJpeg(appareil->peek(k_octetsImageMaxi)) > k_scansJpegMaxi)
            return QImage();
    }
    const QSize taille = lecteur.size();
    if (!taille.isValid() || taille.isEmpty() || qint64(taille.width()) * taille.height() > qMin(pixelsMaxi, k_pixelsImageMaxi))
        return QImage();
    return lecteur.read();
}
