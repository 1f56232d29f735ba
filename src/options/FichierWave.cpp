// SPDX-License-Identifier: GPL-3.0-or-later
#include "options/FichierWave.h"

#include "storage/LectureBornee.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace {

// Turns the bytes of a WAVE file into interleaved 16-bit samples with their rate and channel
// count, or into a refusal with its reason. LitFichierWave reads the file under a size bound and
// hands it to AnalyseWave, which walks the chunks, checks the format it found, then converts the
// data through Echantillon. The format fields are stored unchecked during the walk, so the checks
// after it must stay ahead of the division and the conversion loop.
constexpr quint16 k_formatPcm = 1;
constexpr quint16 k_formatFlottant = 3;
constexpr quint16 k_formatExtensible = 0xFFFE;

// Assembles the value byte by byte, low byte first, so neither the alignment of p nor the byte
// order of the machine matters. The caller makes sure the bytes exist.
quint16 Lit16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | (u[1] << 8));
}

quint32 Lit32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

// Lets a caller report and return in one statement; erreur may be null when the reason is not
// wanted.
std::optional<SonWave> Refus(QString* erreur, const char* raison)
{
    if (erreur)
        *erreur = QString::fromLatin1(raison);
    return std::nullopt;
}

struct FormatWave
{
    quint16 codage = 0;
    int canaux = 0;
    int frequence = 0;
    int bitsParEchantillon = 0;
    int octetsParTrame = 0; // block align
};

qint16 VersSeize(double v)
{
    // NaN would pass both limit tests below and reach the integer cast, which is undefined for it.
    if (!(v == v)) // NaN
        return 0;
    // Full scale 1.0 gives 32767 and -1.0 gives -32767; 1.5 would give 49151 and is held at 32767
    // before the cast.
    const double s = std::round(v * 32767.0);
    if (s > 32767.0)
        return 32767;
    if (s < -32768.0)
        return -32768;
    return qint16(s);
}

// One sample of the data chunk as a signed 16-bit value.
qint16 Echantillon(const char* p, const FormatWave& f)
{
    if (f.codage == k_formatFlottant) {
        if (f.bitsParEchantillon == 32) {
            const quint32 bits = Lit32(p);
            float v;
            std::memcpy(&v, &bits, sizeof v);
            return VersSeize(v);
        }
        const quint64 bits = quint64(Lit32(p)) | (quint64(Lit32(p + 4)) << 32);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return VersSeize(v);
    }
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    switch (f.bitsParEchantillon) {
    // The middle value 128 becomes 0, 0 becomes -32768 and 255 becomes 32512.
    case 8: return qint16((int(u[0]) - 128) * 256); // 8-bit samples are unsigned
    case 16: return qint16(Lit16(p));
    case 24: return qint16(Lit16(p + 1));           // the two high bytes
    default: return qint16(Lit16(p + 2));           // 32-bit: the two high bytes
    }
}

} // namespace

qint64 SonWave::NombreTrames() const
{
    return canaux > 0 ? echantillons.size() / (2 * qint64(canaux)) : 0;
}

qint64 SonWave::DureeMs() const
{
    if (frequence <= 0)
        return 0;
    // Rounds up, so a single frame at 44100 Hz lasts 1 ms rather than 0.
    return (NombreTrames() * 1000 + frequence - 1) / frequence;
}

std::optional<SonWave> AnalyseWave(const QByteArray& contenu, QString* erreur)
{
    const qint64 taille = contenu.size();
    const char* octets = contenu.constData();
    if (taille < 12 || std::memcmp(octets, "RIFF", 4) != 0 || std::memcmp(octets + 8, "WAVE", 4) != 0)
        return Refus(erreur, "not a RIFF WAVE file");

    std::optional<FormatWave> format;
    qint64 debutDonnees = -1;
    qint64 tailleDonnees = 0;

    // The chunks, each an identifier, a 32-bit size and its bytes padded to
    // an even length. Every step moves forward by at least 8 bytes.
    qint64 pos = 12;
    while (pos + 8 <= taille) {
        const char* entete = octets + pos;
        const qint64 tailleMorceau = Lit32(entete + 4);
        const qint64 debut = pos + 8;
        // A chunk may claim more bytes than the file holds; only those present are used, so a
        // truncated data chunk still plays up to the cut.
        const qint64 disponible = qMin(tailleMorceau, taille - debut);
        if (std::memcmp(entete, "fmt ", 4) == 0 && !format) {
            if (disponible < 16)
                return Refus(erreur, "format chunk too short");
            const char* p = octets + debut;
            FormatWave f;
            f.codage = Lit16(p);
            f.canaux = Lit16(p + 2);
            // Capped so that a huge rate does not turn negative as an int; the range check below
            // then refuses it.
            f.frequence = int(qMin<quint32>(Lit32(p + 4), 0x7FFFFFFF));
            f.octetsParTrame = Lit16(p + 12);
            f.bitsParEchantillon = Lit16(p + 14);
            if (f.codage == k_formatExtensible) {
                // The sub-format is read at bytes 24 and 25, hence at least 26.
                if (disponible < 26)
                    return Refus(erreur, "extensible format chunk too short");
                f.codage = Lit16(p + 24); // first two bytes of the sub-format
            }
            format = f;
        } else if (std::memcmp(entete, "data", 4) == 0 && debutDonnees < 0) {
            debutDonnees = debut;
            tailleDonnees = qMax<qint64>(0, disponible);
        }
        // The two chunks may come in either order, so the walk stops only once both are found.
        if (format && debutDonnees >= 0)
            break;
        // A chunk of 5 bytes is followed by one padding byte, so the next header lies 6 bytes on.
        // The 64-bit sum cannot overflow with a 32-bit size.
        pos = debut + tailleMorceau + (tailleMorceau & 1);
    }

    if (!format)
        return Refus(erreur, "no format chunk");
    if (debutDonnees < 0)
        return Refus(erreur, "no data chunk");

    const FormatWave& f = *format;
    const bool entier = f.codage == k_formatPcm
        && (f.bitsParEchantillon == 8 || f.bitsParEchantillon == 16 || f.bitsParEchantillon == 24
            || f.bitsParEchantillon == 32);
    const bool flottant = f.codage == k_formatFlottant && (f.bitsParEchantillon == 32 || f.bitsParEchantillon == 64);
    if (!entier && !flottant)
        return Refus(erreur, "unsupported sample coding");
    if (f.canaux < 1 || f.canaux > 8)
        return Refus(erreur, "unsupported channel count");
    if (f.frequence < 1000 || f.frequence > 384000)
        return Refus(erreur, "unsupported frame rate");
    const int octetsEchantillon = f.bitsParEchantillon / 8;
    // Samples are read at their natural width; a block align that does not
    // match the format is not trusted.
    if (f.octetsParTrame != octetsEchantillon * f.canaux)
        return Refus(erreur, "inconsistent block align");

    // The divisor is at least 1 after the checks above. An incomplete last frame is dropped: 10
    // bytes of 16-bit stereo, at 4 per frame, give 2 frames.
    const qint64 trames = tailleDonnees / f.octetsParTrame;
    SonWave son;
    son.frequence = f.frequence;
    son.canaux = f.canaux;
    son.echantillons.resize(trames * f.canaux * 2);
    char* sortie = son.echantillons.data();
    const char* entree = octets + debutDonnees;
    for (qint64 i = 0; i < trames * f.canaux; ++i) {
        // Unsigned, so the shift below yields the plain high byte; samples are stored low byte
        // first whatever the machine.
        const quint16 v = quint16(Echantillon(entree + i * octetsEchantillon, f));
        sortie[2 * i] = char(v & 0xFF);
        sortie[2 * i + 1] = char(v >> 8);
    }
    return son;
}

std::optional<SonWave> LitFichierWave(const QString& chemin, QString* erreur)
{
    if (chemin.isEmpty())
        return Refus(erreur, "no file name");
    QByteArray contenu;
    switch (LitFichierBorne(chemin, k_tailleMaxiFichierWave, &contenu)) {
    case LectureFichier::Lu:
        return AnalyseWave(contenu, erreur);
    case LectureFichier::Absent:
    case LectureFichier::Dossier:
        return Refus(erreur, "no such file");
    case LectureFichier::PasOrdinaire:
        return Refus(erreur, "not a plain file");
    case LectureFichier::Illisible:
        return Refus(erreur, "file cannot be opened");
    case LectureFichier::ErreurLecture:
        return Refus(erreur, "file cannot be read");
    case LectureFichier::TropGros:
        break;
    }
    return Refus(erreur, "file too big");
}
