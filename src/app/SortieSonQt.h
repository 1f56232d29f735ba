// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The machine's wave output for the sound events.
//
// Each wave file is read by the game's own reader (options/FichierWave.h),
// converted to 16-bit samples and handed to the default output of the sound
// server, through a module loaded when a sound is first asked for
// (platform/PeripheriqueAudio.h), so that a game with its sounds off never
// loads it. For the game, a sound is over
// once its length has gone by on the clock since it started (or it was
// stopped, or the output was lost): the game's pace never hangs on a server
// that tells late, and the next sound plays on a stream of its own. The
// server's end notice tells when it has been heard whole: the stream is let
// go then (or a few seconds later if no notice comes), so the tail of a
// sound is never cut, and a stop lets it go at once.
//
// Its timers are the game's clock (game/Horloge.h): tests move a scripted
// one; nothing waits.
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

class Horloge;
class PeripheriqueAudio;

// The answer of the wave output to a request to play a file.
struct DemarrageSon
{
    enum Etat
    {
        Demarre,   // the sound is playing; it lasts dureeMs
        Occupe,    // refused: another sound is still playing
        Illisible, // the file is missing or is not a playable wave
        Echec,     // the output could not play it (device lost, refused)
    };
    Etat etat = Echec;
    qint64 dureeMs = 0; // length of the sound when it started

    bool demarre() const { return etat == Demarre; }
};

class SortieSonQt : public QObject
{
    Q_OBJECT

public:
    // On the machine's output: the audio module, loaded at the first sound.
    explicit SortieSonQt(Horloge& horloge, QObject* parent = nullptr);
    // On an output of the caller's (tests); null: none at all.
    SortieSonQt(std::unique_ptr<PeripheriqueAudio> peripherique, Horloge& horloge, QObject* parent = nullptr);
    ~SortieSonQt() override;

    // How many wave-output devices the machine has.
    int NombrePeripheriques();
    // Starts playing the wave file and returns at once, without interrupting a
    // sound that is still playing: the request is then refused (Occupe).
    DemarrageSon Demarre(const QString& chemin);
    // A sound started here is still playing.
    bool SonEnCours() const;
    // Stops whatever is playing.
    void ArreteSon();
    // The system's default alert sound, heard in place of a file that cannot
    // be played.
    void SonAlerte();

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
    // A sound has ended for the game (its length gone by, stopped, or
    // failed): SonEnCours() is false from then on.
    void FinSon();

private:
    struct Lecture;
    // The audio output, loaded on the first call; null without the module.
    PeripheriqueAudio* Peripherique();
    Lecture* Trouve(quint64 numero) const;
    void TermineLecture(Lecture& lecture);
    // `suite` on the clock, unless this output has gone by then.
    void Programme(int millisecondes, std::function<void()> suite);
    void Nettoie();
    void NettoieBientot();

    Horloge& m_horloge;
    std::unique_ptr<PeripheriqueAudio> m_peripherique;
    bool m_peripheriqueCherche = false;
    // Declared after the output: the sounds go before it.
    std::vector<std::unique_ptr<Lecture>> m_lectures;
    quint64 m_prochainNumero = 1;
    bool m_nettoyageDemande = false;
    std::vector<std::function<void()>> m_silences;
};
