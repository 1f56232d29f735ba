// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's wave output for the sound events.
//
// Each wave file is read by the game's own reader (options/FichierWave.h),
// converted to 16-bit samples and handed to the default output of the sound
// server, through a module loaded when a sound is first asked for
// (platform/PeripheriqueAudio.h): the clock below needs none of it, and a
// game with its sounds off never loads it. For the game, a sound is over
// once its length has gone by on the clock since it started (or it was
// stopped, or the output was lost): the game's pace never hangs on a server
// that tells late, and the next sound plays on a stream of its own. The
// server's end notice tells when it has been heard whole: the stream is let
// go then (or a few seconds later if no notice comes), so the tail of a
// sound is never cut, and a stop lets it go at once.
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

    // Sounds still held (playing, or over and not yet heard whole).
    int LecturesOuvertes() const { return int(m_lectures.size()); }
    // Calls `fin` once nothing the game played is heard any more: every
    // sound heard whole, stopped or let go (at once when there is none).
    void QuandSilence(std::function<void()> fin);

    // Time added to the length of a sound before it counts as over: the
    // output starts playing a little after it is handed the sound.
    static constexpr int k_delaiDemarrageMs = 30;
    // How long a sound over for the game is held at most for the server's
    // notice that it has been heard whole.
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
    void NettoieBientot();

    QElapsedTimer m_horloge;
    std::unique_ptr<PeripheriqueAudio> m_peripherique;
    bool m_peripheriqueCherche = false;
    // Declared after the output: the sounds go before it.
    std::vector<std::unique_ptr<Lecture>> m_lectures;
    quint64 m_prochainNumero = 1;
    bool m_nettoyageDemande = false;
    std::vector<std::function<void()>> m_silences;
};
