#include "ListeMots.h"

#include <algorithm>
#include <cstring>

QByteArray FormeDuJeu(const QString& entree, int longueur, bool minusculesSeules)
{
    const QString mot = entree.trimmed();
    if (mot.isEmpty())
        return QByteArray();
    if (minusculesSeules) {
        for (QChar c : mot)
            if (c.isUpper())
                return QByteArray();
    }

    // Canonical decomposition splits an accented letter into its base letter
    // and combining accents; the accents are then dropped.
    const QString decompose = mot.normalized(QString::NormalizationForm_D);
    QByteArray resultat;
    for (QChar c : decompose) {
        const ushort u = c.unicode();
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        if (u == 0x0153 || u == 0x0152)       // œ Œ
            resultat += "OE";
        else if (u == 0x00E6 || u == 0x00C6)  // æ Æ
            resultat += "AE";
        else if (u >= 'a' && u <= 'z')
            resultat += char(u - 'a' + 'A');
        else if (u >= 'A' && u <= 'Z')
            resultat += char(u);
        else
            return QByteArray();
        if (resultat.size() > longueur)
            return QByteArray();
    }
    return resultat.size() == longueur ? resultat : QByteArray();
}

bool LitLignes(QIODevice& source, int longueurMaximale,
               const std::function<void(const QByteArray&)>& ligne)
{
    QByteArray courante;
    bool tropLongue = false;
    QByteArray tampon(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 lus = source.read(tampon.data(), tampon.size());
        if (lus < 0)
            return false;
        if (lus == 0) { // end of the input (files and pipes read blocking)
            if (!tropLongue && !courante.isEmpty())
                ligne(courante);
            return true;
        }
        const char* bloc = tampon.constData();
        qint64 debut = 0;
        while (debut < lus) {
            // A line ends at LF, at CR LF or at CR alone (lists saved on old Macs).
            const char* nl = std::find_if(bloc + debut, bloc + lus, [](char c) { return c == '\n' || c == '\r'; });
            if (nl == bloc + lus)
                nl = nullptr;
            const qint64 bout = nl ? nl - bloc : lus;
            if (!tropLongue) {
                if (courante.size() + (bout - debut) > longueurMaximale) {
                    tropLongue = true;
                    courante.clear();
                } else {
                    courante.append(bloc + debut, bout - debut);
                }
            }
            if (!nl)
                break;
            if (!tropLongue)
                ligne(courante);
            courante.clear();
            tropLongue = false;
            debut = bout + 1;
        }
    }
}

bool AjouteListeMots(QIODevice& source, int longueur, bool minusculesSeules, std::set<QByteArray>& mots)
{
    bool premiere = true;
    return LitLignes(source, k_longueurLigneListeMaximale, [&](const QByteArray& ligne) {
        // Lists saved as UTF-8 by some Windows editors begin with a byte order
        // mark, which would otherwise make the first entry no word at all.
        const bool marque = premiere && ligne.startsWith("\xEF\xBB\xBF");
        premiere = false;
        const QByteArray mot = FormeDuJeu(QString::fromUtf8(marque ? ligne.mid(3) : ligne), longueur,
                                          minusculesSeules);
        if (!mot.isEmpty())
            mots.insert(mot);
    });
}
