#include "app/SortieSonQt.h"

#include "options/FichierWave.h"
#include "platform/BoitesMessages.h"
#include "platform/PeripheriqueAudio.h"

#include <algorithm>

struct SortieSonQt::Lecture
{
    quint64 numero = 0;
    std::unique_ptr<LectureAudio> sortie; // stops the sound when destroyed
    qint64 finPrevue = 0;   // on the clock of SortieSonQt
    bool terminee = false;  // over for the game (its end reached, stopped or failed)
    bool videe = false;     // the sink has stopped: nothing more to play
};

SortieSonQt::SortieSonQt(QObject* parent)
    : QObject(parent)
{
    m_horloge.start();
    m_nettoyage.setInterval(250);
    connect(&m_nettoyage, &QTimer::timeout, this, &SortieSonQt::Nettoie);
}

SortieSonQt::~SortieSonQt()
{
    // The same when the output goes: the sinks are destroyed out of the list.
    const std::vector<std::unique_ptr<Lecture>> lectures = std::move(m_lectures);
    m_lectures.clear();
}

PeripheriqueAudio* SortieSonQt::Peripherique()
{
    if (!m_peripheriqueCherche) {
        m_peripheriqueCherche = true;
        m_peripherique = ChargePeripheriqueAudio();
    }
    return m_peripherique.get();
}

int SortieSonQt::NombrePeripheriques()
{
    PeripheriqueAudio* peripherique = Peripherique();
    return peripherique ? peripherique->NombreSorties() : 0;
}

qint64 SortieSonQt::MaintenantMs()
{
    return m_horloge.elapsed();
}

SortieSonQt::Lecture* SortieSonQt::Trouve(quint64 numero) const
{
    for (const auto& l : m_lectures)
        if (l->numero == numero)
            return l.get();
    return nullptr;
}

bool SortieSonQt::SonEnCours()
{
    const qint64 maintenant = MaintenantMs();
    return std::any_of(m_lectures.begin(), m_lectures.end(),
                       [maintenant](const auto& l) { return !l->terminee && maintenant < l->finPrevue; });
}

DemarrageSon SortieSonQt::Demarre(const QString& chemin)
{
    DemarrageSon resultat;
    if (SonEnCours()) {
        resultat.etat = DemarrageSon::Occupe;
        return resultat;
    }
    std::optional<SonWave> son = LitFichierWave(chemin);
    if (!son) {
        resultat.etat = DemarrageSon::Illisible;
        return resultat;
    }
    PeripheriqueAudio* peripherique = Peripherique();
    if (!peripherique) {
        resultat.etat = DemarrageSon::Echec;
        return resultat;
    }
    auto lecture = std::make_unique<Lecture>();
    lecture->numero = m_prochainNumero++;
    const qint64 duree = son->DureeMs();
    const quint64 numero = lecture->numero;
    // A sink that stops on an error before the end (device lost) ends the
    // sound at once: nothing more will be heard.
    PeripheriqueAudio::Depart depart = peripherique->Joue(
        std::move(son->echantillons), son->frequence, son->canaux, [this, numero](bool erreur) {
            Lecture* l = Trouve(numero);
            if (!l)
                return;
            l->videe = true;
            if (erreur && !l->terminee)
                TermineLecture(*l);
        });
    if (!depart.lecture) {
        resultat.etat = DemarrageSon::Echec;
        return resultat;
    }
    lecture->sortie = std::move(depart.lecture);
    if (!depart.demarre) {
        // Closed later by the cleaning, like every other sink.
        lecture->terminee = true;
        lecture->videe = true;
        m_lectures.push_back(std::move(lecture));
        m_nettoyage.start();
        resultat.etat = DemarrageSon::Echec;
        return resultat;
    }
    lecture->finPrevue = MaintenantMs() + duree + k_delaiDemarrageMs;
    QTimer::singleShot(int(qMin<qint64>(duree + k_delaiDemarrageMs, 24 * 3600 * 1000)), this, [this, numero] {
        if (Lecture* l = Trouve(numero); l && !l->terminee)
            TermineLecture(*l);
    });
    m_lectures.push_back(std::move(lecture));
    m_nettoyage.start();

    resultat.etat = DemarrageSon::Demarre;
    resultat.dureeMs = duree + k_delaiDemarrageMs;
    return resultat;
}

void SortieSonQt::TermineLecture(Lecture& lecture)
{
    lecture.terminee = true;
    lecture.finPrevue = qMin(lecture.finPrevue, MaintenantMs());
    emit FinSon();
}

void SortieSonQt::ArreteSon()
{
    bool arrete = false;
    for (auto& l : m_lectures) {
        if (!l->videe) {
            l->sortie->Arrete();
            l->videe = true;
        }
        if (!l->terminee) {
            l->terminee = true;
            l->finPrevue = qMin(l->finPrevue, MaintenantMs());
            arrete = true;
        }
    }
    if (arrete)
        emit FinSon();
}

void SortieSonQt::SonAlerte()
{
    // The system's beep, through the game's replaceable boxes so that a test
    // counts it rather than hears it.
    Bip();
}

void SortieSonQt::Nettoie()
{
    const qint64 maintenant = MaintenantMs();
    // A sink signals its state as it is destroyed, and the handler looks the
    // sounds up: the finished ones leave the list first and are destroyed
    // once it is whole again (never while it holds moved-from entries).
    std::vector<std::unique_ptr<Lecture>> finies;
    for (auto it = m_lectures.begin(); it != m_lectures.end();) {
        const Lecture& l = **it;
        if (l.terminee && (l.videe || maintenant >= l.finPrevue + k_vidangeMaxMs)) {
            finies.push_back(std::move(*it));
            it = m_lectures.erase(it);
        } else {
            ++it;
        }
    }
    finies.clear();
    if (m_lectures.empty())
        m_nettoyage.stop();
}

void SortieSonQt::Programme(int millisecondes, std::function<void()> suite)
{
    // One timer per call; the end of a sound fires it early. Whichever comes
    // first calls `suite`, once.
    auto* minuterie = new QTimer(this);
    minuterie->setSingleShot(true);
    auto reste = std::make_shared<std::function<void()>>(std::move(suite));
    const auto declenche = [minuterie, reste] {
        if (!*reste)
            return;
        const std::function<void()> appel = std::move(*reste);
        *reste = nullptr;
        minuterie->stop();
        minuterie->deleteLater();
        appel();
    };
    connect(minuterie, &QTimer::timeout, minuterie, declenche);
    connect(this, &SortieSonQt::FinSon, minuterie, declenche);
    minuterie->start(qMax(0, millisecondes));
}
