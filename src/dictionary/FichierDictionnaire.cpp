#include "dictionary/FichierDictionnaire.h"

#include "storage/EcritureAtomique.h"
#include "storage/LectureBornee.h"

#include <QFile>
#include <QFileInfo>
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
    const QFileInfo info(chemin);
    if (chemin.isEmpty() || !info.exists() || info.isDir())
        return ResultatLecture::FichierIntrouvable;

    Dictionnaire lu(longueur);
    const int largeur = lu.Longueur();

    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return ResultatLecture::FichierIncorrect;
    // The largest valid file is a header and 32767 words; anything longer is
    // refused without being read whole.
    const qint64 tailleMaximale = qint64(Dictionnaire::NombreMotsMaximum + 1) * largeur;
    QByteArray octets;
    if (!LitAuPlus(fichier, tailleMaximale + 1, &octets) || fichier.error() != QFileDevice::NoError)
        return ResultatLecture::FichierIncorrect;
    fichier.close();

    if (octets.isEmpty() || octets.size() > tailleMaximale || octets.size() % largeur != 0)
        return ResultatLecture::FichierIncorrect;

    const int nombre = LitNombreEnTete(octets.left(largeur));
    const int enregistrements = int(octets.size() / largeur) - 1;
    if (nombre < 0 || enregistrements > nombre)
        return ResultatLecture::FichierIncorrect;

    lu.Redimensionne(nombre);
    SuiviProgression suivi(nombre, progression);
    for (int k = 0; k < enregistrements; ++k) {
        lu.DefinitMot(k, octets.mid(qsizetype(k + 1) * largeur, largeur));
        suivi.Apres(k);
    }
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
    for (const QByteArray& mot : dictionnaire.Mots()) {
        if (mot.isEmpty())
            continue;
        QByteArray enregistrement = mot.left(largeur);
        enregistrement.resize(largeur, ' ');
        contenu += enregistrement;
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
    SuiviProgression suivi(dictionnaire.NombreMots(), progression);
    for (int i = 0; i < dictionnaire.NombreMots(); ++i)
        suivi.Apres(i);
    return true;
}
