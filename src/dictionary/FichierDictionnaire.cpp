// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/FichierDictionnaire.h"

#include "storage/EcritureAtomique.h"
#include "storage/LectureBornee.h"

#include <QFile>
#include <algorithm>

namespace {

// Reports the progress rule's values, each once, to `rappel`.
class SuiviProgression
{
public:
    SuiviProgression(int nombre, const RappelProgression& rappel)
        : nombre_(nombre), rappel_(rappel)
    {
    }

    void Apres(int i)
    {
        if (!rappel_)
            return;
        const int p = PourcentProgression(i, nombre_);
        if (p >= 0 && p != dernier_) {
            dernier_ = p;
            rappel_(p);
        }
    }

    // The same for entries 0 to n - 1 handled at once: only the first entry
    // of each step of ten is looked at, since p never goes down.
    void JusquA(int n)
    {
        if (!rappel_ || nombre_ <= 0)
            return;
        n = std::min(n, nombre_);
        if (nombre_ == 1) {
            if (n > 0)
                Apres(0);
            return;
        }
        for (int pas = 0; pas <= 100; pas += 10) {
            // The first entry i with 100 i / (N - 1) >= pas.
            const int i = int((qint64(pas) * (nombre_ - 1) + 99) / 100);
            if (i < n)
                Apres(i);
        }
    }

private:
    int nombre_;
    const RappelProgression& rappel_;
    int dernier_ = -1;
};

} // namespace

int LitNombreEnTete(const QByteArray& entete)
{
    int nombre = 0;
    for (char c : entete) {
        if (c == ' ')
            continue;
        if (c < '0' || c > '9')
            break;
        nombre = nombre * 10 + (c - '0');
        if (nombre > Dictionnaire::NombreMotsMaximum)
            return -1;
    }
    return nombre;
}

int PourcentProgression(int i, int n)
{
    if (n <= 0 || i < 0)
        return -1;
    const int p = n == 1 ? 100 : int((qint64(100) * i) / (n - 1));
    return p % 10 == 0 ? p : -1;
}

ResultatLecture LitDictionnaire(const QString& chemin, int longueur, Dictionnaire& dictionnaire,
                                const RappelProgression& progression)
{
    Dictionnaire lu(longueur);
    const int largeur = lu.Longueur();
    // The largest valid file is a header and 32767 words; anything longer is
    // refused without being read whole.
    const qint64 tailleMaximale = qint64(Dictionnaire::NombreMotsMaximum + 1) * largeur;
    QByteArray octets;
    switch (LitFichierBorne(chemin, tailleMaximale, &octets)) {
    case LectureFichier::Lu:
        break;
    case LectureFichier::Absent:
    case LectureFichier::Dossier:
        return ResultatLecture::FichierIntrouvable;
    default:
        return ResultatLecture::FichierIncorrect;
    }

    if (octets.isEmpty() || octets.size() % largeur != 0)
        return ResultatLecture::FichierIncorrect;

    const int nombre = LitNombreEnTete(octets.left(largeur));
    const int enregistrements = int(octets.size() / largeur) - 1;
    if (nombre < 0 || enregistrements > nombre)
        return ResultatLecture::FichierIncorrect;

    // The words are the file's records as they are: one copy.
    lu.RemplitDepuis(nombre, QByteArrayView(octets).sliced(largeur), enregistrements);
    SuiviProgression(nombre, progression).JusquA(enregistrements);
    dictionnaire = std::move(lu);
    return ResultatLecture::Ok;
}

QByteArray ContenuDictionnaire(const Dictionnaire& dictionnaire)
{
    const int largeur = dictionnaire.Longueur();
    const int remplis = dictionnaire.NombreMotsRemplis();

    QByteArray contenu;
    contenu.reserve(qsizetype(remplis + 1) * largeur);
    QByteArray entete = ' ' + QByteArray::number(remplis);
    entete.resize(std::max<qsizetype>(entete.size(), largeur), ' ');
    contenu += entete;
    // Entries are kept as L-byte records, spaces after a shorter word: the
    // runs of filled entries go in whole.
    const int n = dictionnaire.NombreMots();
    for (int i = 0; i < n;) {
        if (dictionnaire.VueMot(i).isEmpty()) {
            ++i;
            continue;
        }
        int fin = i + 1;
        while (fin < n && !dictionnaire.VueMot(fin).isEmpty())
            ++fin;
        contenu.append(dictionnaire.Enregistrements(i, fin - i));
        i = fin;
    }
    return contenu;
}

bool EcritDictionnaire(const QString& chemin, const Dictionnaire& dictionnaire,
                       const RappelProgression& progression, QString* erreur)
{
    const int remplis = dictionnaire.NombreMotsRemplis();
    if (remplis > dictionnaire.CapaciteMaximale()) {
        if (erreur)
            *erreur = QStringLiteral("%1 words: more than a %2-letter file can hold (%3)")
                          .arg(remplis).arg(dictionnaire.Longueur()).arg(dictionnaire.CapaciteMaximale());
        return false;
    }
    const QByteArray contenu = ContenuDictionnaire(dictionnaire);
    if (!EcritFichierAtomique(chemin, contenu, erreur))
        return false;
    // The file is built in memory in one go, so the bar follows the words once
    // the file is in place.
    SuiviProgression(dictionnaire.NombreMots(), progression).JusquA(dictionnaire.NombreMots());
    return true;
}
