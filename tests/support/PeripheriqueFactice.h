// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An audio device for tests: it plays nothing, counts what it is asked, and
// keeps the end notice of the last sound it was handed for the test to give
// (the real device tells it once the server has played the sound whole, or
// lost it). With it, wave files of a known length made on the spot.
#include "platform/PeripheriqueAudio.h"

#include <QFile>
#include <QString>
#include <QtEndian>

#include <memory>

class PeripheriqueFactice : public PeripheriqueAudio
{
public:
    // What the test reads and sets; it outlives the device, which the wave
    // output owns.
    struct Trace
    {
        int sorties = 1;     // outputs the machine has
        bool refuse = false; // every sound fails at once
        int joues = 0;       // sounds handed
        int arrets = 0;      // sounds stopped
        int liberees = 0;    // sounds let go
        qint16 premier = 0;  // first sample of the last sound handed
        Arret arret;         // end notice of the last sound handed
    };

    explicit PeripheriqueFactice(std::shared_ptr<Trace> trace) : m_trace(std::move(trace)) {}

    int NombreSorties() override { return m_trace->sorties; }
    Depart Joue(QByteArray echantillons, int, int, Arret arret) override
    {
        ++m_trace->joues;
        m_trace->premier = echantillons.size() >= 2 ? qFromLittleEndian<qint16>(echantillons.constData()) : 0;
        m_trace->arret = std::move(arret);
        Depart depart;
        depart.lecture = std::make_unique<Lecture>(m_trace);
        depart.demarre = !m_trace->refuse;
        return depart;
    }

private:
    class Lecture : public LectureAudio
    {
    public:
        explicit Lecture(std::shared_ptr<Trace> trace) : m_trace(std::move(trace)) {}
        ~Lecture() override { ++m_trace->liberees; }
        void Arrete() override { ++m_trace->arrets; }

    private:
        std::shared_ptr<Trace> m_trace;
    };

    std::shared_ptr<Trace> m_trace;
};

// Writes at `chemin` a mono 16-bit wave of 1000 frames a second lasting
// `dureeMs`, every sample `valeur` (so that a device tells the files apart).
inline bool EcritWave(const QString& chemin, int dureeMs, qint16 valeur)
{
    auto mot32 = [](quint32 v) {
        QByteArray b(4, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    auto mot16 = [](quint16 v) {
        QByteArray b(2, '\0');
        qToLittleEndian(v, b.data());
        return b;
    };
    QByteArray donnees;
    for (int i = 0; i < dureeMs; ++i)
        donnees += mot16(quint16(valeur));
    const QByteArray format = mot16(1) + mot16(1) + mot32(1000) + mot32(2000) + mot16(2) + mot16(16);
    const QByteArray corps = QByteArray("WAVE") + "fmt " + mot32(quint32(format.size())) + format + "data"
                             + mot32(quint32(donnees.size())) + donnees;
    QFile fichier(chemin);
    return fichier.open(QIODevice::WriteOnly) && fichier.write(QByteArray("RIFF") + mot32(quint32(corps.size())) + corps) > 0;
}
