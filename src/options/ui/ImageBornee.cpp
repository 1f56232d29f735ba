/*
 * Decodes a picture once its stated size has passed the limit.
 */
#include "options/ui/ImageBornee.h"

#include <QImageReader>

QImage DecodeImageBornee(QImageReader& lecteur)
{
    const QSize taille = lecteur.size();
    // Multiplied in 64 bits: 65536 by 65536 would overflow an int.
    if (!taille.isValid() || taille.isEmpty() || qint64(taille.width()) * taille.height() > k_pixelsImageMaxi)
        return QImage();
    return lecteur.read();
}
