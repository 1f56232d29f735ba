#pragma once
// The machine's wave output for the sound events, with Qt Multimedia.
//
// Each wave file is read by the game's own reader (options/FichierWave.h),
// converted to 16-bit samples and handed to an audio sink of the default
// output. Qt Multimedia is reached through a module loaded when a sound is
// first asked for (platform/PeripheriqueAudio.h): the clock below needs none
// of it, and a game with its sounds off never loads it. The end of a sound is its length counted from its start, on the
// clock: a sink says it is idle either once the device has drained its
// buffer, which some outputs do much later than the sound is heard, or as
// soon as it has handed the last samples over, before they were heard. The
// sink itself is kept a few seconds after the end, so the tail of a sound is
// never cut, and the next sound plays on a sink of its own.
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
    ~SortieSonQt() override;

    int NombrePeripheriques() override;
    DemarrageSon Demarre(const QString& chemin) override;
    bool SonEnCours() override;
    void ArreteSon() override;
    void SonAlerte() override;

    qint64 MaintenantMs() override;
    void Programme(int millisecondes, std::function<void()> suite) override;

    // Sound outputs still held (playing, or draining the end of a sound).
    int LecturesOuvertes() const { return int(m_lectures.size()); }

    // Time added to the length of a sound before it counts as over: the sink
    // starts feeding the device one period after it is started.
    static constexpr int k_delaiDemarrageMs = 30;
    // How long a finished sound keeps its sink before it is closed: the
    // device may still be playing the end of what it was given (closing the
    // sink would cut it), and a sink says nothing reliable about that.
    static constexpr int k_vidangeMaxMs = 3000;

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

    QElapsedTimer m_horloge;
    std::unique_ptr<PeripheriqueAudio> m_peripherique;
    bool m_peripheriqueCherche = false;
    // Declared after the output: the sounds go before it.
    std::vector<std::unique_ptr<Lecture>> m_lectures;
    quint64 m_prochainNumero = 1;
    QTimer m_nettoyage;
};
