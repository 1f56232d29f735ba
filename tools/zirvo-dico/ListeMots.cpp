// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListeMots.h"

#include <QStringDecoder>
#include <algorithm>
#include <cstring>

QByteArray LettresSansAccents(const QString& mot, int maxi)
{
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
        if (resultat.size() > maxi)
            return QByteArray();
    }
    return resultat;
}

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

    const QByteArray resultat = LettresSansAccents(mot, longueur);
    return resultat.size() == longueur ? resultat : QByteArray();
}

namespace {

// Cuts bytes given block by block into lines (see LitLignes).
class DecoupeLignes
{
public:
    DecoupeLignes(int longueurMaximale, const std::function<void(const QByteArray&)>& ligne)
        : m_longueurMaximale(longueurMaximale), m_ligne(ligne)
    {
    }

    void Ajoute(const char* bloc, qint64 taille)
    {
        qint64 debut = 0;
        while (debut < taille) {
            // A line ends at LF, at CR LF or at CR alone (lists saved on old Macs).
            const char* nl = std::find_if(bloc + debut, bloc + taille, [](char c) { return c == '\n' || c == '\r'; });
            if (nl == bloc + taille)
                nl = nullptr;
            const qint64 bout = nl ? nl - bloc : taille;
            if (!m_tropLongue) {
                if (m_courante.size() + (bout - debut) > m_longueurMaximale) {
                    m_tropLongue = true;
                    m_courante.clear();
                } else {
                    m_courante.append(bloc + debut, bout - debut);
                }
            }
            if (!nl)
                break;
            if (!m_tropLongue)
                m_ligne(m_courante);
            m_courante.clear();
            m_tropLongue = false;
            debut = bout + 1;
        }
    }

    void Termine()
    {
        if (!m_tropLongue && !m_courante.isEmpty())
            m_ligne(m_courante);
        m_courante.clear();
        m_tropLongue = false;
    }

private:
    const int m_longueurMaximale;
    const std::function<void(const QByteArray&)>& m_ligne;
    QByteArray m_courante;
    bool m_tropLongue = false;
};

constexpr qint64 k_tailleBloc = 1 << 16;

} // namespace

bool LitLignes(QIODevice& source, int longueurMaximale,
               const std::function<void(const QByteArray&)>& ligne)
{
    DecoupeLignes decoupe(longueurMaximale, ligne);
    QByteArray tampon(k_tailleBloc, Qt::Uninitialized);
    for (;;) {
        const qint64 lus = source.read(tampon.data(), tampon.size());
        if (lus < 0)
            return false;
        if (lus == 0) { // end of the input (files and pipes read blocking)
            decoupe.Termine();
            return true;
        }
        decoupe.Ajoute(tampon.constData(), lus);
    }
}

QString TexteLigne(const QByteArray& ligne)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString texte = utf8(ligne);
    if (!utf8.hasError())
        return texte;
    QString latin1 = QString::fromLatin1(ligne);
    for (QChar& c : latin1) {
        switch (c.unicode()) {
        case 0x8A: c = QChar(0x0160); break; // Š
        case 0x8C: c = QChar(0x0152); break; // Œ
        case 0x8E: c = QChar(0x017D); break; // Ž
        case 0x9A: c = QChar(0x0161); break; // š
        case 0x9C: c = QChar(0x0153); break; // œ
        case 0x9E: c = QChar(0x017E); break; // ž
        case 0x9F: c = QChar(0x0178); break; // Ÿ
        default: break;
        }
    }
    return latin1;
}

CodageListe CodageDuDebut(const QByteArray& debut)
{
    if (debut.startsWith("\xFF\xFE"))
        return CodageListe::Utf16LittleEndian;
    if (debut.startsWith("\xFE\xFF"))
        return CodageListe::Utf16BigEndian;
    if (debut.size() >= 2 && (debut.at(0) == '\0') != (debut.at(1) == '\0'))
        return debut.at(1) == '\0' ? CodageListe::Utf16LittleEndian : CodageListe::Utf16BigEndian;
    return CodageListe::Utf8OuLatin1;
}

bool AjouteListeMots(QIODevice& source, bool minusculesSeules, MotsRetenus& mots)
{
    const int longueur = mots.Longueur();
    const std::function<void(const QByteArray&)> ligne = [&](const QByteArray& l) {
        const QByteArray mot = FormeDuJeu(TexteLigne(l), longueur, minusculesSeules);
        if (!mot.isEmpty())
            mots.Ajoute(mot);
    };
    DecoupeLignes decoupe(k_longueurLigneListeMaximale, ligne);

    // The first bytes decide the encoding: read at least three (a pipe may
    // give fewer a read), unless the list is shorter.
    QByteArray tampon(k_tailleBloc, Qt::Uninitialized);
    qint64 debut = 0;
    bool fin = false;
    while (debut < 3) {
        const qint64 lus = source.read(tampon.data() + debut, tampon.size() - debut);
        if (lus < 0)
            return false;
        if (lus == 0) {
            fin = true;
            break;
        }
        debut += lus;
    }
    const CodageListe codage = CodageDuDebut(QByteArray::fromRawData(tampon.constData(), int(debut)));

    if (codage == CodageListe::Utf8OuLatin1) {
        // Lists saved as UTF-8 by some Windows editors begin with a byte order
        // mark, which would otherwise make the first entry no word at all.
        const qint64 marque = QByteArray::fromRawData(tampon.constData(), int(debut)).startsWith("\xEF\xBB\xBF") ? 3 : 0;
        decoupe.Ajoute(tampon.constData() + marque, debut - marque);
        while (!fin) {
            const qint64 lus = source.read(tampon.data(), tampon.size());
            if (lus < 0)
                return false;
            fin = lus == 0;
            decoupe.Ajoute(tampon.constData(), lus);
        }
        decoupe.Termine();
        return true;
    }

    // UTF-16: decoded block by block (a character may straddle two blocks)
    // into UTF-8, which every line then is; the byte order mark is dropped,
    // and what is not UTF-16 becomes U+FFFD, which no word holds.
    QStringDecoder utf16(codage == CodageListe::Utf16LittleEndian ? QStringDecoder::Utf16LE
                                                                   : QStringDecoder::Utf16BE);
    qint64 lus = debut;
    for (;;) {
        const QByteArray utf8 = QString(utf16(QByteArrayView(tampon.constData(), lus))).toUtf8();
        decoupe.Ajoute(utf8.constData(), utf8.size());
        if (fin)
            break;
        lus = source.read(tampon.data(), tampon.size());
        if (lus < 0)
            return false;
        fin = lus == 0;
    }
    decoupe.Termine();
    return true;
}
