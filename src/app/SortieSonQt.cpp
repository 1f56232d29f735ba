// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SortieSonQt.h"

#include "game/Horloge.h"
#include "options/FichierWave.h"
#include "platform/BoitesMessages.h"
#include "platform/PeripheriqueAudio.h"

#include <QPointer>

#include <algorithm>

struct SortieSonQt::Lecture
{
    quint64 numero = 0;
    std::unique_ptr<LectureAudio> sortie; // stops the sound when destroyed
    qint64 finMs = 0;      // when it was over for the game, on the clock
    bool terminee = false; // over for the game: its length gone by, stopped or failed
    bool entendue = false; // nothing more will be heard of it: heard whole, stopped or failed
};

SortieSonQt::SortieSonQt(Horloge& horloge, QObject* parent)
    : QObject(parent)
    , m_horloge(horloge)
{
}

SortieSonQt::SortieSonQt(std::unique_ptr<PeripheriqueAudio> peripherique, Horloge& horloge, QObject* parent)
    : SortieSonQt(horloge, parent)
{
    m_peripherique = std::move(peripherique);
    m_peripheriqueCherche = true;
}

SortieSonQt::~SortieSonQt()
{
    // The same when the output goes: the sounds are destroyed out of the list.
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

SortieSonQt::Lecture* SortieSonQt::Trouve(quint64 numero) const
{
    for (const auto& l : m_lectures)
        if (l->numero == numero)
            return l.get();
    return nullptr;
}

bool SortieSonQt::SonEnCours() const
{
    return std::any_of(m_lectures.begin(), m_lectures.end(), [](const auto& l) { return !l->terminee; });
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
    const qint64 duree = son->DureeMs() + k_delaiDemarrageMs;
    const quint64 numero = m_prochainNumero++;
    // The end notice: the sound was heard to its end, or the output stopped
    // on an error (device lost, server gone), which ends it at once.
    PeripheriqueAudio::Depart depart = peripherique->Joue(
        std::move(son->echantillons), son->frequence, son->canaux, [this, numero](bool erreur) {
            Lecture* l = Trouve(numero);
            if (!l)
                return;
            l->entendue = true;
            if (erreur && !l->terminee)
                TermineLecture(*l);
            NettoieBientot();
        });
    if (!depart.lecture || !depart.demarre) {
        resultat.etat = DemarrageSon::Echec;
        return resultat;
    }
    auto lecture = std::make_unique<Lecture>();
    lecture->numero = numero;
    lecture->sortie = std::move(depart.lecture);
    m_lectures.push_back(std::move(lecture));
    Programme(int(qMin<qint64>(duree, 24 * 3600 * 1000)), [this, numero] {
        Lecture* l = Trouve(numero);
        if (!l || l->terminee)
            return;
        TermineLecture(*l);
        // A server that never tells does not keep the sound for ever.
        if (Lecture* encore = Trouve(numero); encore && !encore->entendue)
            Programme(k_vidangeMaxMs, [this] { Nettoie(); });
        else
            NettoieBientot();
    });

    resultat.etat = DemarrageSon::Demarre;
    resultat.dureeMs = duree;
    return resultat;
}

void SortieSonQt::TermineLecture(Lecture& lecture)
{
    lecture.terminee = true;
    lecture.finMs = m_horloge.Millisecondes();
    emit FinSon();
}

void SortieSonQt::ArreteSon()
{
    bool arrete = false;
    for (auto& l : m_lectures) {
        if (!l->entendue) {
            // Cut at once: the output drops what it still holds of it.
            l->sortie->Arrete();
            l->entendue = true;
        }
        if (!l->terminee) {
            l->terminee = true;
            l->finMs = m_horloge.Millisecondes();
            arrete = true;
        }
    }
    NettoieBientot();
    if (arrete)
        emit FinSon();
}

void SortieSonQt::QuandSilence(std::function<void()> fin)
{
    if (!fin)
        return;
    if (m_lectures.empty()) {
        fin();
        return;
    }
    m_silences.push_back(std::move(fin));
}

void SortieSonQt::SonAlerte()
{
    // The system's beep, through the game's replaceable boxes so that a test
    // counts it rather than hears it.
    Bip();
}

void SortieSonQt::NettoieBientot()
{
    // Out of the notices and of the callers' loops: the list is whole when
    // the sounds leave it.
    if (m_nettoyageDemande)
        return;
    m_nettoyageDemande = true;
    Programme(0, [this] {
        m_nettoyageDemande = false;
        Nettoie();
    });
}

void SortieSonQt::Nettoie()
{
    const qint64 maintenant = m_horloge.Millisecondes();
    std::vector<std::unique_ptr<Lecture>> finies;
    for (auto it = m_lectures.begin(); it != m_lectures.end();) {
        const Lecture& l = **it;
        if (l.terminee && (l.entendue || maintenant >= l.finMs + k_vidangeMaxMs)) {
            finies.push_back(std::move(*it));
            it = m_lectures.erase(it);
        } else {
            ++it;
        }
    }
    finies.clear();
    if (m_lectures.empty() && !m_silences.empty()) {
        const std::vector<std::function<void()>> silences = std::move(m_silences);
        m_silences.clear();
        for (const auto& fin : silences)
            fin();
    }
}

void SortieSonQt::Programme(int millisecondes, std::function<void()> suite)
{
    m_horloge.Programme(millisecondes, [garde = QPointer<SortieSonQt>(this), suite = std::move(suite)] {
        if (garde)
            suite();
    });
}
