#pragma once
// The machine's wave output for the sound events.
//
// Each wave file is read by the game's own reader (options/FichierWave.h),
// converted to 16-bit samples and handed to the default output of the sound
// server, through a module loaded when a sound is first asked for
// (platform/PeripheriqueAudio.h): the clock below needs none of it, and a
// game with its sounds off never loads it. A sound is over once it has been
// heard: the server has told that it played everything (its end notice), and
// its own length has gone by on the clock since it started, whichever comes
// last, so that neither a server that answers early nor one that plays late
// makes the next sound start over it. A stop, or the output lost, ends it at
// once. What is over leaves the server straight away.
//
// It is also the clock of the sound events: Programme() calls back on a
// single-shot timer, or as soon as the sound in progress ends; nothing waits.
#include "options/SortieSon.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class PeripheriqueAudio;

class SortieSonQt : public QObject, public SortieSon, public HorlogeSon
{
    Q_OBJECT

public:
    explicit SortieSonQt(QObject* parent = nullptr);
    // With an output of the caller's in place of the module's (tests).
    explicit SortieSonQt(std::unique_ptr<PeripheriqueAudio> peripherique, QObject* parent = nullptr);
    ~SortieSonQt() override;

    int NombrePeripheriques() override;
    DemarrageSon Demarre(const QString& chemin) override;
    bool SonEnCours() override;
    void ArreteSon() override;
    void SonAlerte() override;

    qint64 MaintenantMs() override;
    void Programme(int millisecondes, std::function<void()> suite) override;

    // Sounds still held (playing, or over and not yet let go).
    int LecturesOuvertes() const { return int(m_lectures.size()); }

    // Time added to the length of a sound before it counts as over: the
    // output starts playing a little after it is handed the sound.
    static constexpr int k_delaiDemarrageMs = 30;
signals:
    // A sound has ended (or was stopped, or failed).
    void FinSon();

private:
    struct Lecture;
    // The audio output, loaded on the first call; null without the module.
    PeripheriqueAudio* Peripherique();
    Lecture* Trouve(quint64 numero) const;
    void TermineLecture(Lecture& lecture);
    void Nettoie();
    void NettoieBientot();

    QElapsedTimer m_horloge;
    std::unique_ptr<PeripheriqueAudio> m_peripherique;
    bool m_peripheriqueCherche = false;
    // Declared after the output: the sounds go before it.
    std::vector<std::unique_ptr<Lecture>> m_lectures;
    quint64 m_prochainNumero = 1;
    bool m_nettoyageDemande = false;
};
