#include "storage/LectureBornee.h"

#include <algorithm>

bool LitAuPlus(QIODevice& fichier, qint64 limite, QByteArray* contenu)
{
    contenu->clear();
    if (limite <= 0)
        return true;
    // The size announced only sizes the first buffer: one byte more, so that
    // the end of the file is seen without growing it.
    const qint64 annonce = fichier.isSequential() ? 0 : fichier.size() - fichier.pos();
    contenu->resize(std::clamp<qint64>(annonce + 1, 1, limite));
    qint64 lus = 0;
    for (;;) {
        if (lus == contenu->size()) {
            if (lus >= limite)
                break;
            contenu->resize(std::min<qint64>(limite, std::max<qint64>(2 * lus, 4096)));
        }
        const qint64 n = fichier.read(contenu->data() + lus, contenu->size() - lus);
        if (n < 0) {
            contenu->resize(lus);
            return false;
        }
        if (n == 0)
            break;
        lus += n;
    }
    contenu->resize(lus);
    return true;
}
